// Reordering by drag: a press on an item that moves more than five pixels
// drags the item; dropped on another item it takes that item's place, every
// item is numbered and laid out again, and tags stay with their items.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameHost.h"
#include "Snapshot.h"

namespace polylist {
namespace {

using Names = std::vector<std::string>;

void Mouse(pack::TAdvPolyList& list, UINT msg, POINT at) {
    SendMessageW(list.Handle(), msg, 0, MAKELPARAM(at.x, at.y));
}

// Presses on `from`, moves six pixels down, then onto `to`; releases there when asked.
void Drag(pack::TAdvPolyList& list, POINT from, POINT to, bool release = true) {
    Mouse(list, WM_LBUTTONDOWN, from);
    Mouse(list, WM_MOUSEMOVE, {from.x, from.y + 6});
    Mouse(list, WM_MOUSEMOVE, to);
    if (release) Mouse(list, WM_LBUTTONUP, to);
}

Names Order(const pack::TAdvPolyList& list) {
    Names names;
    for (int i = 0; i < list.ItemCount(); ++i) names.push_back(list.Items(i)->Name());
    return names;
}

TEST(Reorder, ExitDroppedOnSaveBecomesTheFirstEntryAndTheOthersMoveDown) {
    FrameHost host;
    TObservedFrame& frame = host.Frame();
    pack::TAdvPolyMenu& menu = host.Menu();
    std::vector<int> tops;
    for (int i = 0; i < menu.ItemCount(); ++i) tops.push_back(menu.Items(i)->Y());

    Drag(menu, CentreOf(*frame.ImageTextItem6), CentreOf(*frame.ImageTextItem1));
    EXPECT_EQ(Order(menu), (Names{"ImageTextItem6", "ImageTextItem1", "ImageTextItem3", "ImageTextItem2",
                                  "ImageTextItem4", "WedgeItem7", "WedgeItem8", "WedgeItem9", "ImageTextItem5"}));
    EXPECT_EQ(frame.ImageTextItem6->Y(), 3);
    EXPECT_EQ(frame.ImageTextItem6->Index(), 0);
    for (int i = 1; i < menu.ItemCount(); ++i) {
        EXPECT_EQ(menu.Items(i)->Index(), i);
        EXPECT_EQ(menu.Items(i)->Y(), tops[static_cast<size_t>(i - 1)] + 35) << menu.Items(i)->Name();
    }
    EXPECT_EQ(frame.WedgeItem7->Y(), 178);
    EXPECT_EQ(host.MenuStates(), Names{"WedgeItem7 isSelected"}) << "a drag chooses nothing";

    // The moved entries keep their tags: each still brings up its own list.
    for (pack::TWedgeItem* item : {frame.WedgeItem8, frame.WedgeItem7}) {
        Mouse(menu, WM_LBUTTONDOWN, CentreOf(*item));
        Mouse(menu, WM_LBUTTONUP, CentreOf(*item));
    }
    EXPECT_EQ(frame.WedgeItem7->Tag(), 1);
    EXPECT_EQ(host.ListInFront(), "AdvPolyList1");
}

TEST(Reorder, WhileDraggingARedLineLiesAcrossTheDropTargetTwoPixelsAboveIt) {
    FrameHost host;
    pack::TAdvPolyList& list = *host.Frame().AdvPolyList1;
    Drag(list, CentreOf(*host.Frame().TextItem3), CentreOf(*host.Frame().TextItem2), false);
    const testsupport::Snapshot shot(list);
    const RECT target = list.ItemRect(*host.Frame().TextItem2);
    for (int x : {target.left, (target.left + target.right) / 2, target.right - 1})
        EXPECT_TRUE(testsupport::ColorNear(shot.Pixel(x, target.top - 2), vcl::clRed, 0)) << x;
    EXPECT_TRUE(testsupport::ColorNear(shot.Pixel(target.right + 1, target.top - 2), vcl::clWhite, 0));
    Mouse(list, WM_LBUTTONUP, CentreOf(*host.Frame().TextItem2));
    EXPECT_EQ(Order(list), (Names{"TextItem1", "TextItem3", "TextItem2"}));
    EXPECT_NE(GetCapture(), list.Handle());
}

struct Undropped {
    const char* Name;
    POINT To;
};

// Dropped on itself, outside the list, or on the gap below the last item: nothing moves.
TEST(Reorder, ADropOnNoOtherItemMovesNothing) {
    for (const Undropped u :
         {Undropped{"OnItself", {200, 70}}, Undropped{"Outside", {200, -40}}, Undropped{"BelowTheItems", {200, 300}}}) {
        FrameHost host;
        pack::TAdvPolyList& list = *host.Frame().AdvPolyList1;
        Drag(list, CentreOf(*host.Frame().TextItem3), u.To);
        EXPECT_EQ(Order(list), (Names{"TextItem1", "TextItem2", "TextItem3"})) << u.Name;
        EXPECT_EQ(host.Frame().TextItem3->Y(), 73) << u.Name;
        EXPECT_NE(GetCapture(), list.Handle()) << u.Name;
    }
}

TEST(Reorder, AReadOnlyListOrOneThatDoesNotReorderKeepsAMovedPressAPress) {
    for (const char* setting : {"ReadOnly", "Reorder"}) {
        FrameHost host;
        pack::TAdvPolyList& list = *host.Frame().AdvPolyList1;
        SetStored(list, setting, classes::FormValue::Boolean(std::string(setting) == "ReadOnly"));
        const POINT from = CentreOf(*host.Frame().TextItem1);
        Mouse(list, WM_LBUTTONDOWN, from);
        Mouse(list, WM_MOUSEMOVE, {from.x + 40, from.y});
        Mouse(list, WM_LBUTTONUP, {from.x + 40, from.y});
        EXPECT_EQ(host.Frame().TextItem1->State(), pack::TItemState::isSelected) << setting;
    }
}

}  // namespace
}  // namespace polylist
