/*
 * Draws and drives a ribbon-style pager with a caption area, a row of tabs (one per page) and the
 * active page below them. Relayout works out every rectangle from the current size and settings
 * and stores it in FLayout. ArrangePages then places the pages in that layout, and painting and
 * mouse handling read the same FLayout. Setters and the OnChange hooks of the owned settings
 * objects call Relayout only when a value actually changes. WndProc first hides the children's
 * drop-downs when a tab is pressed, then lets FPointer track hot, pressed and clicked buttons, and
 * sends the remaining presses to the handlers here. Collapsing shrinks the pager to the bottom of
 * its tab row, while FExpandedHeight keeps the full height for when it expands again.
 */
#include "ribbon/AdvToolBarPager.h"

#include "Application.h"
#include "ClassInfo.h"
#include "GdiHandles.h"
#include "Properties.h"
#include "ValueField.h"
#include "WideStrings.h"
#include "core/ShortCutHintClient.h"
#include "core/Styler.h"
#include "ribbon/AdvToolBarForm.h"
#include "ribbon/AdvToolBarOfficeStyler.h"
#include "ribbon/RibbonPainter.h"

namespace pack {

namespace {

// The height the pager gives itself, with the page shown.
constexpr int DefaultHeight = 149;
// Caption buttons are 16-pixel squares set 2 apart, with the right-most one 4 pixels in from the
// pager's right edge.
constexpr int CaptionButtonSize = 16, CaptionButtonGap = 2, CaptionButtonMargin = 4;
// The help button is a 20-pixel square, 4 pixels in from the right edge and centred vertically in
// the tab row.
constexpr int HelpButtonSize = 20, HelpButtonMargin = 4;
// Added on both sides of a tab's text, in addition to the tab settings' left and right margins.
constexpr int TabTextPadding = 8;
// Two clicks on the active tab this close together fold the ribbon up or out.
constexpr DWORD CollapseClickInterval = 600;

// The class info uses this table to read and write the CaptionButtons set by member name.
constexpr classes::EnumName<TCaptionButton> CaptionButtonNames[] = {
    {"cbClose", TCaptionButton::cbClose},
    {"cbMinimize", TCaptionButton::cbMinimize},
    {"cbMaximize", TCaptionButton::cbMaximize},
};

constexpr classes::EnumName<TPersistenceLocation> LocationNames[] = {
    {"plRegistry", TPersistenceLocation::plRegistry},
    {"plIniFile", TPersistenceLocation::plIniFile},
};

// Maps a caption button to its part in the layout; a value outside the three cases falls through
// to None.
PagerPart PartOf(TCaptionButton button) {
    switch (button) {
    case TCaptionButton::cbClose: return PagerPart::CloseButton;
    case TCaptionButton::cbMaximize: return PagerPart::MaximizeButton;
    case TCaptionButton::cbMinimize: return PagerPart::MinimizeButton;
    }
    return PagerPart::None;
}

// Each word is cast to short so that points left of or above the client origin come out negative
// (0xFFFF gives -1), not as 65535.
POINT PointOf(LPARAM lParam) { return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}; }

}  // namespace

// The function-local static builds the table on the first call only, which C++ makes thread-safe;
// each entry binds a published name to a member pointer.
const classes::TClassInfo& TTabSettings::StaticClassInfo() {
    using namespace classes;
    using S = TTabSettings;
    static const TClassInfo info = [] {
        TClassInfo c("TTabSettings", &TNotifyPersistent::StaticClassInfo());
        c.Add(IntegerField("LeftMargin", &S::FLeftMargin));
        c.Add(IntegerField("RightMargin", &S::FRightMargin));
        c.Add(IntegerField("StartMargin", &S::FStartMargin));
        c.Add(IntegerField("EndMargin", &S::FEndMargin));
        c.Add(IntegerField("Height", &S::FHeight));
        c.Add(IntegerField("Spacing", &S::FSpacing));
        return c;
    }();
    return info;
}

void TTabSettings::ScaleHeight(int multiplier, int divisor) {
    // MulDiv rounds the scaled value, for example 26 at 96 to 144 becomes 39. Changed fires only
    // when the rounded height differs from the old one.
    if (classes::AssignChanged(FHeight, MulDiv(FHeight, multiplier, divisor))) Changed();
}

