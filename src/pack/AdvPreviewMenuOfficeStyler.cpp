/*
 * Describes TAdvPreviewMenuOfficeStyler's published properties in a class info built once, and
 * makes Style drive a preset. Setting Style records the value and passes the styler itself to
 * WritePreviewMenuPreset. The constructor creates the three appearance objects before applying
 * psOffice2007Luna, so they already exist when the preset is applied. ChangeStyle picks between
 * the Windows 7 and Office 2007 Luna styles.
 */
#include "AdvPreviewMenuOfficeStyler.h"

#include "ClassInfo.h"
#include "PreviewMenuStylePresets.h"
#include "Properties.h"

namespace pack {

namespace {

// The names that stored forms use for Style, mapped to their enumerators for EnumProperty.
constexpr classes::EnumName<TPreviewMenuStyle> StyleNames[] = {
    {"psOffice2003Blue", TPreviewMenuStyle::psOffice2003Blue},
    {"psOffice2003Silver", TPreviewMenuStyle::psOffice2003Silver},
    {"psOffice2003Olive", TPreviewMenuStyle::psOffice2003Olive},
    {"psOffice2003Classic", TPreviewMenuStyle::psOffice2003Classic},
    {"psOffice2007Luna", TPreviewMenuStyle::psOffice2007Luna},
    {"psOffice2007Obsidian", TPreviewMenuStyle::psOffice2007Obsidian},
    {"psWindowsXP", TPreviewMenuStyle::psWindowsXP},
    {"psWhidbey", TPreviewMenuStyle::psWhidbey},
    {"psCustom", TPreviewMenuStyle::psCustom},
    {"psOffice2007Silver", TPreviewMenuStyle::psOffice2007Silver},
    {"psWindowsVista", TPreviewMenuStyle::psWindowsVista},
    {"psWindows7", TPreviewMenuStyle::psWindows7},
    {"psTerminal", TPreviewMenuStyle::psTerminal},
    {"psOffice2010Blue", TPreviewMenuStyle::psOffice2010Blue},
    {"psOffice2010Silver", TPreviewMenuStyle::psOffice2010Silver},
    {"psOffice2010Black", TPreviewMenuStyle::psOffice2010Black},
};

}  // namespace

const classes::TClassInfo& TAdvPreviewMenuOfficeStyler::StaticClassInfo() {
    using namespace classes;
    using S = TAdvPreviewMenuOfficeStyler;
    // Built by a lambda the first time it is called, then reused; the static is initialised only
    // once.
    static const TClassInfo info = [] {
        TClassInfo c("TAdvPreviewMenuOfficeStyler", &TComponent::StaticClassInfo(), FactoryOf<S>());
        c.Add(EnumProperty("Style", &S::SetStyle, StyleNames));
        // Appearance objects are published as sub-objects, so their own properties nest under
        // these names.
        c.Add(ObjectProperty("FrameAppearance", &S::FrameAppearance));
        // The colour may also be given by an identifier, which vcl::IdentToColor converts.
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
    // Runs after the member initialisers, so the appearance objects exist before the preset runs.
    SetStyle(TPreviewMenuStyle::psOffice2007Luna);
}

void TAdvPreviewMenuOfficeStyler::SetStyle(TPreviewMenuStyle style) {
    FStyle = style;
    WritePreviewMenuPreset(*this, style);
}

void TAdvPreviewMenuOfficeStyler::ChangeStyle(bool AWin7, int) {
    // The integer argument is ignored; only AWin7 decides the style.
    SetStyle(AWin7 ? TPreviewMenuStyle::psWindows7 : TPreviewMenuStyle::psOffice2007Luna);
}

}  // namespace pack
