// Where in a form tree a reader or writer currently is, such as
// "Form1.Grid.Columns[2].Title.Caption", so its error messages can point
// at the offending property and not only at a byte offset or a line.
#pragma once

#include "FormValue.h"

#include <cstddef>
#include <string>
#include <vector>

namespace classes {

class FormPath {
public:
    // Adds a part of the path for as long as it lives: an object or property
    // name, or an index, which is shown as "[i]" after its list.
    class Scope {
    public:
        Scope(FormPath& path, std::string name);
        Scope(FormPath& path, std::size_t index);
        // An object by its name, or by its class when it has none.
        Scope(FormPath& path, const FormObject& object);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FormPath& FPath;
    };

    bool Empty() const { return FParts.empty(); }
    std::string ToString() const;

private:
    std::vector<std::string> FParts;
};

}  // namespace classes
