// The frame as its construction leaves it, and what it does with the page
// switch and the poly menu's selection routine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameHost.h"
#include "PackUnits.h"

namespace polylist {
namespace {

using Names = std::vector<std::string>;

// Made on its own, before anything is shown: no window is needed for the choice.
TEST(FrameConstruction, StartsWithMenuItem1ChosenAndItsListInFront) {
    pack::RegisterPackClasses();
    TObservedFrame* frame = nullptr;
    // With no owner given, the unique_ptr on the next line is what deletes the frame when the test
    // ends.
    classes::CreateComponent<TObservedFrame>(nullptr, frame);
    std::unique_ptr<TObservedFrame> owned(frame);
    // Only the select handler bound by the stored form is recorded here, because FrameHost is what
    // attaches the deselect and click recorders; that handler runs once during construction.
    EXPECT_EQ(frame->Events, Names{"select WedgeItem7"}) << "the handler runs once, for WedgeItem7 as sender and item";
    // Every menu entry is checked: WedgeItem7 must read isSelected and every other entry isNormal,
    // using the names stored forms write.
    for (int i = 0; i < frame->AppMenu1->ItemCount(); ++i) {
        const pack::TCustomItem* item = frame->AppMenu1->Items(i);
        EXPECT_EQ(StateName(item->State()), item == frame->WedgeItem7 ? "isSelected" : "isNormal") << item->Name();
    }
    // Child order is bottom first, so the last name is the control in front. Here that is
    // AdvPolyList1, the list of the chosen entry.
    Names order;
    for (int i = 0; i < frame->ControlCount(); ++i) order.push_back(frame->Controls(i)->Name());
    EXPECT_EQ(order, (Names{"AdvPolyList2", "AdvPolyList3", "AppMenu1", "AdvPolyList1"}));
    EXPECT_EQ(frame->AppMenu1->FocusedItem(), frame->WedgeItem7);
    // The choice and the child order are settled without any window, and construction alone makes
    // no handle for the frame or the menu.
    EXPECT_FALSE(frame->HandleAllocated());
    EXPECT_FALSE(frame->AppMenu1->HandleAllocated());
}

// Holds one run of ChangePage calls and the child order it must leave.
struct PageSwitch {
    std::vector<int> Pages;
    Names Order;  // the frame's child order afterwards, bottom first
};

TEST(FramePages, ChangePageBringsOnlyPagesOneToThreeToTheFront) {
    // ChangePage moves a list to the end of the child order only for pages 1 to 3. For example,
    // {2, 3} moves AdvPolyList2 and then AdvPolyList3 to the end. Adding page 1 then moves
    // AdvPolyList1 last, giving AppMenu1, AdvPolyList2, AdvPolyList3, AdvPolyList1. Pages 0, 4 and
    // -1 leave the starting order untouched.
    const PageSwitch switches[] = {
        {{2}, {"AdvPolyList3", "AppMenu1", "AdvPolyList1", "AdvPolyList2"}},
        {{2, 3}, {"AppMenu1", "AdvPolyList1", "AdvPolyList2", "AdvPolyList3"}},
        {{0, 4, -1}, {"AdvPolyList2", "AdvPolyList3", "AppMenu1", "AdvPolyList1"}},
        {{2, 3, 1}, {"AppMenu1", "AdvPolyList2", "AdvPolyList3", "AdvPolyList1"}},
        {{1}, {"AdvPolyList2", "AdvPolyList3", "AppMenu1", "AdvPolyList1"}},
    };
    for (const PageSwitch& s : switches) {
        // Each case gets a fresh host, so every run starts from the order construction leaves.
        FrameHost host;
        for (int page : s.Pages) host.Frame().ChangePage(page);
        EXPECT_EQ(host.ChildOrder(), s.Order) << "after " << ::testing::PrintToString(s.Pages);
    }
}

// Pages 1 and 1 again: the list in front still moves to the end, past the menu.
TEST(FramePages, ChangePageMovesTheListInFrontToTheEndAgain) {
    FrameHost host;
    // Putting the menu in front first shows that page 1 still moves AdvPolyList1 past the menu,
    // back to the last place.
    host.Frame().AppMenu1->BringToFront();
    host.Frame().ChangePage(1);
    EXPECT_EQ(host.ChildOrder(), (Names{"AdvPolyList2", "AdvPolyList3", "AppMenu1", "AdvPolyList1"}));
}

// Holds the index given to SelectItem, the entries left not normal, and the events raised in
// order.
struct Selection {
    int Index;
    Names States;  // the menu's entries that are not normal afterwards
    Names Events;
};

TEST(FrameSelection, SelectItemResetsEveryEntryThenSelectsTheClampedIndexIfSelectable) {
    // Index 4 is WedgeItem7, 5 is WedgeItem8 and 6 is WedgeItem9. Every case first deselects
    // WedgeItem7, even when index 4 selects it again, because the reset runs on every entry before
    // the choice. Indexes -3 and 99 lie beyond the entries, and 7 is not a wedge entry, so those
    // three leave nothing selected.
    const Selection selections[] = {
        {5, {"WedgeItem8 isSelected"}, {"deselect WedgeItem7", "select WedgeItem8"}},
        {4, {"WedgeItem7 isSelected"}, {"deselect WedgeItem7", "select WedgeItem7"}},
        {6, {"WedgeItem9 isSelected"}, {"deselect WedgeItem7", "select WedgeItem9"}},
        {-3, {}, {"deselect WedgeItem7"}},
        {99, {}, {"deselect WedgeItem7"}},
        {7, {}, {"deselect WedgeItem7"}},
    };
    for (const Selection& s : selections) {
        FrameHost host;
        // The construction's select event is dropped so that only SelectItem's events are
        // compared.
        host.Frame().Events.clear();
        host.Menu().SelectItem(s.Index);
        EXPECT_EQ(host.MenuStates(), s.States) << "SelectItem(" << s.Index << ")";
        EXPECT_EQ(host.Frame().Events, s.Events) << "SelectItem(" << s.Index << ")";
    }
}

TEST(FrameSelection, WithNoSelectableEntrySelectItemOnlyClears) {
    FrameHost host;
    // WedgeItem8 and WedgeItem9 are disabled and WedgeItem7 is hidden, so none of the three wedge
    // entries can be selected.
    for (pack::TWedgeItem* item : {host.Frame().WedgeItem8, host.Frame().WedgeItem9})
        SetStored(*item, "Enabled", classes::FormValue::Boolean(false));
    SetStored(*host.Frame().WedgeItem7, "Visible", classes::FormValue::Boolean(false));
    host.Frame().Events.clear();
    host.Menu().SelectItem(4);
    EXPECT_EQ(host.MenuStates(), Names{});
    // The reset still raises the deselect for WedgeItem7, which was selected before the call.
    EXPECT_EQ(host.Frame().Events, Names{"deselect WedgeItem7"});
}

// The entry's own events come first, then the menu's; a refusal keeps the
// state, but the menu's handler still hears of the attempt.
TEST(FrameSelection, ItemEventsComeBeforeTheMenusAndMayRefuse) {
    FrameHost host;
    TObservedFrame& frame = host.Frame();
    bool refuse = false;
    // This entry-level handler notes whether the sender is the item itself, and refuses the change
    // whenever refuse is set.
    frame.WedgeItem7->SetOnItemDeSelect([&](classes::TObject* sender, pack::TCustomItem* item, bool& allow) {
        frame.Events.push_back("own deselect " + item->Name() + (sender == item ? "" : " from another sender"));
        allow = !refuse;
    });
    frame.WedgeItem8->SetOnItemSelect([&](classes::TObject*, pack::TCustomItem* item, bool& allow) {
        frame.Events.push_back("own select " + item->Name() + " while " + StateName(item->State()));
        allow = !refuse;
    });
    frame.Events.clear();
    frame.AppMenu1->SelectItem(5);
    // For each entry, its own event is recorded before the menu's. WedgeItem8 is still isNormal
    // while its own select handler runs.
    EXPECT_EQ(frame.Events, (Names{"own deselect WedgeItem7", "deselect WedgeItem7",
                                   "own select WedgeItem8 while isNormal", "select WedgeItem8"}));
    EXPECT_EQ(host.MenuStates(), Names{"WedgeItem8 isSelected"});

    // WedgeItem7 is selected again before refusals are turned on, so the refused call starts from
    // the starting state.
    frame.AppMenu1->SelectItem(4);
    refuse = true;
    frame.AppMenu1->SelectItem(5);
    // Both refusals hold: WedgeItem7 keeps its selection and WedgeItem8 stays normal.
    EXPECT_EQ(host.MenuStates(), Names{"WedgeItem7 isSelected"}) << "the deselection and the selection were refused";
    // The list in front was AdvPolyList1 after SelectItem(4). It becomes AdvPolyList2 here, so the
    // frame's handler ran for WedgeItem8 and changed the page although Allow was false.
    EXPECT_EQ(host.ListInFront(), "AdvPolyList2") << "the frame's handler ignores Allow";
}

TEST(MainMenuStyle, OnlyAMainMenuTakesTheOffice2010BlueStyle) {
    FrameHost host;
    pack::TAdvPolyMenu& menu = host.Menu();
    pack::TAdvPolyList& list = *host.Frame().AdvPolyList1;
    // The menu's fill colour before and after this call is the same number, so tsWindows7 changes
    // nothing.
    menu.ChangeStyle(true, static_cast<int>(pack::TTMSStyle::tsWindows7));
    EXPECT_EQ(menu.Fill()->Look().Color, 16578029) << "a style the menu has no colours for changes nothing";
    // The same style on a list that is not a main menu gives a white fill.
    list.ChangeStyle(true, static_cast<int>(pack::TTMSStyle::tsOffice2010Blue));
    EXPECT_EQ(list.Fill()->Look().Color, vcl::clWhite);
    menu.ChangeStyle(true, static_cast<int>(pack::TTMSStyle::tsOffice2010Blue));
    EXPECT_EQ(menu.Fill()->Look().Color, 16512235);
    EXPECT_EQ(menu.Fill()->Look().ColorTo, 15521221);
    EXPECT_EQ(menu.Fill()->Look().BorderColor, 14469558);
    const pack::TItemAppearance& appearance = *menu.List()->Appearance();
    // The normal, down, hovered and selected fonts all turn black under this style, and so does
    // the disabled font.
    for (pack::TItemState state : {pack::TItemState::isNormal, pack::TItemState::isDown, pack::TItemState::isHovered,
                                   pack::TItemState::isSelected})
        EXPECT_EQ(appearance.StateFont(state, true).Color(), vcl::clBlack) << StateName(state);
    EXPECT_EQ(appearance.DisabledFont().Color(), vcl::clBlack);
}

TEST(MainMenuStyle, APolyMenuIsAMainMenuFromTheStart) {
    // Both controls are made with no owner; IsMainMenu is already true for a poly menu and false
    // for a plain poly list.
    pack::TAdvPolyMenu menu(nullptr);
    pack::TAdvPolyList list(nullptr);
    EXPECT_TRUE(menu.IsMainMenu());
    EXPECT_FALSE(list.IsMainMenu());
}

}  // namespace
}  // namespace polylist
