/*
 * Tests the text form parser. Each value literal must parse to the kind a binary stream stores and
 * survive a write and read of that stream, and a whole form must compile to exact stream bytes.
 * Every malformed input must raise EParserError whose message names the line and column of the
 * fault. File references inside binary values go through a reader callback, which a fixture
 * replaces with an in-memory map that records each request. Nesting depth is checked at
 * MaxFormNesting for both objects and lists.
 */
#include "Exceptions.h"
#include "FormPrinting.h"
#include "FormStreamReader.h"
#include "FormStreamWriter.h"
#include "StreamBuilder.h"
#include "TextFormParser.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace classes::test {
namespace {

// An empty reader is passed, so any file reference in the text makes the parse fail.
FormObject Parse(std::string_view text) { return ParseTextForm(text, {}); }

// The value of property P in a one-property form.
FormValue ParseValue(const std::string& value) {
    // Wraps the value in a one-object form. The size check catches text that splits into more
    // properties or into none, before at(0) is reached.
    const FormObject form = Parse("object A: TA\n  P = " + value + "\nend\n");
    EXPECT_EQ(form.Properties.size(), 1u);
    return form.Properties.at(0).Value;
}

// An empty order stands for an item written without a bracketed order.
FormCollectionItem Item(std::optional<FormValue> order, std::vector<FormProperty> properties) {
    return {std::move(order), std::move(properties)};
}

struct ValueCase {
    const char* Name;
    std::string Text;
    FormValue Expected;
};

// Integers take the narrowest signed kind that holds them: -128 and 127 stay Int8, 128 needs Int16
// and -32769 needs Int32. Hex is read as the positive number written, so $80000000 does not fit
// Int32 and becomes Int64. Strings stay String up to 255 ASCII bytes and become LString at 256.
// They become WString once any character is above 127, whether it is given as a #code or as raw
// UTF-8.
const ValueCase ValueCases[] = {
    {"Int8", "-128", FormValue::Int(ValueType::Int8, -128)},
    {"Int8Top", "127", FormValue::Int(ValueType::Int8, 127)},
    {"Int16", "128", FormValue::Int(ValueType::Int16, 128)},
    {"Int16Bottom", "-32768", FormValue::Int(ValueType::Int16, -32768)},
    {"Int32", "-32769", FormValue::Int(ValueType::Int32, -32769)},
    {"Int32Hex", "$7FFFFFFF", FormValue::Int(ValueType::Int32, 0x7FFFFFFF)},
    {"Int64Hex", "$80000000", FormValue::Int(ValueType::Int64, 0x80000000)},
    {"Int64Bottom", "-9223372036854775808", FormValue::Int(ValueType::Int64, INT64_MIN)},
    {"Float", "1.5", FormValue::Float(1.5)},
    {"FloatExponent", "-2.5E3", FormValue::Float(-2500)},
    {"FloatSmallExponent", "1e-2", FormValue::Float(0.01)},
    {"True", "True", FormValue::Boolean(true)},
    {"FalseAnyCase", "FALSE", FormValue::Boolean(false)},
    {"Nil", "nil", FormValue::Nil()},
    {"Null", "Null", FormValue::Null()},
    {"Ident", "clRed", FormValue::Ident("clRed")},
    {"DottedIdent", "Frame1.Button_2", FormValue::Ident("Frame1.Button_2")},
    {"String", "'it''s'", FormValue::String("it's")},
    {"EmptyString", "''", FormValue::String("")},
    {"LoneCarriageReturn", "#13", FormValue::String("\r")},
    {"CodesBetweenQuotes", "'OK! Found: '#13'HKEY'", FormValue::String("OK! Found: \rHKEY")},
    {"JoinedAcrossLines", "'ab' +\n    'cd'#10 + #9", FormValue::String("abcd\n\t")},
    {"LongAsciiIsLString", "'" + std::string(256, 'x') + "'",
     FormValue::String(std::string(256, 'x'), ValueType::LString)},
    {"ShortAsciiUpTo255", "'" + std::string(255, 'x') + "'", FormValue::String(std::string(255, 'x'))},
    {"CodeAbove127IsWString", "'Gr'#252'n'", FormValue::String("Gr\xC3\xBCn", ValueType::WString)},
    {"CodeIsACodePoint", "#128512", FormValue::String("\xF0\x9F\x98\x80", ValueType::WString)},
    {"RawUtf8IsWString", "'\xE2\x82\xAC'", FormValue::String("\xE2\x82\xAC", ValueType::WString)},
    {"Set", "[fsBold, fsItalic]", FormValue::Set({"fsBold", "fsItalic"})},
    {"EmptySet", "[]", FormValue::Set({})},
    {"List", "(1 'a'\n  (2) ())",
     FormValue::List(
         {FormValue::Int(1), FormValue::String("a"), FormValue::List({FormValue::Int(2)}), FormValue::List({})})},
    {"Collection", "<\n item\n  Width = 5\n  Font.Size = 9\n end\n ITEM [3]\n end>",
     FormValue::CollectionOf({Item(std::nullopt, {{"Width", FormValue::Int(5)}, {"Font.Size", FormValue::Int(9)}}),
                              Item(FormValue::Int(3), {})})},
    {"CollectionLargeOrder", "<item [70000] end>", FormValue::CollectionOf({Item(FormValue::Int(70000), {})})},
    {"EmptyCollection", "<>", FormValue::CollectionOf({})},
    {"Binary", "{0A0b\n    0c\tFF}", FormValue::Binary({0x0A, 0x0B, 0x0C, 0xFF})},
    {"EmptyBinary", "{ }", FormValue::Binary({})},
};

class TextValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(TextValueTest, ParsesToTheKindAStreamStores) { EXPECT_EQ(ParseValue(GetParam().Text), GetParam().Expected); }

// Writing the parsed form to the binary stream and reading it back must give an equal form, so
// every kind the parser picks can be stored without loss.
TEST_P(TextValueTest, SurvivesTheBinaryStream) {
    const FormObject form = Parse("object A: TA\n  P = " + GetParam().Text + "\nend\n");
    EXPECT_EQ(ReadFormStream(WriteFormStream(form)), form);
}

// Each case is named by its Name field, so a failure report says which literal broke.
INSTANTIATE_TEST_SUITE_P(Kinds, TextValueTest, testing::ValuesIn(ValueCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Each value is a tag byte followed by its payload. Left 5 takes one value byte, and Width 300
// takes two, low first (0x2C 0x01). Caption is its length 16 followed by the 16 characters, and
// Ratio takes ten value bytes. Greeting has a character above 127, so it is stored as a four-byte
// count of 4 and four little-endian UTF-16 units. Two zero bytes end the object.
TEST(TextFormParserTest, CompilesToTheFormatsBytes) {
    const FormObject form = Parse(
        "object Form1: TForm1\n"
        "  Left = 5\n"
        "  Width = 300\n"
        "  Caption = 'OK! Found: '#13'HKEY'\n"
        "  Ratio = 1.5\n"
        "  Greeting = 'Gr'#252'n'\n"
        "end\n");
    const Bytes expected = StreamBuilder()
                               .Chars("TPF0")
                               .Short("TForm1")
                               .Short("Form1")
                               .Short("Left")
                               .Raw({0x02, 0x05})
                               .Short("Width")
                               .Raw({0x03, 0x2C, 0x01})
                               .Short("Caption")
                               .Raw({0x06, 0x10})
                               .Chars("OK! Found: \rHKEY")
                               .Short("Ratio")
                               .Raw({0x05, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F})
                               .Short("Greeting")
                               .Raw({0x12, 0x04, 0, 0, 0, 'G', 0, 'r', 0, 0xFC, 0, 'n', 0})
                               .Raw({0, 0})
                               .Result();
    EXPECT_EQ(WriteFormStream(form), expected);
}

// Keywords match in any case. The inline keyword sets ffInline, a bracketed number sets ffChildPos
// with that position, and Inherited on the root sets ffInherited. An object written with only a
// class gets an empty name, and the Inline = True line is an ordinary property, not a flag.
TEST(TextFormParserTest, ReadsNestedObjectsWithFlags) {
    const FormObject form = Parse(
        "Inherited Form1: TForm1\n"
        "  Inline = True\n"
        "  inline Frame1: TFrame1 [2]\n"
        "    object Button1: TButton\n"
        "      Caption = 'OK'\n"
        "    END\n"
        "  end\n"
        "  OBJECT TTimer [-1]\n"
        "  end\n"
        "end");
    const FormObject button{0, std::nullopt, "TButton", "Button1", {{"Caption", FormValue::String("OK")}}, {}};
    const FormObject frame{ffInline | ffChildPos, 2, "TFrame1", "Frame1", {}, {button}};
    const FormObject timer{ffChildPos, -1, "TTimer", "", {}, {}};
    const FormObject expected{ffInherited,   std::nullopt, "TForm1", "Form1", {{"Inline", FormValue::Boolean(true)}},
                              {frame, timer}};
    EXPECT_EQ(form, expected);
}

// Exactly MaxFormNesting nested objects parse. In the second form the object itself counts as a
// level, so it may hold only MaxFormNesting - 1 nested lists.
TEST(TextFormParserTest, NestingUpToTheLimitParses) {
    std::string text;
    for (std::size_t i = 0; i < MaxFormNesting; ++i) text += "object T\n";
    for (std::size_t i = 0; i < MaxFormNesting; ++i) text += "end\n";
    EXPECT_NO_THROW(Parse(text));
    EXPECT_NO_THROW(Parse("object T\n  P = " + std::string(MaxFormNesting - 1, '(') +
                          std::string(MaxFormNesting - 1, ')') + "\nend"));
}

// One object beyond the limit fails. The 100000 parentheses must be stopped at the limit rather
// than read through: '(' starts at column 7, so column 70 is the 64th parenthesis, the first one
// past the object plus 63 lists.
TEST(TextFormParserTest, NestingPastTheLimitIsAnError) {
    std::string objects;
    for (std::size_t i = 0; i <= MaxFormNesting; ++i) objects += "object T\n";
    EXPECT_THROW(Parse(objects), EParserError);
    try {
        Parse("object T\n  P = " + std::string(100000, '('));
        ADD_FAILURE() << "parsed without an error";
    } catch (const EParserError& error) {
        EXPECT_EQ(error.Message(), "Line 2, column 70: nesting deeper than 64 levels");
    }
}

class FileReferenceTest : public testing::Test {
protected:
    // Records every path before looking it up, so tests can check the order and number of reads. A
    // missing path throws EStreamError, as a failing read would.
    std::vector<uint8_t> ReadFile(const std::string& path) {
        Requested.push_back(path);
        const auto found = Files.find(path);
        if (found == Files.end()) throw EStreamError("no such file");
        return found->second;
    }

    FormObject ParseWithFiles(std::string_view text) {
        return ParseTextForm(text, [this](const std::string& path) { return ReadFile(path); });
    }

    std::map<std::string, std::vector<uint8_t>> Files = {{"images/ok.png", {0x89, 'P', 'N', 'G'}}};
    std::vector<std::string> Requested;
};

// An '@' followed by a quoted name replaces the braces' contents with the file's bytes. The second
// reference joins two strings with '+' across lines, and each reference reads the file once.
TEST_F(FileReferenceTest, BinaryValueTakesTheFilesBytes) {
    const FormObject form = ParseWithFiles(
        "object A: TA\n  Picture.Data = {@ 'images/ok.png'}\n"
        "  Glyph.Data = {\n    @'images/' + 'ok.png'\n  }\nend\n");
    EXPECT_EQ(Requested, (std::vector<std::string>{"images/ok.png", "images/ok.png"}));
    ASSERT_EQ(form.Properties.size(), 2u);
    EXPECT_EQ(form.Properties[0].Value, FormValue::Binary({0x89, 'P', 'N', 'G'}));
    EXPECT_EQ(form.Properties[1].Value, FormValue::Binary({0x89, 'P', 'N', 'G'}));
}

// The reader's EStreamError comes back as an EParserError that keeps its text and points at the
// quoted name. Column 21 is the opening quote after '{@ '.
TEST_F(FileReferenceTest, UnreadableFileIsReportedAtTheReference) {
    try {
        ParseWithFiles("object A: TA\n  Picture.Data = {@ 'missing.png'}\nend\n");
        ADD_FAILURE() << "parsed without an error";
    } catch (const EParserError& error) {
        EXPECT_EQ(error.Message(), "Line 2, column 21: cannot read 'missing.png': no such file");
    }
}

// With no reader given, a file reference cannot be resolved, so the parse fails.
TEST(TextFormParserTest, FileReferenceWithoutAReaderIsAnError) {
    EXPECT_THROW(Parse("object A: TA\n  P = {@ 'a.bin'}\nend"), EParserError);
}

struct ErrorCase {
    const char* Name;
    std::string Text;
    const char* Message;
};

// Columns point where each fault is detected. An unterminated string is reported at its opening
// quote (column 13), an odd hex count at the '{' (column 10) and a bad hex digit at the digit
// (column 12). 2147483648 is one past the largest 32-bit int, #1114112 is one past the last
// Unicode code point, and 256 bytes is one past the identifier limit.
const ErrorCase ErrorCases[] = {
    {"MissingEquals", "object A: TA\n  Left 5\nend", "Line 2, column 8: expected '=' after property name"},
    {"UnterminatedString", "object A: TA\n  Caption = 'abc\nend", "Line 2, column 13: unterminated string"},
    {"OddHexDigits", "object A: TA\n  Data = {0A1}\nend",
     "Line 2, column 10: binary value has an odd number of hex digits"},
    {"BadHexDigit", "object A: TA\n  Data = {0G}\nend",
     "Line 2, column 12: unexpected character 'G' in a binary value"},
    {"UnclosedBinary", "object A: TA\n  Data = {0A", "Line 2, column 10: binary value is not closed with '}'"},
    {"IntegerTooLarge", "object A: TA\n  Left = 99999999999999999999\nend",
     "Line 2, column 10: number 99999999999999999999 is out of range"},
    {"HexTooLarge", "object A: TA\n  Left = $8000000000000000\nend",
     "Line 2, column 10: number $8000000000000000 is out of range"},
    {"FloatTooLarge", "object A: TA\n  Left = 1e999\nend", "Line 2, column 10: number 1e999 is out of range"},
    {"NumberRunsIntoLetters", "object A: TA\n  P = 12px\nend", "Line 2, column 7: invalid number"},
    {"MissingExponent", "object A: TA\n  P = 1E+\nend", "Line 2, column 10: expected the digits of an exponent"},
    {"MissingEnd", "object A: TA\n  Left = 5\n", "Line 3, column 1: expected a property, an object or 'end'"},
    {"TextAfterForm", "object A: TA\nend\nend", "Line 3, column 1: unexpected text after the end of the form"},
    {"NullInList", "object A: TA\n  Items = (1 Null)\nend", "Line 2, column 14: Null cannot be a list item"},
    {"CodeNotACharacter", "object A: TA\n  S = #1114112\nend", "Line 2, column 7: #1114112 is not a Unicode character"},
    {"CodeIsASurrogate", "object A: TA\n  S = 'a'#55296\nend", "Line 2, column 10: #55296 is not a Unicode character"},
    {"CodeWithoutDigits", "object A: TA\n  S = #\nend",
     "Line 2, column 7: expected a decimal character code after '#'"},
    {"PropertyAfterChild", "object A: TA\n  object B: TB\n  end\n  Left = 1\nend",
     "Line 4, column 3: properties must come before child objects"},
    {"NotAnObject", "form A: TA\nend", "Line 1, column 1: expected 'object', 'inherited' or 'inline'"},
    {"NothingAfterPlus", "object A: TA\n  P = 'a' +\nend", "Line 3, column 1: expected a string after '+'"},
    {"StrayCharacter", "object A: TA\n  P = ?\nend", "Line 2, column 7: unexpected character '?'"},
    {"ControlCharacter", "object A: TA\n  P = \x01\nend", "Line 2, column 7: unexpected character #1"},
    {"BadChildPosition", "object A: TA [x]\nend", "Line 1, column 15: expected a child position"},
    {"ChildPositionTooLarge", "object A: TA [2147483648]\nend", "Line 1, column 15: expected a child position"},
    {"UnclosedChildPosition", "object A: TA [1\nend", "Line 2, column 1: expected ']' after the child position"},
    {"MissingClassName", "object A: [1]\nend", "Line 1, column 11: expected a class name after ':'"},
    {"ItemMissing", "object A: TA\n  P = <item end\nend", "Line 3, column 1: expected 'item' or '>'"},
    {"ItemWithoutEquals", "object A: TA\n  P = <item W 1 end>\nend",
     "Line 2, column 15: expected '=' after property name"},
    {"BadItemOrder", "object A: TA\n  P = <item [1.5] end>\nend", "Line 2, column 14: expected an item order"},
    {"SetWithoutComma", "object A: TA\n  P = [a b]\nend", "Line 2, column 10: expected ',' or ']' in a set"},
    {"SetOfNumbers", "object A: TA\n  P = [1]\nend", "Line 2, column 8: expected a set element"},
    {"NoValue", "object A: TA\n  P = )\nend", "Line 2, column 7: expected a value"},
    {"FileNameNotQuoted", "object A: TA\n  P = {@ x}\nend", "Line 2, column 10: expected a quoted file name after '@'"},
    {"InvalidUtf8", "object A: TA\n  P = '\xFF'\nend", "Line 2, column 8: the text is not valid UTF-8"},
    {"IdentifierTooLong", "object A: TA\n  P = " + std::string(256, 'x') + "\nend",
     "Line 2, column 7: identifier longer than 255 bytes"},
};

class TextFormErrorTest : public testing::TestWithParam<ErrorCase> {};

// Every case must throw EParserError with exactly the listed message, and a parse that throws
// nothing is recorded as a failure.
TEST_P(TextFormErrorTest, ReportsLineColumnAndFault) {
    try {
        Parse(GetParam().Text);
        ADD_FAILURE() << "parsed without an error";
    } catch (const EParserError& error) {
        EXPECT_EQ(error.Message(), GetParam().Message);
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, TextFormErrorTest, testing::ValuesIn(ErrorCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The leading byte order mark is skipped and not counted, and each multi-byte UTF-8 sequence takes
// one column. The two sequences inside the quotes occupy columns 8 and 9, so '?' lands at column
// 12.
TEST(TextFormParserTest, ColumnsCountCharactersAndSkipTheByteOrderMark) {
    try {
        Parse("\xEF\xBB\xBFobject A: TA\n  P = '\xC3\xA9\xE2\x82\xAC' ?\nend");
        ADD_FAILURE() << "parsed without an error";
    } catch (const EParserError& error) {
        EXPECT_EQ(error.Message(), "Line 2, column 12: unexpected character '?'");
    }
}

}  // namespace
}  // namespace classes::test
