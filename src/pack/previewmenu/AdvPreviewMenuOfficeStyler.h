// The preview menu's styler: the colours and fonts of the preview menu's
// window, items and buttons. Choosing a style writes its preset each time,
// even the current style again; the Windows 7 preset follows the scenic
// ribbon mode of the moment it is written.
#pragma once

#include <memory>

#include "Colors.h"
#include "core/GlowButtonAppearance.h"
#include "core/OfficeStyle.h"
#include "core/Styler.h"
#include "core/WinStyle.h"
#include "previewmenu/PreviewMenuFrameAppearance.h"
#include "previewmenu/PreviewMenuItemAppearance.h"

namespace pack {

using TPreviewMenuStyle = TOfficeStyle;

class TAdvPreviewMenuOfficeStyler : public TStyler, public IWinStyle {
public:
    DECLARE_CLASS_INFO()
    // A new styler has the Office 2007 look.
    explicit TAdvPreviewMenuOfficeStyler(TComponent* owner);

    TPreviewMenuStyle Style() const { return FStyle; }
    // Writes the style's preset, whatever the current style; psCustom writes nothing.
    void SetStyle(TPreviewMenuStyle style);

    TPreviewMenuFrameAppearance* FrameAppearance() const { return FFrameAppearance.get(); }
    // The column of menu items on the left and the sub menu's side on the right.
    vcl::TColor LeftFrameColor() const { return FLeftFrameColor; }
    vcl::TColor RightFrameColor() const { return FRightFrameColor; }
    TPreviewMenuItemAppearance* MenuItemAppearance() const { return FMenuItemAppearance.get(); }
    // The buttons along the menu's bottom edge.
    TGlowButtonAppearance* ButtonAppearance() const { return FButtonAppearance.get(); }

    // The Windows 7 style in the scenic ribbon mode, the Office 2007 one otherwise.
    void ChangeStyle(bool AWin7, int AStyle) override;

private:
    TPreviewMenuStyle FStyle = TPreviewMenuStyle::psCustom;
    std::unique_ptr<TPreviewMenuFrameAppearance> FFrameAppearance;
    vcl::TColor FLeftFrameColor = vcl::clWhite, FRightFrameColor = vcl::clWhite;
    std::unique_ptr<TPreviewMenuItemAppearance> FMenuItemAppearance;
    std::unique_ptr<TGlowButtonAppearance> FButtonAppearance;
};

}  // namespace pack
