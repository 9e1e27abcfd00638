// Where the main window's parts lie after start-up, as the stored form places
// them and the pager lays itself out, and how they follow a resized window.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "MainWindow.h"

namespace mainwindow {
namespace {

// EqualRect returns a BOOL, so comparing it with FALSE turns the result into a plain bool for
// EXPECT_TRUE.
bool SameRect(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

// Formats a rectangle as its two corners for failure messages; for example, Bounds(0, 53, 681, 95)
// prints as "(0, 53)-(681, 148)".
std::string Text(const RECT& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

// Takes a width and height and turns them into right and bottom edges. For example, Bounds(0, 587,
// 681, 19) gives right 681 and bottom 606, so the status bar ends at the bottom of the 606-row
// client area.
RECT Bounds(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

// A control of the window with the place and size its window has in its parent's client area.
struct Placement {
    // Also names the parameterized test through the instantiation's name generator, so it must
    // stay a valid test name with no spaces or punctuation.
    const char* Name;
    FormControl Control;
    // In the parent's client coordinates, the same space as WindowBoundsInParent.
    RECT Expected;
};

// Makes gtest print only the name for a failing parameter, not the struct's raw bytes.
void PrintTo(const Placement& p, std::ostream* out) { *out << p.Name; }

// Checks two things for each control: its real window lies where expected, and the control's own
// BoundsRect agrees with that window. The second check catches bounds that the control records but
// never passes on to its window.
void ExpectPlacements(TTMSForm3& form, std::initializer_list<Placement> placements) {
    for (const Placement& p : placements) {
        vcl::TWinControl& control = p.Control(form);
        const RECT window = WindowBoundsInParent(control);
        EXPECT_TRUE(SameRect(window, p.Expected))
            << p.Name << "'s window is at " << Text(window) << ", not " << Text(p.Expected);
        EXPECT_TRUE(SameRect(control.BoundsRect(), window))
            << p.Name << " has bounds " << Text(control.BoundsRect()) << " while its window is at " << Text(window);
    }
}

// --- After start-up -----------------------------------------------------------------

class StartUpPlacement : public ::testing::TestWithParam<Placement> {};

// Each parameter is checked against the one shared main window at its start-up size.
TEST_P(StartUpPlacement, IsTheStoredOne) { ExpectPlacements(MainWindow(), {GetParam()}); }

INSTANTIATE_TEST_SUITE_P(
    MainWindow, StartUpPlacement,
    ::testing::Values(Placement{"Pager", Field(&TTMSForm3::AdvToolBarPager1), Bounds(0, 0, 681, 149)},
                      Placement{"Page", Field(&TTMSForm3::AdvPage1), Bounds(0, 53, 681, 95)},
                      Placement{"Group", Field(&TTMSForm3::AdvToolBar1), Bounds(3, 3, 166, 89)},
                      Placement{"TestButton", Field(&TTMSForm3::AdvGlowButton1), Bounds(12, 6, 138, 61)},
                      Placement{"QuickAccessToolBar", Field(&TTMSForm3::AdvQuickAccessToolBar1), Bounds(5, 3, 60, 25)},
                      Placement{"ApplicationButton", Field(&TTMSForm3::AdvShapeButton1), Bounds(0, 30, 55, 24)},
                      Placement{"StatusBar", Field(&TTMSForm3::AdvOfficeStatusBar1), Bounds(0, 587, 681, 19)}),
    [](const auto& info) { return info.param.Name; });

// 681 by 606 is the stored client size; any scaling of the stored form would change these numbers.
TEST(MainWindowGeometry, ClientAreaIsTheStoredSizeUnscaled) {
    RECT client;
    GetClientRect(MainWindow().Handle(), &client);
    EXPECT_EQ(client.right, 681);
    EXPECT_EQ(client.bottom, 606);
}

// The pager's rows: the caption area (its default height 27), the tab row
// (default 26) and the page below them.
TEST(MainWindowGeometry, PagerRowsAreCaptionTabRowAndPage) {
    const pack::TAdvToolBarPager& pager = *MainWindow().AdvToolBarPager1;
    const RECT caption = pager.CaptionRect(), tabs = pager.TabRowRect(), page = pager.PageRect();
    EXPECT_TRUE(SameRect(caption, Bounds(0, 0, 681, 27))) << Text(caption);
    EXPECT_TRUE(SameRect(tabs, Bounds(0, 27, 681, 26))) << Text(tabs);
    // 53 is the caption area's 27 rows plus the tab row's 26; the page's bottom edge is not
    // checked here.
    EXPECT_EQ(page.top, 53);
    EXPECT_EQ(page.left, 0);
    EXPECT_EQ(page.right, 681);
}

// --- After a resize ---------------------------------------------------------------

// Gives the window another client size for the test's duration.
class ResizedClient {
public:
    // The destructor puts back 681 by 606, the size the other tests in this file assume for the
    // shared window.
    ResizedClient(TTMSForm3& form, int width, int height) : FForm(form) {
        form.SetClientWidth(width);
        form.SetClientHeight(height);
    }
    ~ResizedClient() {
        FForm.SetClientWidth(681);
        FForm.SetClientHeight(606);
    }
    ResizedClient(const ResizedClient&) = delete;
    ResizedClient& operator=(const ResizedClient&) = delete;

private:
    TTMSForm3& FForm;
};

TEST(MainWindowGeometry, ResizingKeepsPagerOnTopAndStatusBarAtBottomAcrossTheWidth) {
    TTMSForm3& form = MainWindow();
    struct Size {
        int Width, Height;
    };
    // One size is wider and shorter, the other narrower and taller, so both axes grow and shrink.
    // The status bar's top follows the height, for example 500 - 19 = 481, while the pager, page,
    // group and button keep their heights.
    for (const Size size : {Size{800, 500}, Size{500, 700}}) {
        SCOPED_TRACE(testing::Message() << "client " << size.Width << " x " << size.Height);
        // Declared inside the loop body, so the window is restored after each size, including when
        // an ASSERT below leaves the test early.
        ResizedClient resized(form, size.Width, size.Height);
        RECT client;
        GetClientRect(form.Handle(), &client);
        // ASSERT stops the test if the window did not take the size, since the expected placements
        // below depend on it.
        ASSERT_EQ(client.right, size.Width);
        ASSERT_EQ(client.bottom, size.Height);
        ExpectPlacements(
            form, {{"Pager", Field(&TTMSForm3::AdvToolBarPager1), Bounds(0, 0, size.Width, 149)},
                   {"Page", Field(&TTMSForm3::AdvPage1), Bounds(0, 53, size.Width, 95)},
                   {"StatusBar", Field(&TTMSForm3::AdvOfficeStatusBar1), Bounds(0, size.Height - 19, size.Width, 19)},
                   {"Group", Field(&TTMSForm3::AdvToolBar1), Bounds(3, 3, 166, 89)},
                   {"TestButton", Field(&TTMSForm3::AdvGlowButton1), Bounds(12, 6, 138, 61)}});
    }
}

}  // namespace
}  // namespace mainwindow