const classes::TClassInfo& TPagerCaption::StaticClassInfo() {
    using namespace classes;
    using C = TPagerCaption;
    static const TClassInfo info = [] {
        TClassInfo c("TPagerCaption", &TNotifyPersistent::StaticClassInfo());
        c.Add(BooleanField("Visible", &C::FVisible));
        c.Add(IntegerField("Height", &C::FHeight));
        c.Add(StringField("Caption", &C::FCaption));
        return c;
    }();
    return info;
}

void TPagerCaption::ScaleHeight(int multiplier, int divisor) {
    // Same rule as the tab row: Changed is raised only when the rounded height actually changes.
    if (classes::AssignChanged(FHeight, MulDiv(FHeight, multiplier, divisor))) Changed();
}

const classes::TClassInfo& TPagerPersistence::StaticClassInfo() {
    using namespace classes;
    using P = TPagerPersistence;
    static const TClassInfo info = [] {
        TClassInfo c("TPagerPersistence", &TNotifyPersistent::StaticClassInfo());
        // The location is streamed by name through LocationNames.
        c.Add(EnumField("Location", &P::FLocation, LocationNames));
        c.Add(BooleanField("Enabled", &P::FEnabled));
        c.Add(StringField("Key", &P::FKey));
        c.Add(StringField("Section", &P::FSection));
        return c;
    }();
    return info;
}

// Entries bound to a setter go through it, so links and relayout happen on load. Entries bound
// straight to a field (CanMove and the two after it) are written without any relayout and are read
// only when a press arrives.
const classes::TClassInfo& TAdvToolBarPager::StaticClassInfo() {
    using namespace classes;
    using P = TAdvToolBarPager;
    static const TClassInfo info = [] {
        TClassInfo c("TAdvToolBarPager", &TWinControl::StaticClassInfo(), FactoryOf<P>());
        c.Add(LinkProperty("ActivePage", &P::SetActivePage));
        c.Add(ObjectProperty("Caption", &P::PagerCaption));
        c.Add(SetProperty("CaptionButtons", &P::SetCaptionButtons, CaptionButtonNames));
        c.Add(ObjectProperty("TabSettings", &P::TabSettings));
        c.Add(ObjectProperty("Persistence", &P::Persistence));
        c.Add(LinkProperty("ToolBarStyler", &P::SetToolBarStyler));
        c.Add(IntegerProperty("PageLeftMargin", &P::SetPageLeftMargin));
        c.Add(IntegerProperty("PageRightMargin", &P::SetPageRightMargin));
        c.Add(ObjectProperty("OptionPicture", &P::OptionPicture));
        c.Add(ObjectProperty("OptionDisabledPicture", &P::OptionDisabledPicture));
        c.Add(BooleanProperty("ShowHelpButton", &P::SetShowHelpButton));
        c.Add(BooleanField("CanMove", &P::FCanMove));
        c.Add(BooleanField("HidePagesOnDblClick", &P::FHidePagesOnDblClick));
        c.Add(BooleanField("ShowExpandCollapsButton", &P::FShowExpandCollapsButton));
        return c;
    }();
    return info;
}

// The settings objects are created before the body runs, so the OnChange hooks below have targets.
// The pager owns those objects, so the hooks that capture this never outlive it.
TAdvToolBarPager::TAdvToolBarPager(TComponent* owner)
    : TWinControl(owner),
      FTabSettings(std::make_unique<TTabSettings>()),
      FCaption(std::make_unique<TPagerCaption>()),
      FPersistence(std::make_unique<TPagerPersistence>()),
      FOptionPicture(std::make_unique<vcl::TPicture>()),
      FOptionDisabledPicture(std::make_unique<vcl::TPicture>()) {
    SetScenicRibbon(false);
    FTabSettings->OnChange = [this] { Relayout(); };
    FCaption->OnChange = [this] { Relayout(); };
    SetBounds(0, 0, 400, DefaultHeight);
    SetAlign(vcl::TAlign::alTop);
    SetTabStop(true);
}

// The link to the styler is dropped last, after the owned components are destroyed, so the styler
// holds no pointer to a freed pager.
TAdvToolBarPager::~TAdvToolBarPager() {
    Destroying();
    DestroyComponents();
    SetToolBarStyler(nullptr);
}

