/*
 * Writes the stream by appending to FBytes in one depth-first pass that mirrors the reader: the
 * signature, then WriteObject, which recurses into properties, values and children, each closed by
 * a 0 byte. Before each entry is written, the writer checks what the reader would reject or
 * misread: short-string lengths, UTF-8, empty names, a Null in a list, integer ranges, and flags.
 * Any of these throws EFilerError with the FPath place. The level passed down counts objects,
 * lists and collections as the reader's Nesting does.
 */
#include "FormStreamWriter.h"

#include "Exceptions.h"
#include "ExtendedFloat.h"
#include "FormPath.h"
#include "TextEncoding.h"

#include <bit>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace classes {

namespace {

constexpr std::string_view Signature = "TPF0";
// A short string has a one-byte length, so it holds at most 255 bytes.
constexpr std::size_t MaxShortString = 255;
// A length byte this large reads as an object prefix, so objects with such
// long class names always get a prefix, even without flags.
constexpr std::size_t PrefixMarker = 0xF0;
constexpr uint8_t KnownFlags = 0x0F;

class StreamWriter {
public:
    // Each Write starts FBytes afresh with the signature and writes the root at level 1. The
    // buffer is then moved out to the caller.
    std::vector<uint8_t> Write(const FormObject& root) {
        FBytes.assign(Signature.begin(), Signature.end());
        WriteObject(root, 1);
        return std::move(FBytes);
    }

private:
    [[noreturn]] void Fail(std::string_view what) const {
        // The message looks like "Cannot write form stream (Form1.Tag): ...".
        std::string message = "Cannot write form stream";
        if (!FPath.Empty()) message += " (" + FPath.ToString() + ")";
        message += ": ";
        message += what;
        throw EFilerError(std::move(message));
    }

    void CheckLevel(std::size_t level) const {
        // The root is level 1, so MaxFormNesting levels pass, the same limit the reader enforces.
        if (level > MaxFormNesting) Fail("nesting deeper than " + std::to_string(MaxFormNesting) + " levels");
    }

    void WriteUnsigned(uint64_t value, std::size_t size) {
        // The value goes out low byte first: 0x1234 with size 2 becomes 34 12.
        for (std::size_t i = 0; i < size; ++i) FBytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }

    void WriteBytes(std::span<const uint8_t> bytes) { FBytes.insert(FBytes.end(), bytes.begin(), bytes.end()); }

    void WriteTag(ValueType type) { FBytes.push_back(static_cast<uint8_t>(type)); }

    void WriteShortString(std::string_view text, std::string_view what) {
        // The length and UTF-8 checks match what ReadShortString will demand when the stream is
        // read back.
        if (text.size() > MaxShortString)
            Fail(std::string(what) + " of " + std::to_string(text.size()) + " bytes is longer than " +
                 std::to_string(MaxShortString));
        if (!IsValidUtf8(text)) Fail(std::string(what) + " is not valid UTF-8");
        FBytes.push_back(static_cast<uint8_t>(text.size()));
        FBytes.insert(FBytes.end(), text.begin(), text.end());
    }

    // Class names, property names and set elements: an empty one would read
    // as the end of the list it is in.
    void WriteEntryName(std::string_view text, std::string_view what) {
        // An empty name would be written as a lone 0 byte.
        if (text.empty()) Fail("empty " + std::string(what));
        WriteShortString(text, what);
    }

