// A control drawn with a glow-button appearance that the container it lies
// on may give it: a ribbon group hands its styler's glow-button appearance
// to the buttons on it without knowing their class.
#pragma once

#include "core/GlowButtonAppearance.h"

namespace pack {

class IGlowButtonStyled {
public:
    // Takes over every look of the given appearance.
    virtual void AssignGlowButtonAppearance(const TGlowButtonAppearance& appearance) = 0;

protected:
    ~IGlowButtonStyled() = default;
};

}  // namespace pack
