#include "previewmenu/PreviewMenuItemAppearance.h"

#include "ClassInfo.h"
#include "ColorField.h"
#include "core/ValueField.h"

namespace pack {

const classes::TClassInfo& TPreviewMenuItemAppearance::StaticClassInfo() {
    using classes::ObjectProperty;
    using vcl::ColorField;
    using A = TPreviewMenuItemAppearance;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TPreviewMenuItemAppearance", &TGlowButtonAppearance::StaticClassInfo());
        c.Add(ColorField("TextColor", &A::TextColor));
        c.Add(ColorField("TextColorHot", &A::TextColorHot));
        c.Add(ColorField("TextColorDown", &A::TextColorDown));
        c.Add(ColorField("TextColorChecked", &A::TextColorChecked));
        c.Add(ColorField("TextColorDisabled", &A::TextColorDisabled));
        c.Add(BooleanField("Rounded", &A::Rounded));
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
    FSubItemTitleFont->SetStyle({vcl::TFontStyle::fsBold});
    for (vcl::TFont* font : {FFont.get(), FSubMenuCaptionFont.get(), FSubItemTitleFont.get(), FSubItemFont.get()})
        font->OnChange = [this] { Changed(); };
}

}  // namespace pack
