// The quick access toolbar in the caption area, and its full-size form in a
// band of its own below the ribbon.
#pragma once

#include "Colors.h"
#include "core/AppearanceSet.h"

namespace pack {

class TQATAppearance : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()
    vcl::TColor Color() const { return FColor; }
    vcl::TColor ColorTo() const { return FColorTo; }
    vcl::TColor BorderColor() const { return FBorderColor; }
    vcl::TColor FullSizeColor() const { return FFullSizeColor; }
    vcl::TColor FullSizeColorTo() const { return FFullSizeColorTo; }
    vcl::TColor FullSizeBorderColor() const { return FFullSizeBorderColor; }

private:
    vcl::TColor FColor = vcl::clNone;
    vcl::TColor FColorTo = vcl::clNone;
    vcl::TColor FBorderColor = vcl::clNone;
    vcl::TColor FFullSizeColor = vcl::clNone;
    vcl::TColor FFullSizeColorTo = vcl::clNone;
    vcl::TColor FFullSizeBorderColor = vcl::clNone;
};

}  // namespace pack
