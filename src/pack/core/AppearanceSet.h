// The base of the pack's appearance sets: persistent groups of colours,
// directions and fonts that a styler or a control keeps. A set tells its
// holder of every change, and passes on the changes of the sets and fonts
// nested in it, so the holder can repaint.
#pragma once

#include <functional>

#include "Font.h"
#include "Object.h"

namespace pack {

class TAppearanceSet : public classes::TPersistent {
public:
    DECLARE_CLASS_INFO()
    TAppearanceSet() = default;
    TAppearanceSet(const TAppearanceSet&) = delete;
    TAppearanceSet& operator=(const TAppearanceSet&) = delete;

    void Changed();
    std::function<void()> OnChange;

protected:
    // Makes the changes of a nested set or font changes of this set.
    void Watch(TAppearanceSet& part);
    void Watch(vcl::TFont& font);
};

}  // namespace pack
