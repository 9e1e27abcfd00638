// Choosing entries of the poly menu with the keyboard, from the state the
// frame starts in; walking its entries with Tab and leaving it; Escape
// passed on to the window the menu lies in.
#include <windows.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FrameHost.h"

namespace polylist {
namespace {

using Names = std::vector<std::string>;

// Press sends only the key-down, Release only the key-up, and Both sends the two in that order.
enum class Stroke { Press, Release, Both };

// The default of Both lets a table entry such as {VK_DOWN} mean a full keystroke.
struct Key {
    WPARAM Code;
    Stroke How = Stroke::Both;
};

struct Typing {
    const char* Name;
    std::vector<Key> Keys;
    Names States;  // the entries that are not normal afterwards
    const char* Front;
    Names Events;
};

void PrintTo(const Typing& t, std::ostream* out) { *out << t.Name; }

// Messages go straight to the control's window with lParam 0, so the hidden form never needs the
// keyboard focus.
void Type(vcl::TWinControl& control, const Key& key) {
    if (key.How != Stroke::Release) SendMessageW(control.Handle(), WM_KEYDOWN, key.Code, 0);
    if (key.How != Stroke::Press) SendMessageW(control.Handle(), WM_KEYUP, key.Code, 0);
}

// Each row gets its own FrameHost and starts from the construction state.
class MenuTyping : public ::testing::TestWithParam<Typing> {
protected:
    FrameHost Host;
};

TEST_P(MenuTyping, LeavesTheStatesListAndEventsOfTheTable) {
    Host.Frame().Events.clear();
    for (const Key& key : GetParam().Keys) Type(Host.Menu(), key);
    EXPECT_EQ(Host.MenuStates(), GetParam().States);
    EXPECT_EQ(Host.ListInFront(), GetParam().Front);
    EXPECT_EQ(Host.Frame().Events, GetParam().Events);
}

// Down and Right both raise this pair of events.
const Names SelectSecond{"deselect WedgeItem7", "select WedgeItem8"};

// Arrows move only among the three wedge entries and wrap at both ends. Three downs go 7, 8, 9 and
// back to 7, and Up from WedgeItem7 goes to WedgeItem9. A space pressed and released clears the
// focused selected entry and clicks it. A space only pressed leaves the entry isDown with a
// deselect, so the click waits for the release. With nothing selected, Down selects WedgeItem7 and
// Up selects WedgeItem9.
INSTANTIATE_TEST_SUITE_P(
    Keys, MenuTyping,
    ::testing::Values(
        Typing{"Down", {{VK_DOWN}}, {"WedgeItem8 isSelected"}, "AdvPolyList2", SelectSecond},
        Typing{"Right", {{VK_RIGHT}}, {"WedgeItem8 isSelected"}, "AdvPolyList2", SelectSecond},
        Typing{"UpWrapsToTheLastSelectable",
               {{VK_UP}},
               {"WedgeItem9 isSelected"},
               "AdvPolyList3",
               {"deselect WedgeItem7", "select WedgeItem9"}},
        Typing{"LeftWrapsLikeUp",
               {{VK_LEFT}},
               {"WedgeItem9 isSelected"},
               "AdvPolyList3",
               {"deselect WedgeItem7", "select WedgeItem9"}},
        Typing{"DownUp",
               {{VK_DOWN}, {VK_UP}},
               {"WedgeItem7 isSelected"},
               "AdvPolyList1",
               {"deselect WedgeItem7", "select WedgeItem8", "deselect WedgeItem8", "select WedgeItem7"}},
        Typing{"ThreeDownsWrapPastThePictureEntries",
               {{VK_DOWN}, {VK_DOWN}, {VK_DOWN}},
               {"WedgeItem7 isSelected"},
               "AdvPolyList1",
               {"deselect WedgeItem7", "select WedgeItem8", "deselect WedgeItem8", "select WedgeItem9",
                "deselect WedgeItem9", "select WedgeItem7"}},
        Typing{
            "End", {{VK_END}}, {"WedgeItem9 isSelected"}, "AdvPolyList3", {"deselect WedgeItem7", "select WedgeItem9"}},
        Typing{"HomeOnTheFirstChangesNothing", {{VK_HOME}}, {"WedgeItem7 isSelected"}, "AdvPolyList1", {}},
        Typing{"EndThenHome",
               {{VK_END}, {VK_HOME}},
               {"WedgeItem7 isSelected"},
               "AdvPolyList1",
               {"deselect WedgeItem7", "select WedgeItem9", "deselect WedgeItem9", "select WedgeItem7"}},
        Typing{"SpaceClearsTheFocusedEntry",
               {{VK_SPACE}},
               {},
               "AdvPolyList1",
               {"deselect WedgeItem7", "click WedgeItem7"}},
        Typing{
            "SpaceHeld", {{VK_SPACE, Stroke::Press}}, {"WedgeItem7 isDown"}, "AdvPolyList1", {"deselect WedgeItem7"}},
        Typing{"DownWithNothingSelected",
               {{VK_SPACE}, {VK_DOWN}},
               {"WedgeItem7 isSelected"},
               "AdvPolyList1",
               {"deselect WedgeItem7", "click WedgeItem7", "select WedgeItem7"}},
        Typing{"UpWithNothingSelected",
               {{VK_SPACE}, {VK_UP}},
               {"WedgeItem9 isSelected"},
               "AdvPolyList3",
               {"deselect WedgeItem7", "click WedgeItem7", "select WedgeItem9"}},
        Typing{"OtherKeysChangeNothing",
               {{VK_PRIOR}, {VK_NEXT}, {VK_RETURN}, {VK_ESCAPE}, {'A'}, {VK_TAB}},
               {"WedgeItem7 isSelected"},
               "AdvPolyList1",
               {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Holds Shift down for this thread while it lives.
class ShiftHeld {
public:
    // The original state is saved in FKeys before a copy is changed. The high bit 0x80 marks Shift
    // as down in this thread's keyboard state.
    ShiftHeld() {
        GetKeyboardState(FKeys);
        BYTE held[256];
        GetKeyboardState(held);
        held[VK_SHIFT] = 0x80;
        SetKeyboardState(held);
    }
    // Restores the state saved at construction, including Shift's original setting.
    ~ShiftHeld() { SetKeyboardState(FKeys); }
    ShiftHeld(const ShiftHeld&) = delete;
    ShiftHeld& operator=(const ShiftHeld&) = delete;

private:
    BYTE FKeys[256];
};

TEST(MenuTab, WalksTheEntriesThenGoesOnToTheNextControl) {
    FrameHost host;
    // The form is shown so that SetFocus can give the menu the keyboard focus.
    host.ShowForm();
    TObservedFrame& frame = host.Frame();
    pack::TAdvPolyMenu& menu = host.Menu();
    menu.SetFocus();
    // Starting from the focused WedgeItem7, Tab moves through the next four entries by index, and
    // the menu keeps the focus.
    const Names walked{"WedgeItem8", "WedgeItem9", "ImageTextItem5", "ImageTextItem6"};
    for (const std::string& expected : walked) {
        Type(menu, {VK_TAB});
        ASSERT_NE(menu.FocusedItem(), nullptr);
        EXPECT_EQ(menu.FocusedItem()->Name(), expected);
    }
    EXPECT_TRUE(menu.Focused());
    // A fifth Tab from ImageTextItem6 leaves the menu, and its focused item goes back to
    // ImageTextItem1, the first entry.
    Type(menu, {VK_TAB});
    EXPECT_TRUE(frame.AdvPolyList1->Focused()) << "past the last entry the next control in the tab order";
    EXPECT_EQ(menu.FocusedItem(), frame.ImageTextItem1);
    EXPECT_EQ(host.MenuStates(), Names{"WedgeItem7 isSelected"}) << "Tab never selects";

    menu.SetFocus();
    // Shift is set only after SetFocus, and it stays set until the test ends. From ImageTextItem1,
    // Shift+Tab then leaves backwards.
    ShiftHeld shift;
    Type(menu, {VK_TAB});
    EXPECT_TRUE(frame.AdvPolyList3->Focused()) << "before the first entry the previous control, round the end";
    EXPECT_EQ(menu.FocusedItem(), frame.ImageTextItem1);
}

TEST(MenuTab, AskedForArrowsAllKeysAndTabWhileAnEntryTakesTheFocus) {
    FrameHost host;
    pack::TAdvPolyList& list = *host.Frame().AdvPolyList1;
    const LRESULT wanted = DLGC_WANTARROWS | DLGC_WANTALLKEYS | DLGC_WANTTAB;
    // While the list's text items can take the focus, the list asks for arrows, all keys and Tab.
    EXPECT_EQ(SendMessageW(list.Handle(), WM_GETDLGCODE, 0, 0) & wanted, wanted);
    for (pack::TTextItem* item : {host.Frame().TextItem1, host.Frame().TextItem2, host.Frame().TextItem3})
        SetStored(*item, "TabStop", classes::FormValue::Boolean(false));
    EXPECT_EQ(SendMessageW(list.Handle(), WM_GETDLGCODE, 0, 0) & wanted, DLGC_WANTARROWS | DLGC_WANTALLKEYS);
}

// The drop-down window that shows the frame closes on the Escape character.
TEST(MenuEscape, IsPassedOnToTheTopLevelWindowAsTheEscapeCharacter) {
    FrameHost host;
    for (vcl::TWinControl* control :
         {static_cast<vcl::TWinControl*>(&host.Menu()), static_cast<vcl::TWinControl*>(host.Frame().AdvPolyList2)}) {
        // The 'a' is sent first to show that only the Escape character reaches the form.
        SendMessageW(control->Handle(), WM_CHAR, 'a', 0);
        SendMessageW(control->Handle(), WM_CHAR, VK_ESCAPE, 0);
    }
    // One Escape arrives from the menu and one from AdvPolyList2, and neither 'a' arrives.
    EXPECT_EQ(host.Form().Characters, (std::vector<WPARAM>{VK_ESCAPE, VK_ESCAPE}));
}

}  // namespace
}  // namespace polylist
