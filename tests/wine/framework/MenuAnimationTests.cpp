// The pack switches the desktop's menu animation off while the program runs
// and gives the user's setting back when it ends.
#include <windows.h>
#include <gtest/gtest.h>

#include "core/MenuAnimation.h"

namespace {

// Reads the desktop's menu animation switch; if the query fails, FALSE is returned.
BOOL MenuAnimation() {
    BOOL on = FALSE;
    SystemParametersInfoW(SPI_GETMENUANIMATION, 0, &on, 0);
    return on;
}

// For this action the system takes the new value in the pointer argument itself, not through it.
void SetMenuAnimation(BOOL on) {
    SystemParametersInfoW(SPI_SETMENUANIMATION, 0, reinterpret_cast<void*>(static_cast<INT_PTR>(on)), 0);
}

class MenuAnimationSetting : public ::testing::TestWithParam<bool> {
protected:
    // TearDown runs even when an ASSERT ends the test early, so the desktop always gets back what
    // it had before.
    void SetUp() override { FUserSetting = MenuAnimation(); }
    void TearDown() override { SetMenuAnimation(FUserSetting); }

private:
    BOOL FUserSetting = FALSE;
};

// Runs with the switch first on, then off, so restoring cannot pass just by leaving animation off.
TEST_P(MenuAnimationSetting, IsSwitchedOffAndThenRestored) {
    const BOOL start = GetParam() ? TRUE : FALSE;
    SetMenuAnimation(start);
    ASSERT_EQ(MenuAnimation(), start);

    pack::SaveAndDisableMenuAnimation();
    EXPECT_FALSE(MenuAnimation());
    pack::RestoreMenuAnimation();
    EXPECT_EQ(MenuAnimation(), start);
}

INSTANTIATE_TEST_SUITE_P(StartingValue, MenuAnimationSetting, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "On" : "Off"); });

}  // namespace
