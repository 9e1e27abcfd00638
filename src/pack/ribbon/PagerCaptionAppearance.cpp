/*
 * Registers the pager caption's look fields (face colours, text colours and gradient directions,
 * all unprefixed), the extended text colour, and the font as an object property read through
 * Font(); the info is built once, on the first call.
 */
#include "ribbon/PagerCaptionAppearance.h"

#include "ClassInfo.h"
#include "ValueField.h"

namespace pack {

const classes::TClassInfo& TPagerCaptionAppearance::StaticClassInfo() {
    using A = TPagerCaptionAppearance;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TPagerCaptionAppearance", &TAppearanceSet::StaticClassInfo());
        AddLookFields(c, &A::FLook, "", FaceColorNames);
        AddLookFields(c, &A::FLook, "", TextColorNames);
        AddLookFields(c, &A::FLook, "", GradientDirectionNames);
        c.Add(classes::IntegerField("TextColorExtended", &A::FTextColorExtended, vcl::IdentToColor));
        c.Add(classes::ObjectProperty("Font", &A::Font));
        return c;
    }();
    return info;
}

// The font is created in the initializer list so it exists when the body hands it to Watch, and
// the unique_ptr keeps it owned for the appearance's whole life.
TPagerCaptionAppearance::TPagerCaptionAppearance() : FFont(std::make_unique<vcl::TFont>()) { Watch(*FFont); }

}  // namespace pack
