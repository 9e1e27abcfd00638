// A fill as stored forms keep it (a poly list's state fills, its background,
// its badges): every value of a fill look but the glow's strength, with the
// defaults of a fill that stores nothing. It tells its holder of every
// change, so the holder can repaint, and yields the look for the painter.
#pragma once

#include "core/AppearanceSet.h"
#include "graphics/FillLook.h"

namespace pack {

class TGDIPFill : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()
    TGDIPFill() = default;

    const FillLook& Look() const { return FLook; }
    void SetLook(const FillLook& look);

private:
    FillLook FLook;
};

}  // namespace pack
