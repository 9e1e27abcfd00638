// The pager's caption area stands in for the title bar the window lacks: two
// quick clicks on a free point maximize and restore the window, pressing the
// right button there or on the free tab row drops the system menu where the
// mouse is, and a press there starts moving the window.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "Application.h"
#include "MainWindow.h"
#include "SystemMenuWatch.h"

namespace mainwindow {
namespace {

using pack::PagerPart;
using pack::TAdvToolBarPager;

TAdvToolBarPager& Pager() { return *MainWindow().AdvToolBarPager1; }

// A free point of the caption area, clear of the quick access toolbar and the caption buttons.
constexpr POINT FreeCaptionPoint{300, 10};

// The point is the given part of the pager and no child window covers it, as for the real mouse.
void ExpectFreePointOf(PagerPart part, POINT point) {
    TAdvToolBarPager& pager = Pager();
    ASSERT_EQ(pager.HitTest(point).Part, part) << "at " << point.x << "," << point.y;
    ASSERT_EQ(ChildWindowFromPointEx(pager.Handle(), point, CWP_SKIPINVISIBLE), pager.Handle())
        << "a child window covers " << point.x << "," << point.y;
}

// --- Two quick clicks -------------------------------------------------------------

class CaptionDoubleClick : public ::testing::Test {
protected:
    void TearDown() override {
        if (IsZoomed(MainWindow().Handle())) MainWindow().SetWindowState(vcl::TWindowState::wsNormal);
    }
    static void DoubleClick() {
        ExpectFreePointOf(PagerPart::Caption, FreeCaptionPoint);
        SendMessageW(Pager().Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, PointParam(FreeCaptionPoint));
        vcl::Application->ProcessMessages();
    }
};

TEST_F(CaptionDoubleClick, MaximizesAndASecondRestores) {
    const HWND window = MainWindow().Handle();
    ASSERT_FALSE(IsZoomed(window));
    DoubleClick();
    EXPECT_TRUE(IsZoomed(window)) << "after one double-click";
    DoubleClick();
    EXPECT_FALSE(IsZoomed(window)) << "after two double-clicks";
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 681);
    EXPECT_EQ(client.bottom, 606);
}

// --- The right button -------------------------------------------------------------

struct RightPress {
    const char* Name;
    PagerPart Part;
    std::function<POINT(TAdvToolBarPager&)> Point;
    bool DropsSystemMenu;
};

void PrintTo(const RightPress& c, std::ostream* out) { *out << c.Name; }

class PagerRightPress : public ::testing::TestWithParam<RightPress> {};

// The menu comes with the press, while the button is still down; a release alone brings none.
TEST_P(PagerRightPress, DropsTheSystemMenuAtTheMouseOnlyOnTheCaptionAreaAndTheFreeTabRow) {
    TTMSForm3& form = MainWindow();
    TAdvToolBarPager& pager = Pager();
    const POINT point = GetParam().Point(pager);
    ASSERT_EQ(pager.HitTest(point).Part, GetParam().Part) << "at " << point.x << "," << point.y;
    const std::vector<RECT> onRelease = MenusCancelledDuring(form.Handle(), [&] {
        SendMessageW(pager.Handle(), WM_RBUTTONUP, 0, PointParam(point));
        vcl::Application->ProcessMessages();
    });
    EXPECT_TRUE(onRelease.empty()) << "a release without a press brought a menu";
    const std::vector<RECT> menus = MenusCancelledDuring(form.Handle(), [&] {
        SendMessageW(pager.Handle(), WM_RBUTTONDOWN, MK_RBUTTON, PointParam(point));
        vcl::Application->ProcessMessages();
    });
    if (!GetParam().DropsSystemMenu) {
        EXPECT_TRUE(menus.empty()) << "a menu came up";
        return;
    }
    ASSERT_EQ(menus.size(), 1u);
    POINT screen = point;
    ClientToScreen(pager.Handle(), &screen);
    EXPECT_EQ(menus[0].left, screen.x);
    EXPECT_EQ(menus[0].top, screen.y);
    EXPECT_FALSE(IsZoomed(form.Handle())) << "a command of the menu was carried out";
    EXPECT_FALSE(vcl::Application->Terminated()) << "the program was told to end";
}

// Between the last tab and the help button, halfway down the tab row.
POINT FreeTabRowPoint(TAdvToolBarPager& pager) {
    const RECT lastTab = pager.TabRect(pager.PageCount() - 1), help = pager.HelpButtonRect();
    const RECT row = pager.TabRowRect();
    return {(lastTab.right + help.left) / 2, (row.top + row.bottom) / 2};
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, PagerRightPress,
    ::testing::Values(
        RightPress{"FreeCaptionArea", PagerPart::Caption, [](TAdvToolBarPager&) { return FreeCaptionPoint; }, true},
        RightPress{"FreeTabRow", PagerPart::TabRow, FreeTabRowPoint, true},
        RightPress{"Tab", PagerPart::Tab, [](TAdvToolBarPager& pager) { return CentreOf(pager.TabRect(0)); }, false},
        RightPress{"Page", PagerPart::Page, [](TAdvToolBarPager& pager) { return CentreOf(pager.PageRect()); }, false}),
    [](const auto& info) { return info.param.Name; });

// --- Dragging -----------------------------------------------------------------------

// Notes whether this thread's window entered the system's moving and sizing loop.
class SizeMoveWatch {
public:
    explicit SizeMoveWatch(HWND window) {
        Window = window;
        Entered = false;
        FHook = SetWindowsHookExW(WH_CALLWNDPROC, Note, nullptr, GetCurrentThreadId());
    }
    ~SizeMoveWatch() { UnhookWindowsHookEx(FHook); }
    SizeMoveWatch(const SizeMoveWatch&) = delete;
    SizeMoveWatch& operator=(const SizeMoveWatch&) = delete;
    bool Hooked() const { return FHook != nullptr; }
    static inline HWND Window = nullptr;
    static inline bool Entered = false;

private:
    static LRESULT CALLBACK Note(int code, WPARAM wParam, LPARAM lParam) {
        const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && message->hwnd == Window && message->message == WM_ENTERSIZEMOVE) Entered = true;
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    HHOOK FHook = nullptr;
};

TEST(CaptionDrag, PressOnAFreePointStartsMovingTheWindow) {
    TTMSForm3& form = MainWindow();
    ExpectFreePointOf(PagerPart::Caption, FreeCaptionPoint);
    RECT before;
    GetWindowRect(form.Handle(), &before);
    SizeMoveWatch watch(form.Handle());
    ASSERT_TRUE(watch.Hooked());
    // The release is waiting in the queue, so the moving loop ends as soon as it starts.
    POINT screen = FreeCaptionPoint;
    ClientToScreen(Pager().Handle(), &screen);
    PostMessageW(form.Handle(), WM_LBUTTONUP, 0, PointParam(screen));
    SendMessageW(Pager().Handle(), WM_LBUTTONDOWN, MK_LBUTTON, PointParam(FreeCaptionPoint));
    vcl::Application->ProcessMessages();
    EXPECT_TRUE(SizeMoveWatch::Entered) << "no moving loop started";
    RECT after;
    GetWindowRect(form.Handle(), &after);
    EXPECT_TRUE(EqualRect(&before, &after)) << "the window moved without the mouse moving";
}

}  // namespace
}  // namespace mainwindow
