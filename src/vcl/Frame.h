// Frames: a windowed container whose components come from its stored form.
// Making one of a class derived from TFrame reads the stored forms found for
// the classes of its chain below TFrame, ancestors first. A form embeds a
// frame as an inline entry: the form's read makes the frame through this
// construction, places and names it, and then applies the entry's own
// settings, which may change the frame's components.
#pragma once

#include "WinControl.h"

namespace vcl {

class TFrame : public TWinControl {
public:
    DECLARE_CLASS_INFO()
    explicit TFrame(TComponent* owner);

    // Raises EResNotFound when no class of the chain has a stored form.
    void Construct() override;
};

}  // namespace vcl
