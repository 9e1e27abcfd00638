// How the main window looks: the colours its parts paint with the stored
// Office 2010 blue values, the test button in each of its looks, the screen
// showing what each part paints, painting that holds on to no GDI object,
// and the absence of any title text.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include "GdiObjects.h"
#include "MainWindow.h"
#include "Snapshot.h"
#include "WindowSearch.h"

namespace mainwindow {

using testsupport::ColorNear;
using testsupport::Snapshot;
namespace {

using vcl::TColor;

// Gradient ends are met within a step of the gradient; borders and solid fills exactly.
constexpr int Exact = 0, GradientEnd = 3, LastStep = 8;

// A point of a control's client area and the colour painted there.
struct ColourSample {
    const char* Name;
    FormControl Control;
    POINT Point;
    TColor Expected;
    int Tolerance;
};

void PrintTo(const ColourSample& s, std::ostream* out) { *out << s.Name; }

class PaintedColour : public ::testing::TestWithParam<ColourSample> {};

TEST_P(PaintedColour, IsTheStoredOne) {
    const ColourSample& sample = GetParam();
    const Snapshot snapshot(sample.Control(MainWindow()));
    EXPECT_TRUE(ColorNear(snapshot.Pixel(sample.Point.x, sample.Point.y), sample.Expected, sample.Tolerance));
}

// The page (95 rows) below its top border line and above its bottom one; the
// quick access toolbar (25 rows) with its border and body; the status bar (19 rows), its outline and the panels inside
// it (rows 1 to 17); the application button (24 rows) with its two borders and its body.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, PaintedColour,
    ::testing::Values(
        ColourSample{"PageNearTop", Field(&TTMSForm3::AdvPage1), {400, 1}, 16775925, GradientEnd},
        ColourSample{"PageNearBottom", Field(&TTMSForm3::AdvPage1), {400, 93}, 16181724, GradientEnd},
        ColourSample{"PageBorderTop", Field(&TTMSForm3::AdvPage1), {400, 0}, 13087391, Exact},
        ColourSample{"PageBorderLeft", Field(&TTMSForm3::AdvPage1), {0, 50}, 13087391, Exact},
        ColourSample{"CaptionAreaTop", Field(&TTMSForm3::AdvToolBarPager1), {300, 0}, 16775925, GradientEnd},
        ColourSample{"CaptionAreaLow", Field(&TTMSForm3::AdvToolBarPager1), {300, 22}, 15389631, GradientEnd},
        ColourSample{"QuickAccessToolBarBorder", Field(&TTMSForm3::AdvQuickAccessToolBar1), {40, 0}, 13087391, Exact},
        ColourSample{
            "QuickAccessToolBarNearTop", Field(&TTMSForm3::AdvQuickAccessToolBar1), {40, 1}, 16643823, GradientEnd},
        ColourSample{
            "QuickAccessToolBarNearBottom", Field(&TTMSForm3::AdvQuickAccessToolBar1), {40, 23}, 15784647, LastStep},
        ColourSample{"ApplicationButtonOuterBorder", Field(&TTMSForm3::AdvShapeButton1), {20, 0}, 10569759, Exact},
        ColourSample{"ApplicationButtonInnerBorder", Field(&TTMSForm3::AdvShapeButton1), {20, 1}, 15042372, Exact},
        ColourSample{"ApplicationButtonBodyTop", Field(&TTMSForm3::AdvShapeButton1), {5, 2}, 14318910, GradientEnd},
        ColourSample{"StatusBarOutline", Field(&TTMSForm3::AdvOfficeStatusBar1), {300, 0}, 10981241, Exact},
        ColourSample{"StatusBarOutlineBottom", Field(&TTMSForm3::AdvOfficeStatusBar1), {300, 18}, 10981241, Exact},
        ColourSample{"StatusPanelNearTop", Field(&TTMSForm3::AdvOfficeStatusBar1), {40, 1}, 16643823, GradientEnd},
        ColourSample{"StatusPanelNearBottom", Field(&TTMSForm3::AdvOfficeStatusBar1), {40, 17}, 15784647, LastStep},
        ColourSample{"StatusBarPastPanels", Field(&TTMSForm3::AdvOfficeStatusBar1), {600, 1}, 16643823, GradientEnd}),
    [](const auto& info) { return info.param.Name; });

// --- The test button's looks ------------------------------------------------------

// A look of the test button: how the pointer brings it about and takes it
// away again, and the colours it paints its face's top row and its border in.
struct ButtonLook {
    const char* Name;
    std::function<void(HWND button, LPARAM inside)> Enter;
    std::function<void(HWND button)> Leave;
    TColor FaceTop, Border;
};

void PrintTo(const ButtonLook& look, std::ostream* out) { *out << look.Name; }

class TestButtonLook : public ::testing::TestWithParam<ButtonLook> {};

TEST_P(TestButtonLook, PaintsItsColours) {
    const ButtonLook& look = GetParam();
    pack::TAdvGlowButton& button = *MainWindow().AdvGlowButton1;
    RECT client;
    GetClientRect(button.Handle(), &client);
    look.Enter(button.Handle(), PointParam(CentreOf(client)));
    {
        // No message is handled meanwhile, so the pointer's look holds while it is painted.
        const Snapshot snapshot(button);
        EXPECT_TRUE(ColorNear(snapshot.Pixel(20, 1), look.FaceTop, GradientEnd)) << "face";
        EXPECT_TRUE(ColorNear(snapshot.Pixel(20, 0), look.Border, Exact)) << "top border";
        EXPECT_TRUE(ColorNear(snapshot.Pixel(0, 30), look.Border, Exact)) << "left border";
    }
    look.Leave(button.Handle());
}

void PointerOff(HWND button) { SendMessageW(button, WM_MOUSELEAVE, 0, 0); }

INSTANTIATE_TEST_SUITE_P(
    MainWindow, TestButtonLook,
    ::testing::Values(
        ButtonLook{"Normal", [](HWND button, LPARAM) { PointerOff(button); }, PointerOff, 16643823, 13087391},
        ButtonLook{"Hot", [](HWND button, LPARAM inside) { SendMessageW(button, WM_MOUSEMOVE, 0, inside); }, PointerOff,
                   9102333, 5819121},
        // The press ends without a click: the capture is taken away, as on a cancelled press.
        ButtonLook{"Down", [](HWND button, LPARAM inside) { SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, inside); },
                   [](HWND button) {
                       ReleaseCapture();
                       PointerOff(button);
                   },
                   7131391, 3181250}),
    [](const auto& info) { return info.param.Name; });

