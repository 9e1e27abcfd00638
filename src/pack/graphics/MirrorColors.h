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
    vcl::TColor Color() const { return FColor; }
    vcl::TColor ColorTo() const { return FColorTo; }
    vcl::TColor ColorMirror() const { return FColorMirror; }
    vcl::TColor ColorMirrorTo() const { return FColorMirrorTo; }

private:
    vcl::TColor FColor = vcl::clNone;
    vcl::TColor FColorTo = vcl::clNone;
    vcl::TColor FColorMirror = vcl::clNone;
    vcl::TColor FColorMirrorTo = vcl::clNone;
};

}  // namespace pack
