// The task dialog presentation of the framework's message box. This Wine's
// common controls never report visual styles in force, so the choice is made
// for the framework here, to show the box the way Windows with styles would.
#include <windows.h>
#include <gtest/gtest.h>

#include "Application.h"
#include "DialogProbe.h"
#include "Dialogs.h"
#include "WideStrings.h"

namespace {

constexpr char Message[] = "ERROR! Not found: Value_Quillmoor_HKCU in \rHKEY_CURRENT_USER\\SoftWare\\Quillmoor_HKCU";

class TaskDialogPresentation : public ::testing::TestWithParam<testsupport::Dismissal> {
protected:
    void SetUp() override {
        saved = vcl::UseTaskDialog;
        vcl::UseTaskDialog = [] { return true; };
    }
    void TearDown() override { vcl::UseTaskDialog = saved; }

private:
    bool (*saved)() = nullptr;
};

TEST_P(TaskDialogPresentation, ShowsTheMessageWithOneOkButtonAndNoIcon) {
    bool returned = false;
    const auto box = testsupport::RunAndAnswer(
        [&] {
            vcl::ShowMessage(Message);
            returned = true;
        },
        GetParam());
    ASSERT_TRUE(box) << "no box came up";
    EXPECT_TRUE(returned);
    EXPECT_EQ(box->ClassName, L"#32770");
    EXPECT_EQ(box->Caption, vcl::Widen(vcl::Application->Title()));
    EXPECT_EQ(box->Text, vcl::Widen(Message));
    EXPECT_EQ(box->Buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_FALSE(box->HasIcon);
    EXPECT_FALSE(IsWindow(box->Window));

    // Centred in the work area of the monitor nearest its owner (here the only one).
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(vcl::Application->Handle(), MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const RECT& b = box->Bounds;
    EXPECT_EQ(b.left, work.left + (work.right - work.left - (b.right - b.left)) / 2);
    EXPECT_EQ(b.top, work.top + (work.bottom - work.top - (b.bottom - b.top)) / 2);
}

// Esc is left out: this Wine's task dialog ignores it, where Windows takes it
// for a cancel, as the dialog allows. The dialog form's Esc is tested with it.
INSTANTIATE_TEST_SUITE_P(EachDismissal, TaskDialogPresentation,
                         ::testing::Values(testsupport::Dismissal::ClickOk, testsupport::Dismissal::Enter,
                                           testsupport::Dismissal::CloseBox),
                         [](const auto& info) {
                             std::string name = testsupport::DismissalName(info.param);
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

}  // namespace
