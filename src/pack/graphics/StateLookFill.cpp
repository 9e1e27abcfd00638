/*
 * Turns a state look into a fill: its four colours go through MirrorFill with the look's two
 * gradient kinds, and the border colour is copied on top. Gradient kinds are translated one by
 * one, with vertical as the fallback.
 */
#include "graphics/StateLookFill.h"

namespace pack {

TFillGradientType FillGradientOf(TGDIPGradient gradient) {
    switch (gradient) {
    case TGDIPGradient::ggRadial: return TFillGradientType::gtRadial;
    case TGDIPGradient::ggVertical: return TFillGradientType::gtVertical;
    case TGDIPGradient::ggDiagonalForward: return TFillGradientType::gtForwardDiagonal;
    case TGDIPGradient::ggDiagonalBackward: return TFillGradientType::gtBackwardDiagonal;
    }
    // A value that matches none of the four cases, ggHorizontal included if it exists, becomes
    // vertical.
    return TFillGradientType::gtVertical;
}

FillLook StateLookFill(const TStateLook& look) {
    // Only the colours, the two gradient kinds and the border colour come from the state look;
    // every other fill value is whatever MirrorFill sets.
    FillLook fill = MirrorFill(look.Color, look.ColorTo, look.ColorMirror, look.ColorMirrorTo,
                               FillGradientOf(look.Gradient), FillGradientOf(look.GradientMirror));
    fill.BorderColor = look.BorderColor;
    return fill;
}

}  // namespace pack