// GetParentForm takes a non-const control, so const is cast away only for this call. The result
// can be null, and every caller checks it.
vcl::TCustomForm* TAdvToolBarPager::Form() const { return vcl::GetParentForm(const_cast<TAdvToolBarPager*>(this)); }

void TAdvToolBarPager::PageAdded(TAdvPage* page) {
    // Pages are appended, so tab order is the order in which pages were added.
    FPages.push_back(page);
    Relayout();
}

void TAdvToolBarPager::PageRemoved(TAdvPage* page) {
    std::erase(FPages, page);
    // When the active page goes, the first remaining page takes its place, or null when none is
    // left.
    if (FActivePage == page) FActivePage = FPages.empty() ? nullptr : FPages.front();
    // Erasing shifts the indices of later tabs down by one, so a tracked hot or pressed tab index
    // could now point at a different tab.
    FPointer.Reset();
    Relayout();
}

void TAdvToolBarPager::PageTabChanged() { Relayout(); }

void TAdvToolBarPager::SetActivePage(TAdvPage* page) {
    // Re-selecting the current page and a page that belongs to another pager are both ignored;
    // null is accepted and leaves every page hidden.
    if (page == FActivePage || (page && page->Pager() != this)) return;
    FActivePage = page;
    // The tabs keep their size and place, so arranging and repainting is enough here and no new
    // layout is needed.
    ArrangePages();
    Invalidate();
}

// The active page fills the page area; the others are hidden.
void TAdvToolBarPager::ArrangePages() {
    const RECT area = FLayout.Page;
    for (TAdvPage* page : FPages) {
        page->SetBounds(area.left, area.top, area.right - area.left, area.bottom - area.top);
        // All pages share the same bounds; while collapsed, even the active page is hidden.
        page->SetVisible(page == FActivePage && !FCollapsed);
    }
}

void TAdvToolBarPager::SetToolBarStyler(TAdvToolBarOfficeStyler* styler) {
    // Repaints only when the link actually changed.
    if (LinkStyler(*this, *this, FStyler, styler)) Invalidate();
}

void TAdvToolBarPager::Notification(TComponent* component, classes::Operation operation) {
    TWinControl::Notification(component, operation);
    // Clears the pointer once the styler is freed, so painting and layout never read a freed
    // styler.
    if (operation == classes::Operation::Remove && component == FStyler) FStyler = nullptr;
}

bool TAdvToolBarPager::Win7ScenicRibbon() const { return ScenicRibbon(); }

void TAdvToolBarPager::SetWin7ScenicRibbon(bool on) {
    SetScenicRibbon(on);
    // Without a styler the children are told tsCustom.
    const int style = static_cast<int>(FStyler ? FStyler->ComponentStyle() : TTMSStyle::tsCustom);
    ForEachWinStyle(*this, [&](IWinStyle& control) { control.ChangeStyle(on, style); });
    Invalidate();
}

// The drop-downs follow the form: placed again before it moves or is
// resized, and once it has been resized or has moved (before the move the
// button is still where it was).
void TAdvToolBarPager::FormMessageHandled(const vcl::TMessage& message) {
    if (message.Msg == WM_WINDOWPOSCHANGING || message.Msg == WM_SIZE || message.Msg == WM_MOVE)
        ForEachWinStyle(*this, [](IWinStyle& control) { control.UpdateMenu(); });
}

void TAdvToolBarPager::ShowShortCutHints() { SwitchShortCutHints(true); }
void TAdvToolBarPager::HideShortCutHints() { SwitchShortCutHints(false); }

// The flag is stored first so ShortCutHintsShowing reports the mode. Only direct children that
// implement ShortCutHintClient are told; controls nested deeper are not reached by this loop.
void TAdvToolBarPager::SwitchShortCutHints(bool showing) {
    FShortCutHintsShowing = showing;
    for (int i = 0; i < ControlCount(); ++i) {
        auto* hinted = dynamic_cast<ShortCutHintClient*>(Controls(i));
        if (!hinted) continue;
        if (showing)
            hinted->ShowShortCutHint();
        else
            hinted->HideShortCutHint();
    }
}

