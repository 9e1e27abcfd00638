// The colours and the shape of the application button, per look: normal,
// hot (pointer over it or focused), down (pressed) and disabled.
#pragma once

#include "Colors.h"
#include "core/AppearanceSet.h"

namespace pack {

enum class TAdvButtonShape { bsCustom, bsRectangle, bsOrb };

enum class ShapeButtonState { Normal, Hot, Down, Disabled };

// What one look draws with; GlowOpacity 0 means no glow.
struct ShapeButtonLook {
    vcl::TColor Border, InnerBorder, Color, ColorTo, Mirror, MirrorTo;
    int GlowOpacity;
};

class TShapeButtonAppearance : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()

    TAdvButtonShape Shape = TAdvButtonShape::bsOrb;

    // The defaults are the Office 2010 blue button.
    vcl::TColor BorderColor = 10569759, BorderColorHot = 13993796, BorderColorDown = 10569759,
                BorderColorDisabled = 11974326;
    vcl::TColor InnerBorderColor = 15042372, InnerBorderColorHot = 15966549, InnerBorderColorDown = 15042372,
                InnerBorderColorDisabled = 15921906;
    vcl::TColor Color = 14318910, ColorTo = 11690024, ColorHot = 14515779, ColorHotTo = 12347186, ColorDown = 14318910,
                ColorDownTo = 11690024, ColorDisabled = 15921906, ColorDisabledTo = 13421772;
    vcl::TColor ColorMirror = 11690024, ColorMirrorTo = 14318910, ColorHotMirror = 12347186,
                ColorHotMirrorTo = 14515779, ColorDownMirror = 11690024, ColorDownMirrorTo = 14318910,
                ColorMirrorDisabled = 13421772, ColorMirrorDisabledTo = 15921906;

    ShapeButtonLook Look(ShapeButtonState state) const;
};

}  // namespace pack
