#include "ribbon/AdvToolBarPager.h"

#include "Application.h"
#include "ClassInfo.h"
#include "GdiDraw.h"
#include "Properties.h"
#include "WideStrings.h"
#include "ribbon/AdvToolBarForm.h"
#include "ribbon/AdvToolBarOfficeStyler.h"
#include "ribbon/RibbonPainter.h"

namespace pack {

namespace {

constexpr int CaptionButtonSize = 16, CaptionButtonGap = 2, CaptionButtonMargin = 4;
constexpr int HelpButtonSize = 20, HelpButtonMargin = 4;
constexpr int TabTextPadding = 8;
// Two clicks on the active tab this close together fold the ribbon up or out.
constexpr DWORD CollapseClickInterval = 600;

constexpr classes::EnumName<TCaptionButton> CaptionButtonNames[] = {
    {"cbClose", TCaptionButton::cbClose},
    {"cbMinimize", TCaptionButton::cbMinimize},
    {"cbMaximize", TCaptionButton::cbMaximize},
};

constexpr classes::EnumName<TPersistenceLocation> LocationNames[] = {
    {"plRegistry", TPersistenceLocation::plRegistry},
    {"plIniFile", TPersistenceLocation::plIniFile},
};

bool Contains(const RECT& r, POINT p) { return PtInRect(&r, p) != FALSE; }

POINT PointOf(LPARAM lParam) { return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}; }

}  // namespace

const classes::TClassInfo& TTabSettings::StaticClassInfo() {
    using namespace classes;
    static const TClassInfo info = [] {
        TClassInfo c("TTabSettings", &TPersistent::StaticClassInfo());
        c.Add(IntegerProperty("LeftMargin", &TTabSettings::SetLeftMargin));
        c.Add(IntegerProperty("RightMargin", &TTabSettings::SetRightMargin));
        c.Add(IntegerProperty("StartMargin", &TTabSettings::SetStartMargin));
        c.Add(IntegerProperty("EndMargin", &TTabSettings::SetEndMargin));
        c.Add(IntegerProperty("Height", &TTabSettings::SetHeight));
        c.Add(IntegerProperty("Spacing", &TTabSettings::SetSpacing));
        return c;
    }();
    return info;
}

const classes::TClassInfo& TPagerCaption::StaticClassInfo() {
    using namespace classes;
    static const TClassInfo info = [] {
        TClassInfo c("TPagerCaption", &TPersistent::StaticClassInfo());
        c.Add(BooleanProperty("Visible", &TPagerCaption::SetVisible));
        c.Add(IntegerProperty("Height", &TPagerCaption::SetHeight));
        c.Add(StringProperty("Caption", &TPagerCaption::SetCaption));
        return c;
    }();
    return info;
}

const classes::TClassInfo& TPagerPersistence::StaticClassInfo() {
    using namespace classes;
    static const TClassInfo info = [] {
        TClassInfo c("TPagerPersistence", &TPersistent::StaticClassInfo());
        c.Add(EnumProperty("Location", &TPagerPersistence::SetLocation, LocationNames));
        c.Add(BooleanProperty("Enabled", &TPagerPersistence::SetEnabled));
        c.Add(StringProperty("Key", &TPagerPersistence::SetKey));
        c.Add(StringProperty("Section", &TPagerPersistence::SetSection));
        return c;
    }();
    return info;
}

