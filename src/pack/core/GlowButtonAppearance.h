// The colours a glow button draws with. Each look (normal, hot, down,
// checked, disabled) has a gradient for the upper half of the face, a mirror
// gradient for the lower half, a border colour, and the direction of each
// gradient. A ribbon styler keeps one of these and copies it into the glow
// buttons of its groups.
#pragma once

#include <span>

#include "Colors.h"
#include "core/AppearanceSet.h"
#include "core/StateLook.h"

namespace pack {

// The looks, in the order of the appearance's property groups.
enum class TGlowButtonState { Normal, Hot, Down, Checked, Disabled };

class TGlowButtonAppearance : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()
    TGlowButtonAppearance();

    const TStateLook& Look(TGlowButtonState state) const { return this->*Looks()[static_cast<size_t>(state)].Member; }
    // Takes over every look of the source, then tells OnChange once.
    void Assign(const TGlowButtonAppearance& source);

protected:
    // In the order of TGlowButtonState.
    static std::span<const StateLookMember<TGlowButtonAppearance>> Looks();

    TStateLook FNormal, FHot, FDown, FChecked, FDisabled;
};

}  // namespace pack
