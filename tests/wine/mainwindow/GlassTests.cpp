// The ribbon form where desktop composition is in use, which Wine never
// reports: the form is given that answer, so it keeps the system frame,
// reaches with its client area over the caption bar, leaves the caption
// buttons, moving and sizing to the system there, and lets the glass show
// through the pager's caption area.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "MainWindow.h"
#include "Snapshot.h"

namespace mainwindow {
namespace {

using pack::TAdvToolBarForm;
using pack::TCaptionButton;

// Puts the answer in place for the lifetime of this object.
class CompositionAnswer {
public:
    explicit CompositionAnswer(bool enabled) : FOriginal(TAdvToolBarForm::CompositionEnabled) {
        TAdvToolBarForm::CompositionEnabled = enabled ? +[] { return true; } : +[] { return false; };
    }
    ~CompositionAnswer() { TAdvToolBarForm::CompositionEnabled = FOriginal; }
    CompositionAnswer(const CompositionAnswer&) = delete;
    CompositionAnswer& operator=(const CompositionAnswer&) = delete;

private:
    bool (*FOriginal)();
};

// The form as built with composition in use or not; the answer is put back once it is made.
std::unique_ptr<TTMSForm3> MakeFormWithComposition(bool enabled) {
    CompositionAnswer answer(enabled);
    std::unique_ptr<TTMSForm3> form = MakeAnotherMainForm();
    if (form) form->Handle();
    return form;
}

RECT WindowRect(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return r;
}

struct Composition {
    const char* Name;
    bool Enabled;
    bool SystemCaption;  // the window keeps WS_DLGFRAME, and the system draws the caption buttons
};

void PrintTo(const Composition& c, std::ostream* out) { *out << c.Name; }

class RibbonFormComposition : public ::testing::TestWithParam<Composition> {};

TEST_P(RibbonFormComposition, DecidesBetweenSystemCaptionAndPagerCaptionButtons) {
    const std::unique_ptr<TTMSForm3> form = MakeFormWithComposition(GetParam().Enabled);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->UsesGlass(), GetParam().Enabled);
    const LONG style = GetWindowLongW(form->Handle(), GWL_STYLE);
    EXPECT_EQ((style & WS_DLGFRAME) == WS_DLGFRAME, GetParam().SystemCaption) << std::hex << style;
    const pack::TAdvToolBarPager& pager = *form->AdvToolBarPager1;
    EXPECT_EQ(pager.ShowsCaptionButtons(), !GetParam().SystemCaption);
    for (TCaptionButton button : {TCaptionButton::cbClose, TCaptionButton::cbMaximize, TCaptionButton::cbMinimize}) {
        const RECT r = pager.CaptionButtonRect(button);
        EXPECT_EQ(IsRectEmpty(&r) != FALSE, GetParam().SystemCaption) << "button " << static_cast<int>(button);
    }
}

INSTANTIATE_TEST_SUITE_P(CompositionInUse, RibbonFormComposition,
                         ::testing::Values(Composition{"Yes", true, true}, Composition{"No", false, false}),
                         [](const auto& info) { return info.param.Name; });

// The system's frame around a client area, for the window's styles.
RECT FrameOf(HWND window) {
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)));
    return frame;
}

