// The colours of a ribbon group's plain toolbar buttons in their normal, hot,
// down and checked looks, and the font of their captions.
#pragma once

#include <memory>

#include "Colors.h"
#include "core/AppearanceSet.h"

namespace pack {

// Hot, down and checked looks each pair two gradient colours with one border colour; the normal
// look has its two colours and no border of its own. Only getters are declared, so the members
// shown give no way to change these values.
class TToolBarButtonAppearance : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()
    TToolBarButtonAppearance();

    vcl::TColor Color() const { return FColor; }
    vcl::TColor ColorTo() const { return FColorTo; }
    vcl::TColor ColorHot() const { return FColorHot; }
    vcl::TColor ColorHotTo() const { return FColorHotTo; }
    vcl::TColor BorderHotColor() const { return FBorderHotColor; }
    vcl::TColor ColorDown() const { return FColorDown; }
    vcl::TColor ColorDownTo() const { return FColorDownTo; }
    vcl::TColor BorderDownColor() const { return FBorderDownColor; }
    vcl::TColor ColorChecked() const { return FColorChecked; }
    vcl::TColor ColorCheckedTo() const { return FColorCheckedTo; }
    vcl::TColor BorderCheckedColor() const { return FBorderCheckedColor; }
    // The appearance keeps ownership of the font: callers must not delete the pointer, and it goes
    // stale once the appearance is destroyed.
    vcl::TFont* CaptionFont() const { return FCaptionFont.get(); }

private:
    // Each of the eleven colours starts as clNone.
    vcl::TColor FColor = vcl::clNone;
    vcl::TColor FColorTo = vcl::clNone;
    vcl::TColor FColorHot = vcl::clNone;
    vcl::TColor FColorHotTo = vcl::clNone;
    vcl::TColor FBorderHotColor = vcl::clNone;
    vcl::TColor FColorDown = vcl::clNone;
    vcl::TColor FColorDownTo = vcl::clNone;
    vcl::TColor FBorderDownColor = vcl::clNone;
    vcl::TColor FColorChecked = vcl::clNone;
    vcl::TColor FColorCheckedTo = vcl::clNone;
    vcl::TColor FBorderCheckedColor = vcl::clNone;
    std::unique_ptr<vcl::TFont> FCaptionFont;
};

}  // namespace pack
