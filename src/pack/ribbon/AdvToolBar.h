// A ribbon group: a panel on a page with its controls, a caption band along
// one edge with the group's caption and, at the band's right end, the option
// indicator. Its colours come from the linked ribbon styler, which also gives
// the glow buttons on it their appearance.
#pragma once

#include "Font.h"
#include "WinControl.h"
#include "core/PointerState.h"
#include "core/StylerClient.h"

namespace pack {

class TAdvToolBarOfficeStyler;
class TAdvToolBarPager;

enum class TCaptionPosition { cpTop, cpBottom };

// The parts of a group the pointer can be on.
enum class GroupPart { None, Body, OptionIndicator };

class TAdvToolBar : public vcl::TWinControl, public IStylerClient, private PointerClient<GroupPart> {
public:
    DECLARE_CLASS_INFO()
    explicit TAdvToolBar(TComponent* owner);
    ~TAdvToolBar() override;

    bool ShowCaption() const { return FShowCaption; }
    TCaptionPosition CaptionPosition() const { return FCaptionPosition; }
    UINT CaptionAlignment() const { return FCaptionAlignment; }
    int CaptionHeight() const { return FCaptionHeight; }
    vcl::TFont* CaptionFont() const { return FCaptionFont.get(); }
    bool ShowOptionIndicator() const { return FShowOptionIndicator; }
    void SetOnOptionClick(vcl::TNotifyEvent handler) { FOnOptionClick = std::move(handler); }

    TAdvToolBarOfficeStyler* ToolBarStyler() const { return FStyler; }
    // Linking a styler gives every glow button on the group the styler's glow-button appearance.
    void SetToolBarStyler(TAdvToolBarOfficeStyler* styler);

    RECT CaptionRect() const;
    RECT OptionIndicatorRect() const;
    // The pointer is over the group, or over a control on it.
    bool Hot() const { return FPointer.Hot() != GroupPart::None; }

    void StylerChanged() override;

protected:
    void Paint(HDC dc) override;
    void WndProc(vcl::TMessage& message) override;
    void Notification(TComponent* component, classes::Operation operation) override;

private:
    TAdvToolBarPager* Pager() const;
    void CopyButtonAppearance();

    GroupPart PartAt(POINT point) const override;
    bool Pressable(const GroupPart& part) const override { return part == GroupPart::OptionIndicator; }
    void HotChanged(const GroupPart& from, const GroupPart& to) override;
    void PressedChanged(const GroupPart&, const GroupPart&) override { InvalidateArea(OptionIndicatorRect()); }
    void Clicked(const GroupPart& part) override;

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
    PointerState<GroupPart> FPointer{*this, *this, {.HotOverChildren = true}};
};

}  // namespace pack
