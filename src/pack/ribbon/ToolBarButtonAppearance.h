// The colours of a ribbon group's plain toolbar buttons in their normal, hot,
// down and checked looks, and the font of their captions.
#pragma once

#include <memory>

#include "Colors.h"
#include "core/AppearanceSet.h"

namespace pack {

class TToolBarButtonAppearance : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()
    TToolBarButtonAppearance();

    vcl::TColor Color = vcl::clNone, ColorTo = vcl::clNone;
    vcl::TColor ColorHot = vcl::clNone, ColorHotTo = vcl::clNone, BorderHotColor = vcl::clNone;
    vcl::TColor ColorDown = vcl::clNone, ColorDownTo = vcl::clNone, BorderDownColor = vcl::clNone;
    vcl::TColor ColorChecked = vcl::clNone, ColorCheckedTo = vcl::clNone, BorderCheckedColor = vcl::clNone;
    vcl::TFont* CaptionFont() const { return FCaptionFont.get(); }

private:
    std::unique_ptr<vcl::TFont> FCaptionFont;
};

}  // namespace pack
