// A ribbon group: a panel on a page with its controls, a caption band along
// one edge with the group's caption and, at the band's right end, the option
// indicator. Its colours come from the linked ribbon styler, which also gives
// the glow buttons on it their appearance.
#pragma once

#include "Font.h"
#include "WinControl.h"
#include "ribbon/ToolBarStylerClient.h"

namespace pack {

class TAdvToolBarOfficeStyler;
class TAdvToolBarPager;

enum class TCaptionPosition { cpTop, cpBottom };

class TAdvToolBar : public vcl::TWinControl, public ToolBarStylerClient {
public:
    DECLARE_CLASS_INFO()
    explicit TAdvToolBar(TComponent* owner);
    ~TAdvToolBar() override;

    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool value);
    TCaptionPosition CaptionPosition() const { return FCaptionPosition; }
    void SetCaptionPosition(TCaptionPosition value);
    UINT CaptionAlignment() const { return FCaptionAlignment; }
    void SetCaptionAlignment(UINT value);
    int CaptionHeight() const { return FCaptionHeight; }
    void SetCaptionHeight(int value);
    vcl::TFont* CaptionFont() const { return FCaptionFont.get(); }
    void SetAutoSize(bool value) { FAutoSize = value; }
    void SetAutoPositionControls(bool value) { FAutoPositionControls = value; }
    void SetAllowFloating(bool value) { FAllowFloating = value; }
    void SetShowRightHandle(bool value);
    void SetCompactImageIndex(int value) { FCompactImageIndex = value; }
    void SetTextAutoOptionMenu(const std::string& value) { FTextAutoOptionMenu = value; }
    void SetTextOptionMenu(const std::string& value) { FTextOptionMenu = value; }
    void SetParentOptionPicture(bool value) { FParentOptionPicture = value; }
    void SetParentStyler(bool value) { FParentStyler = value; }
    void SetToolBarIndex(int value) { FToolBarIndex = value; }
    bool ShowOptionIndicator() const { return FShowOptionIndicator; }
    void SetShowOptionIndicator(bool value);
    void SetOnOptionClick(vcl::TNotifyEvent handler) { FOnOptionClick = std::move(handler); }

    TAdvToolBarOfficeStyler* ToolBarStyler() const { return FStyler; }
    // Linking a styler gives every glow button on the group the styler's glow-button appearance.
    void SetToolBarStyler(TAdvToolBarOfficeStyler* styler);

    RECT CaptionRect() const;
    RECT OptionIndicatorRect() const;

    void StylerChanged() override;

protected:
    void Paint(HDC dc) override;
    void WndProc(vcl::TMessage& message) override;
    void Notification(TComponent* component, classes::Operation operation) override;

private:
    TAdvToolBarPager* Pager() const;
    void CopyButtonAppearance();

    bool FShowCaption = true;
    TCaptionPosition FCaptionPosition = TCaptionPosition::cpBottom;
    UINT FCaptionAlignment = DT_CENTER;
    int FCaptionHeight = 16;
    std::unique_ptr<vcl::TFont> FCaptionFont;
    bool FAutoSize = true, FAutoPositionControls = true, FAllowFloating = false, FShowRightHandle = true;
    int FCompactImageIndex = -1, FToolBarIndex = -1;
    std::string FTextAutoOptionMenu = "Add or Remove Buttons", FTextOptionMenu = "Options";
    bool FParentOptionPicture = true, FParentStyler = true, FShowOptionIndicator = true;
    vcl::TNotifyEvent FOnOptionClick;
    TAdvToolBarOfficeStyler* FStyler = nullptr;
    bool FOptionPressed = false;
};

}  // namespace pack
