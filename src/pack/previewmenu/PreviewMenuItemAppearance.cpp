/*
 * Registers the item appearance on top of the glow button's, adding a text colour to every look,
 * and builds its four fonts. A new appearance draws disabled text gray and sub item titles bold.
 * Each font is watched, so a change to a font counts as a change to the set.
 */
#include "previewmenu/PreviewMenuItemAppearance.h"

#include "ClassInfo.h"
#include "ValueField.h"

namespace pack {

const classes::TClassInfo& TPreviewMenuItemAppearance::StaticClassInfo() {
    using classes::ObjectProperty;
    using A = TPreviewMenuItemAppearance;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TPreviewMenuItemAppearance", &TGlowButtonAppearance::StaticClassInfo());
        // An item's looks are a glow button's with a text colour each.
        for (const auto& look : Looks()) AddLookFields(c, look.Member, look.Name, TextColorNames);
        // Rounded, the fonts and the text colours are the only stored values beyond the glow
        // button's own.
        c.Add(classes::BooleanField("Rounded", &A::FRounded));
        c.Add(ObjectProperty("Font", &A::Font));
        c.Add(ObjectProperty("SubMenuCaptionFont", &A::SubMenuCaptionFont));
        c.Add(ObjectProperty("SubItemTitleFont", &A::SubItemTitleFont));
        c.Add(ObjectProperty("SubItemFont", &A::SubItemFont));
        return c;
    }();
    return info;
}

TPreviewMenuItemAppearance::TPreviewMenuItemAppearance()
    : FFont(std::make_unique<vcl::TFont>()),
      FSubMenuCaptionFont(std::make_unique<vcl::TFont>()),
      FSubItemTitleFont(std::make_unique<vcl::TFont>()),
      FSubItemFont(std::make_unique<vcl::TFont>()) {
    // Presets write the normal, hot and down text colours but not the disabled one, so this gray
    // stays unless it is set by hand.
    FDisabled.TextColor = vcl::clGray;
    FSubItemTitleFont->SetStyle({vcl::TFontStyle::fsBold});
    // All four fonts are watched, including the bold sub item title font set just above.
    for (vcl::TFont* font : {FFont.get(), FSubMenuCaptionFont.get(), FSubItemTitleFont.get(), FSubItemFont.get()})
        Watch(*font);
}

}  // namespace pack