const classes::TClassInfo& TAdvToolBarPager::StaticClassInfo() {
    using namespace classes;
    static const TClassInfo info = [] {
        TClassInfo c("TAdvToolBarPager", &TWinControl::StaticClassInfo(), FactoryOf<TAdvToolBarPager>());
        c.Add(LinkProperty("ActivePage", &TAdvToolBarPager::SetActivePage));
        c.Add(ObjectProperty("Caption", &TAdvToolBarPager::PagerCaption));
        c.Add(SetProperty("CaptionButtons", &TAdvToolBarPager::SetCaptionButtons, CaptionButtonNames));
        c.Add(ObjectProperty("TabSettings", &TAdvToolBarPager::TabSettings));
        c.Add(ObjectProperty("Persistence", &TAdvToolBarPager::Persistence));
        c.Add(LinkProperty("ToolBarStyler", &TAdvToolBarPager::SetToolBarStyler));
        c.Add(IntegerProperty("PageLeftMargin", &TAdvToolBarPager::SetPageLeftMargin));
        c.Add(IntegerProperty("PageRightMargin", &TAdvToolBarPager::SetPageRightMargin));
        c.Add(ObjectProperty("OptionPicture", &TAdvToolBarPager::OptionPicture));
        c.Add(ObjectProperty("OptionDisabledPicture", &TAdvToolBarPager::OptionDisabledPicture));
        c.Add(BooleanProperty("ShowHelpButton", &TAdvToolBarPager::SetShowHelpButton));
        c.Add(BooleanProperty("CanMove", &TAdvToolBarPager::SetCanMove));
        c.Add(BooleanProperty("HidePagesOnDblClick", &TAdvToolBarPager::SetHidePagesOnDblClick));
        c.Add(BooleanProperty("ShowExpandCollapsButton", &TAdvToolBarPager::SetShowExpandCollapsButton));
        return c;
    }();
    return info;
}

TAdvToolBarPager::TAdvToolBarPager(TComponent* owner)
    : TWinControl(owner),
      FTabSettings(std::make_unique<TTabSettings>()),
      FCaption(std::make_unique<TPagerCaption>()),
      FPersistence(std::make_unique<TPagerPersistence>()),
      FOptionPicture(std::make_unique<vcl::TPicture>()),
      FOptionDisabledPicture(std::make_unique<vcl::TPicture>()) {
    SetScenicRibbon(false);
    SetBounds(0, 0, 400, FExpandedHeight);
    SetAlign(vcl::TAlign::alTop);
    SetTabStop(true);
}

TAdvToolBarPager::~TAdvToolBarPager() {
    Destroying();
    DestroyComponents();
    SetToolBarStyler(nullptr);
}

vcl::TCustomForm* TAdvToolBarPager::Form() const { return vcl::GetParentForm(const_cast<TAdvToolBarPager*>(this)); }

void TAdvToolBarPager::PageAdded(TAdvPage* page) {
    FPages.push_back(page);
    ArrangePages();
}

void TAdvToolBarPager::PageRemoved(TAdvPage* page) {
    std::erase(FPages, page);
    if (FActivePage == page) FActivePage = FPages.empty() ? nullptr : FPages.front();
    ArrangePages();
}

void TAdvToolBarPager::SetActivePage(TAdvPage* page) {
    if (page == FActivePage || (page && page->Pager() != this)) return;
    FActivePage = page;
    ArrangePages();
    Invalidate();
}

// The active page fills the page area; the others are hidden.
void TAdvToolBarPager::ArrangePages() {
    const RECT area = PageRect();
    for (TAdvPage* page : FPages) {
        page->SetBounds(area.left, area.top, area.right - area.left, area.bottom - area.top);
        page->SetVisible(page == FActivePage && !FCollapsed);
    }
}

void TAdvToolBarPager::SetToolBarStyler(TAdvToolBarOfficeStyler* styler) {
    if (LinkStyler(*this, *this, FStyler, styler)) Invalidate();
}

void TAdvToolBarPager::Notification(TComponent* component, classes::Operation operation) {
    TWinControl::Notification(component, operation);
    if (operation == classes::Operation::Remove && component == FStyler) FStyler = nullptr;
}

bool TAdvToolBarPager::Win7ScenicRibbon() const { return ScenicRibbon(); }

void TAdvToolBarPager::SetWin7ScenicRibbon(bool on) {
    SetScenicRibbon(on);
    const int style = static_cast<int>(FStyler ? FStyler->ComponentStyle() : TTMSStyle::tsCustom);
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* styled = dynamic_cast<IWinStyle*>(Controls(i))) styled->ChangeStyle(on, style);
    Invalidate();
}

void TAdvToolBarPager::ApplyComponentStyle(TTMSStyle style) {
    if (style == TTMSStyle::tsCustom) return;
    const bool office2010 = style == TTMSStyle::tsOffice2010Blue || style == TTMSStyle::tsOffice2010Silver ||
                            style == TTMSStyle::tsOffice2010Black;
    SetOffice2010Look(office2010);
    SetWin7ScenicRibbon(office2010 || style == TTMSStyle::tsWindows7);
}

