// The preview menu's items: the glow-button looks of an item (normal, hot,
// down, checked, disabled), the text colour of each look, the fonts of the
// items, the sub menu's caption and the sub items, and whether items are
// drawn with rounded corners.
#pragma once

#include <memory>

#include "Colors.h"
#include "Font.h"
#include "core/GlowButtonAppearance.h"

namespace pack {

class TPreviewMenuItemAppearance : public TGlowButtonAppearance {
public:
    DECLARE_CLASS_INFO()
    TPreviewMenuItemAppearance();

    vcl::TColor TextColor = vcl::clBlack, TextColorHot = vcl::clBlack, TextColorDown = vcl::clBlack,
                TextColorChecked = vcl::clBlack, TextColorDisabled = vcl::clGray;
    bool Rounded = true;
    vcl::TFont* Font() const { return FFont.get(); }
    vcl::TFont* SubMenuCaptionFont() const { return FSubMenuCaptionFont.get(); }
    vcl::TFont* SubItemTitleFont() const { return FSubItemTitleFont.get(); }
    vcl::TFont* SubItemFont() const { return FSubItemFont.get(); }

private:
    std::unique_ptr<vcl::TFont> FFont, FSubMenuCaptionFont, FSubItemTitleFont, FSubItemFont;
};

}  // namespace pack
