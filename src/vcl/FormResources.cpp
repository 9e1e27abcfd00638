/*
 * Reads the stored forms of an instance's class chain from the program's own module. The chain
 * runs from the instance's class up to, but excluding, the root class, and is read ancestors
 * first, so each derived class's stored form is applied over what its ancestors set.
 */
#include "FormResources.h"

#include <windows.h>

#include <span>
#include <vector>

#include "Component.h"
#include "Exceptions.h"
#include "FormLoader.h"
#include "WideStrings.h"

namespace vcl {

namespace {

// The bytes of the RT_RCDATA resource of that name (found in any letter case), or none.
std::span<const uint8_t> FindStoredForm(const std::string& className) {
    const HMODULE module = GetModuleHandleW(nullptr);
    HRSRC info = FindResourceW(module, Widen(className).c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (!info) return {};
    HGLOBAL loaded = LoadResource(module, info);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data) return {};
    return {static_cast<const uint8_t*>(data), SizeofResource(module, info)};
}

}  // namespace

void InitInheritedComponent(classes::TComponent& instance, const classes::TClassInfo& rootClass) {
    std::vector<const classes::TClassInfo*> chain;
    // Inserting at the front reverses the upward walk: for TMyForm derived from TBaseForm derived
    // from TForm, the chain becomes TBaseForm, TMyForm.
    for (const classes::TClassInfo* c = &instance.ClassInfo(); c && c != &rootClass; c = c->Parent())
        chain.insert(chain.begin(), c);
    bool found = false;
    for (const classes::TClassInfo* c : chain) {
        std::span<const uint8_t> stream = FindStoredForm(c->Name());
        if (stream.empty()) continue;
        found = true;
        classes::ReadRootComponent(instance, stream);
    }
    // A class without a stored form is skipped and keeps what its ancestors set. Only a chain with
    // no stored form at all fails.
    if (!found) throw classes::EResNotFound("Resource " + instance.ClassName() + " not found");
}

}  // namespace vcl
