// What the poly lists paint: the lists' amber state fills, the menu's border
// line down its right edge, the notch of the selected wedge entry only, and
// the selected entry's caption in its white font. The frame's own stored
// colours, without the main form's settings for the menu.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "FrameHost.h"
#include "Snapshot.h"

namespace polylist {
namespace {

using testsupport::ColorNear;
using testsupport::Snapshot;
using vcl::TColor;

struct StateFill {
    pack::TItemState State;
    TColor Color, Border;
};

// The lower half of an item shows its fill's colour alone: the gradient glow lies over the upper half.
TEST(ListLook, SubItemsShowTheAmberFillOfTheirState) {
    const StateFill fills[] = {
        {pack::TItemState::isHovered, 9102333, 6344178},
        {pack::TItemState::isDown, 7067902, 3181250},
        {pack::TItemState::isSelected, 4579838, 5218510},
    };
    for (const StateFill& fill : fills) {
        FrameHost host;
        pack::TTextItem& item = *host.Frame().TextItem2;
        item.SetState(fill.State);
        const RECT r = item.List()->ItemRect(item);
        const Snapshot shot(*host.Frame().AdvPolyList1);
        EXPECT_TRUE(ColorNear(shot.Pixel(300, r.bottom - 5), fill.Color, 2)) << StateName(fill.State);
        EXPECT_TRUE(ColorNear(shot.Pixel(r.left, r.bottom - 10), fill.Border, 2)) << StateName(fill.State);
        EXPECT_TRUE(ColorNear(shot.Pixel(300, r.bottom + 2), vcl::clWhite, 0)) << "between the items";
    }
}

TEST(MenuLook, OnlyTheRightEdgeHasABorderLine) {
    FrameHost host;
    const Snapshot menu(host.Menu());
    EXPECT_EQ(menu.Width(), 161);
    for (int y : {1, 140, 390}) EXPECT_TRUE(ColorNear(menu.Pixel(160, y), 13349273, 0)) << y;
    EXPECT_FALSE(ColorNear(menu.Pixel(0, 390), 13349273, 16));
    EXPECT_FALSE(ColorNear(menu.Pixel(80, 0), 13349273, 16));
    const Snapshot list(*host.Frame().AdvPolyList1);
    for (POINT p : {POINT{0, 200}, POINT{list.Width() - 1, 200}, POINT{200, 0}, POINT{200, list.Height() - 1}})
        EXPECT_TRUE(ColorNear(list.Pixel(p.x, p.y), vcl::clWhite, 0)) << p.x << ", " << p.y;
}

// Inside the notch the pixel is as it is with every entry normal: the menu's background.
TEST(MenuLook, TheNotchShowsOnlyOnTheSelectedWedgeEntry) {
    FrameHost host;
    TObservedFrame& frame = host.Frame();
    frame.WedgeItem8->SetState(pack::TItemState::isHovered);
    frame.WedgeItem9->SetState(pack::TItemState::isDown);
    const Snapshot chosen(host.Menu());
    frame.AppMenu1->SelectItem(0);
    frame.WedgeItem8->SetState(pack::TItemState::isNormal);
    frame.WedgeItem9->SetState(pack::TItemState::isNormal);
    const Snapshot normal(host.Menu());
    struct Probe {
        pack::TWedgeItem* Item;
        bool Notched;
    };
    for (const Probe probe :
         {Probe{frame.WedgeItem7, true}, Probe{frame.WedgeItem8, false}, Probe{frame.WedgeItem9, false}}) {
        const RECT r = host.Menu().ItemRect(*probe.Item);
        const int centre = r.top + 20;
        // The notch reaches from x 155 to the edge; its edge lines run one pixel further left.
        EXPECT_EQ(chosen.Pixel(157, centre) == normal.Pixel(157, centre), probe.Notched) << probe.Item->Name();
        EXPECT_NE(chosen.Pixel(150, centre), normal.Pixel(150, centre)) << probe.Item->Name() << " shows its fill";
    }
}

// The pixels that change when the selected font turns black are the caption's: in white they are light.
TEST(MenuLook, TheSelectedEntrysCaptionIsWhite) {
    FrameHost host;
    const RECT box = host.Frame().WedgeItem7->CaptionBox();
    const Snapshot white(host.Menu());
    host.Menu().List()->Appearance()->StateFont(pack::TItemState::isSelected, true).SetColor(vcl::clBlack);
    const Snapshot black(host.Menu());
    int caption = 0, nearWhite = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            if (white.Pixel(x, y) == black.Pixel(x, y)) continue;
            ++caption;
            const uint32_t light = vcl::ColorToRGB(white.Pixel(x, y)), dark = vcl::ColorToRGB(black.Pixel(x, y));
            EXPECT_GT(GetRValue(light) + GetGValue(light) + GetBValue(light),
                      GetRValue(dark) + GetGValue(dark) + GetBValue(dark))
                << "at " << x << ", " << y;
            if (GetRValue(light) >= 230 && GetGValue(light) >= 230 && GetBValue(light) >= 230) ++nearWhite;
        }
    EXPECT_GT(caption, 40) << "pixels of the caption";
    EXPECT_GT(nearWhite, 10) << "pixels of the caption that are white";
}

}  // namespace
}  // namespace polylist
