// The caption band along the bottom of a ribbon group, where the group's
// caption is written: its colours at rest and while the group is hot.
#pragma once

#include "Colors.h"
#include "core/AppearanceSet.h"

namespace pack {

class TCaptionAppearance : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()
    vcl::TColor CaptionColor = vcl::clNone, CaptionColorTo = vcl::clNone, CaptionBorderColor = vcl::clNone,
                CaptionTextColor = vcl::clBlack;
    vcl::TColor CaptionColorHot = vcl::clNone, CaptionColorHotTo = vcl::clNone, CaptionBorderColorHot = vcl::clNone,
                CaptionTextColorHot = vcl::clBlack;
};

}  // namespace pack
