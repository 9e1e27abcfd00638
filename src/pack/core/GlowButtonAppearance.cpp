/*
 * Describes the glow button's five looks to class info, gives them defaults and copies them in
 * Assign. Looks() lists them in TGlowButtonState order, which Look() indexes, and both the field
 * table and Assign walk that one list.
 */
#include "core/GlowButtonAppearance.h"

#include "ClassInfo.h"

namespace pack {

std::span<const StateLookMember<TGlowButtonAppearance>> TGlowButtonAppearance::Looks() {
    using A = TGlowButtonAppearance;
    static constexpr StateLookMember<A> looks[] = {
        {"", &A::FNormal},         {"Hot", &A::FHot},           {"Down", &A::FDown},
        {"Checked", &A::FChecked}, {"Disabled", &A::FDisabled},
    };
    return looks;
}

const classes::TClassInfo& TGlowButtonAppearance::StaticClassInfo() {
    // Each look adds its face colours and then its gradient directions. The table is built once,
    // on first use.
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TGlowButtonAppearance", &TAppearanceSet::StaticClassInfo());
        for (const auto& look : Looks()) {
            AddLookFields(c, look.Member, look.Name, FaceColorNames);
            AddLookFields(c, look.Member, look.Name, GradientDirectionNames);
        }
        return c;
    }();
    return info;
}

// A plain grey button until a styler or a stored form gives it colours.
TGlowButtonAppearance::TGlowButtonAppearance()
    : FNormal{0xF8F8F8, 0xE6E6E6, 0xDCDCDC, 0xE6E6E6, vcl::clSilver},
      FHot{0xE0F8FF, 0xA0E8FF, 0x80DCFF, 0xB0ECFF, 0x40A8E0},
      FDown{0x70C0F8, 0x90D8FF, 0x60B8F8, 0x90D8FF, 0x2080C0},
      FChecked{0x90D0FF, 0x70C0FF, 0x70C0FF, 0x90D0FF, 0x2080C0},
      FDisabled{0xF0F0F0, 0xF0F0F0, 0xE0E0E0, 0xF0F0F0, vcl::clGray, TGDIPGradient::ggRadial, TGDIPGradient::ggRadial} {
}

void TGlowButtonAppearance::Assign(const TGlowButtonAppearance& source) {
    // Each look is copied through its member pointer, and Changed runs once after all five rather
    // than once per look.
    for (const auto& look : Looks()) this->*look.Member = source.*look.Member;
    Changed();
}

}  // namespace pack