// --- What the screen shows ---------------------------------------------------------

// Keeps the window above every other for the test's duration, so that what it
// shows on the screen can be read back.
class OnTop {
public:
    explicit OnTop(HWND window) : FWindow(window) { Place(HWND_TOPMOST); }
    ~OnTop() { Place(HWND_NOTOPMOST); }
    OnTop(const OnTop&) = delete;
    OnTop& operator=(const OnTop&) = delete;

private:
    void Place(HWND where) { SetWindowPos(FWindow, where, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE); }
    HWND FWindow;
};

// Each part repainted through WM_PAINT, as the screen gets it, shows what it
// paints when printed: a paint that fails on the way to the screen leaves
// the part black, and nothing else tells. Where a child, or a sibling
// stacked above the part, lies the screen shows that one.
TEST(MainWindowLook, ScreenShowsWhatEachPartPaints) {
    TTMSForm3& form = MainWindow();
    const OnTop onTop(form.Handle());
    const struct {
        const char* Name;
        FormControl Control;
    } parts[] = {{"pager", Field(&TTMSForm3::AdvToolBarPager1)},
                 {"page", Field(&TTMSForm3::AdvPage1)},
                 {"group", Field(&TTMSForm3::AdvToolBar1)},
                 {"test button", Field(&TTMSForm3::AdvGlowButton1)},
                 {"quick access toolbar", Field(&TTMSForm3::AdvQuickAccessToolBar1)},
                 {"application button", Field(&TTMSForm3::AdvShapeButton1)},
                 {"status bar", Field(&TTMSForm3::AdvOfficeStatusBar1)}};
    for (const auto& part : parts) {
        SCOPED_TRACE(part.Name);
        vcl::TWinControl& control = part.Control(form);
        RedrawWindow(control.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const Snapshot printed(control);
        std::vector<RECT> covered;
        for (int i = 0; i < control.ControlCount(); ++i)
            if (auto* child = dynamic_cast<vcl::TWinControl*>(control.Controls(i)); child && child->Visible())
                covered.push_back(WindowBoundsInParent(*child));
        for (HWND above = GetWindow(control.Handle(), GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV)) {
            RECT r;
            if (!IsWindowVisible(above) || !GetWindowRect(above, &r)) continue;
            MapWindowPoints(HWND_DESKTOP, control.Handle(), reinterpret_cast<POINT*>(&r), 2);
            covered.push_back(r);
        }
        auto covers = [&](POINT p) {
            return std::any_of(covered.begin(), covered.end(), [p](const RECT& r) { return PtInRect(&r, p); });
        };
        const vcl::ClientDC screen(control.Handle());
        int differing = 0;
        for (int y = 0; y < printed.Height(); y += 3)
            for (int x = 0; x < printed.Width(); x += 5)
                if (!covers({x, y}) && static_cast<TColor>(GetPixel(screen.DC(), x, y)) != printed.Pixel(x, y) &&
                    differing++ == 0)
                    ADD_FAILURE() << "at " << x << ", " << y << " the screen shows " << GetPixel(screen.DC(), x, y)
                                  << ", printing gives " << printed.Pixel(x, y);
        EXPECT_EQ(differing, 0) << "points where the screen differs";
    }
}

// --- What painting holds on to ----------------------------------------------------

// Points of a control that the pointer visits: places that change its look when hot.
struct Visit {
    FormControl Control;
    std::function<std::vector<POINT>(TTMSForm3&)> Points;
};

std::vector<POINT> Centre(vcl::TWinControl& control) {
    RECT client;
    GetClientRect(control.Handle(), &client);
    return {CentreOf(client)};
}

// Every pen, brush, font, region, bitmap and device context that painting and
// the hot looks make is given back: after a first round has made what the
// controls keep, many more rounds leave the count of GDI objects where it was.
TEST(MainWindowLook, RepaintingAndHoveringKeepTheGdiObjectCountFlat) {
    TTMSForm3& form = MainWindow();
    const Visit visits[] = {
        {Field(&TTMSForm3::AdvToolBarPager1),
         [](TTMSForm3& f) {
             pack::TAdvToolBarPager& pager = *f.AdvToolBarPager1;
             std::vector<POINT> points{CentreOf(pager.TabRect(0)), CentreOf(pager.HelpButtonRect())};
             for (auto button :
                  {pack::TCaptionButton::cbClose, pack::TCaptionButton::cbMaximize, pack::TCaptionButton::cbMinimize})
                 points.push_back(CentreOf(pager.CaptionButtonRect(button)));
             return points;
         }},
        {Field(&TTMSForm3::AdvPage1), [](TTMSForm3& f) { return Centre(*f.AdvPage1); }},
        {Field(&TTMSForm3::AdvToolBar1), [](TTMSForm3& f) { return Centre(*f.AdvToolBar1); }},
        {Field(&TTMSForm3::AdvGlowButton1), [](TTMSForm3& f) { return Centre(*f.AdvGlowButton1); }},
        {Field(&TTMSForm3::AdvQuickAccessToolBar1), [](TTMSForm3& f) { return Centre(*f.AdvQuickAccessToolBar1); }},
        {Field(&TTMSForm3::AdvShapeButton1), [](TTMSForm3& f) { return Centre(*f.AdvShapeButton1); }},
        {Field(&TTMSForm3::AdvOfficeStatusBar1), [](TTMSForm3& f) { return Centre(*f.AdvOfficeStatusBar1); }},
    };
    auto round = [&] {
        for (const Visit& visit : visits) {
            const HWND window = visit.Control(form).Handle();
            for (const POINT p : visit.Points(form)) {
                SendMessageW(window, WM_MOUSEMOVE, 0, PointParam(p));
                RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            }
            SendMessageW(window, WM_MOUSELEAVE, 0, 0);
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            const Snapshot printed(visit.Control(form));
        }
    };
    round();
    const int before = testsupport::GdiObjectCount();
    ASSERT_GT(before, 0) << "the system tells no count of GDI objects";
    constexpr int rounds = 30;
    for (int i = 0; i < rounds; ++i) round();
    EXPECT_EQ(testsupport::GdiObjectCount(), before) << "after " << rounds << " rounds";
}

// --- No title text ------------------------------------------------------------------

TEST(MainWindowLook, HasNoTitleText) {
    TTMSForm3& form = MainWindow();
    EXPECT_EQ(testsupport::WindowText(form.Handle()), L"");
    EXPECT_EQ(form.AdvToolBarPager1->PagerCaption()->Caption(), "");
}

// Between the quick access toolbar and the caption buttons each row of the
// caption area is one colour: no text is drawn there.
TEST(MainWindowLook, CaptionAreaShowsNoText) {
    TTMSForm3& form = MainWindow();
    pack::TAdvToolBarPager& pager = *form.AdvToolBarPager1;
    const RECT caption = pager.CaptionRect();
    const RECT toolbar = WindowBoundsInParent(*form.AdvQuickAccessToolBar1);
    const RECT minimize = pager.CaptionButtonRect(pack::TCaptionButton::cbMinimize);
    ASSERT_FALSE(IsRectEmpty(&minimize)) << "the window has its own caption buttons";
    const Snapshot snapshot(pager);
    for (int y = caption.top; y < caption.bottom; ++y) {
        const TColor rowColour = snapshot.Pixel(toolbar.right, y);
        for (int x = toolbar.right; x < minimize.left; ++x)
            ASSERT_EQ(snapshot.Pixel(x, y), rowColour) << "at " << x << ", " << y;
    }
}

}  // namespace
}  // namespace mainwindow
