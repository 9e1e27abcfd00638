#include "buttons/AdvGlowButton.h"

#include "ClassInfo.h"
#include "GdiDraw.h"
#include "Properties.h"
#include "ValueField.h"
#include "graphics/FillPainter.h"
#include "graphics/StateLookFill.h"

namespace pack {

namespace {

constexpr classes::EnumName<TFocusType> FocusTypeNames[] = {
    {"ftBorder", TFocusType::ftBorder},
    {"ftHot", TFocusType::ftHot},
    {"ftHotBorder", TFocusType::ftHotBorder},
    {"ftNone", TFocusType::ftNone},
};

constexpr classes::EnumName<TButtonLayout> LayoutNames[] = {
    {"blGlyphLeft", TButtonLayout::blGlyphLeft},
    {"blGlyphTop", TButtonLayout::blGlyphTop},
    {"blGlyphRight", TButtonLayout::blGlyphRight},
    {"blGlyphBottom", TButtonLayout::blGlyphBottom},
};

constexpr classes::EnumName<TAdvButtonStyle> StyleNames[] = {
    {"bsButton", TAdvButtonStyle::bsButton},
    {"bsCheck", TAdvButtonStyle::bsCheck},
};

// Room between the border and the caption.
constexpr int CaptionMargin = 4;
// Room between the border and the focus frame.
constexpr int FocusFrameInset = 3;
// The corners' radius of a rounded button: it cuts off each corner pixel and
// its two neighbours, and carries the border round the pixel inside them.
constexpr int CornerRounding = 2;

}  // namespace

const classes::TClassInfo& TAdvGlowButton::StaticClassInfo() {
    using namespace classes;
    static const TClassInfo info = [] {
        TClassInfo c("TAdvGlowButton", &TWinControl::StaticClassInfo(), FactoryOf<TAdvGlowButton>());
        c.Add(ObjectProperty("Appearance", &TAdvGlowButton::Appearance));
        c.Add(ObjectProperty("NotesFont", &TAdvGlowButton::NotesFont));
        using B = TAdvGlowButton;
        c.Add(EnumField("FocusType", &B::FFocusType, FocusTypeNames));
        c.Add(BooleanField("Rounded", &B::FRounded));
        c.Add(BooleanField("ShowCaption", &B::FShowCaption));
        c.Add(BooleanField("WordWrap", &B::FWordWrap));
        c.Add(EnumField("Layout", &B::FLayout, LayoutNames));
        c.Add(EnumField("Style", &B::FStyle, StyleNames));
        c.Add(IntegerField("GroupIndex", &B::FGroupIndex));
        return c;
    }();
    return info;
}

TAdvGlowButton::TAdvGlowButton(TComponent* owner)
    : TWinControl(owner),
      FAppearance(std::make_unique<TGlowButtonAppearance>()),
      FNotesFont(std::make_unique<vcl::TFont>()) {
    SetBounds(0, 0, 100, 25);
    FAppearance->OnChange = [this] { Invalidate(); };
}

TGlowButtonState TAdvGlowButton::DrawnState() const {
    if (!Enabled()) return TGlowButtonState::Disabled;
    if (FPointer.Down(true) || FSpaceDown) return TGlowButtonState::Down;
    const bool focusShowsHot = Focused() && (FFocusType == TFocusType::ftHot || FFocusType == TFocusType::ftHotBorder);
    return FPointer.Hot() || focusShowsHot ? TGlowButtonState::Hot : TGlowButtonState::Normal;
}

bool TAdvGlowButton::ShowsFocusFrame() const {
    return Focused() && (FFocusType == TFocusType::ftBorder || FFocusType == TFocusType::ftHotBorder);
}

// Click may free the button, so nothing touches it afterwards.
void TAdvGlowButton::SpaceUp() {
    if (!FSpaceDown) return;
    SetAndRepaint(FSpaceDown, false);
    Click();
}

void TAdvGlowButton::WndProc(vcl::TMessage& message) {
    // A press takes the focus first, and only for a tab stop.
    if ((message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK) && TabStop()) SetFocus();
    if (FPointer.Handle(message)) return;
    switch (message.Msg) {
    case WM_KEYDOWN:
        if (message.WParam == VK_SPACE) SetAndRepaint(FSpaceDown, true);
        break;
    case WM_KEYUP:
        if (message.WParam == VK_SPACE) return SpaceUp();
        break;
    case WM_SETFOCUS: Invalidate(); break;
    case WM_KILLFOCUS:
        FSpaceDown = false;
        Invalidate();
        break;
    default: break;
    }
    TWinControl::WndProc(message);
}

// Disabling takes the focus and the capture away; the pointer is no longer followed.
void TAdvGlowButton::EnabledChanged() {
    TWinControl::EnabledChanged();
    if (!Enabled()) FPointer.Reset();
    Invalidate();
}

void TAdvGlowButton::TextChanged() {
    TWinControl::TextChanged();
    Invalidate();
}

void TAdvGlowButton::FontChanged() {
    TWinControl::FontChanged();
    Invalidate();
}

// The look's fill over the parent's colour, which shows in the cut corners.
void TAdvGlowButton::Paint(HDC dc) {
    const RECT bounds = ClientRect();
    PaintFill(dc, bounds, SolidFill(ColorBehind()));
    FillLook face = StateLookFill(FAppearance->Look(DrawnState()));
    if (FRounded) face.Rounding = CornerRounding;
    PaintFill(dc, bounds, face);
    if (FShowCaption) DrawCaption(dc, {bounds.left + 1, bounds.top + 1, bounds.right - 1, bounds.bottom - 1});
    if (ShowsFocusFrame()) {
        RECT frame = bounds;
        InflateRect(&frame, -FocusFrameInset, -FocusFrameInset);
        DrawFocusRect(dc, &frame);
    }
}

void TAdvGlowButton::DrawCaption(HDC dc, RECT area) const {
    InflateRect(&area, -CaptionMargin, -CaptionMargin);
    vcl::DrawTextBlock(dc, area, Caption(), *Font(), Enabled() ? Font()->Color() : vcl::clGrayText,
                       DT_CENTER | (FWordWrap ? DT_WORDBREAK : DT_SINGLELINE), vcl::TextPlacement::Middle);
}

}  // namespace pack
