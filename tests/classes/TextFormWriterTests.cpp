/*
 * Tests the text form writer. A parsed sample must be written back as its exact text, and each
 * value kind must be written as a fixed literal. Written forms must parse back equal, including
 * floats to the last bit, long strings split into lines of at most 80 characters, and binary
 * values at 32 bytes per line. Infinite and NaN floats have no literal and make the writer throw
 * EFilerError.
 */
#include "Exceptions.h"
#include "FormPrinting.h"
#include "SampleForm.h"
#include "TextFormParser.h"
#include "TextFormWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

namespace classes::test {
namespace {

// An object A of class TA with no flags, position or children, so the written text is only the
// head line, the value and 'end'.
FormObject WithProperty(FormValue value) {
    return FormObject{0, std::nullopt, "TA", "A", {{"P", std::move(value)}}, {}};
}

// The text written for property P's value, without "P = " and the object.
std::string WrittenValue(FormValue value) {
    // The value is cut out by the lengths of the expected head and tail. The EXPECT fails when the
    // writer lays the object out any other way, since the slice would then be meaningless.
    const std::string text = WriteTextForm(WithProperty(std::move(value)));
    const std::string head = "object A: TA\n  P = ";
    const std::string tail = "\nend\n";
    EXPECT_TRUE(text.starts_with(head) && text.ends_with(tail)) << text;
    return text.substr(head.size(), text.size() - head.size() - tail.size());
}

FormObject ParseBack(const FormObject& form) { return ParseTextForm(WriteTextForm(form), {}); }

// The sample text is already in the writer's own layout, so parsing and rewriting it must
// reproduce it byte for byte.
TEST(TextFormWriterTest, WritesTheSampleInItsOwnLayout) {
    EXPECT_EQ(WriteTextForm(ParseTextForm(SampleFormText(), {})), SampleFormText());
}

struct LiteralCase {
    const char* Name;
    FormValue Value;
    const char* Text;
};

// Printable ASCII stays quoted, while control characters, delete and anything above 127 become
// #codes outside the quotes. Currency is held as an integer in ten-thousandths: 15000 is written
// 1.5, -1 as -0.0001, and the lowest int64 as -922337203685477.5808. Whole floats and currencies
// keep '.0', as the parser reads a plain 2 as an integer. Nested lists put each element on its own
// line, two spaces deeper per level.
const LiteralCase LiteralCases[] = {
    {"Quote", FormValue::String("it's"), "'it''s'"},
    {"Empty", FormValue::String(""), "''"},
    {"LoneCarriageReturn", FormValue::String("\r"), "#13"},
    {"LineBreakInside", FormValue::String("a\r\nb"), "'a'#13#10'b'"},
    {"Delete", FormValue::String("\x7F"), "#127"},
    {"Latin1", FormValue::String("caf\xC3\xA9", ValueType::WString), "'caf'#233"},
    {"BeyondBmp", FormValue::String("\xF0\x9F\x98\x80", ValueType::WString), "#128512"},
    {"UTF8String", FormValue::String("\xE2\x82\xAC", ValueType::UTF8String), "#8364"},
    {"NegativeInt64", FormValue::Int(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
    {"WholeFloat", FormValue::Float(2.0), "2.0"},
    {"Single", FormValue::Float(0.1f, ValueType::Single), "0.1"},
    {"Double", FormValue::Float(-0.25, ValueType::Double), "-0.25"},
    {"Date", FormValue::Float(45000.5, ValueType::Date), "45000.5"},
    {"Currency", FormValue::Int(ValueType::Currency, 15000), "1.5"},
    {"SmallCurrency", FormValue::Int(ValueType::Currency, -1), "-0.0001"},
    {"WholeCurrency", FormValue::Int(ValueType::Currency, 20000), "2.0"},
    {"LowestCurrency", FormValue::Int(ValueType::Currency, std::numeric_limits<int64_t>::min()),
     "-922337203685477.5808"},
    {"Set", FormValue::Set({"a", "b"}), "[a, b]"},
    {"EmptySet", FormValue::Set({}), "[]"},
    {"Nil", FormValue::Nil(), "nil"},
    {"Null", FormValue::Null(), "Null"},
    {"Ident", FormValue::Ident("Frame1.Edit1"), "Frame1.Edit1"},
    {"EmptyList", FormValue::List({}), "()"},
    {"NestedList", FormValue::List({FormValue::List({FormValue::Int(1)})}), "(\n    (\n      1))"},
    {"EmptyCollection", FormValue::CollectionOf({}), "<>"},
    {"EmptyItem", FormValue::CollectionOf({{}}), "<\n    item\n    end>"},
    {"EmptyBinary", FormValue::Binary({}), "{}"},
};

class TextLiteralTest : public testing::TestWithParam<LiteralCase> {};

TEST_P(TextLiteralTest, WritesTheLiteral) { EXPECT_EQ(WrittenValue(GetParam().Value), GetParam().Text); }

INSTANTIATE_TEST_SUITE_P(Values, TextLiteralTest, testing::ValuesIn(LiteralCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Every value, from the smallest denormal to the largest double, must be written with enough
// digits to read back as the identical double. The written text is printed when one does not.
TEST(TextFormWriterTest, FloatsReadBackAsTheSameDouble) {
    const double values[] = {0.1,
                             -2.5,
                             1.0,
                             1e21,
                             123456789.125,
                             1.0 / 3.0,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::denorm_min()};
    for (const double value : values) {
        const FormObject form = WithProperty(FormValue::Float(value));
        EXPECT_EQ(ParseBack(form), form) << WrittenValue(FormValue::Float(value));
    }
}

TEST(TextFormWriterTest, NonFiniteFloatsHaveNoText) {
    for (const double value : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(WriteTextForm(WithProperty(FormValue::Float(value))), EFilerError);
}

// Each of the 40 lines contains a quote and CR LF, so the writer must double quotes and emit
// #13#10 codes while keeping every output line within 80 characters. More than 10 lines shows the
// string was split, and parsing must rebuild it as one LString.
TEST(TextFormWriterTest, LongStringsAreSplitAcrossLines) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "Line " + std::to_string(i) + ": it's \r\n";
    const FormObject form = WithProperty(FormValue::String(text, ValueType::LString));
    const std::string written = WriteTextForm(form);

    std::istringstream lines(written);
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line); ++count) EXPECT_LE(line.size(), 80u) << line;
    EXPECT_GT(count, 10u);
    EXPECT_EQ(ParseTextForm(written, {}), form);
}

// The 33 bytes count up from 0xF0 and wrap past 0xFF to 0x00. The first line holds the 32 bytes F0
// through 0F, and the last byte, 0xF0 + 32 cast to 0x10, goes on a second line.
TEST(TextFormWriterTest, BinaryLinesHold32Bytes) {
    std::vector<uint8_t> bytes(33);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(0xF0 + i);
    const std::string written = WrittenValue(FormValue::Binary(bytes));
    EXPECT_EQ(written, "{\n    F0F1F2F3F4F5F6F7F8F9FAFBFCFDFEFF000102030405060708090A0B0C0D0E0F\n    10}");
}

// Covers inherited and child position flags, ints of several widths up to the int64 maximum, and
// strings of each kind, including long ones full of quotes. It also covers collections with and
// without an order, a nested collection, and binary data longer than one 32-byte line. The form
// must come back equal after writing and parsing.
TEST(TextFormWriterTest, TreesOfTheParsersKindsReadBack) {
    const FormObject item = {ffInherited | ffChildPos, 0, "TItem", "", {}, {}};
    const FormObject form{
        ffInline,
        std::nullopt,
        "TFrame1",
        "Frame1",
        {
            {"Ints", FormValue::List({FormValue::Int(-1), FormValue::Int(300), FormValue::Int(-70000),
                                      FormValue::Int(std::numeric_limits<int64_t>::max())})},
            {"Texts", FormValue::List({FormValue::String(std::string(300, '\''), ValueType::LString),
                                       FormValue::String("tab\there", ValueType::String),
                                       FormValue::String("\xC3\xBC" + std::string(400, 'u'), ValueType::WString)})},
            {"Kinds",
             FormValue::List({FormValue::Boolean(true), FormValue::Boolean(false), FormValue::Nil(),
                              FormValue::Ident("clRed"), FormValue::Set({"x"}), FormValue::Binary({0, 1, 2})})},
            {"Columns.Items",
             FormValue::CollectionOf({{FormValue::Int(-5), {{"Width", FormValue::Int(3)}}},
                                      {std::nullopt,
                                       {{"Nested", FormValue::CollectionOf({{std::nullopt, {}}})},
                                        {"Data", FormValue::Binary(std::vector<uint8_t>(70, 0xAB))}}}})},
        },
        {item, FormObject{0, std::nullopt, "TB", "B", {{"Value", FormValue::Null()}}, {item}}},
    };
    EXPECT_EQ(ParseBack(form), form);
}

}  // namespace
}  // namespace classes::test
