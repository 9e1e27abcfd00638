// The ribbon pager: the caption area along the top (the quick access toolbar,
// the caption text and, for a window without a system caption, the close,
// maximize and minimize buttons), the tab row with one tab per page and the
// help button, and the active page below. It aligns itself to the top of its
// form. Its colours come from the linked ribbon styler. It keeps the
// drop-downs of the controls it holds in step with its form: placed again
// when the form moves or is resized, hidden when a tab is pressed.
#pragma once

#include <vector>

#include "Form.h"
#include "NotifyPersistent.h"
#include "Picture.h"
#include "WinControl.h"
#include "core/PointerState.h"
#include "core/RibbonCaptionHost.h"
#include "core/StylerClient.h"
#include "ribbon/AdvPage.h"
#include "ribbon/ComponentStyleClient.h"
#include "ribbon/PagerLayout.h"

namespace pack {

class TAdvToolBarOfficeStyler;

enum class TCaptionButton { cbClose, cbMinimize, cbMaximize };
using TCaptionButtons = classes::SetOf<TCaptionButton>;

class TTabSettings : public classes::TNotifyPersistent {
public:
    DECLARE_CLASS_INFO()
    int LeftMargin() const { return FLeftMargin; }
    int RightMargin() const { return FRightMargin; }
    int StartMargin() const { return FStartMargin; }
    int EndMargin() const { return FEndMargin; }
    int Height() const { return FHeight; }
    int Spacing() const { return FSpacing; }
    // The tab row's height follows the form when it is scaled.
    void ScaleHeight(int multiplier, int divisor);

private:
    int FLeftMargin = 4;
    int FRightMargin = 4;
    int FStartMargin = 60;
    int FEndMargin = 0;
    int FHeight = 26;
    int FSpacing = 4;
};

// The caption area's own settings: shown or not, its height and its text.
class TPagerCaption : public classes::TNotifyPersistent {
public:
    DECLARE_CLASS_INFO()
    bool Visible() const { return FVisible; }
    int Height() const { return FHeight; }
    const std::string& Caption() const { return FCaption; }
    // The caption area's height follows the form when it is scaled.
    void ScaleHeight(int multiplier, int divisor);

private:
    bool FVisible = true;
    int FHeight = DefaultRibbonCaptionHeight;
    std::string FCaption;
};

enum class TPersistenceLocation { plRegistry, plIniFile };

// Where the pager would keep its state between runs; kept only while Enabled.
class TPagerPersistence : public classes::TNotifyPersistent {
public:
    DECLARE_CLASS_INFO()
    TPersistenceLocation Location() const { return FLocation; }
    bool Enabled() const { return FEnabled; }
    const std::string& Key() const { return FKey; }
    const std::string& Section() const { return FSection; }

private:
    TPersistenceLocation FLocation = TPersistenceLocation::plRegistry;
    bool FEnabled = false;
    std::string FKey;
    std::string FSection;
};

class TAdvToolBarPager : public vcl::TWinControl,
                         public IStylerClient,
                         public ComponentStyleClient,
                         public RibbonCaptionHost,
                         public vcl::IFormMessageObserver,
                         private PointerClient<PagerHit> {
public:
    DECLARE_CLASS_INFO()
    explicit TAdvToolBarPager(TComponent* owner);
    ~TAdvToolBarPager() override;

    TAdvPage* ActivePage() const { return FActivePage; }
    void SetActivePage(TAdvPage* page);
    int PageCount() const { return static_cast<int>(FPages.size()); }
    TAdvPage* Pages(int index) const { return FPages.at(static_cast<size_t>(index)); }

    TAdvToolBarOfficeStyler* ToolBarStyler() const { return FStyler; }
    void SetToolBarStyler(TAdvToolBarOfficeStyler* styler);
    bool Win7ScenicRibbon() const;
    // Switches the scenic ribbon mode and tells each child that follows styles, in child order.
    void SetWin7ScenicRibbon(bool on);

    TCaptionButtons CaptionButtons() const { return FCaptionButtons; }
    void SetCaptionButtons(TCaptionButtons buttons);
    TTabSettings* TabSettings() const { return FTabSettings.get(); }
    TPagerCaption* PagerCaption() const { return FCaption.get(); }
    TPagerPersistence* Persistence() const { return FPersistence.get(); }
    vcl::TPicture* OptionPicture() const { return FOptionPicture.get(); }
    vcl::TPicture* OptionDisabledPicture() const { return FOptionDisabledPicture.get(); }
    void SetPageLeftMargin(int value);
    void SetPageRightMargin(int value);
    bool ShowHelpButton() const { return FShowHelpButton; }
    void SetShowHelpButton(bool value);

    // The layout, worked out when the size or a setting changes; painting and the mouse both read it.
    bool CaptionVisible() const override { return FCaption->Visible(); }
    int CaptionHeight() const override { return FCaption->Visible() ? FCaption->Height() : 0; }
    RECT CaptionRect() const { return FLayout.Caption; }
    RECT TabRowRect() const { return FLayout.TabRow; }
    RECT PageRect() const { return FLayout.Page; }
    RECT TabRect(int index) const { return FLayout.Tabs.at(static_cast<size_t>(index)); }
    RECT HelpButtonRect() const { return FLayout.HelpButton; }
    RECT CaptionButtonRect(TCaptionButton button) const;
    bool ShowsCaptionButtons() const;
    // Whether the caption area lies on the glass of a ribbon form's system frame.
    bool OnGlass() const override;
    PagerHit HitTest(POINT point) const { return FLayout.HitTest(point); }

    bool Collapsed() const { return FCollapsed; }
    // Hides the page, leaving the caption area and the tab row, or shows it again.
    void SetCollapsed(bool collapsed);

    // The shortcut-hint mode: while it lasts, the controls on the pager that
    // have a shortcut hint of their own show it.
    bool ShortCutHintsShowing() const { return FShortCutHintsShowing; }
    void ShowShortCutHints();
    void HideShortCutHints();

    // The form moved, was resized or is about to be: the drop-downs follow it.
    void FormMessageHandled(const vcl::TMessage& message) override;

    // Pages paint their background through the pager, which knows the styler's colours.
    void PaintPageBackground(HDC dc, const RECT& area) const;

    void StylerChanged() override;
    void ApplyComponentStyle(TTMSStyle style) override;
    void Loaded() override;
    // Scales the caption area, the tab row and the expanded height along with the place and size.
    void ChangeScale(int multiplier, int divisor) override;

protected:
    void Paint(HDC dc) override;
    void WndProc(vcl::TMessage& message) override;
    void Notification(TComponent* component, classes::Operation operation) override;
    void BoundsChanged() override;
    void HandleCreated() override;

private:
    friend class TAdvPage;
    void PageAdded(TAdvPage* page);
    void PageRemoved(TAdvPage* page);
    // A page's tab changed its text or visibility.
    void PageTabChanged();
    // Works the layout out again from the size and the settings, and places the pages in it.
    void Relayout();
    void ArrangePages();
    std::vector<RECT> LayTabs(const RECT& row) const;
    vcl::TCustomForm* Form() const;

    PagerHit PartAt(POINT point) const override { return FLayout.HitTest(point); }
    bool Pressable(const PagerHit& hit) const override;
    void HotChanged(const PagerHit& from, const PagerHit& to) override;
    void PressedChanged(const PagerHit& from, const PagerHit& to) override;
    void Clicked(const PagerHit& hit) override;

    void SwitchShortCutHints(bool showing);
    bool IsPressOnTab(const vcl::TMessage& message) const;

    void OnLeftPress(vcl::TMessage& message);
    void OnLeftDoubleClick(vcl::TMessage& message);
    void OnRightPress(vcl::TMessage& message);
    void OnNcHitTest(vcl::TMessage& message);
    void TabClicked(int index, DWORD time);
    void ShowSystemMenu(POINT screenPoint);
    void ToggleMaximized();

    std::vector<TAdvPage*> FPages;
    TAdvPage* FActivePage = nullptr;
    TAdvToolBarOfficeStyler* FStyler = nullptr;
    TCaptionButtons FCaptionButtons{TCaptionButton::cbClose, TCaptionButton::cbMinimize, TCaptionButton::cbMaximize};
    std::unique_ptr<TTabSettings> FTabSettings;
    std::unique_ptr<TPagerCaption> FCaption;
    std::unique_ptr<TPagerPersistence> FPersistence;
    std::unique_ptr<vcl::TPicture> FOptionPicture, FOptionDisabledPicture;
    int FPageLeftMargin = 0, FPageRightMargin = 0;
    bool FShowHelpButton = true, FCanMove = true, FHidePagesOnDblClick = true, FShowExpandCollapsButton = false;
    bool FCollapsed = false;
    int FExpandedHeight = 0;
    DWORD FLastTabClickTime = 0;
    bool FTabClickPending = false;
    bool FShortCutHintsShowing = false;
    PagerLayout FLayout;
    PointerState<PagerHit> FPointer{*this, *this};
};

}  // namespace pack
