// The tabs of the ribbon pager: per look (normal, hot, selected, disabled) a
// gradient with its mirror, a border and a text colour; the highlight lines,
// the shadow, the font and the background of the tab row.
#pragma once

#include <memory>
#include <span>

#include "Colors.h"
#include "core/AppearanceSet.h"
#include "core/StateLook.h"
#include "graphics/GradientBackground.h"

namespace pack {

enum class TTabState { Normal, Hot, Selected, Disabled };

class TTabAppearance : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()
    TTabAppearance();

    const TStateLook& Look(TTabState state) const { return this->*Looks()[static_cast<size_t>(state)].Member; }

    vcl::TColor BorderColorSelectedHot() const { return FBorderColorSelectedHot; }
    vcl::TColor BorderColorDown() const { return FBorderColorDown; }
    vcl::TColor ShadowColor() const { return FShadowColor; }
    vcl::TColor HighLightColor() const { return FHighLightColor; }
    vcl::TColor HighLightColorHot() const { return FHighLightColorHot; }
    vcl::TColor HighLightColorSelected() const { return FHighLightColorSelected; }
    vcl::TColor HighLightColorSelectedHot() const { return FHighLightColorSelectedHot; }
    vcl::TColor HighLightColorDown() const { return FHighLightColorDown; }

    vcl::TFont* Font() const { return FFont.get(); }
    // The tab row behind the tabs.
    TGradientBackground* BackGround() const { return FBackGround.get(); }

private:
    vcl::TColor FBorderColorSelectedHot = vcl::clNone;
    vcl::TColor FBorderColorDown = vcl::clNone;
    vcl::TColor FShadowColor = vcl::clNone;
    vcl::TColor FHighLightColor = vcl::clNone;
    vcl::TColor FHighLightColorHot = vcl::clNone;
    vcl::TColor FHighLightColorSelected = vcl::clNone;
    vcl::TColor FHighLightColorSelectedHot = vcl::clNone;
    vcl::TColor FHighLightColorDown = vcl::clNone;
    // In the order of TTabState.
    static std::span<const StateLookMember<TTabAppearance>> Looks();

    TStateLook FNormal, FHot, FSelected, FDisabled{.TextColor = vcl::clGray};
    std::unique_ptr<vcl::TFont> FFont;
    std::unique_ptr<TGradientBackground> FBackGround;
};

}  // namespace pack
