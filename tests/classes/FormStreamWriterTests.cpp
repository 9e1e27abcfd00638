// Trees built in code can hold what no stream can store; the writer must
// refuse them rather than write a stream that reads back differently.
#include "Exceptions.h"
#include "FormPrinting.h"
#include "FormStreamReader.h"
#include "FormStreamWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace classes {
namespace {

// Builds root "A: TA" with flags 0, no child position and a single property P. Errors inside the
// value are therefore reported under the path "(A.P…)".
FormObject WithProperty(FormValue value) {
    return FormObject{0, std::nullopt, "TA", "A", {{"P", std::move(value)}}, {}};
}

// Puts a child under a valid root, so that child-level faults are what the writer meets.
FormObject WithChild(FormObject child) { return FormObject{0, std::nullopt, "TA", "A", {}, {std::move(child)}}; }

// Gives depth levels of lists with an empty list innermost. For depth 3 the loop runs for i = 1
// and 2 and yields List(List(List())). Depth 0 and depth 1 both give a single empty list.
FormValue NestedLists(std::size_t depth) {
    FormValue value = FormValue::List({});
    for (std::size_t i = 1; i < depth; ++i) value = FormValue::List({value});
    return value;
}

// Message is matched as a substring, so a case names only the part of the error that identifies
// the place and the reason.
struct UnwritableCase {
    const char* Name;
    FormObject Form;
    const char* Message;
};

// Each length case sits one past its limit: 256 bytes against 255. ListsTooDeep uses exactly
// MaxFormNesting levels, while the next test writes one level fewer. EmptyClassName uses a default
// FormObject as the child.
const UnwritableCase UnwritableCases[] = {
    {"EmptyClassName", WithChild(FormObject{}), "(A): empty class name"},
    {"EmptyPropertyName", FormObject{0, std::nullopt, "TA", "A", {{"", FormValue::Nil()}}, {}},
     "(A): empty property name"},
    {"LongPropertyName", FormObject{0, std::nullopt, "TA", "A", {{std::string(256, 'p'), FormValue::Nil()}}, {}},
     "property name of 256 bytes is longer than 255"},
    {"LongIdent", WithProperty(FormValue::Ident(std::string(256, 'i'))), "(A.P): identifier of 256 bytes"},
    {"BadUtf8Name", WithChild(FormObject{0, std::nullopt, "TB", "\xFF", {}, {}}), "object name is not valid UTF-8"},
    {"Int8OutOfRange", WithProperty(FormValue::Int(ValueType::Int8, 300)), "value 300 does not fit an Int8"},
    {"Int32OutOfRange", WithProperty(FormValue::Int(ValueType::Int32, int64_t{1} << 31)), "does not fit an Int32"},
    {"StringPastLatin1", WithProperty(FormValue::String("\xE2\x82\xAC")), "past U+00FF"},
    {"LStringBadUtf8", WithProperty(FormValue::String("\xC3", ValueType::LString)), "not valid UTF-8"},
    {"LongString", WithProperty(FormValue::String(std::string(256, 's'))),
     "String of 256 characters is longer than 255"},
    {"WStringBadUtf8", WithProperty(FormValue::String("\xED\xA0\x80", ValueType::WString)), "not valid UTF-8"},
    {"UTF8StringBadUtf8", WithProperty(FormValue::String("\x80", ValueType::UTF8String)), "not valid UTF-8"},
    {"NullInList", WithProperty(FormValue::List({FormValue::Int(1), FormValue::Null()})),
     "(A.P[1]): a Null value would end the list"},
    {"EmptySetElement", WithProperty(FormValue::Set({"a", ""})), "empty set element"},
    {"Int64ItemOrder", WithProperty(FormValue::CollectionOf({{FormValue::Int(ValueType::Int64, 1), {}}})),
     "(A.P[0]): a collection item order must be an Int8, Int16 or Int32, not Int64"},
    {"ChildPosFlagWithoutPosition", WithChild(FormObject{ffChildPos, std::nullopt, "TB", "B", {}, {}}),
     "child position flag and the child position disagree"},
    {"ChildPosWithoutFlag", WithChild(FormObject{0, 3, "TB", "B", {}, {}}),
     "child position flag and the child position disagree"},
    {"UnknownFlags", WithChild(FormObject{0x10, std::nullopt, "TB", "B", {}, {}}), "flags 16 do not fit"},
    {"ListsTooDeep", WithProperty(NestedLists(MaxFormNesting)), "nesting deeper than 64 levels"},
};

class UnwritableTreeTest : public testing::TestWithParam<UnwritableCase> {};

// A normal return is a failure. An exception other than EFilerError is not caught here and fails
// the test through gtest.
TEST_P(UnwritableTreeTest, RaisesFilerErrorNamingThePlace) {
    try {
        WriteFormStream(GetParam().Form);
        ADD_FAILURE() << "written without an error";
    } catch (const EFilerError& error) {
        // The whole message is printed on a mismatch, so the actual path can be read.
        EXPECT_NE(error.Message().find(GetParam().Message), std::string::npos) << error.Message();
    }
}

// Each instance is named by its case Name, so these names must stay letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Trees, UnwritableTreeTest, testing::ValuesIn(UnwritableCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(FormStreamWriterTest, NestingUpToTheLimitIsWritten) {
    // One level below the limit must be written, and reading it back must give an equal tree.
    const FormObject form = WithProperty(NestedLists(MaxFormNesting - 1));
    EXPECT_EQ(ReadFormStream(WriteFormStream(form)), form);
}

// A length byte of 0xF0 or more would read as an object prefix.
TEST(FormStreamWriterTest, LongClassNamesGetAPrefix) {
    // A 240-byte class name would have a length byte of 240, which is 0xF0.
    const FormObject form = WithChild(FormObject{0, std::nullopt, std::string(240, 'T'), "B", {}, {}});
    const std::vector<uint8_t> stream = WriteFormStream(form);
    // Offsets: 4 for the signature, 3 for "TA" with its length byte, 2 for "A", and 1 zero ending
    // the empty property list, giving 10.
    const std::size_t childStart = 4 + 3 + 2 + 1;  // signature, "TA", "A", end of properties
    // At offset 10 the child must start with 0xF0. The round trip then shows the full 240-byte
    // name still reads back.
    EXPECT_EQ(stream.at(childStart), 0xF0);
    EXPECT_EQ(ReadFormStream(stream), form);
}

}  // namespace
}  // namespace classes
