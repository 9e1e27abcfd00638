// An Office-style status bar along the bottom of its parent: a row of panels
// drawn with the colours of a linked styler, or one plain panel with a single
// text. Without a styler it draws in the system's button colours.
#pragma once

#include <memory>
#include <string>

#include "WinControl.h"
#include "core/StylerClient.h"
#include "statusbar/AdvOfficeStatusBarOfficeStyler.h"
#include "statusbar/AdvOfficeStatusPanels.h"

namespace pack {

class TAdvOfficeStatusBar : public vcl::TWinControl, public IStylerClient {
public:
    DECLARE_CLASS_INFO()
    explicit TAdvOfficeStatusBar(TComponent* owner);
    ~TAdvOfficeStatusBar() override;

    TAdvOfficeStatusPanels* Panels() const { return FPanels.get(); }
    // When set, the bar shows SimpleText across its whole width instead of its panels.
    bool SimplePanel() const { return FSimplePanel; }
    const std::string& SimpleText() const { return FSimpleText; }
    // Whether pointing at a link in a panel's text shows the link as a hint.
    bool AnchorHint() const { return FAnchorHint; }
    // The colour of links in the panels' text.
    vcl::TColor URLColor() const { return FURLColor; }
    TAdvOfficeStatusBarOfficeStyler* Styler() const { return FStyler; }
    void SetStyler(TAdvOfficeStatusBarOfficeStyler* styler);
    // When set, the panels' text uses the system's status bar font rather than the bar's Font.
    bool UseSystemFont() const { return FUseSystemFont; }
    // Stored forms record the version of the bar they were made with; it changes nothing.
    void SetVersion(const std::string&) {}

    void StylerChanged() override { Invalidate(); }

protected:
    void CreateParams(vcl::TCreateParams& params) override;
    void Paint(HDC dc) override;
    void Notification(TComponent* component, classes::Operation operation) override;

private:
    // The styler's appearance for panels of that style; none without a styler.
    const TStatusBarPanelAppearance* AppearanceOf(TPanelAppearanceStyle style) const;

    std::unique_ptr<TAdvOfficeStatusPanels> FPanels;
    bool FSimplePanel = false;
    std::string FSimpleText;
    bool FAnchorHint = false;
    vcl::TColor FURLColor = vcl::clBlue;
    TAdvOfficeStatusBarOfficeStyler* FStyler = nullptr;
    bool FUseSystemFont = true;
};

}  // namespace pack
