/*
 * Describes TTabGroupAppearance for streaming: its own look (face, text and gradient fields,
 * unprefixed), its font, and four nested appearances registered as object properties read through
 * their getters. The constructor creates each nested object and passes it to Watch, so the group
 * owns them for its whole life. The info is built once, on the first call.
 */
#include "ribbon/TabGroupAppearance.h"

#include "ClassInfo.h"
#include "ValueField.h"

namespace pack {

const classes::TClassInfo& TTabGroupAppearance::StaticClassInfo() {
    using classes::ObjectProperty;
    using A = TTabGroupAppearance;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TTabGroupAppearance", &TAppearanceSet::StaticClassInfo());
        // With no prefix, the group's look fields carry bare names.
        AddLookFields(c, &A::FLook, "", FaceColorNames);
        AddLookFields(c, &A::FLook, "", TextColorNames);
        AddLookFields(c, &A::FLook, "", GradientDirectionNames);
        c.Add(ObjectProperty("Font", &A::Font));
        // Nested appearances are object properties reached through their getters, not integer
        // fields.
        c.Add(ObjectProperty("CaptionAppearance", &A::CaptionAppearance));
        c.Add(ObjectProperty("PageAppearance", &A::PageAppearance));
        c.Add(ObjectProperty("TabAppearance", &A::TabAppearance));
        c.Add(ObjectProperty("ToolBarAppearance", &A::ToolBarAppearance));
        return c;
    }();
    return info;
}

// Every owned object exists before Watch is called on it, and they are created in the order they
// are declared.
TTabGroupAppearance::TTabGroupAppearance()
    : FFont(std::make_unique<vcl::TFont>()),
      FCaptionAppearance(std::make_unique<TCaptionAppearance>()),
      FPageAppearance(std::make_unique<TPageAppearance>()),
      FTabAppearance(std::make_unique<TTabAppearance>()),
      FToolBarAppearance(std::make_unique<TToolBarAppearance>()) {
    Watch(*FFont);
    Watch(*FCaptionAppearance);
    Watch(*FPageAppearance);
    Watch(*FTabAppearance);
    Watch(*FToolBarAppearance);
}

}  // namespace pack
