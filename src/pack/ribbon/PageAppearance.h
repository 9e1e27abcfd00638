// The ribbon page under the tabs: its gradient with the mirror gradient, its
// border, and the shadow and highlight lines along its edges.
#pragma once

#include "Colors.h"
#include "core/AppearanceSet.h"
#include "core/GlowButtonAppearance.h"

namespace pack {

class TPageAppearance : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()
    vcl::TColor Color = vcl::clNone, ColorTo = vcl::clNone, ColorMirror = vcl::clNone, ColorMirrorTo = vcl::clNone;
    vcl::TColor BorderColor = vcl::clNone, ShadowColor = vcl::clNone, HighLightColor = vcl::clNone;
    TGDIPGradient Gradient = TGDIPGradient::ggVertical, GradientMirror = TGDIPGradient::ggVertical;
};

}  // namespace pack
