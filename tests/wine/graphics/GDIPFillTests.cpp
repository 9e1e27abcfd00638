// The stored fill: the defaults of a fill that stores nothing, each stored
// name reaching its own value of the look, and a change told to the holder
// only when a value really changes.
#include <gtest/gtest.h>

#include <functional>

#include "ClassInfo.h"
#include "FormValue.h"
#include "graphics/GDIPFill.h"

namespace {

using classes::FormValue;
using pack::FillLook;
using pack::TFillGradientType;
using pack::TFillRoundingType;
using pack::TGDIPFill;
using pack::TGlowMode;

// Looks up the property by its stored name in the fill's class info and assigns the value through
// it, as reading a form would. If the name is unknown, ASSERT_NE fails the test and returns from
// Set only, so Assign is never called with a null property.
void Set(TGDIPFill& fill, const char* name, const FormValue& value) {
    const classes::PropertyInfo* property = fill.ClassInfo().FindProperty(name);
    ASSERT_NE(property, nullptr) << name;
    property->Assign(fill, value);
}

TEST(GDIPFill, StartsWithTheDefaultsOfAFillThatStoresNothing) {
    // The look of a freshly built fill that has had no property assigned, so every value checked
    // here is the default.
    const FillLook look = TGDIPFill().Look();
    EXPECT_EQ(look.GradientType, TFillGradientType::gtVertical);
    EXPECT_EQ(look.GradientMirrorType, TFillGradientType::gtSolid);
    EXPECT_EQ(look.Opacity, 255);
    EXPECT_EQ(look.BorderOpacity, 255);
    EXPECT_EQ(look.BorderWidth, 1);
    EXPECT_EQ(look.RoundingType, TFillRoundingType::rtBoth);
    EXPECT_EQ(look.Glow, TGlowMode::gmNone);
    EXPECT_EQ(look.GlowGradientColor, vcl::clWhite);
    EXPECT_EQ(look.GlowRadialColor, vcl::clWhite);
}

// A stored name, a value for it, and where that value shows in the look.
struct StoredValue {
    const char* Name;
    FormValue Value;
    // True when the look shows this entry's value. It must be false on a default fill, or the
    // cross-check in the loop below would fail.
    std::function<bool(const FillLook&)> Holds;
};

TEST(GDIPFill, EachStoredNameSetsOnlyItsOwnValue) {
    // Each value differs from its field's default. For example, GradientType gets gtSolid against
    // the default gtVertical, and GlowGradientColor gets 204 against clWhite. ColorTo and
    // GlowRadialColor both use clRed but sit in different fields.
    const StoredValue values[] = {
        {"Color", FormValue::Int(0x010203), [](const FillLook& l) { return l.Color == 0x010203; }},
        {"ColorTo", FormValue::Ident("clRed"), [](const FillLook& l) { return l.ColorTo == vcl::clRed; }},
        {"ColorMirror", FormValue::Int(0x040506), [](const FillLook& l) { return l.ColorMirror == 0x040506; }},
        {"ColorMirrorTo", FormValue::Int(0x070809), [](const FillLook& l) { return l.ColorMirrorTo == 0x070809; }},
        {"GradientType", FormValue::Ident("gtSolid"),
         [](const FillLook& l) { return l.GradientType == TFillGradientType::gtSolid; }},
        {"GradientMirrorType", FormValue::Ident("gtNone"),
         [](const FillLook& l) { return l.GradientMirrorType == TFillGradientType::gtNone; }},
        {"BorderColor", FormValue::Ident("clGray"), [](const FillLook& l) { return l.BorderColor == vcl::clGray; }},
        {"BorderOpacity", FormValue::Int(100), [](const FillLook& l) { return l.BorderOpacity == 100; }},
        {"BorderWidth", FormValue::Int(3), [](const FillLook& l) { return l.BorderWidth == 3; }},
        {"Rounding", FormValue::Int(2), [](const FillLook& l) { return l.Rounding == 2; }},
        {"RoundingType", FormValue::Ident("rtNone"),
         [](const FillLook& l) { return l.RoundingType == TFillRoundingType::rtNone; }},
        {"ShadowOffset", FormValue::Int(4), [](const FillLook& l) { return l.ShadowOffset == 4; }},
        {"ShadowColor", FormValue::Ident("clSilver"), [](const FillLook& l) { return l.ShadowColor == vcl::clSilver; }},
        {"Opacity", FormValue::Int(40), [](const FillLook& l) { return l.Opacity == 40; }},
        {"Glow", FormValue::Ident("gmRadialGradient"),
         [](const FillLook& l) { return l.Glow == TGlowMode::gmRadialGradient; }},
        {"GlowGradientColor", FormValue::Int(204), [](const FillLook& l) { return l.GlowGradientColor == 204; }},
        {"GlowRadialColor", FormValue::Ident("clRed"),
         [](const FillLook& l) { return l.GlowRadialColor == vcl::clRed; }},
    };
    for (const StoredValue& stored : values) {
        SCOPED_TRACE(stored.Name);
        // A fresh fill for each entry, so no earlier assignment leaks into this entry's check.
        TGDIPFill fill;
        Set(fill, stored.Name, stored.Value);
        EXPECT_TRUE(stored.Holds(fill.Look()));
        // Every other value keeps its default.
        for (const StoredValue& other : values) {
            // Compares addresses to skip only the entry just set. Each other predicate must still
            // be false, proving the name reached no other field.
            if (&other != &stored) {
                EXPECT_FALSE(other.Holds(fill.Look())) << other.Name << " changed too";
            }
        }
    }
}

TEST(GDIPFill, TellsItsHolderOfAChangeOnlyWhenAValueChanges) {
    TGDIPFill fill;
    int changes = 0;
    // Captures the counter by reference, so each change notification raises it.
    fill.OnChange = [&changes] { ++changes; };
    Set(fill, "Opacity", FormValue::Int(40));
    // The same value again leaves the count at one.
    Set(fill, "Opacity", FormValue::Int(40));
    EXPECT_EQ(changes, 1);
    FillLook look = fill.Look();
    // Storing back an identical look does not count as a change.
    fill.SetLook(look);
    EXPECT_EQ(changes, 1);
    look.Glow = TGlowMode::gmGradient;
    // Only Glow differs, so exactly one more notification is counted. The whole look is then
    // stored as given.
    fill.SetLook(look);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(fill.Look(), look);
}

TEST(GDIPFill, RefusesANameOutsideItsEnumeration) {
    TGDIPFill fill;
    // The enumerated name is checked against the property's own enumeration, and the unknown name
    // throws out of Assign through Set.
    EXPECT_THROW(Set(fill, "Glow", FormValue::Ident("gmSparkle")), classes::Exception);
    // gtVertical is a valid gradient type, but it is refused here because it is not a rounding
    // type.
    EXPECT_THROW(Set(fill, "RoundingType", FormValue::Ident("gtVertical")), classes::Exception);
}

}  // namespace
