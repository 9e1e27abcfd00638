// The tabs of the ribbon pager: per look (normal, hot, selected, disabled) a
// gradient with its mirror, a border and a text colour; the highlight lines,
// the shadow, the font and the background of the tab row.
#pragma once

#include <memory>

#include "Colors.h"
#include "core/AppearanceSet.h"
#include "core/GlowButtonAppearance.h"
#include "graphics/GradientBackground.h"

namespace pack {

class TTabAppearance : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()
    TTabAppearance();

    vcl::TColor Color = vcl::clNone, ColorTo = vcl::clNone, ColorMirror = vcl::clNone, ColorMirrorTo = vcl::clNone,
                BorderColor = vcl::clNone, TextColor = vcl::clBlack;
    TGDIPGradient Gradient = TGDIPGradient::ggVertical, GradientMirror = TGDIPGradient::ggVertical;

    vcl::TColor ColorHot = vcl::clNone, ColorHotTo = vcl::clNone, ColorMirrorHot = vcl::clNone,
                ColorMirrorHotTo = vcl::clNone, BorderColorHot = vcl::clNone, TextColorHot = vcl::clBlack;
    TGDIPGradient GradientHot = TGDIPGradient::ggVertical, GradientMirrorHot = TGDIPGradient::ggVertical;

    vcl::TColor ColorSelected = vcl::clNone, ColorSelectedTo = vcl::clNone, ColorMirrorSelected = vcl::clNone,
                ColorMirrorSelectedTo = vcl::clNone, BorderColorSelected = vcl::clNone,
                BorderColorSelectedHot = vcl::clNone, TextColorSelected = vcl::clBlack;
    TGDIPGradient GradientSelected = TGDIPGradient::ggVertical, GradientMirrorSelected = TGDIPGradient::ggVertical;

    vcl::TColor ColorDisabled = vcl::clNone, ColorDisabledTo = vcl::clNone, ColorMirrorDisabled = vcl::clNone,
                ColorMirrorDisabledTo = vcl::clNone, BorderColorDisabled = vcl::clNone, TextColorDisabled = vcl::clGray;
    TGDIPGradient GradientDisabled = TGDIPGradient::ggVertical, GradientMirrorDisabled = TGDIPGradient::ggVertical;

    vcl::TColor BorderColorDown = vcl::clNone, ShadowColor = vcl::clNone;
    vcl::TColor HighLightColor = vcl::clNone, HighLightColorHot = vcl::clNone, HighLightColorSelected = vcl::clNone,
                HighLightColorSelectedHot = vcl::clNone, HighLightColorDown = vcl::clNone;

    vcl::TFont* Font() const { return FFont.get(); }
    // The tab row behind the tabs.
    TGradientBackground* BackGround() const { return FBackGround.get(); }

private:
    std::unique_ptr<vcl::TFont> FFont;
    std::unique_ptr<TGradientBackground> FBackGround;
};

}  // namespace pack