void TAdvToolBarPager::StylerChanged() { Invalidate(); }

void TAdvToolBarPager::SetCaptionButtons(TCaptionButtons buttons) {
    FCaptionButtons = buttons;
    Invalidate();
}

void TAdvToolBarPager::SetPageLeftMargin(int value) {
    FPageLeftMargin = value;
    ArrangePages();
}

void TAdvToolBarPager::SetPageRightMargin(int value) {
    FPageRightMargin = value;
    ArrangePages();
}

void TAdvToolBarPager::SetShowHelpButton(bool value) {
    FShowHelpButton = value;
    Invalidate();
}

void TAdvToolBarPager::Loaded() {
    TWinControl::Loaded();
    if (!FActivePage && !FPages.empty()) FActivePage = FPages.front();
    ArrangePages();
}

void TAdvToolBarPager::BoundsChanged() {
    TWinControl::BoundsChanged();
    ArrangePages();
    Invalidate();
}

RECT TAdvToolBarPager::CaptionRect() const { return {0, 0, Width(), CaptionHeight()}; }

RECT TAdvToolBarPager::TabRowRect() const {
    return {0, CaptionHeight(), Width(), CaptionHeight() + FTabSettings->Height};
}

RECT TAdvToolBarPager::PageRect() const {
    const int top = TabRowRect().bottom;
    return {FPageLeftMargin, top, Width() - FPageRightMargin, std::max<int>(top, FExpandedHeight - 1)};
}

int TAdvToolBarPager::TabWidth(int index) const {
    HDC dc = GetDC(nullptr);
    const RibbonPainter painter(FStyler);
    const vcl::TFont& font = painter.TabFont();
    vcl::SelectedObject selected(dc, font.Handle());
    const std::wstring text = vcl::Widen(Pages(index)->Caption());
    SIZE size = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ReleaseDC(nullptr, dc);
    return size.cx + 2 * TabTextPadding + FTabSettings->LeftMargin + FTabSettings->RightMargin;
}

RECT TAdvToolBarPager::TabRect(int index) const {
    const RECT row = TabRowRect();
    int left = FTabSettings->StartMargin;
    for (int i = 0; i < index; ++i)
        if (Pages(i)->TabVisible()) left += TabWidth(i) + FTabSettings->Spacing;
    return {left, row.top + 2, left + TabWidth(index), row.bottom};
}

RECT TAdvToolBarPager::HelpButtonRect() const {
    if (!FShowHelpButton) return {};
    const RECT row = TabRowRect();
    const int top = row.top + (row.bottom - row.top - HelpButtonSize) / 2;
    return {Width() - HelpButtonMargin - HelpButtonSize, top, Width() - HelpButtonMargin, top + HelpButtonSize};
}

// A window with the system frame has the system's own caption buttons.
bool TAdvToolBarPager::ShowsCaptionButtons() const {
    vcl::TCustomForm* form = Form();
    return FCaption->Visible && form && form->HandleAllocated() &&
           !(GetWindowLongW(form->Handle(), GWL_STYLE) & WS_DLGFRAME);
}

bool TAdvToolBarPager::OnGlass() const {
    const auto* form = dynamic_cast<const TAdvToolBarForm*>(Form());
    return FCaption->Visible && form && form->UsesGlass();
}

// From the right: close, maximize, minimize.
RECT TAdvToolBarPager::CaptionButtonRect(TCaptionButton button) const {
    if (!ShowsCaptionButtons() || !FCaptionButtons.Contains(button)) return {};
    int slot = 0;
    for (TCaptionButton b : {TCaptionButton::cbClose, TCaptionButton::cbMaximize, TCaptionButton::cbMinimize}) {
        if (b == button) break;
        if (FCaptionButtons.Contains(b)) ++slot;
    }
    const int right = Width() - CaptionButtonMargin - slot * (CaptionButtonSize + CaptionButtonGap);
    const int top = (CaptionHeight() - CaptionButtonSize) / 2;
    return {right - CaptionButtonSize, top, right, top + CaptionButtonSize};
}

