// Controls: components with a place and size on a parent, a colour, a font and
// a caption. Bounds are relative to the parent's client area.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "Colors.h"
#include "Component.h"
#include "Font.h"

namespace vcl {

class TWinControl;

using TNotifyEvent = std::function<void(classes::TObject* Sender)>;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

class TControl : public classes::TComponent {
public:
    DECLARE_CLASS_INFO()
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* parent);
    void SetParentComponent(TComponent* parent) override;

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int value) { SetBounds(value, FTop, FWidth, FHeight); }
    void SetTop(int value) { SetBounds(FLeft, value, FWidth, FHeight); }
    void SetWidth(int value) { SetBounds(FLeft, FTop, value, FHeight); }
    void SetHeight(int value) { SetBounds(FLeft, FTop, FWidth, value); }
    virtual void SetBounds(int left, int top, int width, int height);
    // Scales the place and size by multiplier / divisor, as a form made for
    // another text height does; a control with measures of its own scales them too.
    virtual void ChangeScale(int multiplier, int divisor);
    // Where a form designer last placed the control itself (ExplicitLeft and
    // the like): stored forms carry it for embedded frames, but it means
    // nothing at run time, so it is read and dropped.
    void SetExplicitBound(int) {}
    RECT BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
    virtual RECT ClientRect() const { return {0, 0, FWidth, FHeight}; }
    int ClientWidth() const { return ClientRect().right; }
    int ClientHeight() const { return ClientRect().bottom; }

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign align);

    // Moves the control to the end of its parent's child order, on top of its
    // siblings; the others keep their order. Raises no event and changes
    // neither visibility, nor focus, nor tab order.
    void BringToFront();

    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);

    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    // What shows around a control that leaves its corners to its parent: the
    // parent's colour, or the control's own without a parent.
    TColor ColorBehind() const;
    TFont* Font() const { return FFont.get(); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool value);

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);

    const TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TNotifyEvent handler) { FOnClick = std::move(handler); }
    virtual void Click();

    virtual void Invalidate() {}
    // A stored value that the control shows changed: it is drawn anew.
    void Changed() { Invalidate(); }

protected:
    // Hooks for what a change means to a control; the windowed control reflects them in its window.
    virtual void BoundsChanged() {}
    virtual void VisibleChanged() {}
    virtual void EnabledChanged() {}
    virtual void TextChanged() {}
    virtual void FontChanged() { Invalidate(); }
    virtual void ColorChanged() { Invalidate(); }
    // The parent's font changed, or the control was placed on a new parent.
    void ParentFontChanged();

private:
    friend class TWinControl;
    TWinControl* FParent = nullptr;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    TAlign FAlign = TAlign::alNone;
    bool FVisible = true;
    bool FEnabled = true;
    bool FParentFont = true;
    TColor FColor = clBtnFace;
    std::unique_ptr<TFont> FFont;
    std::string FCaption;
    TNotifyEvent FOnClick;
};

}  // namespace vcl
