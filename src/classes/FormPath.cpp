/*
 * Keeps a stack of path parts that Scope objects push and pop, and renders the stack as one dotted
 * path.
 */
#include "FormPath.h"

#include <utility>

namespace classes {

FormPath::Scope::Scope(FormPath& path, std::string name) : FPath(path) { FPath.FParts.push_back(std::move(name)); }

FormPath::Scope::Scope(FormPath& path, std::size_t index) : Scope(path, "[" + std::to_string(index) + "]") {}

FormPath::Scope::Scope(FormPath& path, const FormObject& object)
    : Scope(path, object.Name.empty() ? object.ClassName : object.Name) {}

FormPath::Scope::~Scope() { FPath.FParts.pop_back(); }

std::string FormPath::ToString() const {
    std::string text;
    for (const std::string& part : FParts) {
        // Index parts join their list without a dot, so "Columns" then "[2]" gives "Columns[2]"
        // and "Title" after it gives "Columns[2].Title".
        if (!text.empty() && !part.starts_with('[')) text += '.';
        text += part;
    }
    return text;
}

}  // namespace classes
