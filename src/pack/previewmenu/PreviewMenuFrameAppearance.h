// The preview menu's window: its border, the caption band along its top and
// the gradient of its background with the mirror gradient.
#pragma once

#include "Colors.h"
#include "core/AppearanceSet.h"
#include "core/StateLook.h"

namespace pack {

class TPreviewMenuFrameAppearance : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()
    // The window's gradients and border.
    const TStateLook& Look() const { return FLook; }
    vcl::TColor CaptionBackground() const { return FCaptionBackground; }

private:
    vcl::TColor FCaptionBackground = vcl::clNone;
    TStateLook FLook;
};

}  // namespace pack
