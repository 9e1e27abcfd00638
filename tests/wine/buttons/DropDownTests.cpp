// The application button's drop-down on a shown test form laid out like the
// main window: a pager with its tab and the button, the frame with four
// controls that note what they are told, and a preview menu. What a click
// shows, where and when; what hides it and what does not; how it follows the
// form; its shape, its strip and its activation; the shortcut hints; and the
// choice between the frame and the preview menu.
#include <windows.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Application.h"
#include "Snapshot.h"
#include "StylerTestForm.h"
#include "buttons/AdvShapeButton.h"
#include "buttons/FrameWindow.h"
#include "core/ShortCutHintWindow.h"
#include "previewmenu/AdvPreviewMenu.h"
#include "previewmenu/PreviewMenuWindow.h"
#include "ribbon/AdvToolBarPager.h"

namespace stylers_test {
namespace {

using namespace std::chrono_literals;
using pack::TAdvShapeButton;
using pack::TAdvToolBarPager;
using testsupport::ColorNear;
using testsupport::Snapshot;

// The frame's controls in their child order: the first takes the focus.
constexpr char DropDownForm[] = R"(object StylerTestForm: TStylerTestForm
  Left = 60
  Top = 40
  Width = 640
  Height = 480
  Position = poDesigned
  object AdvPreviewMenu1: TAdvPreviewMenu
  end
  object AdvToolBarPager1: TAdvToolBarPager
    Left = 0
    Top = 0
    Width = 640
    Height = 149
    ActivePage = AdvPage1
    object AdvPage1: TAdvPage
      Left = 0
      Top = 53
      Width = 640
      Height = 95
      Caption = 'AdvPage1'
    end
    object AdvShapeButton1: TAdvShapeButton
      Left = 0
      Top = 30
      Width = 55
      Height = 24
      Appearance.Shape = bsRectangle
      Appearance.Color = 14318910
      Appearance.ColorTo = 11690024
      AdvPreviewMenu = AdvPreviewMenu1
      ShortCutHint = 'F'
      Text = 'File'
      Frame = TMSFrame2
    end
  end
  object TMSFrame2: TTestFrame
    Left = 0
    Top = 150
    Width = 400
    Height = 200
    object List2: TStyleProbe
      Align = alClient
    end
    object List3: TStyleProbe
      Align = alClient
    end
    object List1: TStyleProbe
      Align = alClient
    end
    object Menu1: TStyleProbe
      Width = 120
      Align = alLeft
    end
  end
end
)";

// Equal to Appearance.Color stored for AdvShapeButton1 in DropDownForm; the strip and preview menu
// tests look for it in their snapshots.
constexpr vcl::TColor ButtonColor = 14318910;
// In the frame's child order from DropDownForm, with List2 first.
const char* const FrameControls[] = {"List2", "List3", "List1", "Menu1"};

// Handles this thread's messages, as the program's loop does, for a while.
void HandleMessagesFor(std::chrono::milliseconds time) {
    // The do-while makes at least one pass even for a zero time. The 5 ms sleep lets timers come
    // due between passes, so with AfterTheTimer the loop keeps dispatching until well past the
    // drop-down delay.
    const auto end = std::chrono::steady_clock::now() + time;
    do {
        vcl::Application->ProcessMessages();
        std::this_thread::sleep_for(5ms);
    } while (std::chrono::steady_clock::now() < end);
}

// Long enough for the drop-down timer to have fired and what it did to be done.
constexpr auto AfterTheTimer = std::chrono::milliseconds(TAdvShapeButton::DropDownDelay * 3);

// Packs a client point the way mouse messages carry it, x in the low word and y in the high word.
LPARAM At(POINT p) { return MAKELPARAM(p.x, p.y); }
// Integer midpoint, truncated: {0, 0, 55, 24} gives {27, 12}.
POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// System colours are resolved to RGB first, then each channel is averaged with integer division:
// 255 and 0 give 127.
vcl::TColor Halfway(vcl::TColor from, vcl::TColor to) {
    const uint32_t a = vcl::ColorToRGB(from), b = vcl::ColorToRGB(to);
    return static_cast<vcl::TColor>(
        RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2, (GetBValue(a) + GetBValue(b)) / 2));
}

// The outer rectangle in screen coordinates; GetWindowRect's result is not checked.
RECT ScreenRect(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return r;
}

