/*
 * Implements the class information of the root classes and the component life cycle. A component
 * joins its owner's list when constructed. Its destructor marks it Destroying, tells each
 * free-notification partner it is going, destroys what it owns from the last, then leaves its
 * owner. Inserting and renaming keep names unique within an owner, ignoring case, and keep the
 * owner's published field of that name pointing at the component.
 */
#include "Component.h"

#include <algorithm>
#include <cctype>

#include "ClassInfo.h"
#include "Exceptions.h"
#include "Properties.h"

namespace classes {

const TClassInfo& TObject::StaticClassInfo() {
    static const TClassInfo info("TObject", nullptr);
    return info;
}

const std::string& TObject::ClassName() const { return ClassInfo().Name(); }

bool TObject::InheritsFrom(const TClassInfo& ancestor) const { return ClassInfo().InheritsFrom(ancestor); }

const TClassInfo& TPersistent::StaticClassInfo() {
    static const TClassInfo info("TPersistent", &TObject::StaticClassInfo());
    return info;
}

const TClassInfo& TComponent::StaticClassInfo() {
    // The immediately called lambda adds the properties before the static is first handed out.
    static const TClassInfo info = [] {
        TClassInfo c("TComponent", &TPersistent::StaticClassInfo());
        c.Add(IntegerProperty("Tag", &TComponent::SetTag));
        c.Add(IntegerProperty("Left", &TComponent::SetDesignLeft));
        c.Add(IntegerProperty("Top", &TComponent::SetDesignTop));
        return c;
    }();
    return info;
}

bool IsValidIdent(std::string_view name) {
    auto alpha = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; };
    auto alnum = [&](char c) { return alpha(c) || std::isdigit(static_cast<unsigned char>(c)); };
    // For example "_a1" passes, while "1a" and "" fail.
    return !name.empty() && alpha(name.front()) && std::all_of(name.begin() + 1, name.end(), alnum);
}

TComponent::TComponent(TComponent* owner) {
    if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
    Destroying();
    // Tell everyone who asked that this component goes away, so no link dangles.
    while (!FFreeNotifies.empty()) {
        // Each pass takes the last partner off this list before telling it, so the loop ends even
        // though RemoveFreeNotification edits both lists.
        TComponent* other = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        other->RemoveFreeNotification(this);
        other->Notification(this, Operation::Remove);
    }
    DestroyComponents();
    // Leaving the owner last lets the owner still see this component's name while its field is
    // cleared.
    if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::Destroying() { FState.Include(ComponentStateFlag::Destroying); }

void TComponent::DestroyComponents() {
    while (!FComponents.empty()) delete FComponents.back();
}

void TComponent::InsertComponent(TComponent* component) {
    // Unnamed components skip the check, so any number of them may share an owner.
    if (!component->FName.empty() && FindComponent(component->FName))
        throw EComponentError("A component named " + component->FName + " already exists");
    FComponents.push_back(component);
    // FOwner must be set before SetOwnerField, which does nothing without an owner.
    component->FOwner = this;
    component->SetOwnerField(component);
    Notification(component, Operation::Insert);
}

void TComponent::RemoveComponent(TComponent* component) {
    Notification(component, Operation::Remove);
    // The field is cleared while FOwner is still set, since SetOwnerField needs it.
    component->SetOwnerField(nullptr);
    std::erase(FComponents, component);
    component->FOwner = nullptr;
}

// The owner's published field of the component's name refers to it while it is owned.
void TComponent::SetOwnerField(TComponent* value) {
    if (!FOwner || FName.empty()) return;
    if (const PublishedField* field = FOwner->ClassInfo().FindField(FName)) field->Assign(*FOwner, value);
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (TComponent* c : FComponents)
        if (SameText(c->FName, name)) return c;
    return nullptr;
}

void TComponent::SetName(const std::string& name) {
    // Only an identical name returns early. A change of case alone goes on, and the owner lookup
    // below is skipped because it would find this component itself.
    if (SameText(name, FName) && name == FName) return;
    if (!name.empty() && !IsValidIdent(name)) throw EComponentError("'" + name + "' is not a valid component name");
    if (FOwner && !name.empty() && !SameText(name, FName) && FOwner->FindComponent(name))
        throw EComponentError("A component named " + name + " already exists");
    // Clearing the old name's field before the change and setting the new one after keeps the
    // owner's fields in step with the name.
    SetOwnerField(nullptr);
    FName = name;
    SetOwnerField(this);
}

void TComponent::SetStateFlag(ComponentStateFlag flag, bool on) {
    if (on)
        FState.Include(flag);
    else
        FState.Exclude(flag);
}

void TComponent::FreeNotification(TComponent* other) {
    if (!other || other == this) return;
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), other) == FFreeNotifies.end()) {
        FFreeNotifies.push_back(other);
        // The reverse call finds this component already listed and stops, so the recursion ends
        // after one round trip.
        other->FreeNotification(this);
    }
}

// Free notification is kept on both sides, so it is undone on both: a
// component left on only one list would be told of, or tell, a freed object.
void TComponent::RemoveFreeNotification(TComponent* other) {
    std::erase(FFreeNotifies, other);
    if (other) std::erase(other->FFreeNotifies, this);
}

void TComponent::Loaded() { FState.Exclude(ComponentStateFlag::Loading); }

void TComponent::SetParentComponent(TComponent*) {}

// An owner passes removals on to what it owns, so links among siblings are cleared.
void TComponent::Notification(TComponent* component, Operation operation) {
    // On removal, any free-notification link to the departing component is dropped, then the
    // removal is forwarded to every other owned component.
    if (operation == Operation::Remove) RemoveFreeNotification(component);
    if (operation == Operation::Remove)
        for (TComponent* c : FComponents)
            if (c != component) c->Notification(component, operation);
}

}  // namespace classes
