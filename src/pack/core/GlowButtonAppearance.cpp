#include "core/GlowButtonAppearance.h"

#include <string>

#include "ClassInfo.h"
#include "ColorField.h"
#include "core/ValueField.h"

namespace pack {

namespace {

using ColorMember = vcl::TColor TGlowButtonAppearance::*;
using GradientMember = TGDIPGradient TGlowButtonAppearance::*;

}  // namespace

// Where one look's values live. Every look names its properties alike, told
// apart by the look's name: ColorHot, ColorHotTo, ColorMirrorHot, ...
struct TGlowButtonAppearance::LookMembers {
    const char* Suffix;
    ColorMember Color, ColorTo, ColorMirror, ColorMirrorTo, BorderColor;
    GradientMember Gradient, GradientMirror;
};

std::span<const TGlowButtonAppearance::LookMembers> TGlowButtonAppearance::LookTable() {
    using A = TGlowButtonAppearance;
    // In the order of TGlowButtonState.
    static constexpr LookMembers looks[] = {
        {"", &A::FColor, &A::FColorTo, &A::FColorMirror, &A::FColorMirrorTo, &A::FBorderColor, &A::FGradient,
         &A::FGradientMirror},
        {"Hot", &A::FColorHot, &A::FColorHotTo, &A::FColorMirrorHot, &A::FColorMirrorHotTo, &A::FBorderColorHot,
         &A::FGradientHot, &A::FGradientMirrorHot},
        {"Down", &A::FColorDown, &A::FColorDownTo, &A::FColorMirrorDown, &A::FColorMirrorDownTo, &A::FBorderColorDown,
         &A::FGradientDown, &A::FGradientMirrorDown},
        {"Checked", &A::FColorChecked, &A::FColorCheckedTo, &A::FColorMirrorChecked, &A::FColorMirrorCheckedTo,
         &A::FBorderColorChecked, &A::FGradientChecked, &A::FGradientMirrorChecked},
        {"Disabled", &A::FColorDisabled, &A::FColorDisabledTo, &A::FColorMirrorDisabled, &A::FColorMirrorDisabledTo,
         &A::FBorderColorDisabled, &A::FGradientDisabled, &A::FGradientMirrorDisabled},
    };
    return looks;
}

const classes::TClassInfo& TGlowButtonAppearance::StaticClassInfo() {
    using vcl::ColorField;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TGlowButtonAppearance", &TPersistent::StaticClassInfo());
        for (const LookMembers& look : LookTable()) {
            const std::string suffix = look.Suffix;
            c.Add(ColorField("Color" + suffix, look.Color));
            c.Add(ColorField("Color" + suffix + "To", look.ColorTo));
            c.Add(ColorField("ColorMirror" + suffix, look.ColorMirror));
            c.Add(ColorField("ColorMirror" + suffix + "To", look.ColorMirrorTo));
            c.Add(ColorField("BorderColor" + suffix, look.BorderColor));
            c.Add(EnumField("Gradient" + suffix, look.Gradient, GradientNames));
            c.Add(EnumField("GradientMirror" + suffix, look.GradientMirror, GradientNames));
        }
        return c;
    }();
    return info;
}

TGlowButtonLook TGlowButtonAppearance::Look(TGlowButtonState state) const {
    const LookMembers& m = LookTable()[static_cast<size_t>(state)];
    return {this->*m.Color,       this->*m.ColorTo,  this->*m.ColorMirror,   this->*m.ColorMirrorTo,
            this->*m.BorderColor, this->*m.Gradient, this->*m.GradientMirror};
}

void TGlowButtonAppearance::Assign(const TGlowButtonAppearance& source) {
    for (const LookMembers& m : LookTable()) {
        for (ColorMember color : {m.Color, m.ColorTo, m.ColorMirror, m.ColorMirrorTo, m.BorderColor})
            this->*color = source.*color;
        for (GradientMember gradient : {m.Gradient, m.GradientMirror}) this->*gradient = source.*gradient;
    }
    Changed();
}

void TGlowButtonAppearance::Changed() {
    if (OnChange) OnChange();
}

}  // namespace pack
