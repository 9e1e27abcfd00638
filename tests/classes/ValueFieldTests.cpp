/*
 * Checks the property descriptors built by IntegerField, BooleanField, StringField, EnumField and
 * SetField, each bound to a Sample member, and what Assign does with a FormValue. One table of
 * cases drives two tests: a differing value must land in the member with exactly one Changed
 * notice, and storing it again must add none. A separate table expects EReadError from values of
 * the wrong kind, with the member and the notice count untouched. AssignChanged is checked on its
 * own.
 */
#include "ValueField.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Exceptions.h"
#include "FormValue.h"
#include "Object.h"

namespace classes {
namespace {

enum class Shade { Light, Dark };
// Maps stored identifiers to Shade values for EnumField and SetField; a name not listed, such as
// shGrey, must be rejected.
constexpr EnumName<Shade> ShadeNames[] = {{"shLight", Shade::Light}, {"shDark", Shade::Dark}};

// Converter handed to IntegerField: only clNone yields a number, so clPink gets nullopt and must
// become a read error.
std::optional<int64_t> TestIdents(std::string_view ident) {
    if (ident == "clNone") return 0x1FFFFFFF;
    return std::nullopt;
}

// A nested struct, so InMember can reach a member inside a member (Hot.Color).
struct Look {
    int Color = 0;
};

// An object with one member of each value kind, counting its change notices.
struct Sample : TPersistent {
    // These starting values differ from every stored case value, so the first Assign is always a
    // change; the failure test also checks that Number, Colour and Tones keep them.
    int Number = 1;
    int Colour = 0;
    bool Flag = false;
    std::string Text = "a";
    Shade Tone = Shade::Light;
    SetOf<Shade> Tones;
    Look Hot;
    int Changes = 0;
    // Each call adds one; the tests expect 1 after a new value, still 1 after an equal one, and 0
    // after a rejected one.
    void Changed() { ++Changes; }
};

// One descriptor, a value to store through it and a check that the member took that value.
struct FieldCase {
    const char* Name;
    PropertyInfo Property;
    FormValue Stored;
    std::function<bool(const Sample&)> Holds;
};

// Builds fresh descriptors on each call, so every test loops over its own copies.
std::vector<FieldCase> Cases() {
    return {
        {"integer", IntegerField("Number", &Sample::Number), FormValue::Int(7),
         [](const Sample& s) { return s.Number == 7; }},
        {"colour by identifier", IntegerField("Colour", &Sample::Colour, TestIdents), FormValue::Ident("clNone"),
         [](const Sample& s) { return s.Colour == 0x1FFFFFFF; }},
        {"Boolean", BooleanField("Flag", &Sample::Flag), FormValue::Boolean(true),
         [](const Sample& s) { return s.Flag; }},
        {"string", StringField("Text", &Sample::Text), FormValue::String("b"),
         [](const Sample& s) { return s.Text == "b"; }},
        {"enumeration", EnumField("Tone", &Sample::Tone, ShadeNames), FormValue::Ident("shDark"),
         [](const Sample& s) { return s.Tone == Shade::Dark; }},
        {"set", SetField("Tones", &Sample::Tones, ShadeNames), FormValue::Set({"shLight", "shDark"}),
         [](const Sample& s) {
             return s.Tones == SetOf<Shade>{Shade::Light, Shade::Dark};
         }},
        {"look member", IntegerField("ColorHot", InMember(&Sample::Hot, &Look::Color)), FormValue::Int(9),
         [](const Sample& s) { return s.Hot.Color == 9; }},
    };
}

TEST(ValueFieldTest, ANewValueIsStoredAndAnnouncedOnce) {
    for (const FieldCase& c : Cases()) {
        Sample sample;
        c.Property.Assign(sample, c.Stored);
        EXPECT_TRUE(c.Holds(sample)) << c.Name;
        EXPECT_EQ(sample.Changes, 1) << c.Name;
    }
}

TEST(ValueFieldTest, TheValueTheMemberHoldsChangesNothing) {
    for (const FieldCase& c : Cases()) {
        Sample sample;
        c.Property.Assign(sample, c.Stored);
        // The same value a second time: the member already holds it, so no further notice may
        // follow.
        c.Property.Assign(sample, c.Stored);
        EXPECT_EQ(sample.Changes, 1) << c.Name << ": the second, equal value was announced";
    }
}

TEST(ValueFieldTest, AValueOfTheWrongKindIsAReadErrorAndLeavesTheMember) {
    const struct {
        const char* Name;
        PropertyInfo Property;
        FormValue Stored;
    } cases[] = {
        {"integer given a string", IntegerField("Number", &Sample::Number), FormValue::String("7")},
        {"unknown colour identifier", IntegerField("Colour", &Sample::Colour, TestIdents), FormValue::Ident("clPink")},
        {"identifier without converter", IntegerField("Number", &Sample::Number), FormValue::Ident("clNone")},
        {"Boolean given an integer", BooleanField("Flag", &Sample::Flag), FormValue::Int(1)},
        {"unknown enumeration name", EnumField("Tone", &Sample::Tone, ShadeNames), FormValue::Ident("shGrey")},
        {"unknown set element", SetField("Tones", &Sample::Tones, ShadeNames), FormValue::Set({"shGrey"})},
    };
    for (const auto& c : cases) {
        Sample sample;
        // Each case must throw before writing, so the defaults and a zero notice count survive.
        EXPECT_THROW(c.Property.Assign(sample, c.Stored), EReadError) << c.Name;
        EXPECT_EQ(sample.Changes, 0) << c.Name;
        EXPECT_EQ(sample.Number, 1) << c.Name;
        EXPECT_EQ(sample.Colour, 0) << c.Name;
        EXPECT_TRUE(sample.Tones.Empty()) << c.Name;
    }
}

TEST(ValueFieldTest, AssignChangedTellsWhetherTheFieldChanged) {
    std::string text = "a";
    // Equal values: the result is false.
    EXPECT_FALSE(AssignChanged(text, "a"));
    // A different value is written and the result is true.
    EXPECT_TRUE(AssignChanged(text, "b"));
    EXPECT_EQ(text, "b");
}

}  // namespace
}  // namespace classes
