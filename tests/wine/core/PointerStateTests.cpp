// The pointer state on a probe control of three parts: what it reports for
// sequences of presses, moves and releases, which of them click or drag, and
// how hover and leaving follow the pointer.
#include <windows.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Application.h"
#include "Form.h"
#include "core/PointerState.h"

namespace {

using pack::PointerOptions;

// Part 1 is the left half, part 2 the upper right quarter; the lower right
// quarter is part 3, which a press does not hold.
class TPointerProbe : public vcl::TWinControl, private pack::PointerClient<int> {
public:
    // The pointer state gets the probe twice, once as the control and once as the client whose
    // overrides below it calls. Bounds of 100 by 100 put the part borders at x = 50 and y = 50,
    // which the points InOne, InTwo and InThree rely on.
    TPointerProbe(vcl::TWinControl& parent, PointerOptions options)
        : TWinControl(nullptr), FPointer(*this, *this, options) {
        SetBounds(10, 10, 100, 100);
        SetParent(&parent);
    }

    // Read-only access, so tests can ask Pressing, Down and Hot without reaching the private
    // client.
    const pack::PointerState<int>& Pointer() const { return FPointer; }
    // Every notice in the order it came, as text such as "hot 0>1" or "click 2"; Outcomes keeps
    // only the click, drag and release lines.
    std::vector<std::string> Events;
    // Whether the probe hears of releases itself rather than of clicks.
    bool HearsReleases = false;
    // A part a held press on which never becomes a drag.
    int Undraggable = 0;
    // Messages the pointer state left to the control.
    std::vector<UINT> LeftToControl;

protected:
    // The pointer state sees each message first and returns true for one it took. A mouse message
    // it returns false for is recorded before the default handling, which lets a test see which
    // presses went past it.
    void WndProc(vcl::TMessage& message) override {
        if (FPointer.Handle(message)) return;
        if (message.Msg >= WM_MOUSEFIRST && message.Msg <= WM_MOUSELAST) LeftToControl.push_back(message.Msg);
        TWinControl::WndProc(message);
    }

private:
    // For points on the probe, InOne (20,20) gives 1, InTwo (70,20) gives 2 and InThree (70,70)
    // gives 3, since x is tested before y.
    int PartAt(POINT p) const override { return p.x < 50 ? 1 : p.y < 50 ? 2 : 3; }
    // Part 3 refuses presses, so a press there never clicks.
    bool Pressable(const int& part) const override { return part == 1 || part == 2; }
    void HotChanged(const int& from, const int& to) override { Note("hot", from, to); }
    void PressedChanged(const int& from, const int& to) override { Note("pressed", from, to); }
    // With Undraggable left at 0, parts 1 to 3 all drag once the Drags option is on; setting it to
    // 2 keeps part 2 a press.
    bool Draggable(const int& part) const override { return part != Undraggable; }
    void Clicked(const int& part) override { Events.push_back("click " + std::to_string(part)); }
    // Without HearsReleases, the base class's Released runs. With it, the pressed part and the
    // part under the pointer are recorded instead, e.g. "release 1 over 0" for a press on part 1
    // released outside.
    void Released(const int& pressed, const int& under) override {
        if (!HearsReleases) return PointerClient::Released(pressed, under);
        Events.push_back("release " + std::to_string(pressed) + " over " + std::to_string(under));
    }
    // The point recorded is where the press began: MovedSixPixelsAcross reports 20,20, not the
    // 26,20 the pointer reached.
    void DragStarted(const int& part, POINT at) override {
        Events.push_back("drag " + std::to_string(part) + " from " + std::to_string(at.x) + "," + std::to_string(at.y));
    }
    void Note(const char* what, int from, int to) {
        Events.push_back(std::string(what) + " " + std::to_string(from) + ">" + std::to_string(to));
    }

