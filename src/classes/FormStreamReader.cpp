/*
 * Parses the stream with one cursor, FPosition, and every read of bytes goes through Take, which
 * checks the count against the bytes left before moving on. ReadObject reads an object's optional
 * prefix, names, properties and children, calling itself for each child. ReadValue reads a tag and
 * hands it to ReadPayload, which recurses for lists and collections. Objects, lists and
 * collections each hold a Nesting for as long as they are read, so FDepth counts all three the
 * same way. FormPath scopes push names and indices as the read descends, so Fail can name the
 * place of a fault. SkipValue walks the same grammar as ReadPayload but keeps nothing.
 */
#include "FormStreamReader.h"

#include "Exceptions.h"
#include "ExtendedFloat.h"
#include "TextEncoding.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace classes {

namespace {

// ReadSignature checks for these four bytes at the start and consumes them.
constexpr std::string_view Signature = "TPF0";

// A value for messages by kind and size, e.g. "WString of 12 bytes".
std::string Sized(ValueType type, std::size_t byteCount) {
    return std::string(ValueTypeName(type)) + " of " + std::to_string(byteCount) + " bytes";
}

}  // namespace

// The check runs before the increment. Since FDepth starts at 0, the root object takes level 1,
// and an entry that would become level MaxFormNesting + 1 fails. The destructor undoes the
// increment when a nested read throws too.
FormStreamReader::Nesting::Nesting(FormStreamReader& reader, std::size_t offset) : FReader(reader) {
    if (FReader.FDepth >= MaxFormNesting)
        FReader.Fail(offset, "nesting deeper than " + std::to_string(MaxFormNesting) + " levels");
    ++FReader.FDepth;
}

FormStreamReader::Nesting::~Nesting() { --FReader.FDepth; }

FormStreamReader::FormStreamReader(std::span<const uint8_t> bytes) : FBytes(bytes) {}

void FormStreamReader::Fail(std::size_t offset, std::string_view what) const {
    // The message looks like "Stream read error at offset 12 (Form1.Caption): ...". The path is
    // still complete here because Fail throws before the scopes unwind.
    std::string message = "Stream read error at offset " + std::to_string(offset);
    if (!FPath.Empty()) message += " (" + FPath.ToString() + ")";
    message += ": ";
    message += what;
    throw EReadError(std::move(message));
}

uint8_t FormStreamReader::PeekByte(std::string_view what) const {
    // PeekByte does not advance the cursor, so a missing byte is reported at the current position.
    if (FPosition >= FBytes.size()) Fail(FPosition, "stream ends where " + std::string(what) + " was expected");
    return FBytes[FPosition];
}

std::span<const uint8_t> FormStreamReader::Take(std::size_t count, std::size_t offset, std::string_view what) {
    // FPosition never passes FBytes.size(), so the subtraction cannot wrap. The count is compared
    // against what is left, not added to FPosition, so a huge count cannot overflow. The fault is
    // reported at the start of the item, such as its length byte.
    if (count > FBytes.size() - FPosition) Fail(offset, std::string(what) + " runs past the end of the stream");
    const auto taken = FBytes.subspan(FPosition, count);
    FPosition += count;
    return taken;
}

uint64_t FormStreamReader::ReadUnsigned(std::size_t size, std::string_view what) {
    uint64_t value = 0;
    const auto bytes = Take(size, FPosition, what);
    // The bytes are little-endian, last byte first into the value: 0x34 0x12 gives 0x12 and then
    // 0x1234.
    for (std::size_t i = size; i-- > 0;) value = (value << 8) | bytes[i];
    return value;
}

void FormStreamReader::ReadSignature() {
    // The length test comes first, so std::equal only runs when at least four bytes remain.
    const bool present = FBytes.size() - FPosition >= Signature.size() &&
                         std::equal(Signature.begin(), Signature.end(), FBytes.begin() + FPosition);
    if (!present) Fail(FPosition, "the stream does not start with the TPF0 signature");
    FPosition += Signature.size();
}

ValueType FormStreamReader::PeekValueType() const {
    const uint8_t tag = PeekByte("a value");
    // Tags above LastValueType fail here, so the cast below only produces values up to
    // LastValueType.
    if (tag > static_cast<uint8_t>(LastValueType)) Fail(FPosition, "unknown value tag " + std::to_string(tag));
    return static_cast<ValueType>(tag);
}

ValueType FormStreamReader::ReadValueType() {
    const ValueType type = PeekValueType();
    ++FPosition;
    return type;
}