void TAdvToolBarPager::ApplyComponentStyle(TTMSStyle style) {
    // tsCustom leaves the current look untouched. The three Office 2010 styles turn on both the
    // 2010 look and the scenic ribbon, tsWindows7 turns on only the scenic ribbon, and every other
    // style turns both off.
    if (style == TTMSStyle::tsCustom) return;
    const bool office2010 = style == TTMSStyle::tsOffice2010Blue || style == TTMSStyle::tsOffice2010Silver ||
                            style == TTMSStyle::tsOffice2010Black;
    SetOffice2010Look(office2010);
    SetWin7ScenicRibbon(office2010 || style == TTMSStyle::tsWindows7);
}

// The tab font may have changed, and the tabs' widths with it.
void TAdvToolBarPager::StylerChanged() { Relayout(); }

void TAdvToolBarPager::SetCaptionButtons(TCaptionButtons buttons) {
    // Each of these setters relays out only when the value changed.
    if (classes::AssignChanged(FCaptionButtons, buttons)) Relayout();
}

void TAdvToolBarPager::SetPageLeftMargin(int value) {
    if (classes::AssignChanged(FPageLeftMargin, value)) Relayout();
}

void TAdvToolBarPager::SetPageRightMargin(int value) {
    if (classes::AssignChanged(FPageRightMargin, value)) Relayout();
}

void TAdvToolBarPager::SetShowHelpButton(bool value) {
    if (classes::AssignChanged(FShowHelpButton, value)) Relayout();
}

void TAdvToolBarPager::Loaded() {
    TWinControl::Loaded();
    // Streaming has added the pages by now; with no active page named, the first page becomes
    // active. The relayout also covers fields that streaming wrote directly.
    if (!FActivePage && !FPages.empty()) FActivePage = FPages.front();
    Relayout();
}

void TAdvToolBarPager::BoundsChanged() {
    TWinControl::BoundsChanged();
    // While expanded, every new height counts as the expanded height. While collapsed, the small
    // height is not stored, so expanding restores the earlier height.
    if (!FCollapsed) FExpandedHeight = Height();
    Relayout();
}

// Whether the caption buttons show depends on the form's window, which exists now.
void TAdvToolBarPager::HandleCreated() {
    TWinControl::HandleCreated();
    Relayout();
}

void TAdvToolBarPager::ChangeScale(int multiplier, int divisor) {
    // The caption and tab-row heights are scaled first, so any relayout that follows uses the new
    // values.
    FCaption->ScaleHeight(multiplier, divisor);
    FTabSettings->ScaleHeight(multiplier, divisor);
    // When expanded, BoundsChanged picks up the scaled height by itself; when collapsed it does
    // not, so it is scaled here, for example 149 at double scale becomes 298.
    if (FCollapsed) FExpandedHeight = MulDiv(FExpandedHeight, multiplier, divisor);
    TWinControl::ChangeScale(multiplier, divisor);
    // The pages were scaled on their own; the layout decides where they lie.
    Relayout();
}

// The rows stack from the top. With the caption hidden, a 26-pixel tab row and an expanded height
// of 149, the caption is 0..0, the tab row is 0..26 and the page is 26..148, inset by the page
// margins.
void TAdvToolBarPager::Relayout() {
    const int width = Width();
    // The layout is built fresh each time, so a part that has been switched off does not keep its
    // old place.
    PagerLayout layout;
    layout.Client = {0, 0, width, Height()};
    layout.Caption = {0, 0, width, CaptionHeight()};
    layout.TabRow = {0, layout.Caption.bottom, width, layout.Caption.bottom + FTabSettings->Height()};
    const LONG pageTop = layout.TabRow.bottom;
    // The pager's last row is its own border, below the page.
    layout.Page = {FPageLeftMargin, pageTop, width - FPageRightMargin, std::max<LONG>(pageTop, FExpandedHeight - 1)};
    if (FShowHelpButton) {
        // A 26-pixel tab row gives a top offset of (26 - 20) / 2 = 3.
        const LONG top = layout.TabRow.top + (layout.TabRow.bottom - layout.TabRow.top - HelpButtonSize) / 2;
        layout.HelpButton = {width - HelpButtonMargin - HelpButtonSize, top, width - HelpButtonMargin,
                             top + HelpButtonSize};
    }
    if (ShowsCaptionButtons()) {
        // From the right: close, maximize, minimize.
        int right = width - CaptionButtonMargin;
        // The buttons are centred vertically in the caption area.
        const int top = (layout.Caption.bottom - CaptionButtonSize) / 2;
        for (auto [button, area] : {std::pair{TCaptionButton::cbClose, &layout.CloseButton},
                                    std::pair{TCaptionButton::cbMaximize, &layout.MaximizeButton},
                                    std::pair{TCaptionButton::cbMinimize, &layout.MinimizeButton}}) {
            // A button missing from the set takes no slot. With a width of 400 and all three
            // shown, close spans 380..396, maximize 362..378 and minimize 344..360; without
            // maximize, minimize moves to 362..378.
            if (!FCaptionButtons.Contains(button)) continue;
            *area = {right - CaptionButtonSize, top, right, top + CaptionButtonSize};
            right -= CaptionButtonSize + CaptionButtonGap;
        }
    }
    // Tabs are laid out last because they depend on the tab row's final rectangle.
    layout.Tabs = LayTabs(layout.TabRow);
    // FLayout is stored before ArrangePages because that method reads FLayout.Page.
    FLayout = std::move(layout);
    ArrangePages();
    Invalidate();
}

