// The caption band along the bottom of a ribbon group, where the group's
// caption is written: its colours at rest and while the group is hot.
#pragma once

#include "Colors.h"
#include "core/AppearanceSet.h"

namespace pack {

class TCaptionAppearance : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()
    vcl::TColor CaptionColor() const { return FCaptionColor; }
    vcl::TColor CaptionColorTo() const { return FCaptionColorTo; }
    vcl::TColor CaptionBorderColor() const { return FCaptionBorderColor; }
    vcl::TColor CaptionTextColor() const { return FCaptionTextColor; }
    vcl::TColor CaptionColorHot() const { return FCaptionColorHot; }
    vcl::TColor CaptionColorHotTo() const { return FCaptionColorHotTo; }
    vcl::TColor CaptionBorderColorHot() const { return FCaptionBorderColorHot; }
    vcl::TColor CaptionTextColorHot() const { return FCaptionTextColorHot; }

private:
    vcl::TColor FCaptionColor = vcl::clNone;
    vcl::TColor FCaptionColorTo = vcl::clNone;
    vcl::TColor FCaptionBorderColor = vcl::clNone;
    vcl::TColor FCaptionTextColor = vcl::clBlack;
    vcl::TColor FCaptionColorHot = vcl::clNone;
    vcl::TColor FCaptionColorHotTo = vcl::clNone;
    vcl::TColor FCaptionBorderColorHot = vcl::clNone;
    vcl::TColor FCaptionTextColorHot = vcl::clBlack;
};

}  // namespace pack
