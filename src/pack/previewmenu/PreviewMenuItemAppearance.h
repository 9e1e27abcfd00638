// The preview menu's items: the glow-button looks of an item (normal, hot,
// down, checked, disabled) with the text colour of each look, the fonts of
// the items, the sub menu's caption and the sub items, and whether items are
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

    bool Rounded() const { return FRounded; }
    vcl::TFont* Font() const { return FFont.get(); }
    vcl::TFont* SubMenuCaptionFont() const { return FSubMenuCaptionFont.get(); }
    vcl::TFont* SubItemTitleFont() const { return FSubItemTitleFont.get(); }
    vcl::TFont* SubItemFont() const { return FSubItemFont.get(); }

private:
    bool FRounded = true;
    std::unique_ptr<vcl::TFont> FFont, FSubMenuCaptionFont, FSubItemTitleFont, FSubItemFont;
};

}  // namespace pack
