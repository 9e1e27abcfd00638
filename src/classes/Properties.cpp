/*
 * Converters from a stored FormValue to the plain C++ value a property setter takes; each accepts
 * only the kinds it lists and raises EReadError "Invalid property value" for any other.
 */
#include "Properties.h"

namespace classes {

void InvalidPropertyValue() { throw EReadError("Invalid property value"); }

int64_t IntegerOf(const FormValue& value, IdentToInt idents) {
    switch (value.Type) {
    case ValueType::Int8:
    case ValueType::Int16:
    case ValueType::Int32:
    case ValueType::Int64: return value.Integer;
    case ValueType::Ident:
        // An identifier counts only when a table is given and knows it; Currency is not accepted
        // either.
        if (idents)
            if (std::optional<int64_t> known = idents(value.Text)) return *known;
        break;
    default: break;
    }
    InvalidPropertyValue();
}

bool BooleanOf(const FormValue& value) {
    if (value.Type == ValueType::True) return true;
    if (value.Type == ValueType::False) return false;
    InvalidPropertyValue();
}

// Returns a reference into value, valid only while value lives.
const std::string& StringOf(const FormValue& value) {
    switch (value.Type) {
    case ValueType::String:
    case ValueType::LString:
    case ValueType::WString:
    case ValueType::UTF8String: return value.Text;
    default: InvalidPropertyValue();
    }
}

// Integer kinds widen to double, so Int8 3 gives 3.0; Currency and Date are rejected.
double FloatOf(const FormValue& value) {
    switch (value.Type) {
    case ValueType::Extended:
    case ValueType::Single:
    case ValueType::Double: return value.Real;
    case ValueType::Int8:
    case ValueType::Int16:
    case ValueType::Int32:
    case ValueType::Int64: return static_cast<double>(value.Integer);
    default: InvalidPropertyValue();
    }
}

const std::vector<uint8_t>& BytesOf(const FormValue& value) {
    if (value.Type != ValueType::Binary) InvalidPropertyValue();
    return value.Bytes;
}

}  // namespace classes
