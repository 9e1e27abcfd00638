// The separator lines inside toolbar containers: their colour and whether
// they are drawn raised, with a light line beside the dark one.
#pragma once

#include <windows.h>

#include "Colors.h"
#include "core/AppearanceSet.h"

namespace pack {

class TContainerAppearance : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()
    vcl::TColor LineColor() const { return FLineColor; }
    bool Line3D() const { return FLine3D; }

private:
    vcl::TColor FLineColor = vcl::SystemColor(COLOR_BTNSHADOW);
    bool FLine3D = true;
};

}  // namespace pack
