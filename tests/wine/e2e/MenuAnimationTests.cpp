// Quillmoor switches the desktop's menu animation off while it runs and puts
// back what the user had when it ends, whichever way the user had it.
#include <gtest/gtest.h>

#include "E2eHelpers.h"
#include "WindowSearch.h"

namespace {

// The setting as a program started now reads it: 0 off, 1 on, other values
// when it could not be read.
DWORD MenuAnimationSeenByNewProgram() {
    testsupport::ProcessRunner probe(testsupport::WindowsPathOfUnixPath(MENU_ANIMATION_PROBE_EXE));
    return probe.WaitForExit().value_or(~0u);
}

void SetMenuAnimation(bool on) {
    // Without SPIF_UPDATEINIFILE, as the program does it: the change lasts for the session only.
    SystemParametersInfoW(SPI_SETMENUANIMATION, 0, reinterpret_cast<void*>(static_cast<INT_PTR>(on)), SPIF_SENDCHANGE);
}

// Leaves the session's setting as the test found it.
class MenuAnimation : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { FBefore = MenuAnimationSeenByNewProgram(); }
    void TearDown() override {
        if (FBefore <= 1) SetMenuAnimation(FBefore == 1);
    }

private:
    DWORD FBefore = ~0u;
};

TEST_P(MenuAnimation, IsOffWhileTheProgramRunsAndTheUsersSettingAfterwards) {
    const bool usersSetting = GetParam();
    // Another program of the session that ends meanwhile may put back the
    // setting it found; the test starts once a new program sees the one set here.
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] {
            SetMenuAnimation(usersSetting);
            return MenuAnimationSeenByNewProgram() == (usersSetting ? 1u : 0u);
        },
        std::chrono::milliseconds(5000)))
        << "the setting did not take";

    e2e::RegistryTestSetting setting(e2e::RegistryState::KeyAbsent);
    testsupport::ProcessRunner program(e2e::Quillmoor());
    ASSERT_TRUE(program.Started()) << "CreateProcessW failed with error " << program.StartError();
    // The box comes up after the program's units have started.
    const auto box = testsupport::WaitForMessageBox(program.Id());
    ASSERT_TRUE(box) << "no message box came up";
    EXPECT_EQ(MenuAnimationSeenByNewProgram(), 0u) << "while the box is up";

    ASSERT_TRUE(testsupport::Dismiss(*box, testsupport::Dismissal::ClickOk));
    HWND main = e2e::WaitForShownWindow(program.Id(), e2e::MainWindowClass);
    ASSERT_TRUE(main) << "no main window came up";
    ASSERT_TRUE(e2e::WaitUntilIdle(main));
    EXPECT_EQ(MenuAnimationSeenByNewProgram(), 0u) << "while the main window is up";

    PostMessageW(main, WM_CLOSE, 0, 0);
    ASSERT_EQ(program.WaitForExit(), 0u);
    EXPECT_EQ(MenuAnimationSeenByNewProgram(), usersSetting ? 1u : 0u) << "after the program ended";
}

INSTANTIATE_TEST_SUITE_P(UsersSetting, MenuAnimation, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "On" : "Off"); });

}  // namespace
