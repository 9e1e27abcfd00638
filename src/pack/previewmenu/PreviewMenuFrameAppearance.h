// The preview menu's window: its border, the caption band along its top and
// the gradient of its background with the mirror gradient.
#pragma once

#include "Colors.h"
#include "core/AppearanceSet.h"
#include "core/GlowButtonAppearance.h"

namespace pack {

class TPreviewMenuFrameAppearance : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()
    vcl::TColor BorderColor = vcl::clNone, CaptionBackground = vcl::clNone;
    vcl::TColor Color = vcl::clNone, ColorTo = vcl::clNone, ColorMirror = vcl::clNone, ColorMirrorTo = vcl::clNone;
    TGDIPGradient Gradient = TGDIPGradient::ggVertical, GradientMirror = TGDIPGradient::ggVertical;
};

}  // namespace pack
