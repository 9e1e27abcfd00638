/*
 * Publishes a stored fill's values to the form reader and writer, and lets code replace the whole
 * look at once. Each published name maps to one field inside the held FillLook rather than to a
 * member of the class, so stored values land straight in the look the painter later reads. The
 * class description is built once, on first use, and shared by every instance.
 */
#include "graphics/GDIPFill.h"

#include "ClassInfo.h"
#include "ValueField.h"

namespace pack {

const classes::TClassInfo& TGDIPFill::StaticClassInfo() {
    using namespace classes;
    using F = TGDIPFill;
    using L = FillLook;
    static const TClassInfo info = [] {
        TClassInfo c("TGDIPFill", &TAppearanceSet::StaticClassInfo());
        // Colour fields are read through IdentToColor, so a stored colour may be written as a
        // colour name or as a number.
        static constexpr struct {
            const char* Name;
            vcl::TColor L::*Member;
        } colors[] = {
            {"Color", &L::Color},
            {"ColorTo", &L::ColorTo},
            {"ColorMirror", &L::ColorMirror},
            {"ColorMirrorTo", &L::ColorMirrorTo},
            {"BorderColor", &L::BorderColor},
            {"ShadowColor", &L::ShadowColor},
            {"GlowGradientColor", &L::GlowGradientColor},
            {"GlowRadialColor", &L::GlowRadialColor},
        };
        // Plain integers are stored and read as they stand, with no clamping here; the painter
        // gets them unchanged.
        static constexpr struct {
            const char* Name;
            int L::*Member;
        } numbers[] = {
            {"BorderOpacity", &L::BorderOpacity}, {"BorderWidth", &L::BorderWidth}, {"Rounding", &L::Rounding},
            {"ShadowOffset", &L::ShadowOffset},   {"Opacity", &L::Opacity},
        };
        for (const auto& color : colors)
            c.Add(IntegerField(color.Name, InMember(&F::FLook, color.Member), vcl::IdentToColor));
        for (const auto& number : numbers) c.Add(IntegerField(number.Name, InMember(&F::FLook, number.Member)));
        // Both gradient fields share one name table, so the mirror half accepts exactly the same
        // directions as the upper gradient.
        c.Add(EnumField("GradientType", InMember(&F::FLook, &L::GradientType), FillGradientTypeNames));
        c.Add(EnumField("GradientMirrorType", InMember(&F::FLook, &L::GradientMirrorType), FillGradientTypeNames));
        c.Add(EnumField("RoundingType", InMember(&F::FLook, &L::RoundingType), FillRoundingTypeNames));
        c.Add(EnumField("Glow", InMember(&F::FLook, &L::Glow), GlowModeNames));
        return c;
    }();
    return info;
}

void TGDIPFill::SetLook(const FillLook& look) {
    // The holder hears of the assignment only when AssignChanged returns true, so setting a look
    // that AssignChanged does not report as changed causes no repaint.
    if (classes::AssignChanged(FLook, look)) Changed();
}

}  // namespace pack
