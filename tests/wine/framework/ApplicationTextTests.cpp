// The texts the framework forms for the user: the application's title from
// the executable's name, and the texts of the two boxes that report errors.
#include <gtest/gtest.h>

#include <string>

#include "Application.h"
#include "ExceptionText.h"

namespace {

// Path is passed whole to vcl::TitleFromModulePath, and Title is the exact result expected. The
// cases show that only the part after the last backslash counts. A full stop in a folder name, as
// in "Program Files.old" or "v1.2", cuts nothing. A name without a full stop is kept whole, so
// "README" gives "Readme". A name that starts with a full stop gives an empty title. A bare name
// with no folder works too.
struct TitleCase {
    const wchar_t* Path;
    const wchar_t* Title;
};

// gtest finds this overload through argument-dependent lookup in this namespace and uses it to
// name the parameter in failure output; the path alone is enough to tell the cases apart.
void PrintTo(const TitleCase& c, std::ostream* out) { *out << ::testing::PrintToString(std::wstring(c.Path)); }

class ApplicationTitle : public ::testing::TestWithParam<TitleCase> {};

// Worked case: "C:\\dir\\TESTAPP.EXE" gives the name "TESTAPP.EXE", which is cut to "TESTAPP" and
// lowered after its first character to "Testapp". "quillmoor.exe" keeps its lower-case first
// character, because that character is neither raised nor lowered.
TEST_P(ApplicationTitle, IsTheFileNameBeforeItsFirstFullStopWithTheRestInLowerCase) {
    EXPECT_EQ(vcl::TitleFromModulePath(GetParam().Path), GetParam().Title);
}

INSTANTIATE_TEST_SUITE_P(Paths, ApplicationTitle,
                         ::testing::Values(TitleCase{L"C:\\dir\\TESTAPP.EXE", L"Testapp"},
                                           TitleCase{L"C:\\dir\\my.tool.exe", L"my"}, TitleCase{L"C:\\x.exe", L"x"},
                                           TitleCase{L"C:\\Program Files.old\\v1.2\\QuillMoor.exe", L"Quillmoor"},
                                           TitleCase{L"C:\\dir\\README", L"Readme"},
                                           TitleCase{L"C:\\dir\\.hidden.exe", L""},
                                           TitleCase{L"quillmoor.exe", L"quillmoor"}));

// Message is what vcl::ApplicationErrorText is given, and Shown is exactly what it must return.
struct ErrorTextCase {
    const char* Message;
    const char* Shown;
};

void PrintTo(const ErrorTextCase& c, std::ostream* out) { *out << ::testing::PrintToString(std::string(c.Message)); }

class ApplicationErrorText : public ::testing::TestWithParam<ErrorTextCase> {};

// A full stop is added unless the message is empty or its last character sorts at or before ".".
TEST_P(ApplicationErrorText, AddsAFullStopAfterACharacterSortingAfterIt) {
    // The rule compares the last character with '.' by code. "path/" ends in '/', which comes just
    // after '.', so it gains a full stop. "minus -", "a, b,", "(in brackets)", "Stop!" and the
    // trailing blank all end in characters that come before '.', so they stay unchanged.
    EXPECT_EQ(vcl::ApplicationErrorText(GetParam().Message), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Messages, ApplicationErrorText,
                         ::testing::Values(ErrorTextCase{"", ""}, ErrorTextCase{"File not found", "File not found."},
                                           ErrorTextCase{"Error 42", "Error 42."}, ErrorTextCase{"Done.", "Done."},
                                           ErrorTextCase{"Stop!", "Stop!"}, ErrorTextCase{"a, b,", "a, b,"},
                                           ErrorTextCase{"minus -", "minus -"},
                                           ErrorTextCase{"trailing blank ", "trailing blank "},
                                           ErrorTextCase{"path/", "path/."},
                                           ErrorTextCase{"(in brackets)", "(in brackets)"},
                                           // A character beyond ASCII sorts after "." too.
                                           ErrorTextCase{"Stra\xC3\x9F", "Stra\xC3\x9F."}));

// AddressShown always has sixteen hex digits. The test trims it to the width of a pointer on the
// build it runs on.
struct LastChanceCase {
    const char* ClassName;
    const char* Message;
    const char* Module;
    uintptr_t Address;
    const char* AddressShown;  // as a 64-bit program shows it; a 32-bit one shows the last eight digits
    const char* Expected;      // with "@" where the address goes
};

void PrintTo(const LastChanceCase& c, std::ostream* out) {
    *out << c.ClassName << ": " << ::testing::PrintToString(std::string(c.Message));
}

class LastChanceText : public ::testing::TestWithParam<LastChanceCase> {};

TEST_P(LastChanceText, NamesClassModuleAndAddressThenTheMessage) {
    const LastChanceCase& c = GetParam();
    const std::string fullAddress = c.AddressShown;
    // The test keeps the last 2 * sizeof(void*) digits. On a 32-bit build that is 8, so
    // "0000000000001234" becomes "00001234". On a 64-bit build all 16 are kept.
    const std::string address = fullAddress.substr(fullAddress.size() - 2 * sizeof(void*));
    std::string expected = c.Expected;
    // Each Expected holds exactly one '@', and it is replaced by the trimmed address.
    expected.replace(expected.find('@'), 1, address);
    // The third member of the exception info is left null; only the class name and the message go
    // into the text.
    const vcl::ExceptionInfo info{c.ClassName, c.Message, nullptr};
    // The number is cast to a pointer so that the address formatting can be checked without a real
    // code address.
    EXPECT_EQ(vcl::LastChanceText(info, c.Module, reinterpret_cast<const void*>(c.Address)), expected);
}

// "Resource TTMSForm3 not found." already ends in a full stop and is not given another. "Stop!"
// gains one, unlike in ApplicationErrorText. An empty message adds nothing and leaves only the
// line break.
INSTANTIATE_TEST_SUITE_P(
    Exceptions, LastChanceText,
    ::testing::Values(
        LastChanceCase{"EAccessViolation", "Access violation", "Quillmoor.exe", 0x1234, "0000000000001234",
                       "Exception EAccessViolation in module Quillmoor.exe at @.\r\nAccess violation.\r\n"},
        LastChanceCase{"EResNotFound", "Resource TTMSForm3 not found.", "Quillmoor.exe", 0xABCDEF, "0000000000ABCDEF",
                       "Exception EResNotFound in module Quillmoor.exe at @.\r\nResource TTMSForm3 not found.\r\n"},
        // Unlike the application's error box, only a full stop keeps another from being added.
        LastChanceCase{"Exception", "Stop!", "test.exe", 0, "0000000000000000",
                       "Exception Exception in module test.exe at @.\r\nStop!.\r\n"},
        LastChanceCase{"Exception", "", "test.exe", 0x10, "0000000000000010",
                       "Exception Exception in module test.exe at @.\r\n\r\n"}));

}  // namespace
