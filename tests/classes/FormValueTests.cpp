/*
 * Checks FormValue on its own. FormValue::Int picks the narrowest integer kind for a value.
 * IntegerFitsType tests a value against a kind forced by hand. The remaining tests cover kind
 * classification, strict boolean reading, equality and kind names. A forced kind that does not
 * hold its value is what the writer tests expect WriteFormStream to refuse, so the range check
 * here is the basis of those cases.
 */
#include "Exceptions.h"
#include "FormPrinting.h"
#include "FormValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace classes {
namespace {

// Each boundary is checked on both sides: 127 stays Int8 and 128 moves to Int16, -128 stays and
// -129 moves, 32767 stays Int16 and 32768 moves to Int32, and int32 max plus one moves to Int64.
TEST(FormValueTest, IntTakesTheSmallestKindThatHoldsTheValue) {
    const struct {
        int64_t Value;
        ValueType Expected;
    } cases[] = {
        {0, ValueType::Int8},
        {-128, ValueType::Int8},
        {127, ValueType::Int8},
        {128, ValueType::Int16},
        {-129, ValueType::Int16},
        {32767, ValueType::Int16},
        {-32769, ValueType::Int32},
        {32768, ValueType::Int32},
        {std::numeric_limits<int32_t>::min(), ValueType::Int32},
        {int64_t{std::numeric_limits<int32_t>::max()} + 1, ValueType::Int64},
        {std::numeric_limits<int64_t>::min(), ValueType::Int64},
    };
    // The kind chosen by FormValue::Int must also pass IntegerFitsType, and the stored integer
    // must be the value passed in.
    for (const auto& c : cases) {
        const FormValue value = FormValue::Int(c.Value);
        EXPECT_EQ(value.Type, c.Expected) << c.Value;
        EXPECT_EQ(value.Integer, c.Value);
        EXPECT_TRUE(value.IntegerFitsType()) << c.Value;
    }
}

// With an explicit kind the range is not adjusted. 1 << 31 is 2147483648, one past the Int32
// maximum.
TEST(FormValueTest, IntegerFitsTypeChecksTheKindsRange) {
    EXPECT_FALSE(FormValue::Int(ValueType::Int8, 128).IntegerFitsType());
    EXPECT_FALSE(FormValue::Int(ValueType::Int16, -32769).IntegerFitsType());
    EXPECT_FALSE(FormValue::Int(ValueType::Int32, int64_t{1} << 31).IntegerFitsType());
    EXPECT_TRUE(FormValue::Int(ValueType::Int64, std::numeric_limits<int64_t>::max()).IntegerFitsType());
    // A string value never counts as fitting, whatever its text.
    EXPECT_FALSE(FormValue::String("1").IntegerFitsType());
}

TEST(FormValueTest, KindsAreClassified) {
    for (const ValueType type : {ValueType::Int8, ValueType::Int16, ValueType::Int32, ValueType::Int64}) {
        EXPECT_TRUE(FormValue::Int(type, 1).IsInteger()) << ValueTypeName(type);
        EXPECT_FALSE(FormValue::Int(type, 1).IsString()) << ValueTypeName(type);
    }
    for (const ValueType type : {ValueType::String, ValueType::LString, ValueType::WString, ValueType::UTF8String}) {
        EXPECT_TRUE(FormValue::String("x", type).IsString()) << ValueTypeName(type);
        EXPECT_FALSE(FormValue::String("x", type).IsInteger()) << ValueTypeName(type);
    }
    // Currency is built through Int but is not classed as an integer kind, and an identifier is
    // not classed as a string.
    EXPECT_FALSE(FormValue::Int(ValueType::Currency, 1).IsInteger());
    EXPECT_FALSE(FormValue::Ident("x").IsString());
    // Int32 is an order type and Int64 is not, which is the rule behind the Int64ItemOrder writer
    // case.
    EXPECT_TRUE(IsOrderType(ValueType::Int32));
    EXPECT_FALSE(IsOrderType(ValueType::Int64));
}

// Only Boolean values convert. An Int or an identifier that reads True throws EConvertError
// instead of being interpreted.
TEST(FormValueTest, AsBooleanReadsOnlyBooleans) {
    EXPECT_TRUE(FormValue::Boolean(true).AsBoolean());
    EXPECT_FALSE(FormValue::Boolean(false).AsBoolean());
    EXPECT_THROW(FormValue::Int(1).AsBoolean(), EConvertError);
    EXPECT_THROW(FormValue::Ident("True").AsBoolean(), EConvertError);
}

TEST(FormValueTest, EqualityComparesKindAndPayload) {
    // Int(5) picks Int8, so it equals an explicit Int8 of 5. The same payload under Int16 differs,
    // so the kind takes part in equality.
    EXPECT_EQ(FormValue::Int(5), FormValue::Int(ValueType::Int8, 5));
    EXPECT_NE(FormValue::Int(ValueType::Int16, 5), FormValue::Int(ValueType::Int8, 5));
    EXPECT_NE(FormValue::String("a"), FormValue::String("a", ValueType::WString));
    EXPECT_NE(FormValue::List({FormValue::Int(1)}), FormValue::List({FormValue::Int(2)}));
    // A collection item with an order and one without it compare unequal, even though both have no
    // properties.
    EXPECT_NE(FormValue::CollectionOf({{FormValue::Int(1), {}}}), FormValue::CollectionOf({{std::nullopt, {}}}));
}

TEST(FormValueTest, KindsHaveNames) {
    EXPECT_EQ(ValueTypeName(ValueType::Null), "Null");
    EXPECT_EQ(ValueTypeName(ValueType::UTF8String), "UTF8String");
    EXPECT_EQ(ValueTypeName(ValueType::Double), "Double");
    // A value cast outside the named kinds gets the name "unknown" instead of failing.
    EXPECT_EQ(ValueTypeName(static_cast<ValueType>(22)), "unknown");
}

}  // namespace
}  // namespace classes
