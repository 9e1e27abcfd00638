// The preview menu: the Office-style application menu that the application
// button may show, with its buttons, menu items and sub menu items, drawn in
// the colours of its linked styler. It passes style changes on to its
// styler. Shown, it is a plain window at the button with the button over its
// top edge; the program's ribbon never shows it.
#pragma once

#include <memory>
#include <string>

#include "Collection.h"
#include "Component.h"
#include "Font.h"
#include "core/PreviewMenuLink.h"
#include "core/StylerClient.h"

namespace pack {

class TAdvPreviewMenuOfficeStyler;
class TPreviewMenuWindow;

class TAdvPreviewMenu : public classes::TComponent, public IStylerClient, public PreviewMenuPopup {
public:
    DECLARE_CLASS_INFO()
    explicit TAdvPreviewMenu(TComponent* owner);
    ~TAdvPreviewMenu() override;

    classes::TCollection* Buttons() const { return FButtons.get(); }
    classes::TCollection* MenuItems() const { return FMenuItems.get(); }
    classes::TCollection* SubMenuItems() const { return FSubMenuItems.get(); }

    int ButtonSpacing() const { return FButtonSpacing; }
    int ButtonHeight() const { return FButtonHeight; }
    int MenuSpacing() const { return FMenuSpacing; }
    int MenuWidth() const { return FMenuWidth; }
    vcl::TFont* MenuFont() const { return FMenuFont.get(); }
    int SubMenuWidth() const { return FSubMenuWidth; }
    int SubMenuItemSpacing() const { return FSubMenuItemSpacing; }
    bool ShowHint() const { return FShowHint; }
    const std::string& MenuText() const { return FMenuText; }
    const std::string& SubMenuCaption() const { return FSubMenuCaption; }
    // The menu reports its own version; a stored one is only informational.
    static std::string Version() { return "5.0.1.0"; }
    void SetVersion(const std::string&) {}
    // The menu is drawn only while it is shown, and it is laid out anew each
    // time it is shown: a changed value needs nothing more.
    void Changed() {}

    TAdvPreviewMenuOfficeStyler* Styler() const { return FStyler; }
    void SetStyler(TAdvPreviewMenuOfficeStyler* styler);

    // Passes a style change on to the styler.
    void ChangeStyle(bool AWin7, int AStyle) override;
    // The styler's colours are read when the menu is shown.
    void StylerChanged() override {}

    void SetMenuButton(PreviewMenuButton* button) override { FMenuButton = button; }
    PreviewMenuButton* MenuButton() const override { return FMenuButton; }
    // Builds the menu's window on first use; the button hears when it hides again.
    void PopupAt(const RECT& buttonOnScreen) override;
    TPreviewMenuWindow* MenuWindow() const { return FMenuWindow; }

protected:
    void Notification(TComponent* component, classes::Operation operation) override;

private:
    std::unique_ptr<classes::TCollection> FButtons, FMenuItems, FSubMenuItems;
    int FButtonSpacing = 4, FButtonHeight = 25, FMenuSpacing = 8, FMenuWidth = 0;
    std::unique_ptr<vcl::TFont> FMenuFont;
    int FSubMenuWidth = 0, FSubMenuItemSpacing = 0;
    bool FShowHint = false;
    std::string FMenuText, FSubMenuCaption;
    TAdvPreviewMenuOfficeStyler* FStyler = nullptr;
    PreviewMenuButton* FMenuButton = nullptr;
    TPreviewMenuWindow* FMenuWindow = nullptr;
};

}  // namespace pack
