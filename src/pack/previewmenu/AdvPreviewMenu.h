// The preview menu: the Office-style application menu that the application
// button may show, with its buttons, menu items and sub menu items, drawn in
// the colours of its linked styler. The program never shows it; it holds its
// settings and passes style changes on to its styler.
#pragma once

#include <memory>
#include <string>

#include "Collection.h"
#include "Component.h"
#include "Font.h"

namespace pack {

class TAdvPreviewMenuOfficeStyler;

class TAdvPreviewMenu : public classes::TComponent {
public:
    DECLARE_CLASS_INFO()
    explicit TAdvPreviewMenu(TComponent* owner);

    classes::TCollection* Buttons() const { return FButtons.get(); }
    classes::TCollection* MenuItems() const { return FMenuItems.get(); }
    classes::TCollection* SubMenuItems() const { return FSubMenuItems.get(); }

    int ButtonSpacing() const { return FButtonSpacing; }
    void SetButtonSpacing(int value) { FButtonSpacing = value; }
    int ButtonHeight() const { return FButtonHeight; }
    void SetButtonHeight(int value) { FButtonHeight = value; }
    int MenuSpacing() const { return FMenuSpacing; }
    void SetMenuSpacing(int value) { FMenuSpacing = value; }
    int MenuWidth() const { return FMenuWidth; }
    void SetMenuWidth(int value) { FMenuWidth = value; }
    vcl::TFont* MenuFont() const { return FMenuFont.get(); }
    int SubMenuWidth() const { return FSubMenuWidth; }
    void SetSubMenuWidth(int value) { FSubMenuWidth = value; }
    int SubMenuItemSpacing() const { return FSubMenuItemSpacing; }
    void SetSubMenuItemSpacing(int value) { FSubMenuItemSpacing = value; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value) { FShowHint = value; }
    const std::string& MenuText() const { return FMenuText; }
    void SetMenuText(const std::string& value) { FMenuText = value; }
    const std::string& SubMenuCaption() const { return FSubMenuCaption; }
    void SetSubMenuCaption(const std::string& value) { FSubMenuCaption = value; }
    // The menu reports its own version; a stored one is only informational.
    static std::string Version() { return "5.0.1.0"; }
    void SetVersion(const std::string&) {}

    TAdvPreviewMenuOfficeStyler* Styler() const { return FStyler; }
    void SetStyler(TAdvPreviewMenuOfficeStyler* styler);

    // Passes a style change on to the styler.
    void ChangeStyle(bool AWin7, int AStyle);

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
};

}  // namespace pack