    // Declared last, so it is built after, and destroyed before, the fields its client overrides
    // write to.
    pack::PointerState<int> FPointer;
};

// One message for Send; X and Y are client coordinates, packed into lParam.
struct Step {
    UINT Msg;
    int X, Y;
};

// Points of the probe's parts, and one outside it.
constexpr POINT InOne{20, 20}, InTwo{70, 20}, InThree{70, 70}, Outside{-10, 20};

// Left button by default; pass another message for right, middle or double-click presses.
Step Press(POINT p, UINT msg = WM_LBUTTONDOWN) { return {msg, p.x, p.y}; }
Step Release(POINT p, UINT msg = WM_LBUTTONUP) { return {msg, p.x, p.y}; }
Step Move(POINT p) { return {WM_MOUSEMOVE, p.x, p.y}; }
// Offsets from a part's point, e.g. Move(InOne, 6, 0) is (26,20).
Step Move(POINT p, int dx, int dy) { return {WM_MOUSEMOVE, p.x + dx, p.y + dy}; }
// Neither message carries a point; both are sent with lParam 0.
constexpr Step LoseCapture{WM_CAPTURECHANGED, 0, 0};
constexpr Step Leave{WM_MOUSELEAVE, 0, 0};

// One shown form holds each test's probe in turn.
class PointerStateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FForm = std::make_unique<vcl::TForm>(nullptr);
        FForm->SetBounds(100, 100, 300, 200);
        FForm->Show();
    }
    static void TearDownTestSuite() { FForm.reset(); }
    // Deletes the probe each test made, so the shared form holds none when the next test starts.
    void TearDown() override { delete FProbe; }

    TPointerProbe& Make(PointerOptions options = {}) {
        FProbe = new TPointerProbe(*FForm, options);
        // The window must exist before Send uses Handle().
        FProbe->HandleNeeded();
        return *FProbe;
    }

    // SendMessageW handles each step before the next one and before the checks that follow. Only
    // WM_LBUTTONDOWN and WM_RBUTTONDOWN carry a button flag; every other step, double-clicks and
    // middle presses included, gets 0.
    void Send(const std::vector<Step>& steps) const {
        for (const Step& s : steps) {
            const WPARAM keys = s.Msg == WM_LBUTTONDOWN ? MK_LBUTTON : s.Msg == WM_RBUTTONDOWN ? MK_RBUTTON : 0;
            SendMessageW(FProbe->Handle(), s.Msg, keys, s.Msg == WM_MOUSELEAVE ? 0 : MAKELPARAM(s.X, s.Y));
        }
    }

    // Hot and pressed notices are dropped so the gesture table lists only what the probe reported
    // as clicks, drags or releases.
    std::vector<std::string> Outcomes() const {
        std::vector<std::string> outcomes;
        for (const std::string& e : FProbe->Events)
            if (e.starts_with("click") || e.starts_with("drag") || e.starts_with("release")) outcomes.push_back(e);
        return outcomes;
    }

    static inline std::unique_ptr<vcl::TForm> FForm;
    TPointerProbe* FProbe = nullptr;
};

// --- Clicks and drags ----------------------------------------------------------

struct Gesture {
    const char* Name;
    PointerOptions Options;
    std::vector<Step> Steps;
    std::vector<std::string> Outcomes;  // the clicks and drags reported, in order
};

void PrintTo(const Gesture& g, std::ostream* out) { *out << g.Name; }

// The shared-form fixture, run once for each Gesture.
class PointerGesture : public PointerStateTest, public ::testing::WithParamInterface<Gesture> {};

// Whatever a sequence reports, it must end with no press held and the capture let go.
TEST_P(PointerGesture, ClicksOrDragsAsTheSequenceSays) {
    Make(GetParam().Options);
    Send(GetParam().Steps);
    EXPECT_EQ(Outcomes(), GetParam().Outcomes);
    EXPECT_FALSE(FProbe->Pointer().Pressing()) << "a press is still held";
    EXPECT_NE(GetCapture(), FProbe->Handle()) << "the capture is still held";
}