// Each test gets a fresh DropDownForm with the Office 2010 look and the scenic ribbon switched on.
// The choice test shows that the frame drops down only with both switches on. The form is then
// shown, brought to the foreground and its pending messages handled.
class DropDown : public PackSwitchesTest {
public:
    void SetUp() override {
        Form = ReadTestForm(DropDownForm);
        pack::SetOffice2010Look(true);
        pack::SetScenicRibbon(true);
        Form->Show();
        SetForegroundWindow(Form->Handle());
        vcl::Application->ProcessMessages();
    }
    // The form goes first, taking its button and frame window with it, before the base class's
    // teardown runs.
    void TearDown() override {
        Form.reset();
        PackSwitchesTest::TearDown();
    }

    TAdvShapeButton& Button() const { return Form->Get<TAdvShapeButton>("AdvShapeButton1"); }
    TAdvToolBarPager& Pager() const { return Form->Get<TAdvToolBarPager>("AdvToolBarPager1"); }
    TTestFrame& Frame() const { return Form->Get<TTestFrame>("TMSFrame2"); }
    TStyleProbe& Probe(const char* name) const { return Form->Get<TStyleProbe>(name); }
    // The button's frame window; DroppedDown allows for it being null.
    pack::TFrameWindow* Window() const { return Button().FrameWindow(); }
    // A hidden window outlives its hiding and is reused, so both a handle and visibility are
    // needed to count it as dropped down.
    bool DroppedDown() const { return Window() && Window()->HandleAllocated() && IsWindowVisible(Window()->Handle()); }

    // A press and release on the button, handled at once; the timer has not fired yet.
    void Press() const {
        // Sent, not posted, so both are handled before this returns. (20, 12) lies inside the 55
        // by 24 button. No message loop runs here, so the delay timer cannot fire yet.
        const HWND button = Button().Handle();
        SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, At({20, 12}));
        SendMessageW(button, WM_LBUTTONUP, 0, At({20, 12}));
    }
    void PressAndWait() const {
        Press();
        HandleMessagesFor(AfterTheTimer);
    }

    // The height rule outside the glass: the form's outer height less the
    // sizing frame at both sides, the button and its place in the pager.
    int ExpectedHeight() const {
        // Worked example from DropDownForm: with SM_CXFRAME at 4, 480 - 8 - 24 - 30 = 418. A
        // maximized form loses SM_CYFRAME more.
        int height = Form->Height() - 2 * GetSystemMetrics(SM_CXFRAME) - Button().Height() - Button().Top();
        if (IsZoomed(Form->Handle())) height -= GetSystemMetrics(SM_CYFRAME);
        return height;
    }
    void ExpectUnderTheButton(const char* when) const {
        ASSERT_TRUE(DroppedDown()) << when;
        // The button's bottom-left corner, turned into screen coordinates.
        POINT corner{0, Button().Height()};
        ClientToScreen(Button().Handle(), &corner);
        const RECT window = ScreenRect(Window()->Handle());
        EXPECT_EQ(window.left, corner.x) << when;
        EXPECT_EQ(window.top, corner.y - 1) << when << ": the window's top row on the button's bottom row";
        EXPECT_EQ(window.right - window.left, Pager().Width()) << when;
        EXPECT_EQ(window.bottom - window.top, ExpectedHeight()) << when;
        EXPECT_EQ(Button().GetFrameHeight(), ExpectedHeight()) << when;
        // The frame is reparented into the drop-down window and fills it below the strip.
        EXPECT_EQ(Frame().Parent(), Window()) << when;
        EXPECT_TRUE(Frame().Visible()) << when;
        EXPECT_EQ(Frame().Left(), 0) << when;
        EXPECT_EQ(Frame().Top(), pack::TFrameWindow::StripHeight) << when;
        EXPECT_EQ(Frame().Width(), window.right - window.left) << when;
        EXPECT_EQ(Frame().Height(), window.bottom - window.top - pack::TFrameWindow::StripHeight) << when;
    }
    // Other programs on the display may take the activation, and with it the focus, from the test.
    bool ActivationTakenAway() const { return GetActiveWindow() != Window()->Handle(); }
    // Returns a copy, so clearing the probe's list later does not change the result.
    std::vector<std::string> RequestsOf(const char* name) const { return Probe(name).Requests; }
    // Clears every probe so the next case counts only its own requests.
    void ForgetRequests() const {
        for (const char* name : FrameControls) Probe(name).Requests.clear();
    }

    std::unique_ptr<TStylerTestForm> Form;
};

// --- Showing and hiding ----------------------------------------------------------

