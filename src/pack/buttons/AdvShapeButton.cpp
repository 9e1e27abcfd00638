#include "buttons/AdvShapeButton.h"

#include <algorithm>
#include <utility>

#include "ClassInfo.h"
#include "ComponentWatch.h"
#include "Form.h"
#include "GdiDraw.h"
#include "Properties.h"
#include "ValueField.h"
#include "buttons/FrameWindow.h"
#include "core/ComponentLink.h"
#include "core/RibbonCaptionHost.h"
#include "core/ShortCutHintWindow.h"
#include "graphics/FillPainter.h"
#include "graphics/StateLookFill.h"

namespace pack {

namespace {

// Where the ribbon's style puts the button: at the left end of the tab row.
constexpr int StyledWidth = 55, StyledHeight = 24;
constexpr int CaptionGap = 3;
// The menu mark: a small triangle pointing down, this far from the right edge.
constexpr int MenuShapeWidth = 6, MenuShapeMargin = 5;
// The timer that brings the drop-down a moment after a click.
constexpr UINT_PTR DropDownTimer = 0x4444;

RECT Inset(RECT r, int by) {
    InflateRect(&r, -by, -by);
    return r;
}

// The scenic Office 2010 look: two borders, a body shaded from the first
// colour at the edges to the second through the middle third, and a soft
// white light rising from the middle of the bottom edge.
void PaintOffice2010(HDC dc, const RECT& r, const TStateLook& look, int glowOpacity) {
    PaintFill(dc, r, FrameFill(look.BorderColor));
    PaintFill(dc, Inset(r, 1), FrameFill(look.InnerBorderColor));
    const RECT body = Inset(r, 2);
    const int third = (body.bottom - body.top) / 3;
    const RECT top{body.left, body.top, body.right, body.top + third};
    const RECT middle{body.left, top.bottom, body.right, body.bottom - third};
    const RECT bottom{body.left, middle.bottom, body.right, body.bottom};
    PaintFill(dc, top, GradientFill(look.Color, look.ColorTo));
    PaintFill(dc, middle, SolidFill(look.ColorTo));
    PaintFill(dc, bottom, GradientFill(look.ColorTo, look.Color));
    if (glowOpacity <= 0) return;
    FillLook glow;
    glow.Glow = TGlowMode::gmRadial;
    glow.GlowRadialColor = vcl::clWhite;
    glow.GlowOpacity = glowOpacity;
    PaintFill(dc, body, glow);
}

// The other styles' look: an upper gradient over a mirrored lower one inside
// a border, rounded to a circle for the orb.
void PaintMirrored(HDC dc, const RECT& r, const TStateLook& look, bool orb) {
    FillLook fill = StateLookFill(look);
    if (orb) fill.Rounding = std::max(r.right - r.left, r.bottom - r.top);
    PaintFill(dc, r, fill);
}

void PaintMenuShape(HDC dc, const RECT& r, vcl::TColor color) {
    const LONG right = r.right - MenuShapeMargin, middle = (r.top + r.bottom) / 2;
    const POINT points[] = {
        {right - MenuShapeWidth, middle - 1}, {right, middle - 1}, {right - MenuShapeWidth / 2, middle + 2}};
    const vcl::OwnedBrush brush = vcl::SolidBrush(vcl::ColorToRGB(color));
    const vcl::OwnedPen pen = vcl::SolidPen(vcl::ColorToRGB(color));
    const vcl::SelectedObject selectedBrush(dc, brush.Get()), selectedPen(dc, pen.Get());
    Polygon(dc, points, 3);
}

}  // namespace

const classes::TClassInfo& TAdvShapeButton::StaticClassInfo() {
    using namespace classes;
    using B = TAdvShapeButton;
    static const TClassInfo info = [] {
        TClassInfo c("TAdvShapeButton", &TWinControl::StaticClassInfo(), FactoryOf<B>());
        c.Add(ObjectProperty("Appearance", &B::Appearance));
        c.Add(LinkProperty("AdvPreviewMenu", &B::SetAdvPreviewMenu));
        c.Add(LinkProperty("Frame", &B::SetFrame));
        c.Add(StringProperty("Text", &B::SetCaption));
        c.Add(StringProperty("Version", &B::SetVersion));
        c.Add(BooleanField("ShowMenuShape", &B::FShowMenuShape));
        c.Add(StringField("ShortCutHint", &B::FShortCutHint));
        return c;
    }();
    return info;
}

TAdvShapeButton::TAdvShapeButton(TComponent* owner)
    : TWinControl(owner), FAppearance(std::make_unique<TShapeButtonAppearance>()) {
    FAppearance->OnChange = [this] { Invalidate(); };
    SetBounds(0, 0, StyledWidth, StyledHeight);
}

// The frame window goes first, while the button it asks about is whole.
TAdvShapeButton::~TAdvShapeButton() {
    Destroying();
    delete std::exchange(FFrameWindow, nullptr);
    SetAdvPreviewMenu(nullptr);
}

void TAdvShapeButton::SetAdvPreviewMenu(PreviewMenuPopup* menu) {
    PreviewMenuPopup* previous = FAdvPreviewMenu.Interface;
    if (!SetLink(*this, FAdvPreviewMenu, menu)) return;
    if (previous && previous->MenuButton() == this) previous->SetMenuButton(nullptr);
    if (FAdvPreviewMenu.Interface) FAdvPreviewMenu.Interface->SetMenuButton(this);
}

void TAdvShapeButton::SetFrame(vcl::TControl* frame) {
    vcl::TControl* previous = FFrame;
    if (!SetLink(*this, FFrame, frame)) return;
    if (FFrame)
        FFrame->Hide();
    else
        previous->Show();
}

void TAdvShapeButton::Notification(TComponent* component, classes::Operation operation) {
    TWinControl::Notification(component, operation);
    if (operation != classes::Operation::Remove) return;
    if (component == FAdvPreviewMenu.Component) FAdvPreviewMenu = {};
    if (component == FFrame) FFrame = nullptr;
    if (component == FFrameWindow) FFrameWindow = nullptr;
    if (component == FShortCutHintWindow) FShortCutHintWindow = nullptr;
}

ShapeButtonState TAdvShapeButton::State() const {
    if (!Enabled()) return ShapeButtonState::Disabled;
    if (FPointer.Down(true)) return ShapeButtonState::Down;
    if (FPointer.Hot() || Focused()) return ShapeButtonState::Hot;
    return ShapeButtonState::Normal;
}

void TAdvShapeButton::ChangeStyle(bool AWin7, int AStyle) {
    FAppearance->SetShape(TAdvButtonShape::bsRectangle);
    FShowMenuShape = !Office2010Look();
    const auto* host = dynamic_cast<const RibbonCaptionHost*>(Parent());
    const bool captionVisible = !host || host->CaptionVisible();
    const int captionHeight = host ? host->CaptionHeight() : DefaultRibbonCaptionHeight;
    SetBounds(0, (captionVisible ? captionHeight : 0) + CaptionGap, StyledWidth, StyledHeight);
    Invalidate();
    if (FAdvPreviewMenu.Interface) FAdvPreviewMenu.Interface->ChangeStyle(AWin7, AStyle);
    if (auto* frame = dynamic_cast<vcl::TWinControl*>(FFrame))
        ForEachWinStyle(*frame, [&](IWinStyle& control) { control.ChangeStyle(AWin7, AStyle); });
}

void TAdvShapeButton::Paint(HDC dc) {
    const RECT r = ClientRect();
    PaintFill(dc, r, SolidFill(ColorBehind()));
    const ShapeButtonState state = State();
    const TStateLook& look = FAppearance->Look(state);
    if (ScenicRibbon() && Office2010Look())
        PaintOffice2010(dc, r, look, TShapeButtonAppearance::GlowOpacity(state));
    else
        PaintMirrored(dc, r, look, FAppearance->Shape() == TAdvButtonShape::bsOrb);
    const vcl::TColor textColor = Enabled() ? Font()->Color() : vcl::clGrayText;
    RECT textArea = r;
    if (FShowMenuShape) {
        PaintMenuShape(dc, r, textColor);
        textArea.right -= MenuShapeWidth + MenuShapeMargin;
    }
    vcl::DrawTextIn(dc, textArea, Caption(), *Font(), textColor, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void TAdvShapeButton::EnabledChanged() {
    TWinControl::EnabledChanged();
    if (!Enabled()) FPointer.Reset();
    Invalidate();
}

// A click may free the button: once the pointer state has used a message, nothing touches it.
void TAdvShapeButton::WndProc(vcl::TMessage& message) {
    if (FPointer.Handle(message)) return;
    switch (message.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS: return OnFocusChanged(message);
    case WM_LBUTTONDBLCLK: return OnDoubleClick(message);
    case WM_TIMER:
        if (message.WParam == DropDownTimer) return OnDropDownTimer();
        return TWinControl::WndProc(message);
    default: return TWinControl::WndProc(message);
    }
}

void TAdvShapeButton::OnFocusChanged(vcl::TMessage& message) {
    Invalidate();
    DefaultHandler(message);
}

// --- The drop-down -----------------------------------------------------------

// The handler of OnClick may free the button: its window then has no button any more.
void TAdvShapeButton::Click() {
    const classes::TComponentWatch watch(*this);
    TWinControl::Click();
    if (!watch.StillThere()) return;
    if ((!FFrame && !FAdvPreviewMenu.Interface) || !Enabled() || BeingDestroyed()) return;
    FDropDownWanted = true;
    FHintShownAtClick = ShortCutHintShowing();
    SetTimer(Handle(), DropDownTimer, DropDownDelay, nullptr);
    Invalidate();
}

// The click before was the first half of a double click: it asks for nothing after all.
void TAdvShapeButton::OnDoubleClick(vcl::TMessage& message) {
    FDropDownWanted = false;
    DefaultHandler(message);
}

// The timer runs once; what a click asked for is decided now, from the links and the ribbon's mode.
void TAdvShapeButton::OnDropDownTimer() {
    KillTimer(Handle(), DropDownTimer);
    if (!std::exchange(FDropDownWanted, false) || BeingDestroyed()) return;
    const bool shortCutHints = FHintShownAtClick || ShortCutHintShowing();
    if (FFrame && ScenicRibbon() && Office2010Look()) return DropFrameDown(shortCutHints);
    if (FAdvPreviewMenu.Interface) FAdvPreviewMenu.Interface->PopupAt(ScreenBounds());
}

// Shows the frame window, or hides it when it shows already; the frame's
// controls hear that their hints are gone once more after such a hiding.
void TAdvShapeButton::DropFrameDown(bool shortCutHints) {
    if (!FFrameWindow) {
        FFrameWindow = new TFrameWindow(*this);
        FFrameWindow->SetOnHide([this](classes::TObject*) { HideFrameShortCuts(); });
    }
    if (!FFrameWindow->Visible()) return ShowFrame(shortCutHints);
    FFrameWindow->Hide();
    HideFrameShortCuts();
}

// The frame moves into the window for good; the focus goes to the lowest of its controls.
void TAdvShapeButton::ShowFrame(bool shortCutHints) {
    // Made before it is placed, so that placing it cuts it to its shape before it shows.
    FFrameWindow->HandleNeeded();
    PlaceFrameWindow();
    FFrameWindow->Show();
    FFrame->SetParent(FFrameWindow);
    PlaceFrame();
    FFrame->Show();
    auto* frame = dynamic_cast<vcl::TWinControl*>(FFrame);
    if (!frame) return;
    if (shortCutHints) ForEachWinStyle(*frame, [](IWinStyle& control) { control.ShowMenuShortCuts(); });
    if (frame->ControlCount() == 0) return;
    if (auto* first = dynamic_cast<vcl::TWinControl*>(frame->Controls(0)); first && first->Visible()) first->SetFocus();
}

// The window's top row lies on the button's bottom row.
void TAdvShapeButton::PlaceFrameWindow() {
    POINT corner{0, Height()};
    ClientToScreen(Handle(), &corner);
    const int width = Parent() ? Parent()->Width() : Width();
    FFrameWindow->Place({corner.x, corner.y - 1, corner.x + width, corner.y - 1 + GetFrameHeight()});
}

void TAdvShapeButton::PlaceFrame() {
    const RECT client = FFrameWindow->ClientRect();
    FFrame->SetBounds(0, TFrameWindow::StripHeight, client.right, client.bottom - TFrameWindow::StripHeight);
}

void TAdvShapeButton::UpdateMenu() {
    if (!FFrameWindow || !FFrameWindow->Visible()) return;
    PlaceFrameWindow();
    if (FFrame && FFrame->Parent() == FFrameWindow) PlaceFrame();
}

void TAdvShapeButton::HideFrame() {
    if (FFrameWindow) FFrameWindow->Hide();
}

void TAdvShapeButton::HideFrameShortCuts() {
    if (auto* frame = dynamic_cast<vcl::TWinControl*>(FFrame))
        ForEachWinStyle(*frame, [](IWinStyle& control) { control.HideMenuShortCuts(); });
}

// The main window's outer height less what lies above the button's bottom
// edge: on the glass the system's caption, otherwise the button's place in
// the pager; less the sizing frame at either side, and once more at the top
// while the window is maximized.
int TAdvShapeButton::GetFrameHeight() const {
    const vcl::TWinControl* pager = Parent();
    const vcl::TWinControl* window = pager ? pager->Parent() : nullptr;
    if (!window) return 0;
    int height = window->Height() - 2 * GetSystemMetrics(SM_CXFRAME) - Height();
    height -= GlassMode() ? GetSystemMetrics(SM_CYCAPTION) : Top();
    if (const auto* form = dynamic_cast<const vcl::TCustomForm*>(window);
        form && form->WindowState() == vcl::TWindowState::wsMaximized)
        height -= GetSystemMetrics(SM_CYFRAME);
    return height;
}

// The button's own State() is its look; the component's state is its base's.
bool TAdvShapeButton::BeingDestroyed() const {
    return TComponent::State().Contains(classes::ComponentStateFlag::Destroying);
}

bool TAdvShapeButton::GlassMode() const {
    const auto* host = dynamic_cast<const RibbonCaptionHost*>(Parent());
    return host && host->OnGlass();
}

RECT TAdvShapeButton::ScreenBounds() const {
    RECT r{0, 0, Width(), Height()};
    MapWindowPoints(const_cast<TAdvShapeButton*>(this)->Handle(), HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// --- Shortcut hints ----------------------------------------------------------

void TAdvShapeButton::ShowShortCutHint() {
    if (!FShortCutHintWindow) FShortCutHintWindow = new TShortCutHintWindow(this);
    FShortCutHintWindow->ShowCentredOn(ScreenBounds(), FShortCutHint);
}

void TAdvShapeButton::HideShortCutHint() {
    if (FShortCutHintWindow) FShortCutHintWindow->Hide();
}

bool TAdvShapeButton::ShortCutHintShowing() const { return FShortCutHintWindow && FShortCutHintWindow->Visible(); }

// --- The preview menu --------------------------------------------------------

// The menu's window shows the button over its top edge, as the button looks now.
void TAdvShapeButton::PaintOnMenu(HDC dc, POINT at) {
    const int saved = SaveDC(dc);
    OffsetViewportOrgEx(dc, at.x, at.y, nullptr);
    IntersectClipRect(dc, 0, 0, Width(), Height());
    Paint(dc);
    RestoreDC(dc, saved);
}

}  // namespace pack