// Left is the default; Drags turns dragging on; AllButtons counts right and middle presses as well
// as left.
const PointerOptions Left{}, Drags{.Drags = true}, AllButtons{.Buttons = pack::pbLeft | pack::pbRight | pack::pbMiddle};

// The drag threshold cases: a 5 pixel move on each axis stays a click, 6 pixels on one axis drags,
// and a 20 pixel move clicks when Drags is off.
INSTANTIATE_TEST_SUITE_P(
    Sequences, PointerGesture,
    ::testing::Values(
        Gesture{"PressAndReleaseOnOnePart", Left, {Press(InOne), Release(InOne)}, {"click 1"}},
        Gesture{"ReleasedOnAnotherPart", Left, {Press(InOne), Release(InTwo)}, {}},
        Gesture{"ReleasedOutside", Left, {Press(InTwo), Move(Outside), Release(Outside)}, {}},
        Gesture{"MovedOffAndBackWithoutDragging",
                Left,
                {Press(InOne), Move(InTwo), Move(InOne), Release(InOne)},
                {"click 1"}},
        Gesture{"CaptureLostBeforeTheRelease", Left, {Press(InOne), LoseCapture, Release(InOne)}, {}},
        Gesture{"ReleaseWithoutAPress", Left, {Release(InOne)}, {}},
        Gesture{"PressOnAPartThatHoldsNoPress", Left, {Press(InThree), Release(InThree)}, {}},
        Gesture{"OtherButtonReleasedFirst",
                Left,
                {Press(InOne), Release(InOne, WM_RBUTTONUP), Release(InOne)},
                {"click 1"}},
        Gesture{"RightButtonNotCounted", Left, {Press(InOne, WM_RBUTTONDOWN), Release(InOne, WM_RBUTTONUP)}, {}},
        Gesture{"RightButtonCounted",
                AllButtons,
                {Press(InTwo, WM_RBUTTONDOWN), Release(InTwo, WM_RBUTTONUP)},
                {"click 2"}},
        Gesture{"MiddleButtonCounted",
                AllButtons,
                {Press(InOne, WM_MBUTTONDOWN), Release(InOne, WM_MBUTTONUP)},
                {"click 1"}},
        Gesture{"SecondButtonDuringAPress",
                AllButtons,
                {Press(InOne), Press(InTwo, WM_RBUTTONDOWN), Release(InTwo, WM_RBUTTONUP), Release(InOne)},
                {"click 1"}},
        Gesture{"DoubleClickIsASecondPress",
                Left,
                {Press(InOne), Release(InOne), Press(InOne, WM_LBUTTONDBLCLK), Release(InOne)},
                {"click 1", "click 1"}},
        Gesture{"DoubleClickLeftOut",
                {.DoubleClickPresses = false},
                {Press(InOne), Release(InOne), Press(InOne, WM_LBUTTONDBLCLK), Release(InOne)},
                {"click 1"}},
        Gesture{"MovedExactlyFivePixels",
                Drags,
                {Press(InOne), Move(InOne, 5, -5), Move(InOne, -5, 5), Release(InOne)},
                {"click 1"}},
        Gesture{
            "MovedSixPixelsAcross", Drags, {Press(InOne), Move(InOne, 6, 0), Release(InOne)}, {"drag 1 from 20,20"}},
        Gesture{"MovedSixPixelsUp", Drags, {Press(InTwo), Move(InTwo, 0, -6), Release(InTwo)}, {"drag 2 from 70,20"}},
        Gesture{"FarWithoutDragging", Left, {Press(InOne), Move(InOne, 20, 20), Release(InOne)}, {"click 1"}}),
    [](const auto& info) { return info.param.Name; });

