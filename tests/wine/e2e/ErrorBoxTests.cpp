// Errors at start-up as a user meets them: a build that lacks the stored main
// form ends in the runtime's last-chance box with exit code 1 before any
// window shows; an error in the main form's OnCreate is reported in a stop
// box captioned with the program's title, and the program goes on.
#include <gtest/gtest.h>

#include "E2eHelpers.h"
#include "WindowSearch.h"

namespace {

::testing::AssertionResult Contains(const std::wstring& text, const std::wstring& part) {
    if (text.find(part) != std::wstring::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << testing::PrintToString(text) << " does not contain "
                                         << testing::PrintToString(part);
}

TEST(MissingStoredForm, EndsInTheApplicationErrorBoxWithExitCodeOne) {
    testsupport::ProcessRunner program(testsupport::WindowsPathOfUnixPath(WITHOUT_MAIN_FORM_EXE));
    ASSERT_TRUE(program.Started()) << "CreateProcessW failed with error " << program.StartError();

    const auto box = testsupport::WaitForMessageBox(program.Id());
    ASSERT_TRUE(box) << "no message box came up";
    EXPECT_EQ(box->Caption, L"Application Error");
    EXPECT_TRUE(Contains(box->Text, L"EResNotFound"));
    EXPECT_TRUE(Contains(box->Text, L" in module Quillmoor.exe at "));
    EXPECT_TRUE(Contains(box->Text, L"Resource TTMSForm3 not found."));
    EXPECT_EQ(box->Buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_EQ(e2e::IconShown(box->Window, iconprobe::BoxIcon), iconprobe::StandardIconNumber(IDI_HAND))
        << "not the error icon";
    EXPECT_EQ(testsupport::SeenWindows(program.Id()), std::vector<HWND>{box->Window});

    ASSERT_TRUE(testsupport::Dismiss(*box, testsupport::Dismissal::ClickOk));
    EXPECT_EQ(program.WaitForExit(), 1u);
}

TEST(FailingOnCreate, IsReportedWithAStopIconAndTheMainWindowStillComesUp) {
    testsupport::ProcessRunner program(testsupport::WindowsPathOfUnixPath(FAILING_CREATE_EXE));
    ASSERT_TRUE(program.Started()) << "CreateProcessW failed with error " << program.StartError();

    const auto box = testsupport::WaitForMessageBox(program.Id());
    ASSERT_TRUE(box) << "no message box came up";
    // The title comes from the program's file name, FailingCreate.exe.
    EXPECT_EQ(box->Caption, L"Failingcreate");
    EXPECT_EQ(box->Text, L"Something failed.");
    EXPECT_EQ(box->Buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_TRUE(box->HasIcon);
    EXPECT_EQ(e2e::IconShown(box->Window, iconprobe::BoxIcon), iconprobe::StandardIconNumber(IDI_HAND))
        << "not the stop icon";

    EXPECT_EQ(e2e::FinishRun(program, *box, L"TFailingForm"), 0u);
}

}  // namespace
