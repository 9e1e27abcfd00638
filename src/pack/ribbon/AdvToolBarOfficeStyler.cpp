#include "ribbon/AdvToolBarOfficeStyler.h"

#include <algorithm>

#include "ClassInfo.h"
#include "ColorField.h"
#include "Properties.h"
#include "core/ComponentLink.h"
#include "ribbon/ToolBarStylePresets.h"

namespace pack {

namespace {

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

// Holds a flag up for a scope, also when the scope is left by an exception.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : FFlag(flag) { FFlag = true; }
    ~FlagScope() { FFlag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& FFlag;
};

}  // namespace

const classes::TClassInfo& TAdvToolBarOfficeStyler::StaticClassInfo() {
    using namespace classes;
    using vcl::ColorField;
    using S = TAdvToolBarOfficeStyler;
    static const TClassInfo info = [] {
        TClassInfo c("TAdvToolBarOfficeStyler", &TComponent::StaticClassInfo(), FactoryOf<S>());
        c.Add(EnumProperty("Style", &S::SetStyle, StyleNames));
        c.Add(ColorField("BorderColor", &S::BorderColor));
        c.Add(ColorField("BorderColorHot", &S::BorderColorHot));
        c.Add(ObjectProperty("ButtonAppearance", &S::ButtonAppearance));
        c.Add(ObjectProperty("CaptionAppearance", &S::CaptionAppearance));
        c.Add(ObjectProperty("CaptionFont", &S::CaptionFont));
        c.Add(ObjectProperty("ContainerAppearance", &S::ContainerAppearance));
        c.Add(ObjectProperty("Color", &S::Color));
        c.Add(ObjectProperty("ColorHot", &S::ColorHot));
        c.Add(ObjectProperty("CompactGlowButtonAppearance", &S::CompactGlowButtonAppearance));
        c.Add(ObjectProperty("DockColor", &S::DockColor));
        c.Add(ColorField("FloatingWindowBorderColor", &S::FloatingWindowBorderColor));
        c.Add(ObjectProperty("Font", &S::Font));
        c.Add(ObjectProperty("GlowButtonAppearance", &S::GlowButtonAppearance));
        c.Add(ObjectProperty("GroupAppearance", &S::GroupAppearance));
        c.Add(ObjectProperty("PageAppearance", &S::PageAppearance));
        c.Add(ObjectProperty("PagerCaption", &S::PagerCaption));
        c.Add(ObjectProperty("QATAppearance", &S::QATAppearance));
        c.Add(ColorField("RightHandleColor", &S::RightHandleColor));
        c.Add(ColorField("RightHandleColorTo", &S::RightHandleColorTo));
        c.Add(ColorField("RightHandleColorHot", &S::RightHandleColorHot));
        c.Add(ColorField("RightHandleColorHotTo", &S::RightHandleColorHotTo));
        c.Add(ColorField("RightHandleColorDown", &S::RightHandleColorDown));
        c.Add(ColorField("RightHandleColorDownTo", &S::RightHandleColorDownTo));
        c.Add(ObjectProperty("TabAppearance", &S::TabAppearance));
        return c;
    }();
    return info;
}

TAdvToolBarOfficeStyler::TAdvToolBarOfficeStyler(TComponent* owner)
    : TComponent(owner),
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
    // What no preset changes: the docks and the tab rows shade across, the caption text is larger.
    FDockColor->Direction = TGradientDirection::gdHorizontal;
    FDockColor->Steps = 128;
    FTabAppearance->BackGround()->Direction = TGradientDirection::gdHorizontal;
    FGroupAppearance->TabAppearance()->BackGround()->Direction = TGradientDirection::gdHorizontal;
    FGroupAppearance->ToolBarAppearance()->Color()->Direction = TGradientDirection::gdHorizontal;
    FGroupAppearance->ToolBarAppearance()->ColorHot()->Direction = TGradientDirection::gdHorizontal;
    FPagerCaption->Font()->SetHeight(-13);
    for (TAppearanceSet* set : std::initializer_list<TAppearanceSet*>{
             FButtonAppearance.get(), FCaptionAppearance.get(), FContainerAppearance.get(), FColor.get(),
             FColorHot.get(), FDockColor.get(), FGroupAppearance.get(), FPageAppearance.get(), FPagerCaption.get(),
             FQATAppearance.get(), FTabAppearance.get()})
        Watch(*set);
    Watch(*FCompactGlowButtonAppearance);
    Watch(*FGlowButtonAppearance);
    Watch(*FCaptionFont);
    Watch(*FFont);
}

void TAdvToolBarOfficeStyler::Watch(TAppearanceSet& set) {
    set.OnChange = [this] { Changed(); };
}

void TAdvToolBarOfficeStyler::Watch(TGlowButtonAppearance& set) {
    set.OnChange = [this] { Changed(); };
}

void TAdvToolBarOfficeStyler::Watch(vcl::TFont& font) {
    font.OnChange = [this] { Changed(); };
}

void TAdvToolBarOfficeStyler::SetStyle(TToolBarStyle style) {
    if (style == FStyle) return;
    FStyle = style;
    FComponentStyle = ComponentStyleOf(style);
    const std::vector<Client> clients = FClients;
    for (const Client& client : clients) client.Styled->ApplyComponentStyle(FComponentStyle);
    {
        // One notice for the whole preset, not one per value.
        FlagScope writing(FWritingPreset);
        WriteToolBarPreset(*this, style);
    }
    Changed();
}

void TAdvToolBarOfficeStyler::Changed() {
    if (FWritingPreset) return;
    const std::vector<Client> clients = FClients;
    for (const Client& client : clients) client.Styled->StylerChanged();
}

void TAdvToolBarOfficeStyler::RegisterClient(ToolBarStylerClient* client) {
    const auto registered = [client](const Client& c) { return c.Styled == client; };
    if (!client || std::any_of(FClients.begin(), FClients.end(), registered)) return;
    auto* component = dynamic_cast<TComponent*>(client);
    FClients.push_back({client, component});
    if (component) FreeNotification(component);
    client->ApplyComponentStyle(FComponentStyle);
}

void TAdvToolBarOfficeStyler::UnregisterClient(ToolBarStylerClient* client) {
    std::erase_if(FClients, [client](const Client& c) { return c.Styled == client; });
}

void TAdvToolBarOfficeStyler::Notification(TComponent* component, classes::Operation operation) {
    TComponent::Notification(component, operation);
    if (operation == classes::Operation::Remove)
        std::erase_if(FClients, [component](const Client& c) { return c.Component == component; });
}

bool LinkStyler(classes::TComponent& self, ToolBarStylerClient& client, TAdvToolBarOfficeStyler*& link,
                TAdvToolBarOfficeStyler* value) {
    if (value == link) return false;
    if (link) link->UnregisterClient(&client);
    SetLink(self, link, value);
    if (link) link->RegisterClient(&client);
    return true;
}

}  // namespace pack
