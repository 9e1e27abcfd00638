/*
 * Registers the styler's stored properties and builds its three appearance sets, each watched so
 * that their changes reach the styler. Choosing a style records it, writes the matching preset
 * inside one change batch, and then announces a single change. ChangeStyle maps only the Windows 7
 * flag to a style and ignores the style number.
 */
#include "previewmenu/AdvPreviewMenuOfficeStyler.h"

#include "ClassInfo.h"
#include "Properties.h"
#include "ValueField.h"
#include "previewmenu/PreviewMenuStylePresets.h"

namespace pack {

const classes::TClassInfo& TAdvPreviewMenuOfficeStyler::StaticClassInfo() {
    using namespace classes;
    using S = TAdvPreviewMenuOfficeStyler;
    static const TClassInfo info = [] {
        TClassInfo c("TAdvPreviewMenuOfficeStyler", &TComponent::StaticClassInfo(), FactoryOf<S>());
        // Style is stored through SetStyle, so reading a stored style writes its whole preset.
        c.Add(EnumProperty("Style", &S::SetStyle, OfficeStyleNames));
        c.Add(ObjectProperty("FrameAppearance", &S::FrameAppearance));
        c.Add(IntegerField("LeftFrameColor", &S::FLeftFrameColor, vcl::IdentToColor));
        c.Add(IntegerField("RightFrameColor", &S::FRightFrameColor, vcl::IdentToColor));
        c.Add(ObjectProperty("MenuItemAppearance", &S::MenuItemAppearance));
        c.Add(ObjectProperty("ButtonAppearance", &S::ButtonAppearance));
        return c;
    }();
    return info;
}

TAdvPreviewMenuOfficeStyler::TAdvPreviewMenuOfficeStyler(TComponent* owner)
    : TStyler(owner),
      FFrameAppearance(std::make_unique<TPreviewMenuFrameAppearance>()),
      FMenuItemAppearance(std::make_unique<TPreviewMenuItemAppearance>()),
      FButtonAppearance(std::make_unique<TGlowButtonAppearance>()) {
    // Watched before the first SetStyle, so the sets are already tied to the styler when the
    // preset fills them.
    Watch({FFrameAppearance.get(), FMenuItemAppearance.get(), FButtonAppearance.get()});
    SetStyle(TPreviewMenuStyle::psOffice2007Luna);
}

void TAdvPreviewMenuOfficeStyler::SetStyle(TPreviewMenuStyle style) {
    // Recorded before the preset is written, and also for psCustom, which writes no colours.
    FStyle = style;
    {
        // One notice for the whole preset.
        ChangeBatch batch(*this);
        WritePreviewMenuPreset(*this, style);
    }
    // Raised after the batch closes, so listeners see the finished preset.
    Changed();
}

void TAdvPreviewMenuOfficeStyler::ChangeStyle(bool AWin7, int) {
    SetStyle(AWin7 ? TPreviewMenuStyle::psWindows7 : TPreviewMenuStyle::psOffice2007Luna);
}

}  // namespace pack
