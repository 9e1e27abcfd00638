// The pager and its group on a visible test form stored like the main window's
// ribbon: the layout follows the settings, hovering repaints only the parts
// whose look changes, the pager's heights scale with a form made for another
// text height, and the group shows its hot look while the pointer is over it.
#include <windows.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Application.h"
#include "FontMetrics.h"
#include "GdiHandles.h"
#include "PropertyPath.h"
#include "Snapshot.h"
#include "StylerTestForm.h"
#include "buttons/AdvGlowButton.h"
#include "ribbon/AdvToolBar.h"
#include "ribbon/AdvToolBarPager.h"

namespace stylers_test {
namespace {

using pack::PagerPart;
using pack::TAdvToolBar;
using pack::TAdvToolBarPager;
using testsupport::ColorNear;
using testsupport::Snapshot;
using vcl::TColor;

constexpr TColor PageBorder = 13087391, GroupBorder = 13087391, GroupBorderHot = 14074033;
constexpr TColor CaptionBand = 16181724, CaptionBandHot = 16117737;

// The main window's ribbon, in a form whose font has the given height and
// which was made for the text height given.
std::string RibbonForm(int fontHeight, int textHeight) {
    return R"(object StylerTestForm: TStylerTestForm
  Left = 40
  Top = 40
  ClientHeight = 300
  ClientWidth = 500
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = )" +
           std::to_string(fontHeight) + R"(
  Font.Name = 'Tahoma'
  Font.Style = []
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = )" +
           std::to_string(textHeight) + R"(
  object AdvToolBarPager1: TAdvToolBarPager
    Left = 0
    Top = 0
    Width = 500
    Height = 149
    ActivePage = AdvPage1
    TabSettings.EndMargin = 0
    ToolBarStyler = AdvToolBarOfficeStyler1
    PageLeftMargin = 0
    PageRightMargin = 0
    object AdvPage1: TAdvPage
      Left = 0
      Top = 53
      Width = 500
      Height = 95
      Caption = 'AdvPage1'
      object AdvToolBar1: TAdvToolBar
        Left = 3
        Top = 3
        Width = 166
        Height = 89
        AllowFloating = True
        AutoSize = False
        AutoPositionControls = False
        Caption = 'Untitled'
        CaptionPosition = cpBottom
        CaptionAlignment = taCenter
        ShowRightHandle = False
        ToolBarStyler = AdvToolBarOfficeStyler1
        object AdvGlowButton1: TAdvGlowButton
          Left = 12
          Top = 6
          Width = 138
          Height = 61
          Caption = 'Test HKEY_CURRENT_USER'
        end
      end
    end
  end
  object AdvToolBarOfficeStyler1: TAdvToolBarOfficeStyler
    Style = bsOffice2010Blue
  end
end
)";
}

LPARAM At(POINT p) { return MAKELPARAM(p.x, p.y); }
POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