// Each visible tab as wide as its text in the tab font with padding and
// margins, from the start margin on, the spacing between them.
std::vector<RECT> TAdvToolBarPager::LayTabs(const RECT& row) const {
    // The vector is sized to all pages, so tab i belongs to page i. A hidden tab keeps the
    // value-initialised all-zero RECT.
    std::vector<RECT> tabs(FPages.size());
    // The font goes back into the screen's context before the context is released.
    const vcl::ScreenDC screen;
    const vcl::SelectedObject font(screen.DC(), RibbonPainter(FStyler).TabFont().Handle());
    int left = FTabSettings->StartMargin();
    for (size_t i = 0; i < FPages.size(); ++i) {
        if (!FPages[i]->TabVisible()) continue;
        const std::wstring text = vcl::Widen(FPages[i]->Caption());
        SIZE size = {};
        GetTextExtentPoint32W(screen.DC(), text.c_str(), static_cast<int>(text.size()), &size);
        // For example, 40 pixels of text with the default margins gives 40 + 16 + 4 + 4 = 64. The
        // first tab spans 60..124 and the next starts at 128.
        const int width = size.cx + 2 * TabTextPadding + FTabSettings->LeftMargin() + FTabSettings->RightMargin();
        // Tabs start 2 pixels below the top of the row and reach down to its bottom.
        tabs[i] = {left, row.top + 2, left + width, row.bottom};
        left += width + FTabSettings->Spacing();
    }
    return tabs;
}

// A window with the system frame has the system's own caption buttons.
bool TAdvToolBarPager::ShowsCaptionButtons() const {
    vcl::TCustomForm* form = Form();
    // This is false until the form has a window, which is why HandleCreated relays out.
    // WS_DLGFRAME is part of WS_CAPTION, so any form with a system caption bar fails this test.
    return FCaption->Visible() && form && form->HandleAllocated() &&
           !(GetWindowLongW(form->Handle(), GWL_STYLE) & WS_DLGFRAME);
}

bool TAdvToolBarPager::OnGlass() const {
    const auto* form = dynamic_cast<const TAdvToolBarForm*>(Form());
    // Only a TAdvToolBarForm that uses glass, with the caption area shown, counts.
    return FCaption->Visible() && form && form->UsesGlass();
}

RECT TAdvToolBarPager::CaptionButtonRect(TCaptionButton button) const { return FLayout.AreaOf({PartOf(button)}); }

void TAdvToolBarPager::SetCollapsed(bool collapsed) {
    if (collapsed == FCollapsed) return;
    FCollapsed = collapsed;
    // FCollapsed is set before the height changes, so BoundsChanged does not record the collapsed
    // height as the expanded one. The collapsed height is the bottom of the tab row, so the
    // caption and the tabs stay visible.
    SetHeight(collapsed ? FLayout.TabRow.bottom : FExpandedHeight);
}

// A press of any button on a tab first hides the drop-downs. What the
// pointer state leaves alone is the pager's own: presses on the caption area
// and the tabs, double clicks on the caption area, and the right button.
void TAdvToolBarPager::WndProc(vcl::TMessage& message) {
    // The drop-downs are hidden before the pointer state sees the press, whatever it then does
    // with it.
    if (IsPressOnTab(message)) ForEachWinStyle(*this, [](IWinStyle& control) { control.HideMenu(); });
    // A message the pointer state consumes reaches none of the handlers below.
    if (FPointer.Handle(message)) return;
    switch (message.Msg) {
    case WM_LBUTTONDOWN: return OnLeftPress(message);
    case WM_LBUTTONDBLCLK: return OnLeftDoubleClick(message);
    case WM_RBUTTONDOWN: return OnRightPress(message);
    case WM_NCHITTEST: return OnNcHitTest(message);
    default: return TWinControl::WndProc(message);
    }
}

