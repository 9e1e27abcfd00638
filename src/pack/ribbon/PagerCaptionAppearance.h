// The caption area along the ribbon pager's top: its gradient with the
// mirror gradient, its border, and the caption text's colours and font
// (TextColorExtended for the part of the caption after the window's title).
#pragma once

#include <memory>

#include "Colors.h"
#include "core/AppearanceSet.h"
#include "core/StateLook.h"

namespace pack {

class TPagerCaptionAppearance : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()
    TPagerCaptionAppearance();

    // The area's gradients, border and text colour.
    const TStateLook& Look() const { return FLook; }
    vcl::TColor TextColorExtended() const { return FTextColorExtended; }
    vcl::TFont* Font() const { return FFont.get(); }

private:
    vcl::TColor FTextColorExtended = vcl::clBlue;
    TStateLook FLook{.TextColor = vcl::clGray};
    std::unique_ptr<vcl::TFont> FFont;
};

}  // namespace pack
