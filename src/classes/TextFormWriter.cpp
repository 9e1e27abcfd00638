/*
 * TextWriter walks a FormObject tree depth first and appends everything to one string, FText,
 * which Write hands back. WriteObject writes the header line, then the properties, then the
 * children, then "end". WriteValue sends each value kind to a writer that appends at the current
 * point and leaves the line open for its caller to end. FPath is kept current through
 * FormPath::Scope guards for the object, property and item index being written, so Fail can say
 * where an error arose.
 */
#include "TextFormWriter.h"

#include "Exceptions.h"
#include "FormPath.h"
#include "TextEncoding.h"

#include <charconv>
#include <cmath>
#include <span>
#include <string_view>
#include <utility>

namespace classes {

namespace {

constexpr std::size_t IndentStep = 2;
// 32 bytes make 64 hex digits per line.
constexpr std::size_t BinaryBytesPerLine = 32;
// Where a long string is split: text in quotes per line, roughly.
constexpr std::size_t StringPieceWidth = 64;
// Currency is stored as an integer count of ten-thousandths.
constexpr int64_t CurrencyScale = 10000;

std::string Spaces(std::size_t count) { return std::string(count, ' '); }

// The shortest text that reads back as the same number, always with a point
// or an exponent so that it reads back as a float and not an integer.
template <typename Float>
std::string FormatFloat(Float value) {
    char buffer[64];
    // to_chars with no format gives the shortest text that reads back to the same value.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // 2.0 prints as "2" and becomes "2.0". "0.5" and "1e+20" already read as floats and are left
    // as they are.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// Currency is an integer count of ten-thousandths; written exactly.
std::string FormatCurrency(int64_t scaled) {
    // -12345 gives "-1.2345". 15000 gives fraction "5000", trimmed to "5", so "1.5". 30000 gives
    // "0000", trimmed to one "0", so "3.0", which keeps the point.
    const bool negative = scaled < 0;
    // Unsigned, so that the most negative value has a magnitude too.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
    std::string fraction = std::to_string(magnitude % CurrencyScale);
    fraction.insert(0, 4 - fraction.size(), '0');
    while (fraction.size() > 1 && fraction.back() == '0') fraction.pop_back();
    return (negative ? "-" : "") + std::to_string(magnitude / CurrencyScale) + "." + fraction;
}

class TextWriter {
public:
    // FText is moved out, so each TextWriter writes only once.
    std::string Write(const FormObject& root) {
        WriteObject(root, 0);
        return std::move(FText);
    }

private:
    [[noreturn]] void Fail(std::string_view what) const {
        std::string message = "Cannot write text form";
        // The path is added only when one is set, e.g. for a failure inside a property.
        if (!FPath.Empty()) message += " (" + FPath.ToString() + ")";
        message += ": ";
        message += what;
        throw EFilerError(std::move(message));
    }

    void WriteObject(const FormObject& object, std::size_t indent) {
        // A text form has one keyword, so inherited wins over inline as it
        // does in Delphi.
        const char* keyword = (object.Flags & ffInherited) != 0 ? "inherited"
                              : (object.Flags & ffInline) != 0  ? "inline"
                                                                : "object";
        FText += Spaces(indent) + keyword + " ";
        // An object without a name writes only its class.
        if (!object.Name.empty()) FText += object.Name + ": ";
        FText += object.ClassName;
        if (object.ChildPos) FText += " [" + std::to_string(*object.ChildPos) + "]";
        FText += '\n';
        // Opened after the header line so that errors in properties and children name this object.
        FormPath::Scope scope(FPath, object);
        WriteProperties(object.Properties, indent + IndentStep);
        for (const FormObject& child : object.Children) WriteObject(child, indent + IndentStep);
        FText += Spaces(indent) + "end\n";
    }

    void WriteProperties(const std::vector<FormProperty>& properties, std::size_t indent) {
        for (const FormProperty& property : properties) {
            FormPath::Scope scope(FPath, property.Name);
            FText += Spaces(indent) + property.Name + " = ";
            // Receives the property's own indent; values spanning several lines go one step
            // deeper.
            WriteValue(property.Value, indent);
            FText += '\n';
        }
    }

    // Writes the value where the text stands; lines it adds are indented
    // one step past `indent`. Ends without a line break.
    void WriteValue(const FormValue& value, std::size_t indent) {
        switch (value.Type) {
        case ValueType::Int8:
        case ValueType::Int16:
        case ValueType::Int32:
        // Every integer kind is written as plain decimal from Integer.
        case ValueType::Int64: FText += std::to_string(value.Integer); return;
        case ValueType::Currency: FText += FormatCurrency(value.Integer); return;
        case ValueType::Extended:
        case ValueType::Double:
        case ValueType::Date:
            // Date and Double are written as plain floats, so they read back as floats.
            CheckFinite(value);
            FText += FormatFloat(value.Real);
            return;
        case ValueType::Single:
            CheckFinite(value);
            // Casting to float makes the text as short as float precision allows: a Single holding
            // 0.1 writes "0.1" instead of the longer digits of its double value.
            FText += FormatFloat(static_cast<float>(value.Real));
            return;
        case ValueType::String:
        case ValueType::LString:
        case ValueType::WString:
        // All string kinds are written the same way; the parser chooses the kind again from length
        // and characters.
        case ValueType::UTF8String: WriteString(value.Text, indent + IndentStep); return;
        case ValueType::Ident: FText += value.Text; return;
        case ValueType::False: FText += "False"; return;
        case ValueType::True: FText += "True"; return;
        case ValueType::Nil: FText += "nil"; return;
        case ValueType::Null: FText += "Null"; return;
        case ValueType::Set: WriteSet(value.Elements); return;
        case ValueType::Binary: WriteBinary(value.Bytes, indent + IndentStep); return;
        case ValueType::List: WriteList(value.Items, indent + IndentStep); return;
        case ValueType::Collection: WriteCollection(value.Collection, indent + IndentStep); return;
        }
        // Reached only when Type holds a value outside the enumerators.
        Fail("unknown value kind " + std::to_string(static_cast<int>(value.Type)));
    }

    void CheckFinite(const FormValue& value) const {
        if (!std::isfinite(value.Real)) Fail("a real value that is not finite has no text form");
    }

    // Printable ASCII goes in quotes, everything else becomes #codes. Past
    // StringPieceWidth the string continues on the next line after a '+'.
    void WriteString(std::string_view text, std::size_t continuationIndent) {
        // `piece` collects one line and `quoted` tells whether a quote is open. "OK\rDone" becomes
        // 'OK'#13'Done'.
        std::string piece;
        bool quoted = false;
        std::size_t position = 0;
        while (position < text.size()) {
            // Advances `position` past one code point; returns an empty result on invalid UTF-8.
            const auto c = NextCodePoint(text, position);
            if (!c) Fail("text is not valid UTF-8");
            // The width is checked before each character is added, so a break falls between
            // characters. A line may exceed 64 by one #code or doubled quote.
            if (piece.size() >= StringPieceWidth) {
                if (quoted) piece += '\'';
                FText += piece + " +\n" + Spaces(continuationIndent);
                piece.clear();
                quoted = false;
            }
            // Printable means space through '~'; 0x7F and above become #codes.
            const bool printable = *c >= ' ' && *c < 0x7F;
            if (printable != quoted) {  // open or close the quotes
                piece += '\'';
                quoted = printable;
            }
            if (printable) {
                piece += static_cast<char>(*c);
                // A quote inside quotes is doubled: it's becomes 'it''s'.
                if (*c == '\'') piece += '\'';
            } else {
                piece += "#" + std::to_string(static_cast<uint32_t>(*c));
            }
        }
        if (quoted) piece += '\'';
        // An empty piece happens only for empty text, which is written as ''.
        FText += piece.empty() ? "''" : piece;
    }

    void WriteSet(const std::vector<std::string>& elements) {
        FText += '[';
        // "[fsBold, fsItalic]"; an empty set is "[]".
        for (std::size_t i = 0; i < elements.size(); ++i) FText += (i == 0 ? "" : ", ") + elements[i];
        FText += ']';
    }

    void WriteBinary(std::span<const uint8_t> bytes, std::size_t indent) {
        static constexpr char HexDigits[] = "0123456789ABCDEF";
        FText += '{';
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // A break comes before bytes 0, 32, 64 and so on, and '}' follows the last digits. No
            // bytes gives "{}".
            if (i % BinaryBytesPerLine == 0) FText += '\n' + Spaces(indent);
            FText += HexDigits[bytes[i] >> 4];
            FText += HexDigits[bytes[i] & 0x0F];
        }
        FText += '}';
    }

    void WriteList(const std::vector<FormValue>& items, std::size_t indent) {
        FText += '(';
        for (std::size_t i = 0; i < items.size(); ++i) {
            // The item index goes into the error path.
            FormPath::Scope scope(FPath, i);
            FText += '\n' + Spaces(indent);
            WriteValue(items[i], indent);
        }
        FText += ')';
    }

    void WriteCollection(const std::vector<FormCollectionItem>& items, std::size_t indent) {
        FText += '<';
        for (std::size_t i = 0; i < items.size(); ++i) {
            FormPath::Scope scope(FPath, i);
            FText += '\n' + Spaces(indent) + "item";
            if (const auto& order = items[i].Order) {
                // An order that is not an integer kind cannot be written, since the parser reads
                // orders only as integers.
                if (!order->IsInteger()) Fail("a collection item order must be an integer");
                FText += " [" + std::to_string(order->Integer) + "]";
            }
            FText += '\n';
            // Properties sit one step deeper than "item", and "end" is at the item's indent; '>'
            // follows the last "end" directly.
            WriteProperties(items[i].Properties, indent + IndentStep);
            FText += Spaces(indent) + "end";
        }
        FText += '>';
    }

    std::string FText;
    FormPath FPath;
};

}  // namespace

std::string WriteTextForm(const FormObject& root) { return TextWriter().Write(root); }

}  // namespace classes
