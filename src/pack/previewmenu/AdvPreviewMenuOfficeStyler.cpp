#include "previewmenu/AdvPreviewMenuOfficeStyler.h"

#include "ClassInfo.h"
#include "Properties.h"
#include "previewmenu/PreviewMenuStylePresets.h"

namespace pack {

namespace {}  // namespace

const classes::TClassInfo& TAdvPreviewMenuOfficeStyler::StaticClassInfo() {
    using namespace classes;
    using S = TAdvPreviewMenuOfficeStyler;
    static const TClassInfo info = [] {
        TClassInfo c("TAdvPreviewMenuOfficeStyler", &TComponent::StaticClassInfo(), FactoryOf<S>());
        c.Add(EnumProperty("Style", &S::SetStyle, OfficeStyleNames));
        c.Add(ObjectProperty("FrameAppearance", &S::FrameAppearance));
        c.Add(IntegerProperty("LeftFrameColor", &S::SetLeftFrameColor, vcl::IdentToColor));
        c.Add(IntegerProperty("RightFrameColor", &S::SetRightFrameColor, vcl::IdentToColor));
        c.Add(ObjectProperty("MenuItemAppearance", &S::MenuItemAppearance));
        c.Add(ObjectProperty("ButtonAppearance", &S::ButtonAppearance));
        return c;
    }();
    return info;
}

TAdvPreviewMenuOfficeStyler::TAdvPreviewMenuOfficeStyler(TComponent* owner)
    : TComponent(owner),
      FFrameAppearance(std::make_unique<TPreviewMenuFrameAppearance>()),
      FMenuItemAppearance(std::make_unique<TPreviewMenuItemAppearance>()),
      FButtonAppearance(std::make_unique<TGlowButtonAppearance>()) {
    SetStyle(TPreviewMenuStyle::psOffice2007Luna);
}

void TAdvPreviewMenuOfficeStyler::SetStyle(TPreviewMenuStyle style) {
    FStyle = style;
    WritePreviewMenuPreset(*this, style);
}

void TAdvPreviewMenuOfficeStyler::ChangeStyle(bool AWin7, int) {
    SetStyle(AWin7 ? TPreviewMenuStyle::psWindows7 : TPreviewMenuStyle::psOffice2007Luna);
}

}  // namespace pack