TEST_F(PointerStateTest, APressOnAPartThatHoldsNoPressIsLeftToTheControl) {
    Make();
    Send({Press(InThree), Release(InThree), Press(InOne), Release(InOne)});
    // Both messages of the press on part 3 reach the control, while the later press and release on
    // part 1 are taken by the pointer state and recorded neither here nor there.
    EXPECT_EQ(FProbe->LeftToControl, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

TEST_F(PointerStateTest, PressCapturesUntilTheRelease) {
    Make();
    Send({Press(InOne)});
    EXPECT_EQ(GetCapture(), FProbe->Handle());
    EXPECT_TRUE(FProbe->Pointer().Down(1));
    Send({Move(Outside)});
    EXPECT_EQ(GetCapture(), FProbe->Handle()) << "moving off keeps the capture";
    // Down follows the pointer while the press is held, and the capture stays until the release.
    EXPECT_FALSE(FProbe->Pointer().Down(1)) << "a held press shows pressed only while the pointer is on it";
    Send({Release(Outside)});
    EXPECT_NE(GetCapture(), FProbe->Handle());
}

// --- Hover and leave -------------------------------------------------------------

TEST_F(PointerStateTest, HoverReportsEachChangeOfPartOnce) {
    Make();
    // Move(InOne, 1, 1) is (21,21), still part 1, so it adds no notice; Leave reports 3>0.
    Send({Move(InOne), Move(InOne, 1, 1), Move(InTwo), Move(InThree), Leave});
    EXPECT_EQ(FProbe->Events, (std::vector<std::string>{"hot 0>1", "hot 1>2", "hot 2>3", "hot 3>0"}));
}

TEST_F(PointerStateTest, LeavingDuringAPressLeavesTheMovesToDecide) {
    Make();
    Send({Press(InOne), Leave});
    // Leave alone does not clear the hot part during a press; the next move off does, and the
    // release ends the press without a click.
    EXPECT_EQ(FProbe->Pointer().Hot(), 1) << "the capture still brings the pointer's moves";
    Send({Move(Outside), Release(Outside)});
    EXPECT_EQ(FProbe->Events, (std::vector<std::string>{"hot 0>1", "pressed 0>1", "hot 1>0", "pressed 1>0"}));
}

TEST_F(PointerStateTest, ADragEndsThePressAndIsReportedLast) {
    Make(Drags);
    // A 9 pixel move passes the threshold: the press ends first, the drag is reported after it,
    // and the capture is let go without a release.
    Send({Press(InOne), Move(InOne, 0, 9)});
    EXPECT_EQ(FProbe->Events, (std::vector<std::string>{"hot 0>1", "pressed 0>1", "pressed 1>0", "drag 1 from 20,20"}));
    EXPECT_NE(GetCapture(), FProbe->Handle());
}

// A control that hears of releases itself learns where each held press ended, on the part pressed or not.
TEST_F(PointerStateTest, AReleaseAnywhereReachesAControlThatHearsReleases) {
    // Set before any message is sent, so every release in the sequence is heard.
    Make().HearsReleases = true;
    Send({Press(InOne), Release(InTwo), Press(InTwo), Release(InTwo), Press(InOne), Move(Outside), Release(Outside)});
    EXPECT_EQ(Outcomes(), (std::vector<std::string>{"release 1 over 2", "release 2 over 2", "release 1 over 0"}));
}

TEST_F(PointerStateTest, APressOnAPartThatDoesNotDragStaysAPressWhenMoved) {
    // The same 9 pixel move clicks on part 2, which may not drag, and drags on part 1.
    Make(Drags).Undraggable = 2;
    Send({Press(InTwo), Move(InTwo, 0, 9), Release(InTwo), Press(InOne), Move(InOne, 0, 9)});
    EXPECT_EQ(Outcomes(), (std::vector<std::string>{"click 2", "drag 1 from 20,20"}));
}

TEST_F(PointerStateTest, ReleaseEndsThePressBeforeTheClick) {
    Make();
    Send({Press(InTwo), Release(InTwo)});
    // The press is reported as ended before the click is reported.
    EXPECT_EQ(FProbe->Events, (std::vector<std::string>{"hot 0>2", "pressed 0>2", "pressed 2>0", "click 2"}));
}

}  // namespace
