// How a fill looks, as one value that the fill painter draws: a gradient,
// a mirror gradient over the lower half, a border, rounded corners, a shadow,
// an opacity and a glow. A part whose colour is clNone is not drawn.
#pragma once

#include <optional>

#include "Colors.h"
#include "Properties.h"

namespace pack {

// How a gradient runs: from its first colour at the top (vertical), the left
// (horizontal), the upper left (forward diagonal) or upper right (backward
// diagonal) corner, or the centre (radial) to its second colour at the
// opposite side, corner or the corners. Solid shows only the first colour;
// None leaves the gradient out.
enum class TFillGradientType {
    gtSolid,
    gtVertical,
    gtHorizontal,
    gtForwardDiagonal,
    gtBackwardDiagonal,
    gtRadial,
    gtNone
};

// Which corners the rounding rounds.
enum class TFillRoundingType { rtNone, rtTop, rtBottom, rtBoth, rtLeft, rtRight };

// A glow over the fill: a sheen fading down over the upper half (gradient),
// a light rising from the middle of the bottom edge (radial), or both.
enum class TGlowMode { gmNone, gmGradient, gmRadial, gmRadialGradient };

// The names stored forms give these, for every fill that stores them.
inline constexpr classes::EnumName<TFillGradientType> FillGradientTypeNames[] = {
    {"gtSolid", TFillGradientType::gtSolid},
    {"gtVertical", TFillGradientType::gtVertical},
    {"gtHorizontal", TFillGradientType::gtHorizontal},
    {"gtForwardDiagonal", TFillGradientType::gtForwardDiagonal},
    {"gtBackwardDiagonal", TFillGradientType::gtBackwardDiagonal},
    {"gtRadial", TFillGradientType::gtRadial},
    {"gtNone", TFillGradientType::gtNone},
};

inline constexpr classes::EnumName<TFillRoundingType> FillRoundingTypeNames[] = {
    {"rtNone", TFillRoundingType::rtNone},     {"rtTop", TFillRoundingType::rtTop},
    {"rtBottom", TFillRoundingType::rtBottom}, {"rtBoth", TFillRoundingType::rtBoth},
    {"rtLeft", TFillRoundingType::rtLeft},     {"rtRight", TFillRoundingType::rtRight},
};

inline constexpr classes::EnumName<TGlowMode> GlowModeNames[] = {
    {"gmNone", TGlowMode::gmNone},
    {"gmGradient", TGlowMode::gmGradient},
    {"gmRadial", TGlowMode::gmRadial},
    {"gmRadialGradient", TGlowMode::gmRadialGradient},
};

// Opacities run from 0 (not seen) to 255 (opaque).
constexpr int Opaque = 255;

struct FillLook {
    // The gradient; a second colour in clNone makes it one colour.
    vcl::TColor Color = vcl::clNone;
    vcl::TColor ColorTo = vcl::clNone;
    TFillGradientType GradientType = TFillGradientType::gtVertical;
    // With a mirror, the gradient covers the upper half and the mirror the
    // lower; without one (ColorMirror clNone or its type gtNone) the gradient covers it all.
    vcl::TColor ColorMirror = vcl::clNone;
    vcl::TColor ColorMirrorTo = vcl::clNone;
    TFillGradientType GradientMirrorType = TFillGradientType::gtSolid;
    // Along the inside of the area.
    vcl::TColor BorderColor = vcl::clNone;
    int BorderOpacity = Opaque;
    int BorderWidth = 1;
    // The corners' radius in pixels.
    int Rounding = 0;
    TFillRoundingType RoundingType = TFillRoundingType::rtBoth;
    // The shadow lies this far right of and below the fill, which gives up as much of the area.
    int ShadowOffset = 0;
    vcl::TColor ShadowColor = vcl::clGray;
    // Of the gradients, the shadow and the glow.
    int Opacity = Opaque;
    // Where it differs, the gradients' opacity at their second colour: they fade from Opacity to it.
    std::optional<int> OpacityTo;
    TGlowMode Glow = TGlowMode::gmNone;
    vcl::TColor GlowGradientColor = vcl::clWhite;
    vcl::TColor GlowRadialColor = vcl::clWhite;
    // How strongly the glow shows where it is strongest.
    int GlowOpacity = 128;

    bool HasMirror() const { return ColorMirror != vcl::clNone && GradientMirrorType != TFillGradientType::gtNone; }
    int SecondOpacity() const { return OpacityTo.value_or(Opacity); }
    bool operator==(const FillLook&) const = default;
};

// The usual looks: one colour over the whole area; a gradient; a gradient
// over the upper half with the mirror over the lower; a border alone.
inline FillLook SolidFill(vcl::TColor color) {
    FillLook look;
    look.Color = color;
    return look;
}

inline FillLook GradientFill(vcl::TColor from, vcl::TColor to, TFillGradientType type = TFillGradientType::gtVertical) {
    FillLook look = SolidFill(from);
    look.ColorTo = to;
    look.GradientType = type;
    return look;
}

inline FillLook MirrorFill(vcl::TColor from, vcl::TColor to, vcl::TColor mirrorFrom, vcl::TColor mirrorTo,
                           TFillGradientType type = TFillGradientType::gtVertical,
                           TFillGradientType mirrorType = TFillGradientType::gtVertical) {
    FillLook look = GradientFill(from, to, type);
    look.ColorMirror = mirrorFrom;
    look.ColorMirrorTo = mirrorTo;
    look.GradientMirrorType = mirrorType;
    return look;
}

inline FillLook FrameFill(vcl::TColor border) {
    FillLook look;
    look.BorderColor = border;
    return look;
}

}  // namespace pack
