// The quick access toolbar in the caption area, and its full-size form in a
// band of its own below the ribbon.
#pragma once

#include "Colors.h"
#include "core/AppearanceSet.h"

namespace pack {

class TQATAppearance : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()
    vcl::TColor Color = vcl::clNone, ColorTo = vcl::clNone, BorderColor = vcl::clNone;
    vcl::TColor FullSizeColor = vcl::clNone, FullSizeColorTo = vcl::clNone, FullSizeBorderColor = vcl::clNone;
};

}  // namespace pack
