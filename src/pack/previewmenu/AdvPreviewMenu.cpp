#include "previewmenu/AdvPreviewMenu.h"

#include "ClassInfo.h"
#include "Properties.h"
#include "core/ComponentLink.h"
#include "previewmenu/AdvPreviewMenuItem.h"
#include "previewmenu/AdvPreviewMenuOfficeStyler.h"

namespace pack {

const classes::TClassInfo& TAdvPreviewMenu::StaticClassInfo() {
    using namespace classes;
    using M = TAdvPreviewMenu;
    static const TClassInfo info = [] {
        TClassInfo c("TAdvPreviewMenu", &TComponent::StaticClassInfo(), FactoryOf<M>());
        c.Add(CollectionProperty("Buttons", &M::Buttons));
        c.Add(IntegerProperty("ButtonSpacing", &M::SetButtonSpacing));
        c.Add(IntegerProperty("ButtonHeight", &M::SetButtonHeight));
        c.Add(CollectionProperty("MenuItems", &M::MenuItems));
        c.Add(IntegerProperty("MenuSpacing", &M::SetMenuSpacing));
        c.Add(IntegerProperty("MenuWidth", &M::SetMenuWidth));
        c.Add(ObjectProperty("MenuFont", &M::MenuFont));
        c.Add(IntegerProperty("SubMenuWidth", &M::SetSubMenuWidth));
        c.Add(CollectionProperty("SubMenuItems", &M::SubMenuItems));
        c.Add(IntegerProperty("SubMenuItemSpacing", &M::SetSubMenuItemSpacing));
        c.Add(LinkProperty("Styler", &M::SetStyler));
        c.Add(BooleanProperty("ShowHint", &M::SetShowHint));
        c.Add(StringProperty("Version", &M::SetVersion));
        c.Add(StringProperty("MenuText", &M::SetMenuText));
        c.Add(StringProperty("SubMenuCaption", &M::SetSubMenuCaption));
        return c;
    }();
    return info;
}

TAdvPreviewMenu::TAdvPreviewMenu(TComponent* owner)
    : TComponent(owner),
      FButtons(std::make_unique<classes::TCollection>(classes::ItemsOf<TAdvPreviewMenuItem>())),
      FMenuItems(std::make_unique<classes::TCollection>(classes::ItemsOf<TAdvPreviewMenuItem>())),
      FSubMenuItems(std::make_unique<classes::TCollection>(classes::ItemsOf<TAdvPreviewMenuItem>())),
      FMenuFont(std::make_unique<vcl::TFont>()) {}

void TAdvPreviewMenu::SetStyler(TAdvPreviewMenuOfficeStyler* styler) { SetLink(*this, FStyler, styler); }

void TAdvPreviewMenu::ChangeStyle(bool AWin7, int AStyle) {
    if (FStyler) FStyler->ChangeStyle(AWin7, AStyle);
}

void TAdvPreviewMenu::Notification(TComponent* component, classes::Operation operation) {
    TComponent::Notification(component, operation);
    if (operation == classes::Operation::Remove && component == FStyler) FStyler = nullptr;
}

}  // namespace pack
