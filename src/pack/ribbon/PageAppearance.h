// The ribbon page under the tabs: its gradient with the mirror gradient, its
// border, and the shadow and highlight lines along its edges.
#pragma once

#include "Colors.h"
#include "core/AppearanceSet.h"
#include "core/StateLook.h"

namespace pack {

class TPageAppearance : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()
    // The page's gradients and border.
    const TStateLook& Look() const { return FLook; }
    vcl::TColor ShadowColor() const { return FShadowColor; }
    vcl::TColor HighLightColor() const { return FHighLightColor; }

private:
    vcl::TColor FShadowColor = vcl::clNone;
    vcl::TColor FHighLightColor = vcl::clNone;
    TStateLook FLook;
};

}  // namespace pack
