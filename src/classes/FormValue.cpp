/*
 * Builds and inspects FormValue, a tagged value in which Type picks which payload member (Integer,
 * Real, Text, Bytes, Elements, Items or Collection) is used. Each factory starts from a value that
 * only has its type set and then fills that one member. The helpers classify types and check
 * ranges for the stream writer and for callers that read settings.
 */
#include "FormValue.h"

#include "Exceptions.h"

#include <array>
#include <limits>
#include <utility>

namespace classes {

// Each name sits at the index of its ValueType, the same number as the stream's tag byte. An index
// past the table gives "unknown".
std::string_view ValueTypeName(ValueType type) {
    static constexpr std::array<std::string_view, 22> Names = {
        "Null",     "List", "Int8",    "Int16", "Int32",      "Extended", "String",     "Ident",
        "False",    "True", "Binary",  "Set",   "LString",    "Nil",      "Collection", "Single",
        "Currency", "Date", "WString", "Int64", "UTF8String", "Double",
    };
    const auto index = static_cast<std::size_t>(type);
    return index < Names.size() ? Names[index] : std::string_view("unknown");
}

// Only these three kinds may be used as a collection item order or a child position.
bool IsOrderType(ValueType type) {
    return type == ValueType::Int8 || type == ValueType::Int16 || type == ValueType::Int32;
}

namespace {

FormValue OfType(ValueType type) {
    FormValue value;
    value.Type = type;
    return value;
}

template <typename T>
bool Fits(int64_t value) {
    return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
}

}  // namespace

// Picks the smallest kind that holds the value: 100 becomes Int8, 300 and -129 become Int16, and
// 70000 becomes Int32.
FormValue FormValue::Int(int64_t value) {
    if (Fits<int8_t>(value)) return Int(ValueType::Int8, value);
    if (Fits<int16_t>(value)) return Int(ValueType::Int16, value);
    if (Fits<int32_t>(value)) return Int(ValueType::Int32, value);
    return Int(ValueType::Int64, value);
}

// The type is taken as given, with no range check; IntegerFitsType can check it later.
FormValue FormValue::Int(ValueType type, int64_t value) {
    FormValue result = OfType(type);
    result.Integer = value;
    return result;
}

FormValue FormValue::Float(double value, ValueType type) {
    FormValue result = OfType(type);
    result.Real = value;
    return result;
}

FormValue FormValue::String(std::string utf8, ValueType type) {
    FormValue result = OfType(type);
    result.Text = std::move(utf8);
    return result;
}

// An identifier is kept in Text with the Ident type.
FormValue FormValue::Ident(std::string name) { return String(std::move(name), ValueType::Ident); }

FormValue FormValue::Boolean(bool value) { return OfType(value ? ValueType::True : ValueType::False); }

FormValue FormValue::Nil() { return OfType(ValueType::Nil); }

FormValue FormValue::Null() { return OfType(ValueType::Null); }

FormValue FormValue::Binary(std::vector<uint8_t> bytes) {
    FormValue result = OfType(ValueType::Binary);
    result.Bytes = std::move(bytes);
    return result;
}

FormValue FormValue::Set(std::vector<std::string> elements) {
    FormValue result = OfType(ValueType::Set);
    result.Elements = std::move(elements);
    return result;
}

FormValue FormValue::List(std::vector<FormValue> items) {
    FormValue result = OfType(ValueType::List);
    result.Items = std::move(items);
    return result;
}

FormValue FormValue::CollectionOf(std::vector<FormCollectionItem> items) {
    FormValue result = OfType(ValueType::Collection);
    result.Collection = std::move(items);
    return result;
}

// Currency counts as not an integer here, even though it uses the Integer member.
bool FormValue::IsInteger() const { return IsOrderType(Type) || Type == ValueType::Int64; }

bool FormValue::IsString() const {
    return Type == ValueType::String || Type == ValueType::LString || Type == ValueType::WString ||
           Type == ValueType::UTF8String;
}

// Int8, Int16 and Int32 are range-checked, and Int64 always fits. Any non-integer type, Currency
// included, returns false.
bool FormValue::IntegerFitsType() const {
    switch (Type) {
    case ValueType::Int8: return Fits<int8_t>(Integer);
    case ValueType::Int16: return Fits<int16_t>(Integer);
    case ValueType::Int32: return Fits<int32_t>(Integer);
    default: return IsInteger();
    }
}

// Throws EConvertError for anything other than False or True.
bool FormValue::AsBoolean() const {
    if (Type != ValueType::False && Type != ValueType::True)
        throw EConvertError("A " + std::string(ValueTypeName(Type)) + " value is not a boolean");
    return Type == ValueType::True;
}

// Defaulted here, where FormCollectionItem is complete.
bool FormValue::operator==(const FormValue& other) const = default;

}  // namespace classes
