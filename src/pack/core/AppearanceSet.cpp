#include "core/AppearanceSet.h"

#include "ClassInfo.h"

namespace pack {

const classes::TClassInfo& TAppearanceSet::StaticClassInfo() {
    static const classes::TClassInfo info("TAppearanceSet", &TPersistent::StaticClassInfo());
    return info;
}

void TAppearanceSet::Changed() {
    if (OnChange) OnChange();
}

void TAppearanceSet::Watch(TAppearanceSet& part) {
    part.OnChange = [this] { Changed(); };
}

void TAppearanceSet::Watch(vcl::TFont& font) {
    font.OnChange = [this] { Changed(); };
}

}  // namespace pack