// The same 0 byte would also read as a Null tag or an empty short string, so loops test this
// before they read each entry.
bool FormStreamReader::EndOfList() const { return PeekByte("the end of a list") == 0; }

void FormStreamReader::ReadListEnd() {
    // ReadByte has already moved past the byte, so FPosition - 1 points back at it.
    if (ReadByte() != 0) Fail(FPosition - 1, "the end of a list was expected");
}

uint8_t FormStreamReader::ReadByte() { return static_cast<uint8_t>(ReadUnsigned(1, "byte")); }

// Each signed cast reinterprets the low bits as two's complement, so a byte 0xFF reads as -1.
int8_t FormStreamReader::ReadInt8() { return static_cast<int8_t>(ReadUnsigned(1, "Int8 value")); }

int16_t FormStreamReader::ReadInt16() { return static_cast<int16_t>(ReadUnsigned(2, "Int16 value")); }

int32_t FormStreamReader::ReadInt32() { return static_cast<int32_t>(ReadUnsigned(4, "Int32 value")); }

int64_t FormStreamReader::ReadInt64() { return static_cast<int64_t>(ReadUnsigned(8, "64-bit value")); }

float FormStreamReader::ReadSingle() {
    // The four little-endian bytes are reinterpreted as the float's bit pattern, not converted
    // numerically.
    return std::bit_cast<float>(static_cast<uint32_t>(ReadUnsigned(4, "Single value")));
}

double FormStreamReader::ReadDouble() { return std::bit_cast<double>(ReadUnsigned(8, "64-bit value")); }

double FormStreamReader::ReadExtended() {
    // The fixed ExtendedSize bytes are handed to ExtendedToDouble as one fixed-size span.
    return ExtendedToDouble(Take(ExtendedSize, FPosition, "Extended value").first<ExtendedSize>());
}

std::span<const uint8_t> FormStreamReader::TakeShortString() {
    // The offset is taken before the length byte, so a truncated string is reported where its
    // length starts.
    const std::size_t offset = FPosition;
    const std::size_t length = ReadUnsigned(1, "short string length");
    return Take(length, offset, "short string of " + std::to_string(length) + " bytes");
}

std::string FormStreamReader::ReadShortString() {
    const std::size_t offset = FPosition;
    const auto bytes = TakeShortString();
    std::string text(bytes.begin(), bytes.end());
    // Names and identifiers must already be UTF-8, unlike String payloads, which are converted
    // from Latin-1.
    if (!IsValidUtf8(text)) Fail(offset, "short string is not valid UTF-8");
    return text;
}

int32_t FormStreamReader::ReadInteger() {
    const std::size_t offset = FPosition;
    const ValueType type = ReadValueType();
    // Int64 and every other kind are refused here. The payload is then read at the width its tag
    // names, so the value fits int32_t and the cast keeps it.
    if (!IsOrderType(type))
        Fail(offset, std::string(ValueTypeName(type)) + " value where an Int8, Int16 or Int32 belongs");
    return static_cast<int32_t>(ReadPayload(type, offset).Integer);
}

std::span<const uint8_t> FormStreamReader::TakeLengthPrefixed(ValueType type, std::size_t unitSize) {
    const std::size_t offset = FPosition;
    // The length is read as a signed 32-bit value, so bytes FF FF FF FF give -1 and fail here.
    const auto length = static_cast<int32_t>(ReadUnsigned(4, std::string(ValueTypeName(type)) + " length"));
    if (length < 0)
        Fail(offset, std::string(ValueTypeName(type)) + " length " + std::to_string(length) + " is negative");
    // At most twice 2^31 - 1, which fits a 32-bit size_t too.
    const std::size_t byteCount = static_cast<std::size_t>(static_cast<uint32_t>(length)) * unitSize;
    return Take(byteCount, offset, Sized(type, byteCount));
}