bool TAdvToolBarPager::IsPressOnTab(const vcl::TMessage& message) const {
    if (!HandleAllocated()) return false;
    // Handle() is non-const, hence the cast; before the window exists the answer is always false.
    const std::optional<PointerEvent> event = ReadPointerEvent(message, const_cast<TAdvToolBarPager*>(this)->Handle());
    return event && event->What == PointerEvent::Press && FLayout.HitTest(event->Point).Part == PagerPart::Tab;
}

// Only the buttons are pressed and clicked; the other parts act on the press itself.
bool TAdvToolBarPager::Pressable(const PagerHit& hit) const {
    switch (hit.Part) {
    case PagerPart::CloseButton:
    case PagerPart::MaximizeButton:
    case PagerPart::MinimizeButton:
    case PagerPart::HelpButton: return true;
    default: return false;
    }
}

void TAdvToolBarPager::HotChanged(const PagerHit& from, const PagerHit& to) {
    // Only the areas of the old and new parts are repainted, not the whole pager.
    InvalidateArea(FLayout.AreaOf(from));
    InvalidateArea(FLayout.AreaOf(to));
}

void TAdvToolBarPager::PressedChanged(const PagerHit& from, const PagerHit& to) { HotChanged(from, to); }

// Closing the form may free the pager: nothing follows.
void TAdvToolBarPager::Clicked(const PagerHit& hit) {
    vcl::TCustomForm* form = Form();
    if (!form) return;
    switch (hit.Part) {
    case PagerPart::CloseButton: return form->Close();
    case PagerPart::MaximizeButton: return ToggleMaximized();
    case PagerPart::MinimizeButton:
        // The main form minimizes the whole application; any other form minimizes just its own
        // window.
        if (vcl::Application && vcl::Application->MainForm() == form) return vcl::Application->Minimize();
        ShowWindow(form->Handle(), SW_MINIMIZE);
        return;
    default: return;  // the help button has nothing to do
    }
}

