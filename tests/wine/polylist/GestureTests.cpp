// Choosing entries of the poly menu with the mouse: one table of gestures,
// each from the state the frame starts in ("Menu Item 1" chosen, its list in
// front), with the entries' states, the list in front and the events raised.
#include <windows.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FrameHost.h"

namespace polylist {
namespace {

using Names = std::vector<std::string>;

// A mouse message at an entry's centre moved by an offset, or at a point of the menu when no entry is named.
struct Step {
    // Holds the message to send, the component name of an entry (null for a raw point), and either
    // an offset from that entry's centre or the point itself.
    UINT Msg;
    const char* Entry;
    POINT At;
};

// Every helper except PressAt uses an offset from the centre; a zero offset means the entry's
// centre.
Step Press(const char* entry, UINT msg = WM_LBUTTONDOWN) { return {msg, entry, {0, 0}}; }
Step Release(const char* entry, UINT msg = WM_LBUTTONUP) { return {msg, entry, {0, 0}}; }
// Sends the double-click message that Windows sends in place of a second press.
Step DoubleClick(const char* entry) { return {WM_LBUTTONDBLCLK, entry, {0, 0}}; }
Step MoveBy(const char* entry, int dx, int dy) { return {WM_MOUSEMOVE, entry, {dx, dy}}; }
Step ReleaseBy(const char* entry, int dx, int dy) { return {WM_LBUTTONUP, entry, {dx, dy}}; }
Step PressAt(POINT at) { return {WM_LBUTTONDOWN, nullptr, at}; }

// One press and one release at the entry's centre, with the button messages chosen by the caller.
std::vector<Step> Click(const char* entry, UINT down = WM_LBUTTONDOWN, UINT up = WM_LBUTTONUP) {
    return {Press(entry, down), Release(entry, up)};
}

// Holds one table row: a name for the test, the messages sent, the entries left not normal, the
// list expected in front, and the events in order.
struct Gesture {
    const char* Name;
    std::vector<Step> Steps;
    Names States;  // the entries that are not normal afterwards
    const char* Front;
    Names Events;
};

// Lets gtest show a row by its name alone when a check fails.
void PrintTo(const Gesture& g, std::ostream* out) { *out << g.Name; }

// The fold inserts each part's elements in argument order, so any range with begin and end can be
// joined, such as a vector of Step.
template <class... Parts>
std::vector<Step> Steps(const Parts&... parts) {
    std::vector<Step> steps;
    (steps.insert(steps.end(), std::begin(parts), std::end(parts)), ...);
    return steps;
}

// The fixture owns a FrameHost, so each row starts from a freshly made frame.
class MenuGesture : public ::testing::TestWithParam<Gesture> {
protected:
    void Send(const Step& step) const {
        pack::TAdvPolyMenu& menu = Host.Menu();
        POINT at = step.At;
        if (step.Entry) {
            // The entry is found by its component name on the frame and must be an item of the
            // menu. For example, MoveBy("WedgeItem8", 5, 5) sends the point five pixels right of
            // and below WedgeItem8's centre.
            const POINT centre = CentreOf(*dynamic_cast<pack::TCustomItem*>(Host.Frame().FindComponent(step.Entry)));
            at = {centre.x + step.At.x, centre.y + step.At.y};
        }
        // MAKELPARAM packs x into the low word and y into the high word. The send is synchronous,
        // so the menu has handled the message when it returns.
        SendMessageW(menu.Handle(), step.Msg, 0, MAKELPARAM(at.x, at.y));
    }

