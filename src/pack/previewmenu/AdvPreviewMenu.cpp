/*
 * Registers the preview menu's stored properties, owns its three item collections and its menu
 * font, links it to a styler and shows it in a window built on the first popup. A style change
 * goes straight to the linked styler. The window is owned by the menu and tells the menu button
 * when it hides. Notification drops the styler or window pointer when that component is removed,
 * so neither is left dangling.
 */
#include "previewmenu/AdvPreviewMenu.h"

#include "ClassInfo.h"
#include "Properties.h"
#include "ValueField.h"
#include "previewmenu/AdvPreviewMenuItem.h"
#include "previewmenu/AdvPreviewMenuOfficeStyler.h"
#include "previewmenu/PreviewMenuWindow.h"

namespace pack {

const classes::TClassInfo& TAdvPreviewMenu::StaticClassInfo() {
    using namespace classes;
    using M = TAdvPreviewMenu;
    // Built once, on the first call, and shared by every later call.
    static const TClassInfo info = [] {
        TClassInfo c("TAdvPreviewMenu", &TComponent::StaticClassInfo(), FactoryOf<M>());
        // Field entries bind a member directly, while property entries go through an accessor;
        // Styler goes through SetStyler so a loaded link is made the same way as one set in code,
        // and Version goes to SetVersion, which discards the value.
        c.Add(CollectionProperty("Buttons", &M::Buttons));
        c.Add(IntegerField("ButtonSpacing", &M::FButtonSpacing));
        c.Add(IntegerField("ButtonHeight", &M::FButtonHeight));
        c.Add(CollectionProperty("MenuItems", &M::MenuItems));
        c.Add(IntegerField("MenuSpacing", &M::FMenuSpacing));
        c.Add(IntegerField("MenuWidth", &M::FMenuWidth));
        c.Add(ObjectProperty("MenuFont", &M::MenuFont));
        c.Add(IntegerField("SubMenuWidth", &M::FSubMenuWidth));
        c.Add(CollectionProperty("SubMenuItems", &M::SubMenuItems));
        c.Add(IntegerField("SubMenuItemSpacing", &M::FSubMenuItemSpacing));
        c.Add(LinkProperty("Styler", &M::SetStyler));
        c.Add(BooleanField("ShowHint", &M::FShowHint));
        c.Add(StringProperty("Version", &M::SetVersion));
        c.Add(StringField("MenuText", &M::FMenuText));
        c.Add(StringField("SubMenuCaption", &M::FSubMenuCaption));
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

TAdvPreviewMenu::~TAdvPreviewMenu() {
    // SetStyler(nullptr) takes the same LinkStyler path as any other change, so the link to the
    // old styler is undone before the menu is gone.
    Destroying();
    SetStyler(nullptr);
}

void TAdvPreviewMenu::SetStyler(TAdvPreviewMenuOfficeStyler* styler) { LinkStyler(*this, *this, FStyler, styler); }

void TAdvPreviewMenu::ChangeStyle(bool AWin7, int AStyle) {
    // Without a linked styler the change is ignored.
    if (FStyler) FStyler->ChangeStyle(AWin7, AStyle);
}

void TAdvPreviewMenu::PopupAt(const RECT& buttonOnScreen) {
    // The window is made on the first popup only; later popups reuse it until Notification clears
    // the pointer.
    if (!FMenuWindow) {
        FMenuWindow = new TPreviewMenuWindow(*this);
        // The handler captures this; the window is owned by the menu, so it does not outlive the
        // menu.
        FMenuWindow->SetOnHide([this](classes::TObject*) {
            if (FMenuButton) FMenuButton->MenuHidden();
        });
    }
    FMenuWindow->PopupAt(buttonOnScreen);
}

void TAdvPreviewMenu::Notification(TComponent* component, classes::Operation operation) {
    TComponent::Notification(component, operation);
    // Only removals can leave a pointer dangling; inserts need nothing.
    if (operation != classes::Operation::Remove) return;
    if (component == FStyler) FStyler = nullptr;
    if (component == FMenuWindow) FMenuWindow = nullptr;
}

}  // namespace pack
