// The ribbon styler: the colours and fonts that the ribbon pager, its pages
// and groups, the quick access toolbar and the groups' glow buttons draw
// with, in nested appearance sets named as stored forms name them. Choosing
// a style writes that style's preset into every set and pushes the matching
// component style to the linked pagers.
#pragma once

#include <memory>

#include "Colors.h"
#include "core/GlowButtonAppearance.h"
#include "core/Styler.h"
#include "core/WinStyle.h"
#include "graphics/GradientBackground.h"
#include "ribbon/CaptionAppearance.h"
#include "ribbon/ContainerAppearance.h"
#include "ribbon/PageAppearance.h"
#include "ribbon/PagerCaptionAppearance.h"
#include "ribbon/QATAppearance.h"
#include "ribbon/TabAppearance.h"
#include "ribbon/TabGroupAppearance.h"
#include "ribbon/ToolBarButtonAppearance.h"

namespace pack {

enum class TToolBarStyle {
    bsOffice2003Blue,
    bsOffice2003Silver,
    bsOffice2003Olive,
    bsOffice2003Classic,
    bsOffice2007Luna,
    bsOffice2007Obsidian,
    bsWindowsXP,
    bsWindowsClassic,
    bsWhidbey,
    bsCustom,
    bsOffice2007Silver,
    bsWindowsVista,
    bsWindows7,
    bsTerminal,
    bsOffice2010Blue,
    bsOffice2010Silver,
    bsOffice2010Black
};

class TAdvToolBarOfficeStyler : public TStyler {
public:
    DECLARE_CLASS_INFO()
    explicit TAdvToolBarOfficeStyler(TComponent* owner);

    TToolBarStyle Style() const { return FStyle; }
    // A style other than the current one: records its component style and
    // pushes it to the clients, writes its preset (bsCustom has none) and
    // tells the clients of the new colours. The current style again does nothing.
    void SetStyle(TToolBarStyle style);
    // The component style that pagers receive: the last style set, tsCustom at first.
    TTMSStyle ComponentStyle() const;

    // Group borders; the floating toolbar window's border; a group's right handle per look.
    vcl::TColor BorderColor() const { return FBorderColor; }
    vcl::TColor BorderColorHot() const { return FBorderColorHot; }
    vcl::TColor FloatingWindowBorderColor() const { return FFloatingWindowBorderColor; }
    vcl::TColor RightHandleColor() const { return FRightHandleColor; }
    vcl::TColor RightHandleColorTo() const { return FRightHandleColorTo; }
    vcl::TColor RightHandleColorHot() const { return FRightHandleColorHot; }
    vcl::TColor RightHandleColorHotTo() const { return FRightHandleColorHotTo; }
    vcl::TColor RightHandleColorDown() const { return FRightHandleColorDown; }
    vcl::TColor RightHandleColorDownTo() const { return FRightHandleColorDownTo; }

    TToolBarButtonAppearance* ButtonAppearance() const { return FButtonAppearance.get(); }
    TCaptionAppearance* CaptionAppearance() const { return FCaptionAppearance.get(); }
    // The font of group captions.
    vcl::TFont* CaptionFont() const { return FCaptionFont.get(); }
    TContainerAppearance* ContainerAppearance() const { return FContainerAppearance.get(); }
    // A group's background, at rest and while hot.
    TGradientBackground* Color() const { return FColor.get(); }
    TGradientBackground* ColorHot() const { return FColorHot.get(); }
    // Glow buttons of a compacted group, and of every other group.
    TGlowButtonAppearance* CompactGlowButtonAppearance() const { return FCompactGlowButtonAppearance.get(); }
    TGlowButtonAppearance* GlowButtonAppearance() const { return FGlowButtonAppearance.get(); }
    TGradientBackground* DockColor() const { return FDockColor.get(); }
    vcl::TFont* Font() const { return FFont.get(); }
    TTabGroupAppearance* GroupAppearance() const { return FGroupAppearance.get(); }
    TPageAppearance* PageAppearance() const { return FPageAppearance.get(); }
    TPagerCaptionAppearance* PagerCaption() const { return FPagerCaption.get(); }
    TQATAppearance* QATAppearance() const { return FQATAppearance.get(); }
    TTabAppearance* TabAppearance() const { return FTabAppearance.get(); }

protected:
    // A pager that joins receives the recorded component style at once.
    void ClientAdded(classes::TComponent& client) override;

private:
    vcl::TColor FBorderColor = vcl::clNone;
    vcl::TColor FBorderColorHot = vcl::clNone;
    vcl::TColor FFloatingWindowBorderColor = vcl::clNone;
    vcl::TColor FRightHandleColor = vcl::clNone;
    vcl::TColor FRightHandleColorTo = vcl::clNone;
    vcl::TColor FRightHandleColorHot = vcl::clNone;
    vcl::TColor FRightHandleColorHotTo = vcl::clNone;
    vcl::TColor FRightHandleColorDown = vcl::clNone;
    vcl::TColor FRightHandleColorDownTo = vcl::clNone;
    TToolBarStyle FStyle = TToolBarStyle::bsCustom;
    std::unique_ptr<TToolBarButtonAppearance> FButtonAppearance;
    std::unique_ptr<TCaptionAppearance> FCaptionAppearance;
    std::unique_ptr<vcl::TFont> FCaptionFont;
    std::unique_ptr<TContainerAppearance> FContainerAppearance;
    std::unique_ptr<TGradientBackground> FColor, FColorHot;
    std::unique_ptr<TGlowButtonAppearance> FCompactGlowButtonAppearance, FGlowButtonAppearance;
    std::unique_ptr<TGradientBackground> FDockColor;
    std::unique_ptr<vcl::TFont> FFont;
    std::unique_ptr<TTabGroupAppearance> FGroupAppearance;
    std::unique_ptr<TPageAppearance> FPageAppearance;
    std::unique_ptr<TPagerCaptionAppearance> FPagerCaption;
    std::unique_ptr<TQATAppearance> FQATAppearance;
    std::unique_ptr<TTabAppearance> FTabAppearance;
};

}  // namespace pack
