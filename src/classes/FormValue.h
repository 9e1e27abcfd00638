// The in-memory tree of a stored form: objects with their properties and
// children, and the tagged values those properties hold. The binary stream
// reader and writer, the text form parser and the text form writer all meet
// in this tree, so it remembers the exact kind each value was stored as.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace classes {

// The tag byte in front of every value in a binary form stream.
enum class ValueType : uint8_t {
    Null = 0,
    List = 1,
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    Extended = 5,
    String = 6,
    Ident = 7,
    False = 8,
    True = 9,
    Binary = 10,
    Set = 11,
    LString = 12,
    Nil = 13,
    Collection = 14,
    Single = 15,
    Currency = 16,
    Date = 17,
    WString = 18,
    Int64 = 19,
    UTF8String = 20,
    Double = 21,
};

// The highest tag a stream may contain.
inline constexpr ValueType LastValueType = ValueType::Double;

// How deeply objects, lists and collections may nest inside each other. Real
// forms stay far below; the limit keeps a hostile stream from exhausting the
// stack of the recursive readers and writers.
inline constexpr std::size_t MaxFormNesting = 64;

// The name of a value kind as used in messages, e.g. "Int16".
std::string_view ValueTypeName(ValueType type);

// Int8, Int16 or Int32: the kinds a child position or a collection item
// order is stored as.
bool IsOrderType(ValueType type);

struct FormCollectionItem;

struct FormValue {
    ValueType Type = ValueType::Null;
    int64_t Integer = 0;                         // Int8..Int64; Currency scaled by 10000
    double Real = 0;                             // Extended, Single, Double, Date
    std::string Text;                            // every string kind and Ident, as UTF-8
    std::vector<uint8_t> Bytes;                  // Binary
    std::vector<std::string> Elements;           // Set
    std::vector<FormValue> Items;                // List
    std::vector<FormCollectionItem> Collection;  // Collection

    // The smallest of Int8, Int16, Int32 and Int64 that holds the value.
    static FormValue Int(int64_t value);
    // An integer stored as the given kind: Int8..Int64, or Currency.
    static FormValue Int(ValueType type, int64_t value);
    static FormValue Float(double value, ValueType type = ValueType::Extended);
    static FormValue String(std::string utf8, ValueType type = ValueType::String);
    static FormValue Ident(std::string name);
    static FormValue Boolean(bool value);
    static FormValue Nil();
    static FormValue Null();
    static FormValue Binary(std::vector<uint8_t> bytes);
    static FormValue Set(std::vector<std::string> elements);
    static FormValue List(std::vector<FormValue> items);
    static FormValue CollectionOf(std::vector<FormCollectionItem> items);

    bool IsInteger() const;  // Int8, Int16, Int32 or Int64
    bool IsString() const;   // String, LString, WString or UTF8String
    // Whether Integer lies in the range of an integer kind; a tree built in
    // code may hold, say, 300 in an Int8, which no stream can store.
    bool IntegerFitsType() const;
    // Raises EConvertError for any other kind than False and True.
    bool AsBoolean() const;

    bool operator==(const FormValue& other) const;
};

struct FormProperty {
    std::string Name;  // may be dotted, e.g. "Font.Name"
    FormValue Value;

    bool operator==(const FormProperty& other) const = default;
};

struct FormCollectionItem {
    std::optional<FormValue> Order;  // an integer kind when present
    std::vector<FormProperty> Properties;

    bool operator==(const FormCollectionItem& other) const = default;
};

// Bits of the prefix byte in front of an object.
enum FilerFlag : uint8_t { ffInherited = 1, ffChildPos = 2, ffInline = 4 };

struct FormObject {
    uint8_t Flags = 0;                // FilerFlag bits
    std::optional<int32_t> ChildPos;  // present exactly when ffChildPos is set
    std::string ClassName;
    std::string Name;
    std::vector<FormProperty> Properties;
    std::vector<FormObject> Children;

    bool operator==(const FormObject& other) const = default;
};

}  // namespace classes
