/*
 * Implements class information as a chain of TClassInfo records linked by parent pointers, each
 * with a factory and its own lists of properties, methods and fields. Add fills the lists while a
 * class builds its record. Every lookup then walks from the class toward the root, comparing names
 * with SameText, so an entry in a subclass hides one of the same name higher up.
 */
#include "ClassInfo.h"

#include <algorithm>

#include "Exceptions.h"

namespace classes {

namespace {

// Only a to z are raised; other bytes, including those above 127, must match exactly.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool SameText(std::string_view a, std::string_view b) {
    // Strings of different length never match; "font" and "FONT" do.
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

TClassInfo::TClassInfo(std::string name, const TClassInfo* parent, Factory factory)
    : FName(std::move(name)), FParent(parent), FFactory(std::move(factory)) {}

bool TClassInfo::InheritsFrom(const TClassInfo& ancestor) const {
    // A class counts as inheriting from itself; records are compared by address, not by name.
    for (const TClassInfo* c = this; c; c = c->FParent)
        if (c == &ancestor) return true;
    return false;
}

TComponent* TClassInfo::Create(TComponent* owner) const {
    if (!FFactory) throw EComponentError("Cannot create an instance of abstract class " + FName);
    return FFactory(owner);
}

namespace {

template <class Entry>
const Entry* FindInChain(const TClassInfo* info, std::string_view name,
                         const std::vector<Entry>& (*entries)(const TClassInfo&)) {
    // Within one class, the first entry added wins over a later one of the same name.
    for (; info; info = info->Parent())
        for (const Entry& e : entries(*info))
            if (SameText(e.Name, name)) return &e;
    return nullptr;
}

}  // namespace

const PropertyInfo* TClassInfo::FindProperty(std::string_view name) const {
    return FindInChain<PropertyInfo>(
        this, name, [](const TClassInfo& c) -> const auto& { return c.FProperties; });
}

const PublishedMethod* TClassInfo::FindMethod(std::string_view name) const {
    return FindInChain<PublishedMethod>(
        this, name, [](const TClassInfo& c) -> const auto& { return c.FMethods; });
}

const PublishedField* TClassInfo::FindField(std::string_view name) const {
    return FindInChain<PublishedField>(
        this, name, [](const TClassInfo& c) -> const auto& { return c.FFields; });
}

const TClassInfo* TClassInfo::FindFieldClass(std::string_view className) const {
    for (const TClassInfo* info = this; info; info = info->FParent)
        for (const PublishedField& field : info->FFields)
            if (field.FieldClass && SameText(field.FieldClass().Name(), className)) return &field.FieldClass();
    return nullptr;
}

TClassInfo& TClassInfo::Add(PropertyInfo property) {
    FProperties.push_back(std::move(property));
    return *this;
}

TClassInfo& TClassInfo::Add(PublishedMethod method) {
    FMethods.push_back(std::move(method));
    return *this;
}

TClassInfo& TClassInfo::Add(PublishedField field) {
    FFields.push_back(std::move(field));
    return *this;
}

}  // namespace classes
