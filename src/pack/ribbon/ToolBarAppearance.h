// The groups on a page of a tab group: their background at rest and while
// hot, and their borders.
#pragma once

#include <memory>

#include "Colors.h"
#include "core/AppearanceSet.h"
#include "graphics/GradientBackground.h"

namespace pack {

class TToolBarAppearance : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()
    TToolBarAppearance();

    vcl::TColor BorderColor() const { return FBorderColor; }
    vcl::TColor BorderColorHot() const { return FBorderColorHot; }
    TGradientBackground* Color() const { return FColor.get(); }
    TGradientBackground* ColorHot() const { return FColorHot.get(); }

private:
    vcl::TColor FBorderColor = vcl::clNone;
    vcl::TColor FBorderColorHot = vcl::clNone;
    std::unique_ptr<TGradientBackground> FColor, FColorHot;
};

}  // namespace pack