    void WriteLengthPrefixed(std::span<const uint8_t> bytes, std::size_t unitSize) {
        // The length counts units, not bytes: a 6-byte UTF-16 buffer with unitSize 2 is written as
        // 3.
        const std::size_t length = bytes.size() / unitSize;
        // Lengths above int32_t's maximum would read back as negative, so they are refused.
        if (length > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
            Fail("value of " + std::to_string(length) + " units is too long for a stream");
        WriteUnsigned(length, 4);
        WriteBytes(bytes);
    }

    std::vector<uint8_t> ToLatin1(const FormValue& value) const {
        // Conversion fails for invalid UTF-8 or for code points past U+00FF.
        auto latin1 = Utf8ToLatin1(value.Text);
        if (!latin1)
            Fail(std::string(ValueTypeName(value.Type)) + " text is not valid UTF-8 or holds characters past U+00FF");
        return std::move(*latin1);
    }

    void WriteStringPayload(const FormValue& value) {
        switch (value.Type) {
        case ValueType::String: {
            const auto latin1 = ToLatin1(value);
            // The limit counts Latin-1 bytes, so "é" is two UTF-8 bytes but counts as one here.
            if (latin1.size() > MaxShortString)
                Fail("String of " + std::to_string(latin1.size()) + " characters is longer than " +
                     std::to_string(MaxShortString));
            FBytes.push_back(static_cast<uint8_t>(latin1.size()));
            WriteBytes(latin1);
            return;
        }
        case ValueType::LString: WriteLengthPrefixed(ToLatin1(value), 1); return;
        case ValueType::WString: {
            const auto utf16 = Utf8ToUtf16Le(value.Text);
            if (!utf16) Fail("WString text is not valid UTF-8");
            WriteLengthPrefixed(*utf16, 2);
            return;
        }
        default:  // UTF8String
            if (!IsValidUtf8(value.Text)) Fail("UTF8String text is not valid UTF-8");
            WriteLengthPrefixed(std::span(reinterpret_cast<const uint8_t*>(value.Text.data()), value.Text.size()), 1);
            return;
        }
    }

    void WriteInteger(const FormValue& value, std::size_t size) {
        // A 300 stored as an Int8 fails here; Int64 always fits.
        if (!value.IntegerFitsType())
            Fail("value " + std::to_string(value.Integer) + " does not fit an " +
                 std::string(ValueTypeName(value.Type)));
        // The cast keeps the two's complement bits, and WriteUnsigned keeps the low size bytes, so
        // -1 as an Int16 becomes FF FF.
        WriteUnsigned(static_cast<uint64_t>(value.Integer), size);
    }

    void WriteValue(const FormValue& value, std::size_t level) {
        // The tag goes out first, and each case below writes only the payload that follows it.
        WriteTag(value.Type);
        switch (value.Type) {
        case ValueType::Null:
        case ValueType::Nil:
        case ValueType::False:
        case ValueType::True: return;
        case ValueType::Int8: WriteInteger(value, 1); return;
        case ValueType::Int16: WriteInteger(value, 2); return;
        case ValueType::Int32: WriteInteger(value, 4); return;
        case ValueType::Int64: WriteInteger(value, 8); return;
        // Currency has no range check and writes all 8 bytes of Integer.
        case ValueType::Currency: WriteUnsigned(static_cast<uint64_t>(value.Integer), 8); return;
        case ValueType::Extended: WriteBytes(DoubleToExtended(value.Real)); return;
        // Real is narrowed to float before its bits are taken.
        case ValueType::Single: WriteUnsigned(std::bit_cast<uint32_t>(static_cast<float>(value.Real)), 4); return;
        case ValueType::Double:
        case ValueType::Date: WriteUnsigned(std::bit_cast<uint64_t>(value.Real), 8); return;
        case ValueType::String:
        case ValueType::LString:
        case ValueType::WString:
        case ValueType::UTF8String: WriteStringPayload(value); return;
        case ValueType::Ident: WriteShortString(value.Text, "identifier"); return;
        case ValueType::Binary: WriteLengthPrefixed(value.Bytes, 1); return;
        case ValueType::Set:
            // Each element must be non-empty, because an empty one would end the set early; the 0
            // after the loop is the real end.
            for (const std::string& element : value.Elements) WriteEntryName(element, "set element");
            FBytes.push_back(0);
            return;
        case ValueType::List:
            // A list is one level deeper than the value holding it, and its items are written at
            // that level.
            CheckLevel(level + 1);
            WriteListItems(value.Items, level + 1);
            return;
        case ValueType::Collection:
            CheckLevel(level + 1);
            WriteCollectionItems(value.Collection, level + 1);
            return;
        }
        Fail("unknown value kind " + std::to_string(static_cast<int>(value.Type)));
    }

    void WriteListItems(const std::vector<FormValue>& items, std::size_t level) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            FormPath::Scope scope(FPath, i);
            // The Null tag is the 0 byte that ends a list.
            if (items[i].Type == ValueType::Null) Fail("a Null value would end the list it is in");
            WriteValue(items[i], level);
        }
        FBytes.push_back(0);
    }

    void WriteCollectionItems(const std::vector<FormCollectionItem>& items, std::size_t level) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            FormPath::Scope scope(FPath, i);
            // The order is optional. Only Int8, Int16 and Int32 are accepted, since those are the
            // only tags the reader's NextIsItemOrder takes as an order.
            if (const auto& order = items[i].Order) {
                if (!IsOrderType(order->Type))
                    Fail("a collection item order must be an Int8, Int16 or Int32, not " +
                         std::string(ValueTypeName(order->Type)));
                WriteValue(*order, level);
            }
            // The reader's ReadItemStart expects this List tag before the item's properties.
            WriteTag(ValueType::List);
            WriteProperties(items[i].Properties, level);
        }
        FBytes.push_back(0);
    }

    void WriteProperties(const std::vector<FormProperty>& properties, std::size_t level) {
        for (const FormProperty& property : properties) {
            WriteEntryName(property.Name, "property name");
            // The scope is pushed after the name is written, so a bad name is reported at the
            // enclosing place.
            FormPath::Scope scope(FPath, property.Name);
            WriteValue(property.Value, level);
        }
        FBytes.push_back(0);
    }

    void WritePrefix(const FormObject& object) {
        // Only the low four bits fit beside the 0xF0 marker.
        if ((object.Flags & ~KnownFlags) != 0)
            Fail("flags " + std::to_string(object.Flags) + " do not fit an object prefix");
        const bool childPosFlag = (object.Flags & ffChildPos) != 0;
        // The reader reads a child position only when the flag is set, so the flag and the value
        // must agree.
        if (childPosFlag != object.ChildPos.has_value())
            Fail("the child position flag and the child position disagree");
        // No prefix is needed when there are no flags and the class name is shorter than 240
        // bytes, because such a length byte cannot look like a marker.
        if (object.Flags == 0 && object.ClassName.size() < PrefixMarker) return;
        FBytes.push_back(static_cast<uint8_t>(0xF0 | object.Flags));
        // FormValue::Int picks the smallest integer kind for the position. Level 0 is passed
        // because an integer never nests.
        if (object.ChildPos) WriteValue(FormValue::Int(*object.ChildPos), 0);
    }

    void WriteObject(const FormObject& object, std::size_t level) {
        CheckLevel(level);
        WritePrefix(object);
        WriteEntryName(object.ClassName, "class name");
        // The object name may be empty, unlike the class name, because the reader does not refuse
        // an empty name.
        WriteShortString(object.Name, "object name");
        FormPath::Scope scope(FPath, object);
        WriteProperties(object.Properties, level);
        for (const FormObject& child : object.Children) WriteObject(child, level + 1);
        // This 0 ends the list of children.
        FBytes.push_back(0);
    }

    std::vector<uint8_t> FBytes;
    FormPath FPath;
};

}  // namespace

std::vector<uint8_t> WriteFormStream(const FormObject& root) { return StreamWriter().Write(root); }

}  // namespace classes
