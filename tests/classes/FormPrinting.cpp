/*
 * Prints form trees and values in text form for test failures, or the writer's error when a tree
 * cannot be shown.
 */
#include "FormPrinting.h"

#include "Exceptions.h"
#include "TextFormWriter.h"

namespace classes {

void PrintTo(const FormObject& form, std::ostream* out) {
    try {
        *out << "\n" << WriteTextForm(form);
    } catch (const Exception& error) {
        *out << "(a tree the text form cannot show: " << error.Message() << ")";
    }
}

void PrintTo(const FormValue& value, std::ostream* out) {
    *out << ValueTypeName(value.Type) << " ";
    // A lone value is shown as the single property of a throwaway object.
    PrintTo(FormObject{0, std::nullopt, "T", "", {{"Value", value}}, {}}, out);
}

}  // namespace classes