std::string FormStreamReader::ReadStringPayload(ValueType type) {
    const std::size_t offset = FPosition;
    switch (type) {
    case ValueType::String: {
        // A String has a one-byte length, so at most 255 bytes, and they are taken as Latin-1.
        const std::size_t length = ReadUnsigned(1, "String length");
        return Latin1ToUtf8(Take(length, offset, Sized(type, length)));
    }
    case ValueType::LString: return Latin1ToUtf8(TakeLengthPrefixed(type, 1));
    case ValueType::WString: {
        auto text = Utf16LeToUtf8(TakeLengthPrefixed(type, 2));
        // Utf16LeToUtf8 gives no value when a surrogate is unpaired.
        if (!text) Fail(offset, "WString holds an unpaired surrogate");
        return std::move(*text);
    }
    // ReadPayload only calls this for the four string tags, so UTF8String is the only kind left at
    // this point.
    default: {  // UTF8String
        const auto bytes = TakeLengthPrefixed(type, 1);
        std::string text(bytes.begin(), bytes.end());
        if (!IsValidUtf8(text)) Fail(offset, "UTF8String is not valid UTF-8");
        return text;
    }
    }
}

std::vector<std::string> FormStreamReader::ReadSetElements() {
    std::vector<std::string> elements;
    // An empty short string ends the set. Each element passes through ReadShortString, so it must
    // be UTF-8.
    for (std::string element = ReadShortString(); !element.empty(); element = ReadShortString())
        elements.push_back(std::move(element));
    return elements;
}

std::vector<FormValue> FormStreamReader::ReadListItems() {
    std::vector<FormValue> items;
    while (!EndOfList()) {
        // The scope is pushed before the item is read, so a fault inside it shows "[i]" with the
        // item's index.
        FormPath::Scope scope(FPath, items.size());
        items.push_back(ReadValue());
    }
    // Consumes the 0 that stopped the loop.
    ReadListEnd();
    return items;
}

bool FormStreamReader::NextIsItemOrder() const { return IsOrderType(PeekValueType()); }

void FormStreamReader::ReadItemStart() {
    const std::size_t offset = FPosition;
    const ValueType type = ReadValueType();
    if (type != ValueType::List)
        Fail(offset, std::string(ValueTypeName(type)) + " value where a collection item's order or properties belong");
}

std::vector<FormCollectionItem> FormStreamReader::ReadCollectionItems() {
    std::vector<FormCollectionItem> items;
    while (!EndOfList()) {
        FormPath::Scope scope(FPath, items.size());
        FormCollectionItem item;
        // An order keeps the tag width it was stored with. ReadItemStart then insists on the List
        // tag before the properties.
        if (NextIsItemOrder()) item.Order = ReadValue();
        ReadItemStart();
        item.Properties = ReadProperties();
        items.push_back(std::move(item));
    }
    ReadListEnd();
    return items;
}

std::vector<FormProperty> FormStreamReader::ReadProperties() {
    std::vector<FormProperty> properties;
    while (!EndOfList()) {
        FormProperty property;
        property.Name = ReadShortString();
        // The scope is pushed only after the name is read, so a bad name is reported at the
        // enclosing object's path.
        FormPath::Scope scope(FPath, property.Name);
        property.Value = ReadValue();
        properties.push_back(std::move(property));
    }
    ReadListEnd();
    return properties;
}

FormValue FormStreamReader::ReadValue() {
    const std::size_t offset = FPosition;
    // The tag's offset is passed on, so a nesting fault in a list or collection points at its tag.
    return ReadPayload(ReadValueType(), offset);
}

FormValue FormStreamReader::ReadPayload(ValueType type, std::size_t tagOffset) {
    switch (type) {
    case ValueType::Null: return FormValue::Null();
    case ValueType::Nil: return FormValue::Nil();
    case ValueType::False:
    // False and True carry no payload; the tag itself is the value.
    case ValueType::True: return FormValue::Boolean(type == ValueType::True);
    case ValueType::Int8: return FormValue::Int(type, ReadInt8());
    case ValueType::Int16: return FormValue::Int(type, ReadInt16());
    case ValueType::Int32: return FormValue::Int(type, ReadInt32());
    case ValueType::Int64:
    // Currency is kept as its raw 64-bit integer.
    case ValueType::Currency: return FormValue::Int(type, ReadInt64());
    case ValueType::Extended: return FormValue::Float(ReadExtended(), type);
    case ValueType::Single: return FormValue::Float(ReadSingle(), type);
    case ValueType::Double:
    // Date is stored as a double, like Double.
    case ValueType::Date: return FormValue::Float(ReadDouble(), type);
    case ValueType::String:
    case ValueType::LString:
    case ValueType::WString:
    case ValueType::UTF8String: return FormValue::String(ReadStringPayload(type), type);
    case ValueType::Ident: return FormValue::Ident(ReadShortString());
    case ValueType::Binary: {
        const auto bytes = TakeLengthPrefixed(type, 1);
        // The bytes are copied only after Take has checked that they are all present.
        return FormValue::Binary({bytes.begin(), bytes.end()});
    }
    case ValueType::Set: return FormValue::Set(ReadSetElements());
    case ValueType::List: {
        // The depth counts only while the list is being read and drops again when it is done.
        Nesting nesting(*this, tagOffset);
        return FormValue::List(ReadListItems());
    }
    case ValueType::Collection: {
        Nesting nesting(*this, tagOffset);
        return FormValue::CollectionOf(ReadCollectionItems());
    }
    }
    // Every tag that PeekValueType lets through has a case above. This call keeps the function
    // from running off its end.
    Fail(tagOffset, "unknown value tag " + std::to_string(static_cast<int>(type)));
}