PagerHit TAdvToolBarPager::HitTest(POINT p) const {
    if (Contains(CaptionButtonRect(TCaptionButton::cbClose), p)) return {PagerPart::CloseButton};
    if (Contains(CaptionButtonRect(TCaptionButton::cbMaximize), p)) return {PagerPart::MaximizeButton};
    if (Contains(CaptionButtonRect(TCaptionButton::cbMinimize), p)) return {PagerPart::MinimizeButton};
    if (Contains(CaptionRect(), p)) return {PagerPart::Caption};
    if (Contains(HelpButtonRect(), p)) return {PagerPart::HelpButton};
    if (Contains(TabRowRect(), p)) {
        for (int i = 0; i < PageCount(); ++i)
            if (Pages(i)->TabVisible() && Contains(TabRect(i), p)) return {PagerPart::Tab, i};
        return {PagerPart::TabRow};
    }
    if (p.y >= 0 && p.y < Height() && p.x >= 0 && p.x < Width()) return {PagerPart::Page};
    return {};
}

void TAdvToolBarPager::SetCollapsed(bool collapsed) {
    if (collapsed == FCollapsed) return;
    FCollapsed = collapsed;
    SetHeight(collapsed ? TabRowRect().bottom : FExpandedHeight);
    ArrangePages();
}

void TAdvToolBarPager::WndProc(vcl::TMessage& message) {
    switch (message.Msg) {
    case WM_LBUTTONDOWN: return OnMouseDown(message);
    case WM_LBUTTONUP: return OnMouseUp(message);
    case WM_LBUTTONDBLCLK: return OnDoubleClick(message);
    case WM_RBUTTONUP: return OnRightButtonUp(message);
    case WM_MOUSEMOVE: return OnMouseMove(message);
    case WM_MOUSELEAVE: return OnMouseLeave(message);
    case WM_NCHITTEST: return OnNcHitTest(message);
    default: return TWinControl::WndProc(message);
    }
}

