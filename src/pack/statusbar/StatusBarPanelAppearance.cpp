/*
 * Pairs a panel appearance's three state looks with their name prefixes. From that one list it
 * builds both the stored properties and the lookup that Look does by state.
 */
#include "statusbar/StatusBarPanelAppearance.h"

#include "ClassInfo.h"
#include "ValueField.h"

namespace pack {

std::span<const StateLookMember<TStatusBarPanelAppearance>> TStatusBarPanelAppearance::Looks() {
    using A = TStatusBarPanelAppearance;
    // The normal look's name is empty, while the other two pass Hot and Down to AddLookFields. The
    // order must follow TStatusPanelState, because Look indexes this array by the state's numeric
    // value.
    static constexpr StateLookMember<A> looks[] = {{"", &A::FNormal}, {"Hot", &A::FHot}, {"Down", &A::FDown}};
    return looks;
}

const classes::TClassInfo& TStatusBarPanelAppearance::StaticClassInfo() {
    using A = TStatusBarPanelAppearance;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TStatusBarPanelAppearance", &TAppearanceSet::StaticClassInfo());
        for (const auto& look : Looks()) {
            AddLookFields(c, look.Member, look.Name, FaceColorNames);
            AddLookFields(c, look.Member, look.Name, TextColorNames);
        }
        c.Add(classes::SetField("TextStyle", &A::FTextStyle, vcl::FontStyleNames));
        return c;
    }();
    return info;
}

void TStatusBarPanelAppearance::SetAllLooks(const TStatusPanelLooks& looks) {
    FNormal = looks.Normal;
    FHot = looks.Hot;
    FDown = looks.Down;
    FTextStyle = looks.TextStyle;
    // Changed is called once, after all four values are in place, rather than once per value.
    Changed();
}

}  // namespace pack
