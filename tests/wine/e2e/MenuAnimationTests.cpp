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
class MenuAnimationTest : public ::testing::Test {
protected:
    void SetUp() override { FBefore = MenuAnimationSeenByNewProgram(); }
    void TearDown() override {
        if (FBefore <= 1) SetMenuAnimation(FBefore == 1);
    }

    // Another program of the session that ends meanwhile may put back the
    // setting it found; the test starts once a new program sees the one set here.
    static bool SetUsersSetting(bool on) {
        return testsupport::WaitUntil(
            [&] {
                SetMenuAnimation(on);
                return MenuAnimationSeenByNewProgram() == (on ? 1u : 0u);
            },
            std::chrono::milliseconds(5000));
    }

private:
    DWORD FBefore = ~0u;
};

class MenuAnimation : public MenuAnimationTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MenuAnimation, IsOffWhileTheProgramRunsAndTheUsersSettingAfterwards) {
    const bool usersSetting = GetParam();
    ASSERT_TRUE(SetUsersSetting(usersSetting)) << "the setting did not take";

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

// Two runs that overlap: the second starts while the first still runs, so it
// finds the animation off. Whichever ends first, the animation stays off
// while the other runs, and the user's setting is back once both have ended.
enum class FirstToEnd { FirstStarted, SecondStarted };

class OverlappingRuns : public MenuAnimationTest, public ::testing::WithParamInterface<FirstToEnd> {};

TEST_P(OverlappingRuns, LeaveTheUsersSettingWhenTheLastEnds) {
    ASSERT_TRUE(SetUsersSetting(true)) << "the setting did not take";
    e2e::RegistryTestSetting setting(e2e::RegistryState::KeyAbsent);

    testsupport::ProcessRunner first(e2e::Quillmoor());
    ASSERT_TRUE(first.Started()) << "CreateProcessW failed with error " << first.StartError();
    const auto firstBox = testsupport::WaitForMessageBox(first.Id());
    ASSERT_TRUE(firstBox) << "the first run showed no message box";
    testsupport::ProcessRunner second(e2e::Quillmoor());
    ASSERT_TRUE(second.Started()) << "CreateProcessW failed with error " << second.StartError();
    const auto secondBox = testsupport::WaitForMessageBox(second.Id());
    ASSERT_TRUE(secondBox) << "the second run showed no message box";
    EXPECT_EQ(MenuAnimationSeenByNewProgram(), 0u) << "while both run";

    const bool firstEndsFirst = GetParam() == FirstToEnd::FirstStarted;
    testsupport::ProcessRunner& earlier = firstEndsFirst ? first : second;
    testsupport::ProcessRunner& later = firstEndsFirst ? second : first;
    EXPECT_EQ(e2e::FinishRun(earlier, firstEndsFirst ? *firstBox : *secondBox), 0u);
    EXPECT_EQ(MenuAnimationSeenByNewProgram(), 0u) << "while the other run goes on";
    EXPECT_EQ(e2e::FinishRun(later, firstEndsFirst ? *secondBox : *firstBox), 0u);
    EXPECT_EQ(MenuAnimationSeenByNewProgram(), 1u) << "after both runs ended";
}

INSTANTIATE_TEST_SUITE_P(EndOrder, OverlappingRuns,
                         ::testing::Values(FirstToEnd::FirstStarted, FirstToEnd::SecondStarted), [](const auto& info) {
                             return std::string(info.param == FirstToEnd::FirstStarted ? "FirstStartedEndsFirst"
                                                                                       : "SecondStartedEndsFirst");
                         });

}  // namespace
