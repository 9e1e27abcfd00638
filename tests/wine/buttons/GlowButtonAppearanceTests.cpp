// The glow button's appearance: every stored property name reaches its own
// value of its own look, Assign takes over all of them, and changes are
// announced so the owning button repaints.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "ClassInfo.h"
#include "Exceptions.h"
#include "core/GlowButtonAppearance.h"

namespace {

using pack::TGDIPGradient;
using pack::TGlowButtonAppearance;
using pack::TGlowButtonState;
using pack::TStateLook;

// The names the stored forms use, one row per look, in the order of TStateLook's values.
struct LookNames {
    // The look whose values the names in this row set.
    TGlowButtonState State;
    std::array<const char*, 7> Names;
};

// Five rows, one per look. Names[i] must name the value that Values() puts at index i, because the
// tests below match names to values by position alone.
constexpr LookNames Looks[] = {
    {TGlowButtonState::Normal,
     {"Color", "ColorTo", "ColorMirror", "ColorMirrorTo", "BorderColor", "Gradient", "GradientMirror"}},
    {TGlowButtonState::Hot,
     {"ColorHot", "ColorHotTo", "ColorMirrorHot", "ColorMirrorHotTo", "BorderColorHot", "GradientHot",
      "GradientMirrorHot"}},
    {TGlowButtonState::Down,
     {"ColorDown", "ColorDownTo", "ColorMirrorDown", "ColorMirrorDownTo", "BorderColorDown", "GradientDown",
      "GradientMirrorDown"}},
    {TGlowButtonState::Checked,
     {"ColorChecked", "ColorCheckedTo", "ColorMirrorChecked", "ColorMirrorCheckedTo", "BorderColorChecked",
      "GradientChecked", "GradientMirrorChecked"}},
    {TGlowButtonState::Disabled,
     {"ColorDisabled", "ColorDisabledTo", "ColorMirrorDisabled", "ColorMirrorDisabledTo", "BorderColorDisabled",
      "GradientDisabled", "GradientMirrorDisabled"}},
};

constexpr size_t ColorCount = 5;  // the first five values of a look are colours, the last two directions

// OtherValue picks from this list by index modulo 4, so the picked name differs from the current
// direction only if this order follows TGDIPGradient's numeric order.
constexpr const char* DirectionNames[] = {"ggRadial", "ggVertical", "ggDiagonalForward", "ggDiagonalBackward"};

// Flattens a look into the order of LookNames::Names. The directions are cast to int64_t so that
// colours and directions can be compared in one array.
std::array<int64_t, 7> Values(const TStateLook& look) {
    return {look.Color,
            look.ColorTo,
            look.ColorMirror,
            look.ColorMirrorTo,
            look.BorderColor,
            static_cast<int64_t>(look.Gradient),
            static_cast<int64_t>(look.GradientMirror)};
}

// Finds the property by its stored name, as reading a form would, and assigns through it. A failed
// ASSERT here returns from Set only, not from the calling test.
void Set(TGlowButtonAppearance& appearance, const char* name, const classes::FormValue& value) {
    const classes::PropertyInfo* property = appearance.ClassInfo().FindProperty(name);
    ASSERT_NE(property, nullptr) << name;
    property->Assign(appearance, value);
}

// A value for the property at `index` of a look that differs from `current`:
// a colour of its own for each property, or another direction.
classes::FormValue OtherValue(size_t lookIndex, size_t index, int64_t current) {
    // Each colour is unique across all 25 colour slots: 0x102030 + lookIndex*16 + index. For
    // example, ColorHotTo (look 1, index 1) gets 0x102041. A direction moves 2 or 3 places on from
    // the current one, e.g. index 5 with current 1 gives (1+1+5)%4 = 3, "ggDiagonalBackward".
    if (index < ColorCount) return classes::FormValue::Int(0x102030 + static_cast<int64_t>(lookIndex * 16 + index));
    return classes::FormValue::Ident(DirectionNames[(current + 1 + static_cast<int64_t>(index)) % 4]);
}

// Sets each of the 35 names on a fresh appearance and checks that exactly one (look, value) pair
// moved from the defaults.
TEST(GlowButtonAppearance, EachStoredNameSetsOnlyItsOwnValue) {
    for (size_t l = 0; l < std::size(Looks); ++l) {
        for (size_t i = 0; i < Looks[l].Names.size(); ++i) {
            SCOPED_TRACE(Looks[l].Names[i]);
            TGlowButtonAppearance appearance;
            // A second default instance is the baseline, since `appearance` has already been
            // changed when it is compared.
            const TGlowButtonAppearance untouched;
            // The current value is read first so that OtherValue can pick a direction other than
            // the one already held.
            Set(appearance, Looks[l].Names[i], OtherValue(l, i, Values(appearance.Look(Looks[l].State))[i]));
            for (const LookNames& other : Looks) {
                const auto before = Values(untouched.Look(other.State));
                const auto after = Values(appearance.Look(other.State));
                for (size_t j = 0; j < before.size(); ++j)
                    EXPECT_EQ(after[j] != before[j], other.State == Looks[l].State && j == i)
                        << "value " << other.Names[j];
            }
        }
    }
}

TEST(GlowButtonAppearance, AssignTakesOverEveryColourAndDirection) {
    TGlowButtonAppearance source, target;
    for (size_t l = 0; l < std::size(Looks); ++l) {
        // Source values are derived from the target's own values, so every value Assign copies
        // differs from what the target held and a missed copy shows.
        const auto current = Values(target.Look(Looks[l].State));
        for (size_t i = 0; i < current.size(); ++i) Set(source, Looks[l].Names[i], OtherValue(l, i, current[i]));
    }
    int changes = 0;
    target.OnChange = [&changes] { ++changes; };

    target.Assign(source);

    for (const LookNames& look : Looks) EXPECT_EQ(target.Look(look.State), source.Look(look.State)) << look.Names[0];
    // All 35 values change, yet Assign must announce just once rather than once per value.
    EXPECT_EQ(changes, 1);
}

// Each step gives the running count of OnChange calls. Setting a value the property already holds
// must not add one.
TEST(GlowButtonAppearance, AnnouncesOnlyRealChanges) {
    TGlowButtonAppearance appearance;
    int changes = 0;
    appearance.OnChange = [&changes] { ++changes; };
    struct Step {
        const char* Name;
        classes::FormValue Value;
        int ChangesAfter;
    };
    // GradientDown to ggRadial counts as a change because the Down look's default gradient is
    // ggVertical. The repeated step then counts nothing. "clNone" is taken as a colour identifier.
    const Step steps[] = {
        {"ColorHot", classes::FormValue::Int(9102333), 1},
        {"ColorHot", classes::FormValue::Int(9102333), 1},
        {"ColorHot", classes::FormValue::Ident("clNone"), 2},
        {"GradientDown", classes::FormValue::Ident("ggRadial"), 3},
        {"GradientDown", classes::FormValue::Ident("ggRadial"), 3},
    };
    for (const Step& step : steps) {
        Set(appearance, step.Name, step.Value);
        EXPECT_EQ(changes, step.ChangesAfter) << step.Name;
    }
}

// A colour rejects a direction identifier, and a direction rejects an identifier that names none
// of the gradient values.
TEST(GlowButtonAppearance, RejectsValuesOfTheWrongKind) {
    TGlowButtonAppearance appearance;
    const classes::PropertyInfo* color = appearance.ClassInfo().FindProperty("Color");
    const classes::PropertyInfo* gradient = appearance.ClassInfo().FindProperty("Gradient");
    ASSERT_NE(color, nullptr);
    ASSERT_NE(gradient, nullptr);
    EXPECT_THROW(color->Assign(appearance, classes::FormValue::Ident("ggVertical")), classes::EReadError);
    EXPECT_THROW(gradient->Assign(appearance, classes::FormValue::Ident("gtVertical")), classes::EReadError);
}

// Every look except Disabled defaults both gradients to ggVertical. Disabled uses ggRadial.
TEST(GlowButtonAppearance, DisabledLookDefaultsToGreyBorderAndRadialGradients) {
    const TGlowButtonAppearance appearance;
    for (const LookNames& look : Looks) {
        const TStateLook values = appearance.Look(look.State);
        const TGDIPGradient expected =
            look.State == TGlowButtonState::Disabled ? TGDIPGradient::ggRadial : TGDIPGradient::ggVertical;
        EXPECT_EQ(values.Gradient, expected) << look.Names[5];
        EXPECT_EQ(values.GradientMirror, expected) << look.Names[6];
    }
    // 8421504 is 0x808080: equal red, green and blue.
    EXPECT_EQ(appearance.Look(TGlowButtonState::Disabled).BorderColor, 8421504);
}

}  // namespace