TEST_F(DropDown, APressShowsTheFrameUnderTheButtonOnlyWhenTheTimerFires) {
    // Without a message loop the timer has not fired, so nothing may show yet.
    Press();
    EXPECT_FALSE(DroppedDown()) << "shown before the drop-down timer fired";
    HandleMessagesFor(AfterTheTimer);
    ExpectUnderTheButton("first press");
    const HWND window = Window()->Handle();
    // Of the three style bits only WS_POPUP may be set: no caption and no sizing frame.
    EXPECT_EQ(GetWindowLongW(window, GWL_STYLE) & (WS_POPUP | WS_CAPTION | WS_THICKFRAME), static_cast<LONG>(WS_POPUP));
    EXPECT_TRUE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    // Focus checks need the drop-down to stay active, which other programs on the display can
    // prevent.
    if (ActivationTakenAway()) GTEST_SKIP() << "the display took the activation away from the drop-down";
    EXPECT_EQ(GetFocus(), Probe("List2").Handle()) << "the focus on the first of the frame's controls";
}

// The second press hides the drop-down; the third must show the same window object with the same
// handle, placed under the moved button.
TEST_F(DropDown, TheNextPressHidesItAndTheOneAfterShowsItAgainInTheSameWindow) {
    PressAndWait();
    pack::TFrameWindow* window = Window();
    const HWND handle = window->Handle();
    PressAndWait();
    EXPECT_FALSE(DroppedDown()) << "second press";
    EXPECT_EQ(Frame().Parent(), Window()) << "the frame stays in the hidden window";
    // The form moves in between: the drop-down comes where the button is now.
    Form->SetBounds(Form->Left() + 30, Form->Top() + 20, Form->Width(), Form->Height());
    PressAndWait();
    ExpectUnderTheButton("third press");
    EXPECT_EQ(Window(), window);
    EXPECT_EQ(Window()->Handle(), handle);
}

TEST_F(DropDown, ADoubleClickTakesBackTheClickOnlyBeforeTheTimerFires) {
    // Each case starts from a hidden drop-down, and HideFrame at the end of the loop restores
    // that.
    struct DoubleClickCase {
        const char* Name;
        bool SecondPressAfterTheTimer;
        bool Shown;
    };
    const DoubleClickCase cases[] = {
        {"second press within the delay: nothing", false, false},
        {"second press after the delay: one press", true, true},
    };
    for (const DoubleClickCase& c : cases) {
        const HWND button = Button().Handle();
        SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, At({20, 12}));
        SendMessageW(button, WM_LBUTTONUP, 0, At({20, 12}));
        // Only the second case lets the timer fire between the click and the double-click.
        if (c.SecondPressAfterTheTimer) HandleMessagesFor(AfterTheTimer);
        // A double-click message stands for the second press, with its own release after it.
        SendMessageW(button, WM_LBUTTONDBLCLK, MK_LBUTTON, At({20, 12}));
        SendMessageW(button, WM_LBUTTONUP, 0, At({20, 12}));
        HandleMessagesFor(AfterTheTimer);
        EXPECT_EQ(DroppedDown(), c.Shown) << c.Name;
        // Leaves nothing shown for the next case, whatever the case did.
        Button().HideFrame();
    }
}

TEST_F(DropDown, EscapeHidesItWhereverTheFocusIsInIt) {
    struct EscapeCase {
        const char* Name;
        std::function<HWND(DropDown&)> Focus;
    };
    const EscapeCase cases[] = {
        {"on the window itself", [](DropDown& t) { return t.Window()->Handle(); }},
        {"on the first control, which passes it on", [](DropDown& t) { return t.Probe("List2").Handle(); }},
        {"on the menu, which passes it on", [](DropDown& t) { return t.Probe("Menu1").Handle(); }},
    };
    for (const EscapeCase& c : cases) {
        PressAndWait();
        ASSERT_TRUE(DroppedDown()) << c.Name;
        const HWND focus = c.Focus(*this);
        SetFocus(focus);
        ASSERT_EQ(GetFocus(), focus) << c.Name;
        // Posted rather than sent, so the keys pass through Application->ProcessMessages like real
        // keystrokes. The key-up lParam sets the previous-state and transition bits.
        PostMessageW(focus, WM_KEYDOWN, VK_ESCAPE, 1);
        PostMessageW(focus, WM_KEYUP, VK_ESCAPE, static_cast<LPARAM>(0xC0000001));
        vcl::Application->ProcessMessages();
        EXPECT_FALSE(DroppedDown()) << c.Name;
    }
    PressAndWait();
    EXPECT_TRUE(DroppedDown()) << "the next press shows it again";
}

