// An image item that, in the states named by WedgeStates, cuts a triangular
// notch into the edges named by WedgePositions, through which the list's
// background shows; two lines in the border colour of the state's fill edge
// the notch. A menu uses it to point from the chosen entry to what it shows.
#pragma once

#include <vector>

#include "SetOf.h"
#include "polylist/ImageTextItem.h"

namespace pack {

enum class TWedgePosition { wpLeft, wpTop, wpRight, wpBottom };
using TWedgePositions = classes::SetOf<TWedgePosition>;

class TWedgeItem : public TImageTextItem {
public:
    DECLARE_CLASS_INFO()
    explicit TWedgeItem(TComponent* owner);

    TItemStates WedgeStates() const { return FWedgeStates; }
    TWedgePositions WedgePositions() const { return FWedgePositions; }
    // How deep the notch reaches into the item; it is twice as long along the edge.
    int WedgeSize() const { return FWedgeSize; }

    // Whether the item shows its notch in its present state.
    bool ShowsWedge() const { return !FWedgePositions.Empty() && FWedgeStates.Contains(State()); }
    struct Notch {
        TWedgePosition Position;
        POINT Corners[3];  // along the edge, the tip, along the edge
    };
    // The notches of the item drawn in the area.
    std::vector<Notch> Notches(const RECT& area) const;

    // While the notch shows: as an image item, clipped to leave the notch out, then its edges.
    void Draw(HDC dc, const RECT& area, bool focused) const override;

protected:
    // Narrower by the notch's depth on a side with a notch.
    RECT TextArea(const RECT& area) const override;

private:
    TItemStates FWedgeStates{TItemState::isNormal, TItemState::isDown, TItemState::isHovered, TItemState::isSelected};
    TWedgePositions FWedgePositions{TWedgePosition::wpRight};
    int FWedgeSize = 6;
};

}  // namespace pack