void FormStreamReader::SkipValue() {
    const std::size_t offset = FPosition;
    SkipPayload(ReadValueType(), offset);
}

void FormStreamReader::SkipProperties() {
    while (!EndOfList()) {
        // Property names are stepped over without the UTF-8 check that ReadShortString makes.
        TakeShortString();
        SkipValue();
    }
    ReadListEnd();
}

void FormStreamReader::SkipPayload(ValueType type, std::size_t tagOffset) {
    switch (type) {
    case ValueType::Null:
    case ValueType::Nil:
    case ValueType::False:
    case ValueType::True: return;
    case ValueType::Int8: ReadInt8(); return;
    case ValueType::Int16: ReadInt16(); return;
    case ValueType::Int32: ReadInt32(); return;
    case ValueType::Single: ReadSingle(); return;
    case ValueType::Int64:
    case ValueType::Currency:
    case ValueType::Double:
    // Double and Date are 8 bytes too; they are read as Int64 only to step over them.
    case ValueType::Date: ReadInt64(); return;
    case ValueType::Extended: ReadExtended(); return;
    case ValueType::String:
    // String and Ident both have a one-byte length.
    case ValueType::Ident: TakeShortString(); return;
    case ValueType::LString:
    case ValueType::UTF8String:
    case ValueType::Binary: TakeLengthPrefixed(type, 1); return;
    case ValueType::WString: TakeLengthPrefixed(type, 2); return;
    case ValueType::Set:
        // The loop stops after consuming the empty short string that ends a set.
        while (!TakeShortString().empty()) {
        }
        return;
    case ValueType::List: {
        Nesting nesting(*this, tagOffset);
        while (!EndOfList()) SkipValue();
        ReadListEnd();
        return;
    }
    case ValueType::Collection: {
        Nesting nesting(*this, tagOffset);
        while (!EndOfList()) {
            // This mirrors ReadCollectionItems: an optional integer order, the List tag, then the
            // properties.
            if (NextIsItemOrder()) SkipValue();
            ReadItemStart();
            SkipProperties();
        }
        ReadListEnd();
        return;
    }
    }
    Fail(tagOffset, "unknown value tag " + std::to_string(static_cast<int>(type)));
}

FormObject FormStreamReader::ReadObject() {
    const std::size_t offset = FPosition;
    Nesting nesting(*this, offset);
    FormObject object;
    const uint8_t first = PeekByte("an object");
    // A high nibble of F marks a prefix whose low nibble holds the flags, so a first byte of 0xF3
    // gives flags 3. The writer adds a prefix for class names of 240 bytes or more, so their
    // length byte is never mistaken for a prefix.
    if ((first & 0xF0) == 0xF0) {
        ++FPosition;
        object.Flags = first & 0x0F;
        // The child position is present only when the ffChildPos flag is set, and it is stored as
        // a tagged integer.
        if ((object.Flags & ffChildPos) != 0) object.ChildPos = ReadInteger();
    }
    const std::size_t classNameOffset = FPosition;
    object.ClassName = ReadShortString();
    // An empty class name is refused: its 0 length byte is the same byte that ends a list of
    // children.
    if (object.ClassName.empty()) Fail(classNameOffset, "object without a class name");
    object.Name = ReadShortString();
    // The scope is pushed after both names are read, so faults in the properties and children
    // carry this object's name.
    FormPath::Scope scope(FPath, object);
    object.Properties = ReadProperties();
    while (!EndOfList()) object.Children.push_back(ReadObject());
    ReadListEnd();
    return object;
}

// Reading stops after the root object; any bytes after it are left unread.
FormObject ReadFormStream(std::span<const uint8_t> bytes) {
    FormStreamReader reader(bytes);
    reader.ReadSignature();
    return reader.ReadObject();
}

}  // namespace classes
