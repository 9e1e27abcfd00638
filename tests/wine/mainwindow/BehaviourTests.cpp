// What the main window does when it is used: the test button runs the
// registry test again on a click and on nothing else, two quick clicks on
// the tab fold the ribbon up and out, the pager's caption buttons maximize
// and minimize, and the quick access toolbar's icon drops the system menu.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <thread>

#include "Application.h"
#include "BoxWatch.h"
#include "MainWindow.h"
#include "ProgramWindows.h"
#include "SystemMenuWatch.h"

namespace mainwindow {
namespace {

using pack::TCaptionButton;

// A press and release of the left button at the point, sent to the window.
void Click(HWND window, POINT point) {
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(point));
    SendMessageW(window, WM_LBUTTONUP, 0, PointParam(point));
}

// A press and release posted to the window, so that they carry the time they
// were posted, as the mouse's own messages do; then handled.
void PostAndHandleClick(HWND window, POINT point) {
    PostClick(window, point);
    vcl::Application->ProcessMessages();
}

// A key pressed and released on the window with the keyboard focus, handled
// the way the program's message loop handles keys.
void PressKey(WPARAM key) {
    HWND focus = GetFocus();
    ASSERT_TRUE(focus) << "no window of the program has the keyboard focus";
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    PostMessageW(focus, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
    vcl::Application->ProcessMessages();
}

// --- The test button -------------------------------------------------------------

struct ButtonUse {
    const char* Name;
    std::function<void(TTMSForm3& form, HWND button, POINT inside, POINT outside)> Use;
    int RegistryTests;  // how many times the registry test ran: one box each
};

void PrintTo(const ButtonUse& use, std::ostream* out) { *out << use.Name; }

class TestButtonUse : public ::testing::TestWithParam<ButtonUse> {};

TEST_P(TestButtonUse, RunsTheRegistryTestOnlyOnAClick) {
    TTMSForm3& form = MainWindow();
    const HWND button = form.AdvGlowButton1->Handle();
    RECT client;
    GetClientRect(button, &client);
    const POINT inside = CentreOf(client), outside{client.right + 10, client.bottom + 10};
    const int boxes = testsupport::BoxesAnsweredDuring([&] { GetParam().Use(form, button, inside, outside); });
    EXPECT_EQ(boxes, GetParam().RegistryTests);
    EXPECT_NE(GetFocus(), button);
    SendMessageW(button, WM_MOUSELEAVE, 0, 0);
}

// Tab, Enter and Space, whichever control the focus starts on and wherever Tab takes it.
void KeysThatNeverReachTheButton(HWND button) {
    for (int i = 0; i < 4; ++i) {
        PressKey(VK_TAB);
        EXPECT_NE(GetFocus(), button) << "after " << i + 1 << " Tab";
    }
    PressKey(VK_RETURN);
    PressKey(VK_SPACE);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, TestButtonUse,
    ::testing::Values(ButtonUse{"PressAndReleaseInside",
                                [](TTMSForm3&, HWND button, POINT inside, POINT) { Click(button, inside); }, 1},
                      ButtonUse{"ReleaseOutside",
                                [](TTMSForm3& form, HWND button, POINT inside, POINT outside) {
                                    form.SetFocus();
                                    SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(inside));
                                    // The button is no tab stop, so not even a press gives it the focus.
                                    EXPECT_EQ(GetFocus(), form.Handle());
                                    SendMessageW(button, WM_MOUSEMOVE, MK_LBUTTON, PointParam(outside));
                                    SendMessageW(button, WM_LBUTTONUP, 0, PointParam(outside));
                                },
                                0},
                      ButtonUse{"KeysFromTheForm",
                                [](TTMSForm3& form, HWND button, POINT, POINT) {
                                    form.SetFocus();
                                    KeysThatNeverReachTheButton(button);
                                },
                                0},
                      ButtonUse{"KeysFromThePager",
                                [](TTMSForm3& form, HWND button, POINT, POINT) {
                                    form.AdvToolBarPager1->SetFocus();
                                    KeysThatNeverReachTheButton(button);
                                },
                                0}),
    [](const auto& info) { return info.param.Name; });

// --- Folding the ribbon ------------------------------------------------------------

class RibbonFolding : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(PagerHeight(), 149) << "the ribbon starts expanded"; }
    void TearDown() override { Pager().SetCollapsed(false); }

    static pack::TAdvToolBarPager& Pager() { return *MainWindow().AdvToolBarPager1; }
    static int PagerHeight() {
        const RECT r = WindowBoundsInParent(Pager());
        return r.bottom - r.top;
    }
    static bool PageShown() { return IsWindowVisible(MainWindow().AdvPage1->Handle()); }
    static void ClickTab() { PostAndHandleClick(Pager().Handle(), CentreOf(Pager().TabRect(0))); }

    void ExpectExpanded(const char* when) {
        EXPECT_EQ(PagerHeight(), 149) << when;
        EXPECT_TRUE(PageShown()) << when;
    }
    void ExpectCollapsed(const char* when) {
        EXPECT_EQ(PagerHeight(), 53) << when;
        EXPECT_FALSE(PageShown()) << when;
    }
};

