// The base of the pack's appearance sets: persistent groups of colours,
// directions and fonts that a styler or a control keeps. A set tells its
// holder of every change, and passes on the changes of the sets and fonts
// nested in it (Watch), so the holder can repaint.
#pragma once

#include "Font.h"
#include "NotifyPersistent.h"

namespace pack {

class TAppearanceSet : public classes::TNotifyPersistent {
public:
    DECLARE_CLASS_INFO()
};

}  // namespace pack