// The client area on the screen.
RECT ScreenClientRect(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

// The client area reaches up over the caption bar to the window's top, so
// the pager's caption area stands where the system caption would; the
// frame's sides and bottom stay. The window's outer size was made for the
// stored client area below a system caption and is then 27 rows lower.
TEST(RibbonFormGlass, ClientAreaReachesOverTheCaptionBarAndKeepsTheOtherEdges) {
    const std::unique_ptr<TTMSForm3> withGlass = MakeFormWithComposition(true);
    ASSERT_TRUE(withGlass);
    HWND window = withGlass->Handle();
    const RECT frame = FrameOf(window), outer = WindowRect(window), client = ScreenClientRect(window);
    ASSERT_GT(-frame.top, frame.bottom) << "the style has no caption bar to cover";

    EXPECT_EQ(client.top, outer.top) << "caption rows are left in the frame";
    EXPECT_EQ(client.left - outer.left, -frame.left);
    EXPECT_EQ(outer.right - client.right, frame.right);
    EXPECT_EQ(outer.bottom - client.bottom, frame.bottom);
    EXPECT_EQ(outer.bottom - outer.top, 606 + (frame.bottom - frame.top) - 27);

    const RECT pager = WindowBoundsInParent(*withGlass->AdvToolBarPager1);
    EXPECT_EQ(pager.top, 0);
    EXPECT_EQ(pager.right - pager.left, client.right - client.left);
}

// A maximized window hangs its frame over the screen's edges: the client area
// starts as far below the window's top as it starts right of its left edge.
TEST(RibbonFormGlass, MaximizedKeepsTheClientAreaOnTheScreen) {
    const std::unique_ptr<TTMSForm3> withGlass = MakeFormWithComposition(true);
    ASSERT_TRUE(withGlass);
    HWND window = withGlass->Handle();
    ShowWindow(window, SW_SHOWMAXIMIZED);
    const RECT outer = WindowRect(window), client = ScreenClientRect(window);
    ShowWindow(window, SW_HIDE);
    EXPECT_GT(client.left, outer.left);
    EXPECT_EQ(client.top - outer.top, client.left - outer.left);
}

// What takes the pointer at a point of the screen, as the system finds it:
// the deepest window there, or the first of its parents, that does not let
// the pointer through, and what that window says the point is.
struct Hit {
    HWND Window;
    LRESULT Part;
};

Hit HitAt(HWND form, POINT screen) {
    std::vector<HWND> chain{form};
    for (;;) {
        POINT local = screen;
        ScreenToClient(chain.back(), &local);
        HWND child = ChildWindowFromPointEx(chain.back(), local, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        if (!child || child == chain.back()) break;
        chain.push_back(child);
    }
    for (auto window = chain.rbegin(); window != chain.rend(); ++window) {
        const LRESULT part = SendMessageW(*window, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
        if (part != HTTRANSPARENT) return {*window, part};
    }
    return {nullptr, HTNOWHERE};
}

struct GlassPoint {
    const char* Name;
    // The point on the screen, from the window's outer and client rectangles and the form.
    std::function<POINT(const RECT& outer, const RECT& client, TTMSForm3& form)> Point;
    // Which window takes it: the form, or the control of the form that lies there.
    std::function<HWND(TTMSForm3& form)> Window;
    LRESULT Part;
};

void PrintTo(const GlassPoint& c, std::ostream* out) { *out << c.Name; }

HWND TheForm(TTMSForm3& form) { return form.Handle(); }

POINT ScreenPointOf(vcl::TWinControl& control, POINT point) {
    ClientToScreen(control.Handle(), &point);
    return point;
}

class GlassHitTest : public ::testing::TestWithParam<GlassPoint> {};

TEST_P(GlassHitTest, AnswersLikeTheSystemCaptionAndFrame) {
    const std::unique_ptr<TTMSForm3> withGlass = MakeFormWithComposition(true);
    ASSERT_TRUE(withGlass);
    HWND window = withGlass->Handle();
    const POINT point = GetParam().Point(WindowRect(window), ScreenClientRect(window), *withGlass);
    const Hit hit = HitAt(window, point);
    EXPECT_EQ(hit.Window, GetParam().Window(*withGlass)) << "at " << point.x << "," << point.y;
    EXPECT_EQ(hit.Part, GetParam().Part) << "at " << point.x << "," << point.y;
}

INSTANTIATE_TEST_SUITE_P(
    Points, GlassHitTest,
    ::testing::Values(GlassPoint{"FreeCaptionArea",
                                 [](const RECT&, const RECT& c, TTMSForm3&) {
                                     return POINT{c.left + 300, c.top + 10};
                                 },
                                 TheForm, HTCAPTION},
                      GlassPoint{"CaptionAreaAtTheRightEnd",
                                 [](const RECT&, const RECT& c, TTMSForm3&) {
                                     return POINT{c.right - 30, c.top + 20};
                                 },
                                 TheForm, HTCAPTION},
                      GlassPoint{"TopEdge",
                                 [](const RECT&, const RECT& c, TTMSForm3&) {
                                     return POINT{c.left + 300, c.top};
                                 },
                                 TheForm, HTTOP},
                      GlassPoint{"TopLeftCorner",
                                 [](const RECT& o, const RECT&, TTMSForm3&) {
                                     return POINT{o.left, o.top};
                                 },
                                 TheForm, HTTOPLEFT},
                      GlassPoint{"TopRightCorner",
                                 [](const RECT& o, const RECT&, TTMSForm3&) {
                                     return POINT{o.right - 1, o.top};
                                 },
                                 TheForm, HTTOPRIGHT},
                      GlassPoint{"LeftEdge",
                                 [](const RECT& o, const RECT& c, TTMSForm3&) {
                                     return POINT{o.left, (c.top + c.bottom) / 2};
                                 },
                                 TheForm, HTLEFT},
                      GlassPoint{"BottomEdge",
                                 [](const RECT& o, const RECT& c, TTMSForm3&) {
                                     return POINT{(c.left + c.right) / 2, o.bottom - 1};
                                 },
                                 TheForm, HTBOTTOM},
                      GlassPoint{"QuickAccessToolBar",
                                 [](const RECT&, const RECT&, TTMSForm3& f) {
                                     pack::TAdvQuickAccessToolBar& toolbar = *f.AdvQuickAccessToolBar1;
                                     return ScreenPointOf(toolbar, CentreOf(toolbar.ClientRect()));
                                 },
                                 [](TTMSForm3& f) { return f.AdvQuickAccessToolBar1->Handle(); }, HTCLIENT},
                      GlassPoint{"Tab",
                                 [](const RECT&, const RECT&, TTMSForm3& f) {
                                     return ScreenPointOf(*f.AdvToolBarPager1,
                                                          CentreOf(f.AdvToolBarPager1->TabRect(0)));
                                 },
                                 [](TTMSForm3& f) { return f.AdvToolBarPager1->Handle(); }, HTCLIENT}),
    [](const auto& info) { return info.param.Name; });

// Black is where the glass shows through: the caption area, and not the tab row below it.
TEST(RibbonFormGlass, PagerLeavesTheCaptionAreaToTheGlass) {
    const std::unique_ptr<TTMSForm3> withGlass = MakeFormWithComposition(true);
    ASSERT_TRUE(withGlass);
    const testsupport::Snapshot pager(*withGlass->AdvToolBarPager1);
    for (POINT p : {POINT{0, 0}, POINT{300, 13}, POINT{pager.Width() - 1, 26}})
        EXPECT_EQ(pager.Pixel(p.x, p.y), 0) << "at " << p.x << "," << p.y;
    EXPECT_NE(pager.Pixel(300, 27), 0) << "the tab row";
}

}  // namespace
}  // namespace mainwindow
