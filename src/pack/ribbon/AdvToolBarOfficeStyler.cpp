/*
 * Implements the ribbon styler: its stored properties, the appearance sets and fonts it owns, and
 * the switch between style presets. The constructor creates every set and both fonts and passes
 * them all to Watch. SetStyle records the new style, pushes the matching component style to each
 * client that takes one, writes the preset inside one ChangeBatch and then calls Changed.
 * ClientAdded gives a joining client the current component style.
 */
#include "ribbon/AdvToolBarOfficeStyler.h"

#include "ClassInfo.h"
#include "Properties.h"
#include "ValueField.h"
#include "ribbon/ComponentStyleClient.h"
#include "ribbon/ToolBarStylePresets.h"

namespace pack {

namespace {

// Each enumerator has exactly one stored name, and they are listed in the enum's declared order.
constexpr classes::EnumName<TToolBarStyle> StyleNames[] = {
    {"bsOffice2003Blue", TToolBarStyle::bsOffice2003Blue},
    {"bsOffice2003Silver", TToolBarStyle::bsOffice2003Silver},
    {"bsOffice2003Olive", TToolBarStyle::bsOffice2003Olive},
    {"bsOffice2003Classic", TToolBarStyle::bsOffice2003Classic},
    {"bsOffice2007Luna", TToolBarStyle::bsOffice2007Luna},
    {"bsOffice2007Obsidian", TToolBarStyle::bsOffice2007Obsidian},
    {"bsWindowsXP", TToolBarStyle::bsWindowsXP},
    {"bsWindowsClassic", TToolBarStyle::bsWindowsClassic},
    {"bsWhidbey", TToolBarStyle::bsWhidbey},
    {"bsCustom", TToolBarStyle::bsCustom},
    {"bsOffice2007Silver", TToolBarStyle::bsOffice2007Silver},
    {"bsWindowsVista", TToolBarStyle::bsWindowsVista},
    {"bsWindows7", TToolBarStyle::bsWindows7},
    {"bsTerminal", TToolBarStyle::bsTerminal},
    {"bsOffice2010Blue", TToolBarStyle::bsOffice2010Blue},
    {"bsOffice2010Silver", TToolBarStyle::bsOffice2010Silver},
    {"bsOffice2010Black", TToolBarStyle::bsOffice2010Black},
};

}  // namespace

const classes::TClassInfo& TAdvToolBarOfficeStyler::StaticClassInfo() {
    using namespace classes;
    using S = TAdvToolBarOfficeStyler;
    static const TClassInfo info = [] {
        TClassInfo c("TAdvToolBarOfficeStyler", &TComponent::StaticClassInfo(), FactoryOf<S>());
        c.Add(EnumProperty("Style", &S::SetStyle, StyleNames));
        // Plain colours are stored straight into their fields, while the nested sets and fonts are
        // reached through their getters as ObjectProperty entries.
        c.Add(classes::IntegerField("BorderColor", &S::FBorderColor, vcl::IdentToColor));
        c.Add(classes::IntegerField("BorderColorHot", &S::FBorderColorHot, vcl::IdentToColor));
        c.Add(ObjectProperty("ButtonAppearance", &S::ButtonAppearance));
        c.Add(ObjectProperty("CaptionAppearance", &S::CaptionAppearance));
        c.Add(ObjectProperty("CaptionFont", &S::CaptionFont));
        c.Add(ObjectProperty("ContainerAppearance", &S::ContainerAppearance));
        c.Add(ObjectProperty("Color", &S::Color));
        c.Add(ObjectProperty("ColorHot", &S::ColorHot));
        c.Add(ObjectProperty("CompactGlowButtonAppearance", &S::CompactGlowButtonAppearance));
        c.Add(ObjectProperty("DockColor", &S::DockColor));
        c.Add(classes::IntegerField("FloatingWindowBorderColor", &S::FFloatingWindowBorderColor, vcl::IdentToColor));
        c.Add(ObjectProperty("Font", &S::Font));
        c.Add(ObjectProperty("GlowButtonAppearance", &S::GlowButtonAppearance));
        c.Add(ObjectProperty("GroupAppearance", &S::GroupAppearance));
        c.Add(ObjectProperty("PageAppearance", &S::PageAppearance));
        c.Add(ObjectProperty("PagerCaption", &S::PagerCaption));
        c.Add(ObjectProperty("QATAppearance", &S::QATAppearance));
        c.Add(classes::IntegerField("RightHandleColor", &S::FRightHandleColor, vcl::IdentToColor));
        c.Add(classes::IntegerField("RightHandleColorTo", &S::FRightHandleColorTo, vcl::IdentToColor));
        c.Add(classes::IntegerField("RightHandleColorHot", &S::FRightHandleColorHot, vcl::IdentToColor));
        c.Add(classes::IntegerField("RightHandleColorHotTo", &S::FRightHandleColorHotTo, vcl::IdentToColor));
        c.Add(classes::IntegerField("RightHandleColorDown", &S::FRightHandleColorDown, vcl::IdentToColor));
        c.Add(classes::IntegerField("RightHandleColorDownTo", &S::FRightHandleColorDownTo, vcl::IdentToColor));
        c.Add(ObjectProperty("TabAppearance", &S::TabAppearance));
        return c;
    }();
    return info;
}

// Every set and font is created here and held for the styler's whole life; the shown code never
// replaces them, so the getters return no null.
TAdvToolBarOfficeStyler::TAdvToolBarOfficeStyler(TComponent* owner)
    : TStyler(owner),
      FButtonAppearance(std::make_unique<TToolBarButtonAppearance>()),
      FCaptionAppearance(std::make_unique<TCaptionAppearance>()),
      FCaptionFont(std::make_unique<vcl::TFont>()),
      FContainerAppearance(std::make_unique<TContainerAppearance>()),
      FColor(std::make_unique<TGradientBackground>()),
      FColorHot(std::make_unique<TGradientBackground>()),
      FCompactGlowButtonAppearance(std::make_unique<TGlowButtonAppearance>()),
      FGlowButtonAppearance(std::make_unique<TGlowButtonAppearance>()),
      FDockColor(std::make_unique<TGradientBackground>()),
      FFont(std::make_unique<vcl::TFont>()),
      FGroupAppearance(std::make_unique<TTabGroupAppearance>()),
      FPageAppearance(std::make_unique<TPageAppearance>()),
      FPagerCaption(std::make_unique<TPagerCaptionAppearance>()),
      FQATAppearance(std::make_unique<TQATAppearance>()),
      FTabAppearance(std::make_unique<TTabAppearance>()) {
    // Fifteen objects are watched: the thirteen appearance sets and both fonts.
    Watch({FButtonAppearance.get(), FCaptionAppearance.get(), FContainerAppearance.get(), FColor.get(), FColorHot.get(),
           FCompactGlowButtonAppearance.get(), FGlowButtonAppearance.get(), FDockColor.get(), FGroupAppearance.get(),
           FPageAppearance.get(), FPagerCaption.get(), FQATAppearance.get(), FTabAppearance.get(), FCaptionFont.get(),
           FFont.get()});
}

void TAdvToolBarOfficeStyler::SetStyle(TToolBarStyle style) {
    // Choosing the current style again stops here, so no preset is rewritten and no client is
    // told, and any edits made after that style was chosen survive.
    if (style == FStyle) return;
    // FStyle is set first, so ComponentStyle already reports the new style while clients apply it
    // and while the preset is written.
    FStyle = style;
    // Clients receive the component style before the preset's colours are written.
    ForEachClient<ComponentStyleClient>(
        [style](ComponentStyleClient& c) { c.ApplyComponentStyle(ComponentStyleOf(style)); });
    {
        // One notice for the whole preset, given even when it writes nothing new.
        ChangeBatch batch(*this);
        WriteToolBarPreset(*this, style);
    }
    // Changed runs after the batch's scope has closed.
    Changed();
}

void TAdvToolBarOfficeStyler::ClientAdded(classes::TComponent& client) {
    // A client that is not a ComponentStyleClient joins without any style being pushed to it.
    if (auto* styled = dynamic_cast<ComponentStyleClient*>(&client)) styled->ApplyComponentStyle(ComponentStyle());
}

// The component style is worked out from FStyle on each call rather than stored, so it always
// follows the last style set, bsCustom at the start.
TTMSStyle TAdvToolBarOfficeStyler::ComponentStyle() const { return ComponentStyleOf(FStyle); }

}  // namespace pack
