// The caption area along the ribbon pager's top: its gradient with the
// mirror gradient, its border, and the caption text's colours and font
// (TextColorExtended for the part of the caption after the window's title).
#pragma once

#include <memory>

#include "Colors.h"
#include "core/AppearanceSet.h"
#include "core/GlowButtonAppearance.h"

namespace pack {

class TPagerCaptionAppearance : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()
    TPagerCaptionAppearance();

    vcl::TColor Color = vcl::clNone, ColorTo = vcl::clNone, ColorMirror = vcl::clNone, ColorMirrorTo = vcl::clNone;
    vcl::TColor BorderColor = vcl::clNone, TextColor = vcl::clGray, TextColorExtended = vcl::clBlue;
    TGDIPGradient Gradient = TGDIPGradient::ggVertical, GradientMirror = TGDIPGradient::ggVertical;
    vcl::TFont* Font() const { return FFont.get(); }

private:
    std::unique_ptr<vcl::TFont> FFont;
};

}  // namespace pack
