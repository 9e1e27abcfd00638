/*
 * Keeps one process-wide list of registered class descriptions and looks them up by name, ignoring
 * letter case. A second registration of the same object is accepted, but a different class under a
 * taken name is refused.
 */
#include "ClassRegistry.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ClassInfo.h"
#include "Exceptions.h"

namespace classes {

namespace {

std::vector<const TClassInfo*>& Registered() {
    // A function-local static exists before any unit registers during static initialisation,
    // whatever order the units start in.
    static std::vector<const TClassInfo*> classes;
    return classes;
}

}  // namespace

void RegisterClass(const TClassInfo& info) {
    if (const TClassInfo* existing = GetClass(info.Name())) {
        if (existing == &info) return;
        throw EFilerError("A class named " + info.Name() + " already exists");
    }
    Registered().push_back(&info);
}

void UnRegisterClass(const TClassInfo& info) { std::erase(Registered(), &info); }

const TClassInfo* GetClass(std::string_view name) {
    // The first match wins. Registration refuses names that differ only in case, so at most one
    // can match.
    for (const TClassInfo* info : Registered())
        if (SameText(info->Name(), name)) return info;
    return nullptr;
}

const TClassInfo& FindClass(std::string_view name) {
    if (const TClassInfo* info = GetClass(name)) return *info;
    throw EClassNotFound("Class " + std::string(name) + " not found");
}

}  // namespace classes
