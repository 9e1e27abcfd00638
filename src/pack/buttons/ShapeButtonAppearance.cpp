/*
 * Describes the application button's appearance to class info and gives each look its default
 * colours. Looks() lists the four looks in ShapeButtonState order, which Look() uses as an index,
 * and StaticClassInfo walks that same list to add each look's colour fields after the Shape enum
 * field.
 */
#include "buttons/ShapeButtonAppearance.h"

#include "ClassInfo.h"
#include "ValueField.h"

namespace pack {

namespace {

// The names stored for the shapes, one entry for each enumerator, which the Shape field reads and
// writes.
constexpr classes::EnumName<TAdvButtonShape> ShapeNames[] = {
    {"bsCustom", TAdvButtonShape::bsCustom},
    {"bsRectangle", TAdvButtonShape::bsRectangle},
    {"bsOrb", TAdvButtonShape::bsOrb},
};

// The borders and the upper gradient of every look.
constexpr LookColorName BodyColorNames[] = {
    {&TStateLook::BorderColor, "BorderColor*"},
    {&TStateLook::InnerBorderColor, "InnerBorderColor*"},
    {&TStateLook::Color, "Color*"},
    {&TStateLook::ColorTo, "Color*To"},
};
// The lower gradient: the hot and down looks carry the look's name before "Mirror", the others after it.
constexpr LookColorName MirrorAfterNames[] = {
    {&TStateLook::ColorMirror, "ColorMirror*"},
    {&TStateLook::ColorMirrorTo, "ColorMirror*To"},
};
constexpr LookColorName MirrorBeforeNames[] = {
    {&TStateLook::ColorMirror, "Color*Mirror"},
    {&TStateLook::ColorMirrorTo, "Color*MirrorTo"},
};

}  // namespace

std::span<const StateLookMember<TShapeButtonAppearance>> TShapeButtonAppearance::Looks() {
    using A = TShapeButtonAppearance;
    // The normal look has an empty name, so its fields take the bare patterns. The order must
    // match ShapeButtonState, because Look() casts the state straight to an index.
    static constexpr StateLookMember<A> looks[] = {
        {"", &A::FNormal}, {"Hot", &A::FHot}, {"Down", &A::FDown}, {"Disabled", &A::FDisabled}};
    return looks;
}

const classes::TClassInfo& TShapeButtonAppearance::StaticClassInfo() {
    using A = TShapeButtonAppearance;
    // A function-local static, so the table is built once, on first use, however often it is asked
    // for.
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TShapeButtonAppearance", &TAppearanceSet::StaticClassInfo());
        c.Add(classes::EnumField("Shape", &A::FShape, ShapeNames));
        for (const auto& look : Looks()) {
            AddLookFields(c, look.Member, look.Name, BodyColorNames);
            // Hot and Down take the names with the look before "Mirror", so Hot's lower gradient
            // is stored as ColorHotMirror and ColorHotMirrorTo. Normal, with its empty name, gets
            // ColorMirror and ColorMirrorTo, and Disabled gets ColorMirrorDisabled.
            if (look.Member == &A::FHot || look.Member == &A::FDown)
                AddLookFields(c, look.Member, look.Name, MirrorBeforeNames);
            else
                AddLookFields(c, look.Member, look.Name, MirrorAfterNames);
        }
        return c;
    }();
    return info;
}

// The defaults are the Office 2010 blue button.
TShapeButtonAppearance::TShapeButtonAppearance()
    : FNormal{.Color = 14318910,
              .ColorTo = 11690024,
              .ColorMirror = 11690024,
              .ColorMirrorTo = 14318910,
              .BorderColor = 10569759,
              .InnerBorderColor = 15042372},
      FHot{.Color = 14515779,
           .ColorTo = 12347186,
           .ColorMirror = 12347186,
           .ColorMirrorTo = 14515779,
           .BorderColor = 13993796,
           .InnerBorderColor = 15966549},
      FDown{.Color = 14318910,
            .ColorTo = 11690024,
            .ColorMirror = 11690024,
            .ColorMirrorTo = 14318910,
            .BorderColor = 10569759,
            .InnerBorderColor = 15042372},
      FDisabled{.Color = 15921906,
                .ColorTo = 13421772,
                .ColorMirror = 13421772,
                .ColorMirrorTo = 15921906,
                .BorderColor = 11974326,
                .InnerBorderColor = 15921906} {}

void TShapeButtonAppearance::SetShape(TAdvButtonShape shape) {
    if (classes::AssignChanged(FShape, shape)) Changed();
}

// Faint at rest, strong under the pointer, none pressed or disabled.
int TShapeButtonAppearance::GlowOpacity(ShapeButtonState state) {
    constexpr int NormalGlow = 60, HotGlow = 110;
    if (state == ShapeButtonState::Normal) return NormalGlow;
    // Down and Disabled, the only states left here, both fall to 0.
    return state == ShapeButtonState::Hot ? HotGlow : 0;
}

}  // namespace pack
