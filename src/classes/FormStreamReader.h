// Reads the binary form stream: a "TPF0" signature followed by one object,
// its properties as tagged values, and its children. The input is untrusted
// (it may come from any resource), so every read is bounds-checked, every
// length is checked against the bytes left before anything is allocated,
// nesting is limited, and every fault raises EReadError with the byte offset
// and the place in the form where it was found.
#pragma once

#include "FormPath.h"
#include "FormValue.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace classes {

class FormStreamReader {
public:
    explicit FormStreamReader(std::span<const uint8_t> bytes);

    std::size_t Position() const { return FPosition; }

    void ReadSignature();

    ValueType ReadValueType();
    ValueType PeekValueType() const;
    // Whether the next byte is the 0 that ends a list, a property list or a
    // list of children. Does not consume it.
    bool EndOfList() const;
    // Consumes the 0 that ends a list.
    void ReadListEnd();

    uint8_t ReadByte();
    int8_t ReadInt8();
    int16_t ReadInt16();
    int32_t ReadInt32();
    int64_t ReadInt64();
    float ReadSingle();
    double ReadDouble();
    double ReadExtended();
    // A length byte and that many bytes, which must be UTF-8: names and
    // identifiers.
    std::string ReadShortString();
    // A tagged Int8, Int16 or Int32, as used for child positions and
    // collection item orders.
    int32_t ReadInteger();

    // A tagged value with everything nested in it.
    FormValue ReadValue();
    // Steps over a tagged value with everything nested in it, checking only
    // that it is complete.
    void SkipValue();
    // An object with its prefix, properties and children.
    FormObject ReadObject();

    // Raises EReadError for a fault found at the given offset.
    [[noreturn]] void Fail(std::size_t offset, std::string_view what) const;

private:
    // Counts one level of nesting for as long as it lives and refuses to go
    // past MaxFormNesting.
    class Nesting {
    public:
        Nesting(FormStreamReader& reader, std::size_t offset);
        ~Nesting();
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        FormStreamReader& FReader;
    };

    uint8_t PeekByte(std::string_view what) const;
    // The next count bytes, consumed. If they are missing, the fault is
    // reported at the given offset, where `what` starts.
    std::span<const uint8_t> Take(std::size_t count, std::size_t offset, std::string_view what);
    uint64_t ReadUnsigned(std::size_t size, std::string_view what);
    std::span<const uint8_t> TakeShortString();
    // A 4-byte length, checked to be non-negative and, with unitSize bytes per
    // unit, to fit the bytes left, and the bytes it counts.
    std::span<const uint8_t> TakeLengthPrefixed(ValueType type, std::size_t unitSize);
    // The payload of a value whose tag has been read at the given offset.
    FormValue ReadPayload(ValueType type, std::size_t tagOffset);
    std::string ReadStringPayload(ValueType type);
    std::vector<std::string> ReadSetElements();
    std::vector<FormValue> ReadListItems();
    std::vector<FormCollectionItem> ReadCollectionItems();
    // A collection item may start with its order, an integer value.
    bool NextIsItemOrder() const;
    // The List tag in front of a collection item's properties.
    void ReadItemStart();
    std::vector<FormProperty> ReadProperties();
    void SkipPayload(ValueType type, std::size_t tagOffset);
    void SkipProperties();

    std::span<const uint8_t> FBytes;
    std::size_t FPosition = 0;
    std::size_t FDepth = 0;
    FormPath FPath;
};

// Reads a whole stream into a tree. Bytes after the root object are ignored,
// since resources are padded.
FormObject ReadFormStream(std::span<const uint8_t> bytes);

}  // namespace classes
