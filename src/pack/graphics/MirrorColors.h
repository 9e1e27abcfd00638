// A background's mirror: the colours of its upper gradient (Color to
// ColorTo) and of the lower one (ColorMirror to ColorMirrorTo), which an
// Office 2007 or 2010 surface shows over the plain gradient of its set.
#pragma once

#include "Colors.h"
#include "core/AppearanceSet.h"

namespace pack {

class TMirrorColors : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()
    vcl::TColor Color = vcl::clNone, ColorTo = vcl::clNone, ColorMirror = vcl::clNone, ColorMirrorTo = vcl::clNone;
};

}  // namespace pack