TEST_F(DropDown, OnlyAPressOnATabHidesIt) {
    struct PressCase {
        const char* Name;
        UINT Message;
        std::function<POINT(DropDown&)> Where;  // in the pager's client area, or the form's
        bool OnPager;
        bool Hides;
    };
    // Centre of the first tab, in the pager's client coordinates.
    auto tab = [](DropDown& t) { return Centre(t.Pager().TabRect(0)); };
    const PressCase cases[] = {
        {"left press on the tab", WM_LBUTTONDOWN, tab, true, true},
        {"right press on the tab", WM_RBUTTONDOWN, tab, true, true},
        {"middle press on the tab", WM_MBUTTONDOWN, tab, true, true},
        {"double click on the tab", WM_LBUTTONDBLCLK, tab, true, true},
        {"press on the page", WM_LBUTTONDOWN, [](DropDown& t) { return Centre(t.Pager().PageRect()); }, true, false},
        {"press on the tab row beside the tab", WM_LBUTTONDOWN,
         [](DropDown& t) {
             // 40 pixels right of the first tab, on the tab row's height.
             return POINT{t.Pager().TabRect(0).right + 40, Centre(t.Pager().TabRect(0)).y};
         },
         true, false},
        {"press on the form", WM_LBUTTONDOWN,
         [](DropDown&) {
             // In form client coordinates, below the frame, which spans y 150 to 350.
             return POINT{300, 400};
         },
         false, false},
    };
    for (const PressCase& c : cases) {
        PressAndWait();
        ASSERT_TRUE(DroppedDown()) << c.Name;
        // Each case's point is in the client coordinates of the window chosen here.
        const HWND target = c.OnPager ? Pager().Handle() : Form->Handle();
        const POINT at = c.Where(*this);
        SendMessageW(target, c.Message, 0, At(at));
        // Releases the same button that was pressed, so each press is a complete click.
        SendMessageW(target,
                     c.Message == WM_RBUTTONDOWN   ? WM_RBUTTONUP
                     : c.Message == WM_MBUTTONDOWN ? WM_MBUTTONUP
                                                   : WM_LBUTTONUP,
                     0, At(at));
        vcl::Application->ProcessMessages();
        // Hiding is checked after a pass of the message loop, and the drop-down is hidden again
        // before the next case.
        EXPECT_EQ(!DroppedDown(), c.Hides) << c.Name;
        Button().HideFrame();
    }
}

// Activating the form takes the activation from the drop-down, yet it must stay shown.
TEST_F(DropDown, LosingTheActivationDoesNotHideIt) {
    PressAndWait();
    SetActiveWindow(Form->Handle());
    vcl::Application->ProcessMessages();
    EXPECT_TRUE(DroppedDown());
}

// --- Following the form ------------------------------------------------------------

