/*
 * Describes TTabAppearance for streaming: four state looks, each with face, text colour and
 * gradient direction fields, then eight extra colours, and the font and tab-row background as
 * object properties. The same Looks table that Look() indexes drives the registration, so each
 * look's fields and its lookup stay in step. The info is built once, on the first call.
 */
#include "ribbon/TabAppearance.h"

#include "ClassInfo.h"
#include "ValueField.h"

namespace pack {

// The entries follow TTabState's order, which Look() relies on when it casts a state to an index;
// reordering either side would return the wrong look.
std::span<const StateLookMember<TTabAppearance>> TTabAppearance::Looks() {
    using A = TTabAppearance;
    static constexpr StateLookMember<A> looks[] = {
        {"", &A::FNormal}, {"Hot", &A::FHot}, {"Selected", &A::FSelected}, {"Disabled", &A::FDisabled}};
    return looks;
}

const classes::TClassInfo& TTabAppearance::StaticClassInfo() {
    using A = TTabAppearance;
    static const classes::TClassInfo info = [] {
        // Pairing each name with its member lets one loop register all eight colours.
        static constexpr struct {
            const char* Name;
            vcl::TColor A::*Member;
        } colors[] = {
            {"BorderColorSelectedHot", &A::FBorderColorSelectedHot},
            {"BorderColorDown", &A::FBorderColorDown},
            {"ShadowColor", &A::FShadowColor},
            {"HighLightColor", &A::FHighLightColor},
            {"HighLightColorHot", &A::FHighLightColorHot},
            {"HighLightColorSelected", &A::FHighLightColorSelected},
            {"HighLightColorSelectedHot", &A::FHighLightColorSelectedHot},
            {"HighLightColorDown", &A::FHighLightColorDown},
        };
        classes::TClassInfo c("TTabAppearance", &TAppearanceSet::StaticClassInfo());
        // Each look adds three groups of fields, so the four looks make twelve calls.
        for (const auto& look : Looks()) {
            AddLookFields(c, look.Member, look.Name, FaceColorNames);
            AddLookFields(c, look.Member, look.Name, TextColorNames);
            AddLookFields(c, look.Member, look.Name, GradientDirectionNames);
        }
        for (const auto& color : colors) c.Add(classes::IntegerField(color.Name, color.Member, vcl::IdentToColor));
        c.Add(classes::ObjectProperty("Font", &A::Font));
        c.Add(classes::ObjectProperty("BackGround", &A::BackGround));
        return c;
    }();
    return info;
}

// The font and background are made first so the body can pass them to Watch; both stay owned here.
TTabAppearance::TTabAppearance()
    : FFont(std::make_unique<vcl::TFont>()), FBackGround(std::make_unique<TGradientBackground>()) {
    Watch(*FFont);
    Watch(*FBackGround);
}

}  // namespace pack