void TAdvToolBarPager::OnLeftPress(vcl::TMessage& message) {
    const PagerHit hit = FLayout.HitTest(PointOf(message.LParam));
    // The message time is passed on so that TabClicked can spot a second press on the same tab.
    if (hit.Part == PagerPart::Tab) return TabClicked(hit.TabIndex, GetMessageTime());
    if (hit.Part != PagerPart::Caption) return;
    // Dragging the free caption area moves the window, unless it fills the work area's width.
    if (vcl::TCustomForm* form = Form(); form && FCanMove && !IsZoomed(form->Handle())) {
        // The capture taken by the button press is released so that the system's move loop,
        // started by the caption hit that follows, can track the mouse.
        ReleaseCapture();
        SendMessageW(form->Handle(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
    }
}

// With double clicks enabled, Windows sends the second press as WM_LBUTTONDBLCLK. Away from the
// caption it is handled as an ordinary press, so a tab still sees it.
void TAdvToolBarPager::OnLeftDoubleClick(vcl::TMessage& message) {
    if (FLayout.HitTest(PointOf(message.LParam)).Part == PagerPart::Caption)
        ToggleMaximized();
    else
        OnLeftPress(message);
}

// The menu drops on the press, as the system's own caption does.
void TAdvToolBarPager::OnRightPress(vcl::TMessage& message) {
    const PagerPart part = FLayout.HitTest(PointOf(message.LParam)).Part;
    // A press on a tab is a Tab hit, not a TabRow hit, so it shows no menu.
    if (part != PagerPart::Caption && part != PagerPart::TabRow) return;
    POINT screen = PointOf(message.LParam);
    // The menu is placed in screen coordinates.
    ClientToScreen(Handle(), &screen);
    ShowSystemMenu(screen);
}

// On the glass the free caption area is the window's caption: the pointer
// passes through to the form, where the system's caption buttons lie and the
// system moves, maximizes and restores the window and drops its menu.
void TAdvToolBarPager::OnNcHitTest(vcl::TMessage& message) {
    // The base class sets the usual result first; it is overridden only for the caption area on
    // glass.
    TWinControl::WndProc(message);
    if (!OnGlass()) return;
    POINT point = PointOf(message.LParam);
    // The WM_NCHITTEST point is in screen coordinates, unlike the client-relative mouse messages.
    ScreenToClient(Handle(), &point);
    if (HitTest(point).Part == PagerPart::Caption) message.Result = HTTRANSPARENT;
}

void TAdvToolBarPager::TabClicked(int index, DWORD time) {
    // Pages uses at(), so a bad index throws.
    TAdvPage* page = Pages(index);
    if (page != FActivePage) {
        SetActivePage(page);
        // Switching tabs clears the pending click, so a click on one tab followed by a click on
        // another never collapses.
        FTabClickPending = false;
        return;
    }
    // Unsigned subtraction stays correct when the message clock wraps. A click at 1000 followed by
    // one at 1500 gives 500 ≤ 600 and toggles; a click at 1700 gives 700 and starts a new pending
    // click instead.
    if (FHidePagesOnDblClick && FTabClickPending && time - FLastTabClickTime <= CollapseClickInterval) {
        FTabClickPending = false;
        SetCollapsed(!FCollapsed);
        return;
    }
    FTabClickPending = true;
    FLastTabClickTime = time;
}

void TAdvToolBarPager::ToggleMaximized() {
    if (vcl::TCustomForm* form = Form())
        form->SetWindowState(IsZoomed(form->Handle()) ? vcl::TWindowState::wsNormal : vcl::TWindowState::wsMaximized);
}

void TAdvToolBarPager::ShowSystemMenu(POINT screenPoint) {
    vcl::TCustomForm* form = Form();
    if (!form) return;
    HWND window = form->Handle();
    // TPM_RETURNCMD makes TrackPopupMenu return the chosen command instead of posting it;
    // TPM_RIGHTBUTTON lets the right button choose an item.
    const UINT command = TrackPopupMenu(GetSystemMenu(window, FALSE), TPM_RETURNCMD | TPM_RIGHTBUTTON, screenPoint.x,
                                        screenPoint.y, 0, window, nullptr);
    // Zero means the menu was dismissed. Otherwise the command is posted to the form as a system
    // command, so the form acts on it as if it came from its own menu.
    if (command) PostMessageW(window, WM_SYSCOMMAND, command, 0);
}

void TAdvToolBarPager::PaintPageBackground(HDC dc, const RECT& area) const {
    // The page background uses the same painter and styler as the pager, so pages match it.
    RibbonPainter(FStyler).PaintPage(dc, area);
}

void TAdvToolBarPager::Paint(HDC dc) {
    const RibbonPainter painter(FStyler);
    // The page's look under everything, so no row of the pager stays unpainted.
    painter.PaintPage(dc, ClientRect());
    // Black is where the glass shows through.
    if (OnGlass())
        FillRect(dc, &FLayout.Caption, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    else
        painter.PaintCaption(dc, FLayout.Caption, FCaption->Caption());
    painter.PaintTabRow(dc, FLayout.TabRow);
    const PagerHit& hot = FPointer.Hot();
    for (int i = 0; i < PageCount(); ++i)
        if (Pages(i)->TabVisible())
            painter.PaintTab(dc, TabRect(i), Pages(i)->Caption(), Pages(i) == FActivePage,
                             hot == PagerHit{PagerPart::Tab, i});
    if (FShowHelpButton) painter.PaintHelpButton(dc, FLayout.HelpButton, hot.Part == PagerPart::HelpButton);
    vcl::TCustomForm* form = Form();
    // Each caption button is told whether the form is maximized; without a form window it is
    // treated as not maximized.
    const bool maximized = form && form->HandleAllocated() && IsZoomed(form->Handle());
    for (const auto button : {TCaptionButton::cbClose, TCaptionButton::cbMaximize, TCaptionButton::cbMinimize}) {
        const PagerHit part{PartOf(button)};
        const RECT r = FLayout.AreaOf(part);
        // A button left unplaced by Relayout has an empty rect and is skipped.
        if (!IsRectEmpty(&r)) painter.PaintCaptionButton(dc, r, button, maximized, hot == part, FPointer.Down(part));
    }
}

}  // namespace pack
