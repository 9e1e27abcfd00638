// The colours and the shape of the application button, per look: normal,
// hot (pointer over it or focused), down (pressed) and disabled. Each look
// has an outer and an inner border and a body of two gradients.
#pragma once

#include <span>

#include "Colors.h"
#include "core/AppearanceSet.h"
#include "core/StateLook.h"

namespace pack {

enum class TAdvButtonShape { bsCustom, bsRectangle, bsOrb };

enum class ShapeButtonState { Normal, Hot, Down, Disabled };

class TShapeButtonAppearance : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()
    TShapeButtonAppearance();

    TAdvButtonShape Shape() const { return FShape; }
    void SetShape(TAdvButtonShape shape);
    const TStateLook& Look(ShapeButtonState state) const { return this->*Looks()[static_cast<size_t>(state)].Member; }
    // The opacity of the white glow that marks the look; 0 means no glow.
    static int GlowOpacity(ShapeButtonState state);

private:
    // In the order of ShapeButtonState.
    static std::span<const StateLookMember<TShapeButtonAppearance>> Looks();

    TAdvButtonShape FShape = TAdvButtonShape::bsOrb;
    TStateLook FNormal, FHot, FDown, FDisabled;
};

}  // namespace pack