class RibbonTest : public PackSwitchesTest {
protected:
    void Make(int fontHeight = -11, int textHeight = 13) {
        Form = ReadTestForm(RibbonForm(fontHeight, textHeight));
        Form->Show();
        // Above every other window, so that the screen and the pointer reach it.
        SetWindowPos(Form->Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        vcl::Application->ProcessMessages();
    }
    TAdvToolBarPager& Pager() const { return Form->Get<TAdvToolBarPager>("AdvToolBarPager1"); }
    TAdvToolBar& Group() const { return Form->Get<TAdvToolBar>("AdvToolBar1"); }

    std::unique_ptr<TStylerTestForm> Form;
};

// --- Layout ------------------------------------------------------------------------

TEST_F(RibbonTest, LayoutFollowsTheSettingsThatMoveItsParts) {
    Make();
    TAdvToolBarPager& pager = Pager();
    const RECT tab = pager.TabRect(0);
    classes::AssignPropertyPath(pager, "TabSettings.Height", classes::FormValue::Int(30));
    EXPECT_EQ(pager.TabRowRect().bottom, 27 + 30);
    EXPECT_EQ(pager.PageRect().top, 57);
    EXPECT_EQ(Form->Get<pack::TAdvPage>("AdvPage1").Top(), 57) << "the page follows the layout";
    classes::AssignPropertyPath(pager, "Caption.Height", classes::FormValue::Int(40));
    EXPECT_EQ(pager.TabRowRect().top, 40);
    EXPECT_EQ(pager.HitTest({300, 35}).Part, PagerPart::Caption);
    Form->Get<pack::TAdvPage>("AdvPage1").SetCaption("A much longer tab text");
    EXPECT_GT(pager.TabRect(0).right - pager.TabRect(0).left, tab.right - tab.left) << "the tab is measured again";
    pager.SetShowHelpButton(false);
    const RECT help = pager.HelpButtonRect();
    EXPECT_TRUE(IsRectEmpty(&help));
}

// --- Repainting on hover -------------------------------------------------------------

// Where the pager has been asked to repaint since it last painted.
std::optional<RECT> AwaitingPaint(HWND window) {
    RECT area;
    if (!GetUpdateRect(window, &area, FALSE)) return std::nullopt;
    return area;
}

bool Same(const std::optional<RECT>& a, const RECT& b) { return a && EqualRect(&*a, &b); }

TEST_F(RibbonTest, HoverRepaintsOnlyThePartsWhoseLookChanges) {
    Make();
    TAdvToolBarPager& pager = Pager();
    const HWND window = pager.Handle();
    const RECT tab = pager.TabRect(0), help = pager.HelpButtonRect();
    struct Step {
        const char* Name;
        POINT To;
        std::optional<RECT> Repaints;
    };
    const Step steps[] = {
        {"onto the tab", Centre(tab), tab},
        {"along the tab", {Centre(tab).x + 2, Centre(tab).y}, std::nullopt},
        {"onto the caption area", {300, 10}, tab},
        {"onto the help button", Centre(help), help},
        {"onto the free tab row", {300, Centre(help).y}, help},
    };
    for (const Step& step : steps) {
        ValidateRect(window, nullptr);
        SendMessageW(window, WM_MOUSEMOVE, 0, At(step.To));
        const std::optional<RECT> repaint = AwaitingPaint(window);
        if (step.Repaints)
            EXPECT_TRUE(Same(repaint, *step.Repaints)) << step.Name;
        else
            EXPECT_FALSE(repaint) << step.Name;
    }
    SendMessageW(window, WM_MOUSELEAVE, 0, 0);
}

// --- Scaling ------------------------------------------------------------------------

// A form made for 13-pixel text and read where its text is 12 pixels high:
// Tahoma at a height whose lines on this screen are a multiple of 12
// pixels, and the stored text height the same multiple of 13.
struct TwelveThirteenths {
    int FontHeight, TextHeight;
};

std::optional<TwelveThirteenths> FindTwelveThirteenths() {
    for (int height = -8; height >= -40; --height) {
        const int lineHeight = testsupport::TahomaLineHeight(height);
        if (lineHeight % 12 == 0) return TwelveThirteenths{height, lineHeight / 12 * 13};
    }
    return std::nullopt;
}

// What the window shows at a point of its client area, read from the window
// itself (the desktop's own pixels may belong to another program's window);
// a point that the window's parent or a child covers reads as CLR_INVALID.
TColor OnScreen(HWND window, POINT p) {
    const vcl::ClientDC dc(window);
    return static_cast<TColor>(GetPixel(dc.DC(), p.x, p.y));
}

// Every height of the pager is 12 / 13 of the stored one.
TEST_F(RibbonTest, PagerScalesWithTheFormsTextHeight) {
    const std::optional<TwelveThirteenths> scale = FindTwelveThirteenths();
    ASSERT_TRUE(scale) << "no height of Tahoma has lines of a multiple of 12 pixels here";
    Make(scale->FontHeight, scale->TextHeight);
    TAdvToolBarPager& pager = Pager();
    const int expanded = MulDiv(149, 12, 13), captionAndTabs = MulDiv(27, 12, 13) + MulDiv(26, 12, 13);
    EXPECT_EQ(pager.Height(), expanded);
    EXPECT_EQ(pager.CaptionRect().bottom, MulDiv(27, 12, 13));
    EXPECT_EQ(pager.TabRowRect().bottom, captionAndTabs);
    pack::TAdvPage& page = Form->Get<pack::TAdvPage>("AdvPage1");
    EXPECT_EQ(page.Top(), captionAndTabs);
    EXPECT_EQ(page.Top() + page.Height(), expanded - 1) << "the page ends above the pager's last row";

    // The page's bottom border and the pager's own last row both reach the screen.
    RedrawWindow(Form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    EXPECT_EQ(OnScreen(page.Handle(), {400, page.Height() - 1}), PageBorder) << "the page's bottom border";
    EXPECT_EQ(OnScreen(pager.Handle(), {400, expanded - 1}), PageBorder) << "the pager's last row";

    pager.SetCollapsed(true);
    EXPECT_EQ(pager.Height(), captionAndTabs);
    pager.SetCollapsed(false);
    EXPECT_EQ(pager.Height(), expanded);
    EXPECT_EQ(page.Top() + page.Height(), expanded - 1);
}

// --- The group's hot look -------------------------------------------------------------

struct GroupLook {
    TColor Border, Band;
};

GroupLook LookOf(TAdvToolBar& group) {
    const Snapshot shot(group);
    // The top border's middle, and the caption band left of its text.
    return {shot.Pixel(shot.Width() / 2, 0), shot.Pixel(8, shot.Height() - 9)};
}

TEST_F(RibbonTest, GroupDrawsItsHotLookWhileThePointerIsOverIt) {
    Make();
    TAdvToolBar& group = Group();
    const GroupLook normal = LookOf(group);
    EXPECT_EQ(normal.Border, GroupBorder);
    EXPECT_TRUE(ColorNear(normal.Band, CaptionBand, 3));

    SendMessageW(group.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(100, 80));
    ASSERT_TRUE(group.Hot());
    const GroupLook hot = LookOf(group);
    EXPECT_EQ(hot.Border, GroupBorderHot);
    EXPECT_TRUE(ColorNear(hot.Band, CaptionBandHot, 3));

    SendMessageW(group.Handle(), WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(group.Hot());
    EXPECT_EQ(LookOf(group).Border, GroupBorder);
}

// Moving onto the test button leaves the group's window but not the group.
TEST_F(RibbonTest, GroupStaysHotWhileThePointerIsOverItsButton) {
    Make();
    TAdvToolBar& group = Group();
    auto& button = Form->Get<pack::TAdvGlowButton>("AdvGlowButton1");
    POINT onButton{20, 20}, offGroup{-30, 20};
    ClientToScreen(button.Handle(), &onButton);
    ClientToScreen(group.Handle(), &offGroup);
    if (!SetCursorPos(onButton.x, onButton.y) || WindowFromPoint(onButton) != button.Handle())
        GTEST_SKIP() << "the pointer cannot be placed over the button on this display";
    SendMessageW(group.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    SendMessageW(group.Handle(), WM_MOUSELEAVE, 0, 0);
    EXPECT_TRUE(group.Hot()) << "the pointer is on the group's button";
    SetCursorPos(offGroup.x, offGroup.y);
    const DWORD start = GetTickCount();
    while (group.Hot() && GetTickCount() - start < 2000) {
        vcl::Application->ProcessMessages();
        Sleep(20);
    }
    EXPECT_FALSE(group.Hot()) << "the pointer left the group from its button";
}

}  // namespace
}  // namespace stylers_test