TEST_F(DropDown, ItFollowsTheFormWhenMovedResizedAndMaximized) {
    struct FollowCase {
        const char* Name;
        std::function<void(TStylerTestForm&)> Change;
    };
    // All cases act on one drop-down in sequence, each starting where the last left off. The final
    // restore brings the form back to wsNormal, which is checked at the end.
    const FollowCase cases[] = {
        {"moved", [](TStylerTestForm& f) { f.SetBounds(f.Left() + 40, f.Top() + 30, f.Width(), f.Height()); }},
        {"moved by the system",
         [](TStylerTestForm& f) {
             // SetWindowPos bypasses the form's SetBounds, so the drop-down has to follow the
             // window's own move.
             SetWindowPos(f.Handle(), nullptr, f.Left() - 25, f.Top() + 15, 0, 0,
                          SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
         }},
        {"resized", [](TStylerTestForm& f) { f.SetBounds(f.Left(), f.Top(), f.Width() + 120, f.Height() + 60); }},
        {"made smaller", [](TStylerTestForm& f) { f.SetBounds(f.Left(), f.Top(), f.Width() - 200, f.Height() - 100); }},
        {"maximized by the system", [](TStylerTestForm& f) { ShowWindow(f.Handle(), SW_MAXIMIZE); }},
        {"restored", [](TStylerTestForm& f) { ShowWindow(f.Handle(), SW_RESTORE); }},
    };
    PressAndWait();
    for (const FollowCase& c : cases) {
        c.Change(*Form);
        vcl::Application->ProcessMessages();
        ExpectUnderTheButton(c.Name);
    }
    EXPECT_EQ(Form->WindowState(), vcl::TWindowState::wsNormal);
}

// Once hidden, the window must keep its old screen rectangle when the form moves and grows.
TEST_F(DropDown, AHiddenDropDownIsLeftAloneWhenTheFormChanges) {
    PressAndWait();
    Button().HideFrame();
    const RECT before = ScreenRect(Window()->Handle());
    Form->SetBounds(Form->Left() + 10, Form->Top(), Form->Width() + 50, Form->Height());
    vcl::Application->ProcessMessages();
    EXPECT_FALSE(DroppedDown());
    const RECT after = ScreenRect(Window()->Handle());
    EXPECT_TRUE(EqualRect(&before, &after));
}

// The height rule by the ribbon's glass and the window's state, on a stand-in pager.
TEST(DropDownHeight, TheRuleTakesOffWhatLiesAboveTheButtonAndTheFrame) {
    struct HeightCase {
        const char* Name;
        bool Glass;
        bool Maximized;
        int Expected;
    };
    // Worked numbers: a 500 pixel form and a 24 pixel button at top 30. Without glass the button's
    // top of 30 comes off. With glass the caption height comes off instead.
    const int cxFrame = GetSystemMetrics(SM_CXFRAME), cyFrame = GetSystemMetrics(SM_CYFRAME),
              caption = GetSystemMetrics(SM_CYCAPTION);
    const HeightCase cases[] = {
        {"plain", false, false, 500 - 2 * cxFrame - 24 - 30},
        {"plain, maximized", false, true, 500 - 2 * cxFrame - 24 - 30 - cyFrame},
        {"glass", true, false, 500 - caption - 2 * cxFrame - 24},
        {"glass, maximized", true, true, 500 - caption - 2 * cxFrame - 24 - cyFrame},
    };
    for (const HeightCase& c : cases) {
        auto form = ReadTestForm(R"(object StylerTestForm: TStylerTestForm
  Width = 600
  Height = 500
  object Pager: TTestCaptionHost
    Width = 600
    Height = 150
    object AdvShapeButton1: TAdvShapeButton
      Left = 0
      Top = 30
      Width = 55
      Height = 24
    end
  end
end
)");
        form->Get<TTestCaptionHost>("Pager").Glass = c.Glass;
        form->SetWindowState(c.Maximized ? vcl::TWindowState::wsMaximized : vcl::TWindowState::wsNormal);
        // Computed on a form that is never shown, for each window state.
        EXPECT_EQ(form->Get<TAdvShapeButton>("AdvShapeButton1").GetFrameHeight(), c.Expected) << c.Name;
    }
}

// --- Shape, strip and activation ------------------------------------------------

TEST_F(DropDown, TheShapeIsTheWholeRectangleOnlyInTheScenicMode) {
    struct ShapeCase {
        const char* Name;
        bool Scenic;
        bool CornerInside;
    };
    // Only the scenic window covers its corner pixels; otherwise the corners are cut round.
    const ShapeCase cases[] = {{"scenic", true, true}, {"not scenic: rounded corners", false, false}};
    PressAndWait();
    const HWND window = Window()->Handle();
    const RECT bounds = ScreenRect(window);
    const int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
    for (const ShapeCase& c : cases) {
        // The switch alone does not reshape the window, so ApplyShape is called after it.
        pack::SetScenicRibbon(c.Scenic);
        Window()->ApplyShape();
        // An empty region to receive the window's region; it is deleted on each pass.
        HRGN shape = CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(GetWindowRgn(window, shape), ERROR) << c.Name;
        EXPECT_EQ(static_cast<bool>(PtInRegion(shape, 0, 0)), c.CornerInside) << c.Name;
        EXPECT_EQ(static_cast<bool>(PtInRegion(shape, width - 1, height - 1)), c.CornerInside) << c.Name;
        // Points just inside the corner and on the top edge's middle lie inside in both shapes.
        EXPECT_TRUE(PtInRegion(shape, 2, 2)) << c.Name;
        EXPECT_TRUE(PtInRegion(shape, width / 2, 0)) << c.Name;
        DeleteObject(shape);
    }
    // A window of 10 pixels or less keeps the shape it had.
    Window()->Place({bounds.left, bounds.top, bounds.left + 10, bounds.bottom});
    // The last case left the rounded shape. The 10 pixel Place must keep it, so (0, 0) is still
    // cut off.
    HRGN shape = CreateRectRgn(0, 0, 0, 0);
    GetWindowRgn(window, shape);
    EXPECT_FALSE(PtInRegion(shape, 0, 0)) << "still the rounded shape";
    DeleteObject(shape);
}

TEST_F(DropDown, TheStripFadesTheButtonsColourOutAndDrawsTheBorderLineFromTheButtonsRightEdge) {
    PressAndWait();
    const Snapshot shot(*Window());
    const int width = shot.Width();
    // The fade runs over nine tenths of the width: on a 640 pixel window it ends at 576.
    const int fadeEnd = width * 9 / 10;
    // Resolved to RGB so the snapshot's pixels can be compared exactly.
    const vcl::TColor background = static_cast<vcl::TColor>(vcl::ColorToRGB(vcl::clBtnFace));
    const vcl::TColor line = static_cast<vcl::TColor>(vcl::ColorToRGB(vcl::clActiveBorder));
    // Every strip row starts at the button's own colour in column 0.
    for (int row = 0; row < pack::TFrameWindow::StripHeight; ++row)
        EXPECT_TRUE(ColorNear(shot.Pixel(0, row), ButtonColor, 4))
            << "the fade starts opaque at the button's left, row " << row;
    // Halfway along the fade, e.g. x = 288 for a 640 pixel window, the colour is the average of
    // the button colour and the background.
    EXPECT_TRUE(ColorNear(shot.Pixel(fadeEnd / 2, 1), Halfway(ButtonColor, background), 12))
        << "halfway it is half faded";
    EXPECT_TRUE(ColorNear(shot.Pixel(fadeEnd + 2, 1), background, 0)) << "beyond nine tenths nothing is drawn";
    // The button is 55 pixels wide, so column 54 is its last and column 55 the first beyond it.
    EXPECT_FALSE(ColorNear(shot.Pixel(54, 0), line, 0)) << "no line over the button";
    EXPECT_TRUE(ColorNear(shot.Pixel(55, 0), line, 0)) << "the line starts at the button's right edge";
    EXPECT_TRUE(ColorNear(shot.Pixel(width - 1, 0), line, 0)) << "and runs to the window's right edge";
    // Row 1 is free of the line, so the line is one row high.
    EXPECT_FALSE(ColorNear(shot.Pixel(55, 1), line, 0)) << "one row high";
}

// Notes the WM_NCACTIVATE messages the form has handled.
class TActivationProbe : public vcl::TWinControl, public vcl::IFormMessageObserver {
public:
    using TWinControl::TWinControl;
    void FormMessageHandled(const vcl::TMessage& message) override {
        // Records the state each WM_NCACTIVATE gives the caption: true for active.
        if (message.Msg == WM_NCACTIVATE) Active.push_back(message.WParam != 0);
    }
    std::vector<bool> Active;
};

TEST_F(DropDown, ItsActivationChangesKeepTheFormsCaptionActive) {
    auto* probe = new TActivationProbe(Form.get());
    // Parented to the form, so it sees the WM_NCACTIVATE messages the form handles.
    probe->SetParent(Form.get());
    PressAndWait();
    if (ActivationTakenAway()) GTEST_SKIP() << "the display took the activation away from the drop-down";
    ASSERT_FALSE(probe->Active.empty());
    EXPECT_TRUE(probe->Active.back()) << "told it is active once the drop-down took the activation";
    // Another window takes the activation from the drop-down: the form is told again.
    auto other = ReadTestForm(R"(object StylerTestForm: TStylerTestForm
  Left = 700
  Width = 200
  Height = 100
end
)");
    // Cleared so only the notices from the other form's activation are counted.
    probe->Active.clear();
    other->Show();
    SetActiveWindow(other->Handle());
    vcl::Application->ProcessMessages();
    if (GetActiveWindow() != other->Handle()) GTEST_SKIP() << "the display took the activation away";
    // Exactly one notice, telling the form its caption stays active; the drop-down stays shown as
    // well.
    EXPECT_EQ(probe->Active, std::vector<bool>{true});
    EXPECT_TRUE(DroppedDown());
}

// Each control in the frame must answer WM_MOUSEACTIVATE with MA_NOACTIVATE.
TEST_F(DropDown, APressInItDoesNotActivateIt) {
    PressAndWait();
    for (const char* name : FrameControls)
        EXPECT_EQ(SendMessageW(Probe(name).Handle(), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(Form->Handle()),
                               MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
                  MA_NOACTIVATE)
            << name;
}

// --- Focus -------------------------------------------------------------------------

TEST_F(DropDown, TheFocusGoesToTheLowestControlOfTheFrameIfItCanTakeIt) {
    struct FocusCase {
        const char* Name;
        std::function<void(DropDown&)> Arrange;
        const char* Focused;  // or null: the focus stays on the window
    };
    // The cases build on each other. List2 brought to the front leaves List3 lowest. Hiding List3
    // then leaves the lowest control hidden, so the focus stays on the window.
    const FocusCase cases[] = {
        {"List2 lowest", [](DropDown&) {}, "List2"},
        {"List2 brought to the front", [](DropDown& t) { t.Probe("List2").BringToFront(); }, "List3"},
        {"the lowest hidden", [](DropDown& t) { t.Probe("List3").Hide(); }, nullptr},
    };
    // Arrange runs while the drop-down is hidden, before the press that shows it.
    for (const FocusCase& c : cases) {
        c.Arrange(*this);
        PressAndWait();
        ASSERT_TRUE(DroppedDown()) << c.Name;
        if (ActivationTakenAway()) GTEST_SKIP() << "the display took the activation away from the drop-down";
        EXPECT_EQ(GetFocus(), c.Focused ? Probe(c.Focused).Handle() : Window()->Handle()) << c.Name;
        Button().HideFrame();
    }
}

// --- Shortcut hints ----------------------------------------------------------------

TEST_F(DropDown, EveryHidingTellsTheFramesControlsTheirHintsAreGoneAndAPressOnceMore) {
    struct HideCase {
        const char* Name;
        std::function<void(DropDown&)> Hide;
        int Told;
    };
    // A press of the button hides the drop-down and leaves each control with two HideMenuShortCuts
    // requests; HideFrame and a press on the tab leave one.
    const HideCase cases[] = {
        {"a press of the button", [](DropDown& t) { t.PressAndWait(); }, 2},
        {"HideFrame", [](DropDown& t) { t.Button().HideFrame(); }, 1},
        {"a press on the tab",
         [](DropDown& t) { SendMessageW(t.Pager().Handle(), WM_LBUTTONDOWN, 0, At(Centre(t.Pager().TabRect(0)))); }, 1},
    };
    for (const HideCase& c : cases) {
        PressAndWait();
        // Showing alone must leave no requests.
        for (const char* name : FrameControls) EXPECT_TRUE(RequestsOf(name).empty()) << c.Name << ", shown: " << name;
        c.Hide(*this);
        ASSERT_FALSE(DroppedDown()) << c.Name;
        for (const char* name : FrameControls)
            EXPECT_EQ(RequestsOf(name), std::vector<std::string>(c.Told, "HideMenuShortCuts"))
                << c.Name << ": " << name;
        // Clears the requests so the next case counts from zero.
        ForgetRequests();
    }
}

TEST_F(DropDown, TheButtonShowsItsHintWhileThePagerShowsItsHints) {
    Pager().ShowShortCutHints();
    EXPECT_TRUE(Pager().ShortCutHintsShowing());
    ASSERT_TRUE(Button().ShortCutHintShowing());
    RECT button;
    GetWindowRect(Button().Handle(), &button);
    // The hint window is found by its class name.
    const HWND hint = FindWindowW(L"TShortCutHintWindow", nullptr);
    ASSERT_TRUE(hint);
    const RECT box = ScreenRect(hint);
    EXPECT_NEAR((box.left + box.right) / 2.0, (button.left + button.right) / 2.0, 1.0) << "centred on the button";
    EXPECT_NEAR((box.top + box.bottom) / 2.0, (button.top + button.bottom) / 2.0, 1.0) << "centred on the button";
    // The hint must be on the button's centre, within a pixel each way, and must not take the
    // activation.
    EXPECT_NE(GetActiveWindow(), hint) << "the hint takes no activation";
    Pager().HideShortCutHints();
    EXPECT_FALSE(Button().ShortCutHintShowing());
    EXPECT_FALSE(IsWindowVisible(hint));
}

TEST_F(DropDown, TheFramesControlsShowTheirHintsWhenTheButtonsHintShowedAtThePressOrShowsNow) {
    struct HintCase {
        const char* Name;
        bool AtPress, AtTimer;
        bool Told;
    };
    // Told is true when the button's hint showed at the press, when the timer fires, or both.
    const HintCase cases[] = {
        {"no hint", false, false, false},
        {"hint throughout", true, true, true},
        {"hint at the press only", true, false, true},
        {"hint when the timer fires only", false, true, true},
    };
    for (const HintCase& c : cases) {
        if (c.AtPress) Pager().ShowShortCutHints();
        Press();
        // The hint state is switched between the press and the timer, while the drop-down is still
        // pending.
        if (c.AtTimer)
            Pager().ShowShortCutHints();
        else
            Pager().HideShortCutHints();
        HandleMessagesFor(AfterTheTimer);
        ASSERT_TRUE(DroppedDown()) << c.Name;
        for (const char* name : FrameControls)
            EXPECT_EQ(RequestsOf(name),
                      c.Told ? std::vector<std::string>{"ShowMenuShortCuts"} : std::vector<std::string>{})
                << c.Name << ": " << name;
        // Hints, the drop-down and the requests are all reset, so each case starts clean.
        Pager().HideShortCutHints();
        Button().HideFrame();
        ForgetRequests();
    }
}

// --- Frame or preview menu -----------------------------------------------------------

// The menu's window is made when the menu is first shown. (It hides as soon
// as it loses the activation, which other programs on the display may take.)
bool MenuShown(const pack::TAdvPreviewMenu& menu) { return menu.MenuWindow() != nullptr; }

TEST_F(DropDown, TheFrameDropsDownOnlyInTheScenicOffice2010LookAndThePreviewMenuShowsOtherwise) {
    struct ChoiceCase {
        const char* Name;
        bool Scenic, Office2010, FrameLinked, MenuLinked, Enabled;
        bool Frame, Menu;
    };
    const ChoiceCase cases[] = {
        {"scenic Office 2010", true, true, true, true, true, true, false},
        {"not scenic", false, true, true, true, true, false, true},
        {"not Office 2010", true, false, true, true, true, false, true},
        {"no frame", true, true, false, true, true, false, true},
        {"neither frame nor menu", true, true, false, false, true, false, false},
        {"disabled", true, true, true, true, false, false, false},
    };
    for (const ChoiceCase& c : cases) {
        // A fresh form for each case, so unlinking the frame or the menu does not carry into the
        // next case.
        Form = ReadTestForm(DropDownForm);
        Form->Show();
        auto& formMenu = Form->Get<pack::TAdvPreviewMenu>("AdvPreviewMenu1");
        pack::SetScenicRibbon(c.Scenic);
        pack::SetOffice2010Look(c.Office2010);
        if (!c.FrameLinked) Button().SetFrame(nullptr);
        if (!c.MenuLinked) Button().SetAdvPreviewMenu(nullptr);
        Button().SetEnabled(c.Enabled);
        int clicks = 0;
        Button().SetOnClick([&clicks](classes::TObject*) { ++clicks; });
        // Click is called directly. OnClick must run once even when the button is disabled or
        // nothing is linked.
        Button().Click();
        HandleMessagesFor(AfterTheTimer);
        EXPECT_EQ(clicks, 1) << c.Name;
        EXPECT_EQ(DroppedDown(), c.Frame) << c.Name;
        EXPECT_EQ(MenuShown(formMenu), c.Menu) << c.Name;
    }
}

TEST_F(DropDown, ThePreviewMenuShowsAtTheButtonWithTheButtonOverItsTopEdge) {
    pack::SetScenicRibbon(false);
    auto& menu = Form->Get<pack::TAdvPreviewMenu>("AdvPreviewMenu1");
    EXPECT_EQ(menu.MenuButton(), &Button());
    // With the scenic ribbon off, a press shows the preview menu instead of the frame.
    PressAndWait();
    ASSERT_TRUE(MenuShown(menu));
    RECT button;
    GetWindowRect(Button().Handle(), &button);
    const RECT window = ScreenRect(menu.MenuWindow()->Handle());
    EXPECT_EQ(window.left, button.left);
    EXPECT_EQ(window.top, button.top);
    const Snapshot shot(*menu.MenuWindow());
    // (27, 2) lies inside the 55 pixel wide button, just below the menu window's top edge.
    EXPECT_TRUE(ColorNear(shot.Pixel(27, 2), ButtonColor, 12)) << "the button's body over the menu's top edge";
}

TEST_F(DropDown, ThePreviewMenuHidesOnEscapeAndWhenItLosesTheActivationAndTheButtonRepaints) {
    struct MenuHideCase {
        const char* Name;
        UINT Message;
        WPARAM WParam;
    };
    const MenuHideCase cases[] = {{"Escape", WM_CHAR, VK_ESCAPE}, {"losing the activation", WM_ACTIVATE, WA_INACTIVE}};
    pack::SetScenicRibbon(false);
    auto& menu = Form->Get<pack::TAdvPreviewMenu>("AdvPreviewMenu1");
    PressAndWait();
    ASSERT_TRUE(MenuShown(menu));
    for (const MenuHideCase& c : cases) {
        // Shown again in each case, since the case before hid it.
        menu.MenuWindow()->Show();
        // Cleared first, so an update region afterwards must come from the menu hiding.
        ValidateRect(Button().Handle(), nullptr);
        SendMessageW(menu.MenuWindow()->Handle(), c.Message, c.WParam, 0);
        EXPECT_FALSE(IsWindowVisible(menu.MenuWindow()->Handle())) << c.Name;
        RECT invalid;
        EXPECT_TRUE(GetUpdateRect(Button().Handle(), &invalid, FALSE)) << c.Name << ": the button repaints";
    }
    // Another button linked to the menu takes its notifications over.
    auto* other = new TAdvShapeButton(Form.get());
    other->SetAdvPreviewMenu(&menu);
    EXPECT_EQ(menu.MenuButton(), other);
    // Deleting the linked button must clear the menu's button back to null.
    delete other;
    EXPECT_EQ(menu.MenuButton(), nullptr) << "a button destroyed hears nothing more";
}

}  // namespace
}  // namespace stylers_test
