/*
 * Registers TControl's stored properties and keeps a control's place, size, alignment, visibility,
 * enabled state, colour, font and caption, reporting each change through a virtual hook that
 * subclasses override. Each setter returns early on an unchanged value, stores the new one, then
 * runs its hook. Bounds and visibility changes on an aligned control, and any alignment change,
 * also ask the parent to realign its children. SetParent never writes FParent itself; it goes
 * through the old parent's RemoveControl and the new one's InsertControl. The owned font's
 * OnChange handler ties direct font edits to ParentFont.
 */
#include "Control.h"

#include "ClassInfo.h"
#include "Properties.h"
#include "WinControl.h"

namespace vcl {

namespace {

// The names stored forms use for the Align property, matched by EnumProperty.
constexpr classes::EnumName<TAlign> AlignNames[] = {
    {"alNone", TAlign::alNone}, {"alTop", TAlign::alTop},     {"alBottom", TAlign::alBottom},
    {"alLeft", TAlign::alLeft}, {"alRight", TAlign::alRight}, {"alClient", TAlign::alClient},
};

}  // namespace

const classes::TClassInfo& TControl::StaticClassInfo() {
    using namespace classes;
    // The table is built on the first call and then kept for the life of the program.
    static const TClassInfo info = [] {
        TClassInfo c("TControl", &TComponent::StaticClassInfo());
        c.Add(IntegerProperty("Left", &TControl::SetLeft));
        c.Add(IntegerProperty("Top", &TControl::SetTop));
        c.Add(IntegerProperty("Width", &TControl::SetWidth));
        c.Add(IntegerProperty("Height", &TControl::SetHeight));
        // All four Explicit names share one setter that discards the value, so forms that store
        // them still load.
        for (const char* name : {"ExplicitLeft", "ExplicitTop", "ExplicitWidth", "ExplicitHeight"})
            c.Add(IntegerProperty(name, &TControl::SetExplicitBound));
        c.Add(EnumProperty("Align", &TControl::SetAlign, AlignNames));
        c.Add(BooleanProperty("Visible", &TControl::SetVisible));
        c.Add(BooleanProperty("Enabled", &TControl::SetEnabled));
        // IdentToColor lets a stored form give Color as a name such as clBtnFace as well as a
        // number.
        c.Add(IntegerProperty("Color", &TControl::SetColor, IdentToColor));
        c.Add(ObjectProperty("Font", &TControl::Font));
        c.Add(BooleanProperty("ParentFont", &TControl::SetParentFont));
        c.Add(StringProperty("Caption", &TControl::SetCaption));
        c.Add(EventProperty("OnClick", &TControl::SetOnClick));
        return c;
    }();
    return info;
}

TControl::TControl(TComponent* owner) : TComponent(owner), FFont(std::make_unique<TFont>()) {
    // A font set on the control itself stops it following its parent's.
    FFont->OnChange = [this] {
        FParentFont = false;
        FontChanged();
    };
}

TControl::~TControl() {
    Destroying();
    // Detaching here means the parent keeps no pointer to a control that is being destroyed.
    if (FParent) FParent->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == FParent) return;
    if (parent == this) throw classes::EInvalidOperation("A control cannot have itself as its parent");
    if (FParent) FParent->RemoveControl(this);
    if (parent) parent->InsertControl(this);
}

void TControl::SetParentComponent(TComponent* parent) {
    if (auto* control = dynamic_cast<TWinControl*>(parent)) SetParent(control);
}

// Each measure is scaled with rounding, then all four go through one SetBounds call. For example,
// multiplier 16 and divisor 13 turn Left 130 into 160 and Width 75 into 92.
void TControl::ChangeScale(int multiplier, int divisor) {
    SetBounds(MulDiv(FLeft, multiplier, divisor), MulDiv(FTop, multiplier, divisor),
              MulDiv(FWidth, multiplier, divisor), MulDiv(FHeight, multiplier, divisor));
}

void TControl::BringToFront() {
    if (FParent) FParent->BringChildToFront(*this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // An unchanged rectangle raises no BoundsChanged and no realignment.
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    BoundsChanged();
    // Only an aligned control makes its parent realign; an alNone control may sit anywhere.
    if (FParent && FAlign != TAlign::alNone) FParent->AlignControls();
}

void TControl::SetAlign(TAlign align) {
    if (align == FAlign) return;
    FAlign = align;
    if (FParent) FParent->AlignControls();
}

void TControl::SetVisible(bool visible) {
    if (visible == FVisible) return;
    FVisible = visible;
    // The parent makes room first: what VisibleChanged runs (a form's OnHide) may free the control.
    if (FParent && FAlign != TAlign::alNone) FParent->AlignControls();
    VisibleChanged();
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == FEnabled) return;
    FEnabled = enabled;
    EnabledChanged();
}

TColor TControl::ColorBehind() const { return FParent ? FParent->Color() : FColor; }

void TControl::SetColor(TColor color) {
    if (color == FColor) return;
    FColor = color;
    ColorChanged();
}

void TControl::SetParentFont(bool value) {
    FParentFont = value;
    // Turning ParentFont off keeps the current font; turning it on copies the parent's font at
    // once.
    if (value) ParentFontChanged();
}

void TControl::ParentFontChanged() {
    if (!FParentFont || !FParent) return;
    // The handler is moved out because Assign reports a change, which would otherwise clear
    // FParentFont; it is put back afterwards and FontChanged runs once.
    auto handler = std::move(FFont->OnChange);
    FFont->Assign(*FParent->Font());
    FFont->OnChange = std::move(handler);
    FontChanged();
}

void TControl::SetCaption(const std::string& caption) {
    if (caption == FCaption) return;
    FCaption = caption;
    TextChanged();
}

void TControl::Click() {
    // Without a handler, Click does nothing.
    if (FOnClick) FOnClick(this);
}

}  // namespace vcl