TEST_F(RibbonFolding, TwoClicksOnTheTabCollapseAndTwoMoreRestore) {
    ClickTab();
    ExpectExpanded("after one click");
    ClickTab();
    ExpectCollapsed("after two clicks");
    ClickTab();
    ExpectCollapsed("after three clicks");
    ClickTab();
    ExpectExpanded("after four clicks");
}

TEST_F(RibbonFolding, ClicksMoreThan600MillisecondsApartDoNotPair) {
    ClickTab();
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    ClickTab();
    ExpectExpanded("after two clicks 700 ms apart");
    ClickTab();
    ExpectCollapsed("after a third click right after the second");
    ClickTab();
    ClickTab();
    ExpectExpanded("after two more clicks");
}

// --- The pager's caption buttons ----------------------------------------------------

void ClickCaptionButton(TCaptionButton button) {
    pack::TAdvToolBarPager& pager = *MainWindow().AdvToolBarPager1;
    const RECT r = pager.CaptionButtonRect(button);
    ASSERT_FALSE(IsRectEmpty(&r)) << "the pager shows this caption button";
    Click(pager.Handle(), CentreOf(r));
    vcl::Application->ProcessMessages();
}

TEST(MainWindowCaptionButtons, MaximizeSwitchesBetweenMaximizedAndNormal) {
    const HWND window = MainWindow().Handle();
    ASSERT_FALSE(IsZoomed(window));
    ClickCaptionButton(TCaptionButton::cbMaximize);
    EXPECT_TRUE(IsZoomed(window));
    ClickCaptionButton(TCaptionButton::cbMaximize);
    EXPECT_FALSE(IsZoomed(window));
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 681);
    EXPECT_EQ(client.bottom, 606);
}

TEST(MainWindowCaptionButtons, MinimizeMinimizesTheWholeApplication) {
    TTMSForm3& form = MainWindow();
    ASSERT_FALSE(IsIconic(vcl::Application->Handle()));
    ClickCaptionButton(TCaptionButton::cbMinimize);
    EXPECT_TRUE(IsIconic(vcl::Application->Handle()));
    EXPECT_FALSE(IsWindowVisible(form.Handle())) << "only the taskbar button may remain";
    vcl::Application->Restore();
    EXPECT_FALSE(IsIconic(vcl::Application->Handle()));
    EXPECT_TRUE(IsWindowVisible(form.Handle()));
}

// --- The quick access toolbar's application icon -----------------------------------

// A click on the icon drops the window's system menu just below the icon; a
// click that comes more than 300 ms after the one that dropped it drops it again.
TEST(MainWindowApplicationIcon, DropsTheSystemMenuBelowIt) {
    TTMSForm3& form = MainWindow();
    pack::TAdvQuickAccessToolBar& toolbar = *form.AdvQuickAccessToolBar1;
    RECT icon = toolbar.AppIconRect();
    ASSERT_FALSE(IsRectEmpty(&icon)) << "the scenic ribbon mode shows the icon";
    const POINT centre = CentreOf(icon);
    MapWindowPoints(toolbar.Handle(), HWND_DESKTOP, reinterpret_cast<POINT*>(&icon), 2);
    const std::vector<RECT> menus = MenusCancelledDuring(form.Handle(), [&] {
        PostAndHandleClick(toolbar.Handle(), centre);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        PostAndHandleClick(toolbar.Handle(), centre);
    });
    ASSERT_EQ(menus.size(), 2u);
    for (const RECT& menu : menus) {
        EXPECT_EQ(menu.left, icon.left);
        EXPECT_EQ(menu.top, icon.bottom);
    }
    EXPECT_FALSE(vcl::Application->Terminated()) << "the program was told to end";
}

}  // namespace
}  // namespace mainwindow
