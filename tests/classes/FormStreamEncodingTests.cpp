// Each value kind and object prefix against bytes spelled out from the
// format, read and written, and whole streams read and written back.
#include "FormPrinting.h"
#include "FormStreamReader.h"
#include "FormStreamWriter.h"
#include "SampleForm.h"
#include "StreamBuilder.h"

#include <gtest/gtest.h>

namespace classes::test {
namespace {

// Builds a collection item from an optional order value and its properties; nullopt means the item
// carries no order before it in the stream.
FormCollectionItem Item(std::optional<FormValue> order, std::vector<FormProperty> properties) {
    return {std::move(order), std::move(properties)};
}

struct EncodingCase {
    const char* Name;
    Bytes Tagged;  // the tag byte and the payload
    FormValue Value;
};

// Integers are little-endian two's complement: Int8 -5 is FB, Int16 1000 (0x03E8) is E8 03, and
// Int32 -100000 is 60 79 FE FF. String and LString bytes map one to one onto Latin-1, so 0xE9
// becomes C3 A9 in the tree. A WString length counts UTF-16 units, so one single-unit character
// plus a surrogate pair makes 3. A collection item is an optional order value, then 01, its
// properties and 00, and a final 00 ends the collection; an Int32 order keeps its kind.
const EncodingCase EncodingCases[] = {
    {"Int8", {0x02, 0xFB}, FormValue::Int(ValueType::Int8, -5)},
    {"Int16", {0x03, 0xE8, 0x03}, FormValue::Int(ValueType::Int16, 1000)},
    {"Int32", {0x04, 0x60, 0x79, 0xFE, 0xFF}, FormValue::Int(ValueType::Int32, -100000)},
    {"Int64", {0x13, 0x00, 0xF2, 0x05, 0x2A, 0x01, 0x00, 0x00, 0x00}, FormValue::Int(ValueType::Int64, 5000000000)},
    {"Extended", {0x05, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F}, FormValue::Float(1.5)},
    {"Single", {0x0F, 0x00, 0x00, 0xC0, 0x3F}, FormValue::Float(1.5, ValueType::Single)},
    {"Double", {0x15, 0, 0, 0, 0, 0, 0, 0, 0xC0}, FormValue::Float(-2.0, ValueType::Double)},
    {"Date", {0x11, 0, 0, 0, 0, 0, 0, 0, 0x40}, FormValue::Float(2.0, ValueType::Date)},
    {"Currency", {0x10, 0x98, 0x3A, 0, 0, 0, 0, 0, 0}, FormValue::Int(ValueType::Currency, 15000)},
    {"String", {0x06, 0x02, 'H', 'i'}, FormValue::String("Hi")},
    {"StringIsLatin1", {0x06, 0x02, 0xE9, 0x0D}, FormValue::String("\xC3\xA9\r")},
    {"LString", {0x0C, 0x03, 0, 0, 0, 'a', 'b', 0xFF}, FormValue::String("ab\xC3\xBF", ValueType::LString)},
    {"WString",
     {0x12, 0x03, 0, 0, 0, 0xE9, 0x00, 0x3D, 0xD8, 0x00, 0xDE},
     FormValue::String("\xC3\xA9\xF0\x9F\x98\x80", ValueType::WString)},
    {"UTF8String", {0x14, 0x02, 0, 0, 0, 0xC3, 0xA9}, FormValue::String("\xC3\xA9", ValueType::UTF8String)},
    {"EmptyWString", {0x12, 0, 0, 0, 0}, FormValue::String("", ValueType::WString)},
    {"Ident", {0x07, 0x05, 'c', 'l', 'R', 'e', 'd'}, FormValue::Ident("clRed")},
    {"False", {0x08}, FormValue::Boolean(false)},
    {"True", {0x09}, FormValue::Boolean(true)},
    {"Nil", {0x0D}, FormValue::Nil()},
    {"Null", {0x00}, FormValue::Null()},
    {"Binary", {0x0A, 0x03, 0, 0, 0, 0x01, 0x00, 0xFF}, FormValue::Binary({0x01, 0x00, 0xFF})},
    {"Set", {0x0B, 0x01, 'a', 0x02, 'b', 'c', 0x00}, FormValue::Set({"a", "bc"})},
    {"EmptySet", {0x0B, 0x00}, FormValue::Set({})},
    {"List",
     {0x01, 0x02, 0x01, 0x06, 0x01, 'x', 0x01, 0x00, 0x00},
     FormValue::List({FormValue::Int(1), FormValue::String("x"), FormValue::List({})})},
    {"Collection",
     {0x0E, 0x01, 0x01, 'W', 0x02, 0x05, 0x00, 0x02, 0x03, 0x01, 0x00, 0x00},
     FormValue::CollectionOf({Item(std::nullopt, {{"W", FormValue::Int(5)}}), Item(FormValue::Int(3), {})})},
    {"CollectionOrderInt32",
     {0x0E, 0x04, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00},
     FormValue::CollectionOf({Item(FormValue::Int(ValueType::Int32, 65536), {})})},
};

class EncodingTest : public testing::TestWithParam<EncodingCase> {};

TEST_P(EncodingTest, ReadsTheValue) {
    FormStreamReader reader(GetParam().Tagged);
    EXPECT_EQ(reader.ReadValue(), GetParam().Value);
    // A position equal to the size shows that reading consumed the whole tagged value and nothing
    // past it.
    EXPECT_EQ(reader.Position(), GetParam().Tagged.size());
}

TEST_P(EncodingTest, SkipsExactlyTheValue) {
    FormStreamReader reader(GetParam().Tagged);
    // SkipValue must step over exactly the bytes ReadValue reads, without building the value.
    reader.SkipValue();
    EXPECT_EQ(reader.Position(), GetParam().Tagged.size());
}

TEST_P(EncodingTest, WritesTheBytes) {
    const FormObject form{0, std::nullopt, "TA", "A", {{"P", GetParam().Value}}, {}};
    // The expected bytes match only if StreamWithProperty frames the payload with the same class
    // TA, name A and property P as this root.
    EXPECT_EQ(WriteFormStream(form), StreamWithProperty(GetParam().Tagged));
}

// Instances are named after each case, so a failure names the kind.
INSTANTIATE_TEST_SUITE_P(Kinds, EncodingTest, testing::ValuesIn(EncodingCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct PrefixCase {
    const char* Name;
    Bytes Encoded;  // the child object as it follows the root's properties
    FormObject Child;
};

// The prefix byte has F in its high nibble and flags in its low one: 1 inherited, 2 child
// position, 4 inline, so 0xF6 is inline with a child position. The position follows as a tagged
// integer: 02 07 is Int8 7 and 03 2C 01 is Int16 300 (0x012C). An empty object name is allowed.
const PrefixCase PrefixCases[] = {
    {"NoFlags", StreamBuilder().Short("TB").Short("B").Raw({0, 0}).Result(),
     FormObject{0, std::nullopt, "TB", "B", {}, {}}},
    {"Inherited", StreamBuilder().Raw({0xF1}).Short("TB").Short("B").Raw({0, 0}).Result(),
     FormObject{ffInherited, std::nullopt, "TB", "B", {}, {}}},
    {"InlineWithChildPos", StreamBuilder().Raw({0xF6, 0x02, 0x07}).Short("TB").Short("B").Raw({0, 0}).Result(),
     FormObject{ffInline | ffChildPos, 7, "TB", "B", {}, {}}},
    {"InheritedWithLargeChildPos",
     StreamBuilder().Raw({0xF3, 0x03, 0x2C, 0x01}).Short("TB").Short("").Raw({0, 0}).Result(),
     FormObject{ffInherited | ffChildPos, 300, "TB", "", {}, {}}},
};

class PrefixTest : public testing::TestWithParam<PrefixCase> {};

Bytes RootAround(const Bytes& child) {
    // The root TA named A has an empty property list (the first 0), then the child, then a 0
    // closing its children.
    return StreamBuilder().Chars("TPF0").Short("TA").Short("A").Raw({0}).Raw(child).Raw({0}).Result();
}

TEST_P(PrefixTest, ReadsTheObject) {
    const FormObject root = ReadFormStream(RootAround(GetParam().Encoded));
    ASSERT_EQ(root.Children.size(), 1u);
    EXPECT_EQ(root.Children[0], GetParam().Child);
}

TEST_P(PrefixTest, WritesTheBytes) {
    const FormObject root{0, std::nullopt, "TA", "A", {}, {GetParam().Child}};
    EXPECT_EQ(WriteFormStream(root), RootAround(GetParam().Encoded));
}

INSTANTIATE_TEST_SUITE_P(Flags, PrefixTest, testing::ValuesIn(PrefixCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(FormStreamRoundTripTest, SampleFormWritesBackByteForByte) {
    const Bytes stream = SampleFormStream();
    // The sample must survive a read and a write unchanged, byte for byte.
    EXPECT_EQ(WriteFormStream(ReadFormStream(stream)), stream);
}

TEST(FormStreamRoundTripTest, EveryKindWritesBackByteForByte) {
    StreamBuilder builder;
    builder.Chars("TPF0").Short("TA").Short("A");
    // Each case becomes a property named after it, so one root holds every tag in table order.
    for (const EncodingCase& encoding : EncodingCases) builder.Short(encoding.Name).Raw(encoding.Tagged);
    // One 0 ends the root's properties and the other its children.
    builder.Raw({0, 0});
    EXPECT_EQ(WriteFormStream(ReadFormStream(builder.Result())), builder.Result());
}

// Delphi stores integers in the smallest kind, but a stream may use a wider
// one; the tree keeps the kind so the bytes survive.
TEST(FormStreamRoundTripTest, WideIntegerKindsAreKept) {
    const Bytes stream = StreamWithProperty({0x13, 0x01, 0, 0, 0, 0, 0, 0, 0});
    const FormObject form = ReadFormStream(stream);
    // Value 1 would fit in Int8, yet the tree keeps Int64, so writing gives the same nine tagged
    // bytes back.
    EXPECT_EQ(form.Properties[0].Value, FormValue::Int(ValueType::Int64, 1));
    EXPECT_EQ(WriteFormStream(form), stream);
}

TEST(FormStreamRoundTripTest, BytesAfterTheRootObjectAreIgnored) {
    Bytes padded = SampleFormStream();
    const FormObject expected = ReadFormStream(padded);
    // Bytes after the root's closing markers, even a tag-like 0xFF, leave the result equal to the
    // unpadded read.
    padded.insert(padded.end(), {0x00, 0x00, 0xFF, 0x07});
    EXPECT_EQ(ReadFormStream(padded), expected);
}

}  // namespace
}  // namespace classes::test
