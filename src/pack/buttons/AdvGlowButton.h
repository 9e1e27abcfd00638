// A button that draws itself: a face of two gradients and a border in the
// colours of its look (normal, hot while the pointer is over it, down while
// it is pressed, disabled), and its caption centred on it. A click is a press
// of the left button on it and the release inside it. It takes the focus on a
// press only when it is a tab stop; with the focus it clicks on Space.
#pragma once

#include <memory>

#include "Font.h"
#include "ValueField.h"
#include "WinControl.h"
#include "core/GlowButtonAppearance.h"
#include "core/GlowButtonStyled.h"
#include "core/PointerState.h"

namespace pack {

// How a focused button shows its focus: a dotted frame, the hot look, both, or not at all.
enum class TFocusType { ftBorder, ftHot, ftHotBorder, ftNone };
// Where a picture goes beside the caption; kept for buttons that carry one.
enum class TButtonLayout { blGlyphLeft, blGlyphTop, blGlyphRight, blGlyphBottom };
enum class TAdvButtonStyle { bsButton, bsCheck };

// The whole button is one part: the pointer is on it or not.
class TAdvGlowButton : public vcl::TWinControl, public IGlowButtonStyled, private PointerClient<bool> {
public:
    DECLARE_CLASS_INFO()
    explicit TAdvGlowButton(TComponent* owner);

    TGlowButtonAppearance* Appearance() const { return FAppearance.get(); }
    // The font of a button's notes text.
    vcl::TFont* NotesFont() const { return FNotesFont.get(); }

    TFocusType FocusType() const { return FFocusType; }
    // Corners cut off, so the face looks rounded.
    bool Rounded() const { return FRounded; }
    bool ShowCaption() const { return FShowCaption; }
    // The caption breaks onto further lines where it does not fit the width.
    bool WordWrap() const { return FWordWrap; }
    TButtonLayout Layout() const { return FLayout; }
    TAdvButtonStyle Style() const { return FStyle; }
    int GroupIndex() const { return FGroupIndex; }

    void AssignGlowButtonAppearance(const TGlowButtonAppearance& appearance) override {
        FAppearance->Assign(appearance);
    }

protected:
    void WndProc(vcl::TMessage& message) override;
    void Paint(HDC dc) override;
    void EnabledChanged() override;
    void TextChanged() override;
    void FontChanged() override;

private:
    // The look the button is drawn in now.
    TGlowButtonState DrawnState() const;
    template <class T>
    void SetAndRepaint(T& field, T value) {
        if (classes::AssignChanged(field, value)) Invalidate();
    }
    bool ShowsFocusFrame() const;
    bool PartAt(POINT) const override { return true; }
    void HotChanged(const bool&, const bool&) override { Invalidate(); }
    void PressedChanged(const bool&, const bool&) override { Invalidate(); }
    void Clicked(const bool&) override { Click(); }
    void SpaceUp();
    void DrawCaption(HDC dc, RECT area) const;

    std::unique_ptr<TGlowButtonAppearance> FAppearance;
    std::unique_ptr<vcl::TFont> FNotesFont;
    TFocusType FFocusType = TFocusType::ftBorder;
    bool FRounded = true;
    bool FShowCaption = true;
    bool FWordWrap = true;
    TButtonLayout FLayout = TButtonLayout::blGlyphLeft;
    TAdvButtonStyle FStyle = TAdvButtonStyle::bsButton;
    int FGroupIndex = 0;
    PointerState<bool> FPointer{*this, *this};
    bool FSpaceDown = false;
};

}  // namespace pack