    FrameHost Host;
};

TEST_P(MenuGesture, LeavesTheStatesListAndEventsOfTheTable) {
    // Construction's select event is dropped so that only the gesture's events are compared.
    Host.Frame().Events.clear();
    for (const Step& step : GetParam().Steps) Send(step);
    EXPECT_EQ(Host.MenuStates(), GetParam().States);
    EXPECT_EQ(Host.ListInFront(), GetParam().Front);
    EXPECT_EQ(Host.Frame().Events, GetParam().Events);
    // Every gesture must end with the menu no longer holding the mouse capture.
    EXPECT_NE(GetCapture(), Host.Menu().Handle()) << "the capture is still held";
}

// Below "Exit", the lowest entry.
constexpr POINT EmptySpace{80, 370};

// Selecting an entry with a lower index than the selected one raises its select before the old
// entry's deselect; a higher index gives the reverse order. A click on the selected entry clears
// it, and a second click selects it again. A press that moves five pixels is still a click, but
// six pixels raises nothing. A press on empty space clears the selection, and the release over an
// entry then clicks it without selecting it.
INSTANTIATE_TEST_SUITE_P(
    Mouse, MenuGesture,
    ::testing::Values(
        Gesture{"ClickOnMenuItem2",
                Click("WedgeItem8"),
                {"WedgeItem8 isSelected"},
                "AdvPolyList2",
                {"deselect WedgeItem7", "select WedgeItem8", "click WedgeItem8"}},
        Gesture{"MenuItem2Then3",
                Steps(Click("WedgeItem8"), Click("WedgeItem9")),
                {"WedgeItem9 isSelected"},
                "AdvPolyList3",
                {"deselect WedgeItem7", "select WedgeItem8", "click WedgeItem8", "deselect WedgeItem8",
                 "select WedgeItem9", "click WedgeItem9"}},
        // A lower index than the selected entry's: selected before the other is cleared.
        Gesture{"MenuItem3Then1",
                Steps(Click("WedgeItem9"), Click("WedgeItem7")),
                {"WedgeItem7 isSelected"},
                "AdvPolyList1",
                {"deselect WedgeItem7", "select WedgeItem9", "click WedgeItem9", "select WedgeItem7",
                 "click WedgeItem7", "deselect WedgeItem9"}},
        Gesture{"ClickOnTheSelectedEntry",
                Click("WedgeItem7"),
                {},
                "AdvPolyList1",
                {"deselect WedgeItem7", "click WedgeItem7"}},
        Gesture{"TwoClicksOnTheSelectedEntry",
                Steps(Click("WedgeItem7"), Click("WedgeItem7")),
                {"WedgeItem7 isSelected"},
                "AdvPolyList1",
                {"deselect WedgeItem7", "click WedgeItem7", "select WedgeItem7", "click WedgeItem7"}},
        Gesture{"DoubleClickOnAnotherEntry",
                {Press("WedgeItem8"), Release("WedgeItem8"), DoubleClick("WedgeItem8"), Release("WedgeItem8")},
                {},
                "AdvPolyList2",
                {"deselect WedgeItem7", "select WedgeItem8", "click WedgeItem8", "deselect WedgeItem8",
                 "click WedgeItem8"}},
        Gesture{"DoubleClickOnTheSelectedEntry",
                {Press("WedgeItem7"), Release("WedgeItem7"), DoubleClick("WedgeItem7"), Release("WedgeItem7")},
                {"WedgeItem7 isSelected"},
                "AdvPolyList1",
                {"deselect WedgeItem7", "click WedgeItem7", "select WedgeItem7", "click WedgeItem7"}},
        Gesture{"ClickOnSave",
                Click("ImageTextItem1"),
                {"ImageTextItem1 isDown", "WedgeItem7 isSelected"},
                "AdvPolyList1",
                {"click ImageTextItem1"}},
        Gesture{"ClickOnSaveThenAMove",
                Steps(Click("ImageTextItem1"), std::vector{MoveBy("ImageTextItem1", 1, 0)}),
                {"ImageTextItem1 isHovered", "WedgeItem7 isSelected"},
                "AdvPolyList1",
                {"click ImageTextItem1"}},
        Gesture{"ClickOnExit",
                Click("ImageTextItem6"),
                {"WedgeItem7 isSelected", "ImageTextItem6 isDown"},
                "AdvPolyList1",
                {"click ImageTextItem6"}},
        Gesture{"RightButtonClick",
                Click("WedgeItem8", WM_RBUTTONDOWN, WM_RBUTTONUP),
                {"WedgeItem8 isSelected"},
                "AdvPolyList2",
                {"deselect WedgeItem7", "select WedgeItem8", "click WedgeItem8"}},
        Gesture{"MiddleButtonClick",
                Click("WedgeItem9", WM_MBUTTONDOWN, WM_MBUTTONUP),
                {"WedgeItem9 isSelected"},
                "AdvPolyList3",
                {"deselect WedgeItem7", "select WedgeItem9", "click WedgeItem9"}},
        Gesture{"PressOnEmptySpaceReleasedOnMenuItem2",
                {PressAt(EmptySpace), Release("WedgeItem8")},
                {},
                "AdvPolyList1",
                {"deselect WedgeItem7", "click WedgeItem8"}},
        Gesture{"PressOnMenuItem2MovedFivePixels",
                {Press("WedgeItem8"), MoveBy("WedgeItem8", 5, 5), ReleaseBy("WedgeItem8", 5, 5)},
                {"WedgeItem8 isSelected"},
                "AdvPolyList2",
                {"deselect WedgeItem7", "select WedgeItem8", "click WedgeItem8"}},
        Gesture{"PressOnMenuItem2MovedSixPixels",
                {Press("WedgeItem8"), MoveBy("WedgeItem8", 6, 0), ReleaseBy("WedgeItem8", 6, 0)},
                {"WedgeItem7 isSelected"},
                "AdvPolyList1",
                {}},
        Gesture{"PointerOverSave",
                {MoveBy("ImageTextItem1", 0, 0)},
                {"ImageTextItem1 isHovered", "WedgeItem7 isSelected"},
                "AdvPolyList1",
                {}},
        Gesture{
            "PointerOverTheSelectedEntry", {MoveBy("WedgeItem7", 0, 0)}, {"WedgeItem7 isSelected"}, "AdvPolyList1", {}},
        Gesture{"PointerFromSaveToOpen",
                {MoveBy("ImageTextItem1", 0, 0), MoveBy("ImageTextItem2", 0, 0)},
                {"ImageTextItem2 isHovered", "WedgeItem7 isSelected"},
                "AdvPolyList1",
                {}},
        Gesture{"PointerLeavesTheMenu",
                {MoveBy("ImageTextItem1", 0, 0), {WM_MOUSELEAVE, nullptr, {0, 0}}},
                {"WedgeItem7 isSelected"},
                "AdvPolyList1",
                {}},
        Gesture{"PressedEntryStaysDownWhileThePointerStraysOffTheMenu",
                {{WM_LBUTTONDOWN, "WedgeItem8", {77, 0}},
                 MoveBy("WedgeItem8", 81, 0),
                 MoveBy("WedgeItem8", 77, 0),
                 ReleaseBy("WedgeItem8", 77, 0)},
                {"WedgeItem8 isSelected"},
                "AdvPolyList2",
                {"deselect WedgeItem7", "select WedgeItem8", "click WedgeItem8"}},
        Gesture{"HoverPausedWhilePressed",
                {PressAt(EmptySpace), MoveBy("ImageTextItem1", 0, 0), Release("ImageTextItem1")},
                {"WedgeItem7 isSelected"},
                "AdvPolyList1",
                {"click ImageTextItem1"}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace polylist