void TAdvToolBarPager::OnMouseDown(vcl::TMessage& message) {
    const PagerHit hit = HitTest(PointOf(message.LParam));
    switch (hit.Part) {
    case PagerPart::CloseButton:
    case PagerPart::MaximizeButton:
    case PagerPart::MinimizeButton:
    case PagerPart::HelpButton:
        FPressed = hit.Part;
        SetCapture(Handle());
        Invalidate();
        break;
    case PagerPart::Caption:
        // Dragging the free caption area moves the window, unless it fills the work area's width.
        if (vcl::TCustomForm* form = Form(); form && FCanMove && !IsZoomed(form->Handle())) {
            ReleaseCapture();
            SendMessageW(form->Handle(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
        }
        break;
    case PagerPart::Tab: TabClicked(hit.TabIndex, GetMessageTime()); break;
    default: break;
    }
}

void TAdvToolBarPager::OnMouseUp(vcl::TMessage& message) {
    const PagerPart pressed = FPressed;
    FPressed = PagerPart::None;
    if (GetCapture() == Handle()) ReleaseCapture();
    Invalidate();
    if (pressed != PagerPart::None && HitTest(PointOf(message.LParam)).Part == pressed) ClickCaptionButton(pressed);
}

void TAdvToolBarPager::OnDoubleClick(vcl::TMessage& message) {
    const PagerHit hit = HitTest(PointOf(message.LParam));
    if (hit.Part == PagerPart::Caption)
        ToggleMaximized();
    else
        OnMouseDown(message);
}

void TAdvToolBarPager::OnRightButtonUp(vcl::TMessage& message) {
    const PagerPart part = HitTest(PointOf(message.LParam)).Part;
    if (part != PagerPart::Caption && part != PagerPart::TabRow) return;
    POINT screen = PointOf(message.LParam);
    ClientToScreen(Handle(), &screen);
    ShowSystemMenu(screen);
}

void TAdvToolBarPager::OnMouseMove(vcl::TMessage& message) {
    const PagerHit hit = HitTest(PointOf(message.LParam));
    if (hit.Part == FHot && hit.TabIndex == FHotTab) return;
    FHot = hit.Part;
    FHotTab = hit.TabIndex;
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, Handle(), 0};
    TrackMouseEvent(&track);
    Invalidate();
}

void TAdvToolBarPager::OnMouseLeave(vcl::TMessage&) {
    FHot = PagerPart::None;
    FHotTab = -1;
    Invalidate();
}

// On the glass the free caption area is the window's caption: the pointer
// passes through to the form, where the system's caption buttons lie and the
// system moves, maximizes and restores the window and drops its menu.
void TAdvToolBarPager::OnNcHitTest(vcl::TMessage& message) {
    TWinControl::WndProc(message);
    if (!OnGlass()) return;
    POINT point = PointOf(message.LParam);
    ScreenToClient(Handle(), &point);
    if (HitTest(point).Part == PagerPart::Caption) message.Result = HTTRANSPARENT;
}

void TAdvToolBarPager::TabClicked(int index, DWORD time) {
    TAdvPage* page = Pages(index);
    if (page != FActivePage) {
        SetActivePage(page);
        FTabClickPending = false;
        return;
    }
    if (FHidePagesOnDblClick && FTabClickPending && time - FLastTabClickTime <= CollapseClickInterval) {
        FTabClickPending = false;
        SetCollapsed(!FCollapsed);
        return;
    }
    FTabClickPending = true;
    FLastTabClickTime = time;
}

void TAdvToolBarPager::ClickCaptionButton(PagerPart part) {
    vcl::TCustomForm* form = Form();
    if (!form) return;
    switch (part) {
    case PagerPart::CloseButton: form->Close(); break;
    case PagerPart::MaximizeButton: ToggleMaximized(); break;
    case PagerPart::MinimizeButton:
        if (vcl::Application && vcl::Application->MainForm() == form)
            vcl::Application->Minimize();
        else
            ShowWindow(form->Handle(), SW_MINIMIZE);
        break;
    default: break;  // the help button has nothing to do
    }
}

void TAdvToolBarPager::ToggleMaximized() {
    if (vcl::TCustomForm* form = Form())
        form->SetWindowState(IsZoomed(form->Handle()) ? vcl::TWindowState::wsNormal : vcl::TWindowState::wsMaximized);
}

void TAdvToolBarPager::ShowSystemMenu(POINT screenPoint) {
    vcl::TCustomForm* form = Form();
    if (!form) return;
    HWND window = form->Handle();
    const UINT command = TrackPopupMenu(GetSystemMenu(window, FALSE), TPM_RETURNCMD | TPM_RIGHTBUTTON, screenPoint.x,
                                        screenPoint.y, 0, window, nullptr);
    if (command) PostMessageW(window, WM_SYSCOMMAND, command, 0);
}

void TAdvToolBarPager::PaintPageBackground(HDC dc, const RECT& area) const {
    RibbonPainter(FStyler).PaintPage(dc, area);
}

void TAdvToolBarPager::Paint(HDC dc) {
    const RibbonPainter painter(FStyler);
    // The page's look under everything, so no row of the pager stays unpainted.
    painter.PaintPage(dc, ClientRect());
    // Black is where the glass shows through.
    const RECT caption = CaptionRect();
    if (OnGlass())
        FillRect(dc, &caption, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    else
        painter.PaintCaption(dc, caption, FCaption->Caption);
    painter.PaintTabRow(dc, TabRowRect());
    for (int i = 0; i < PageCount(); ++i)
        if (Pages(i)->TabVisible())
            painter.PaintTab(dc, TabRect(i), Pages(i)->Caption(), Pages(i) == FActivePage,
                             FHot == PagerPart::Tab && FHotTab == i);
    if (FShowHelpButton) painter.PaintHelpButton(dc, HelpButtonRect(), FHot == PagerPart::HelpButton);
    const std::pair<TCaptionButton, PagerPart> buttons[] = {{TCaptionButton::cbClose, PagerPart::CloseButton},
                                                            {TCaptionButton::cbMaximize, PagerPart::MaximizeButton},
                                                            {TCaptionButton::cbMinimize, PagerPart::MinimizeButton}};
    vcl::TCustomForm* form = Form();
    const bool maximized = form && form->HandleAllocated() && IsZoomed(form->Handle());
    for (const auto& [button, part] : buttons) {
        const RECT r = CaptionButtonRect(button);
        if (!IsRectEmpty(&r)) painter.PaintCaptionButton(dc, r, button, maximized, FHot == part, FPressed == part);
    }
}

}  // namespace pack
