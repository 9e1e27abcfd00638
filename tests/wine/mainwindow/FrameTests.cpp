// The application-menu frame inside the real main window: hidden when the
// window first shows, with "Menu Item 1" chosen and its list in front; the
// poly menu with the main form's red settings for it in effect, and painting
// its hovered, pressed and selected entries with them.
#include <windows.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Canvas.h"
#include "MainWindow.h"
#include "Snapshot.h"
#include "graphics/FillPainter.h"

namespace mainwindow {
namespace {

using pack::TGlowMode;
using pack::TItemState;
using testsupport::ColorNear;
using testsupport::Snapshot;

TEST(MainWindowFrame, IsHiddenWithMenuItem1ChosenWhenTheWindowFirstShows) {
    TTMSForm3& form = MainWindow();
    ASSERT_TRUE(IsWindowVisible(form.Handle()));
    TTMSFrame2& frame = *form.TMSFrame2;
    EXPECT_FALSE(frame.Visible());
    EXPECT_FALSE(IsWindowVisible(frame.Handle()));
    EXPECT_EQ(frame.Parent(), &form);
    EXPECT_EQ(form.AdvShapeButton1->Frame(), &frame);
    EXPECT_EQ(frame.WedgeItem7->State(), TItemState::isSelected);
    EXPECT_EQ(frame.Controls(frame.ControlCount() - 1), frame.AdvPolyList1);
}

struct Override {
    const char* Name;
    TItemState State;
    pack::FillLook Expected;  // the stored values and the main form's on top
};

pack::FillLook Look(vcl::TColor color, int opacity, vcl::TColor border, TGlowMode glow, vcl::TColor glowGradient,
                    vcl::TColor glowRadial) {
    pack::FillLook look;
    look.Color = color;
    look.GradientMirrorType = pack::TFillGradientType::gtVertical;
    look.BorderColor = border;
    look.Rounding = 2;
    look.RoundingType = pack::TFillRoundingType::rtNone;
    look.Opacity = opacity;
    look.Glow = glow;
    look.GlowGradientColor = glowGradient;
    look.GlowRadialColor = glowRadial;
    return look;
}

TEST(MainWindowFrame, TheMenuShowsTheMainFormsRedSettings) {
    const pack::TItemAppearance& appearance = *MainWindow().TMSFrame2->AppMenu1->List()->Appearance();
    const Override overrides[] = {
        {"Hovered", TItemState::isHovered,
         Look(6711039, 40, vcl::clRed, TGlowMode::gmNone, vcl::clWhite, vcl::clWhite)},
        {"Down", TItemState::isDown, Look(6711039, 40, vcl::clRed, TGlowMode::gmNone, vcl::clWhite, vcl::clWhite)},
        {"Selected", TItemState::isSelected,
         Look(3355647, pack::Opaque, vcl::clRed, TGlowMode::gmRadialGradient, 204, vcl::clWhite)},
    };
    for (const Override& o : overrides) EXPECT_TRUE(appearance.StateFill(o.State, true).Look() == o.Expected) << o.Name;
    EXPECT_EQ(appearance.Disabled().Look().Glow, TGlowMode::gmNone);
    EXPECT_EQ(appearance.StateFont(TItemState::isSelected, true).Color(), vcl::clWhite);
    EXPECT_EQ(MainWindow().TMSFrame2->AppMenu1->Fill()->Look().Color, 16578029)
        << "the ribbon's style did not reach it";
}

// Another main form, so the shared window keeps its states.
class MenuPainting : public ::testing::Test {
protected:
    void SetUp() override {
        Form = MakeAnotherMainForm();
        ASSERT_TRUE(Form);
        Menu = Form->TMSFrame2->AppMenu1;
    }

    std::unique_ptr<TTMSForm3> Form;
    pack::TAdvPolyMenu* Menu = nullptr;
};

// Away from its caption and picture, a hovered or pressed entry shows red at
// opacity 40 over the menu's background, inside an opaque red border.
TEST_F(MenuPainting, HoveredAndPressedEntriesAreRedAtOpacity40) {
    pack::TImageTextItem& save = *Form->TMSFrame2->ImageTextItem1;
    const RECT r = Menu->ItemRect(save);
    const POINT inside{130, r.top + 20};
    const Snapshot normal(*Menu);
    for (TItemState state : {TItemState::isHovered, TItemState::isDown}) {
        save.SetState(state);
        const Snapshot shot(*Menu);
        EXPECT_TRUE(ColorNear(shot.Pixel(inside.x, inside.y),
                              testsupport::Blend(normal.Pixel(inside.x, inside.y), 6711039, 40), 2))
            << static_cast<int>(state);
        EXPECT_TRUE(ColorNear(shot.Pixel(r.left, inside.y), vcl::clRed, 0)) << static_cast<int>(state);
        EXPECT_TRUE(ColorNear(shot.Pixel(r.right - 1, inside.y), vcl::clRed, 0)) << static_cast<int>(state);
    }
}

// The selected entry is painted as the fill painter paints the selected
// look: opaque red with the glow over it, whatever lies beneath.
TEST_F(MenuPainting, TheSelectedEntryIsOpaqueRedWithItsGlow) {
    pack::TWedgeItem& item = *Form->TMSFrame2->WedgeItem8;
    Menu->SelectItem(item.Index());
    const RECT r = Menu->ItemRect(item);
    const Snapshot shot(*Menu);
    testsupport::Canvas reference(r.right - r.left, r.bottom - r.top, vcl::clBlack);
    pack::PaintFill(reference.DC(), {0, 0, reference.Width(), reference.Height()},
                    Menu->List()->Appearance()->StateFill(TItemState::isSelected, true).Look());
    for (POINT p : {POINT{6, 4}, POINT{6, 30}, POINT{80, 37}, POINT{150, 10}}) {
        const vcl::TColor painted = shot.Pixel(r.left + p.x, r.top + p.y);
        EXPECT_TRUE(ColorNear(painted, reference.Pixel(p.x, p.y), 2)) << p.x << ", " << p.y;
        const uint32_t rgb = vcl::ColorToRGB(painted);
        EXPECT_GT(GetRValue(rgb), GetGValue(rgb) + 60) << p.x << ", " << p.y << " is red";
    }
    EXPECT_TRUE(ColorNear(shot.Pixel(r.left, r.top + 5), vcl::clRed, 0));
}

}  // namespace
}  // namespace mainwindow
