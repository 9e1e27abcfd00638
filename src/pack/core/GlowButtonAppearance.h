// The colours a glow button draws with. Each look (normal, hot, down,
// checked, disabled) has a gradient for the upper half of the face, a mirror
// gradient for the lower half, a border colour, and the direction of each
// gradient. A ribbon styler keeps one of these and copies it into the glow
// buttons of its groups.
#pragma once

#include <functional>
#include <span>

#include "Colors.h"
#include "Object.h"
#include "Properties.h"

namespace pack {

enum class TGDIPGradient { ggRadial, ggVertical, ggDiagonalForward, ggDiagonalBackward };

// The names stored forms give the gradient directions, for every appearance that has them.
inline constexpr classes::EnumName<TGDIPGradient> GradientNames[] = {
    {"ggRadial", TGDIPGradient::ggRadial},
    {"ggVertical", TGDIPGradient::ggVertical},
    {"ggDiagonalForward", TGDIPGradient::ggDiagonalForward},
    {"ggDiagonalBackward", TGDIPGradient::ggDiagonalBackward},
};

// The looks, in the order of the appearance's property groups.
enum class TGlowButtonState { Normal, Hot, Down, Checked, Disabled };

// What one look draws with.
struct TGlowButtonLook {
    vcl::TColor Color;
    vcl::TColor ColorTo;
    vcl::TColor ColorMirror;
    vcl::TColor ColorMirrorTo;
    vcl::TColor BorderColor;
    TGDIPGradient Gradient;
    TGDIPGradient GradientMirror;

    bool operator==(const TGlowButtonLook&) const = default;
};

class TGlowButtonAppearance : public classes::TPersistent {
public:
    DECLARE_CLASS_INFO()
    TGlowButtonAppearance() = default;
    TGlowButtonAppearance(const TGlowButtonAppearance&) = delete;
    TGlowButtonAppearance& operator=(const TGlowButtonAppearance&) = delete;

    TGlowButtonLook Look(TGlowButtonState state) const;
    // Takes over every colour and direction of the source, then tells OnChange once.
    void Assign(const TGlowButtonAppearance& source);

    // Told after every change, so the button that owns the appearance can repaint.
    std::function<void()> OnChange;
    void Changed();

private:
    struct LookMembers;
    static std::span<const LookMembers> LookTable();

    vcl::TColor FColor = 0xF8F8F8;
    vcl::TColor FColorTo = 0xE6E6E6;
    vcl::TColor FColorMirror = 0xDCDCDC;
    vcl::TColor FColorMirrorTo = 0xE6E6E6;
    vcl::TColor FBorderColor = vcl::clSilver;
    TGDIPGradient FGradient = TGDIPGradient::ggVertical;
    TGDIPGradient FGradientMirror = TGDIPGradient::ggVertical;

    vcl::TColor FColorHot = 0xE0F8FF;
    vcl::TColor FColorHotTo = 0xA0E8FF;
    vcl::TColor FColorMirrorHot = 0x80DCFF;
    vcl::TColor FColorMirrorHotTo = 0xB0ECFF;
    vcl::TColor FBorderColorHot = 0x40A8E0;
    TGDIPGradient FGradientHot = TGDIPGradient::ggVertical;
    TGDIPGradient FGradientMirrorHot = TGDIPGradient::ggVertical;

    vcl::TColor FColorDown = 0x70C0F8;
    vcl::TColor FColorDownTo = 0x90D8FF;
    vcl::TColor FColorMirrorDown = 0x60B8F8;
    vcl::TColor FColorMirrorDownTo = 0x90D8FF;
    vcl::TColor FBorderColorDown = 0x2080C0;
    TGDIPGradient FGradientDown = TGDIPGradient::ggVertical;
    TGDIPGradient FGradientMirrorDown = TGDIPGradient::ggVertical;

    vcl::TColor FColorChecked = 0x90D0FF;
    vcl::TColor FColorCheckedTo = 0x70C0FF;
    vcl::TColor FColorMirrorChecked = 0x70C0FF;
    vcl::TColor FColorMirrorCheckedTo = 0x90D0FF;
    vcl::TColor FBorderColorChecked = 0x2080C0;
    TGDIPGradient FGradientChecked = TGDIPGradient::ggVertical;
    TGDIPGradient FGradientMirrorChecked = TGDIPGradient::ggVertical;

    vcl::TColor FColorDisabled = 0xF0F0F0;
    vcl::TColor FColorDisabledTo = 0xF0F0F0;
    vcl::TColor FColorMirrorDisabled = 0xE0E0E0;
    vcl::TColor FColorMirrorDisabledTo = 0xF0F0F0;
    vcl::TColor FBorderColorDisabled = vcl::clGray;
    TGDIPGradient FGradientDisabled = TGDIPGradient::ggRadial;
    TGDIPGradient FGradientMirrorDisabled = TGDIPGradient::ggRadial;
};

}  // namespace pack
