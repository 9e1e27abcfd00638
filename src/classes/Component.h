// Components: named objects that own other components. An owner destroys
// what it owns, the last created first; components linked to another one
// hear of its destruction through free notification.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Object.h"
#include "SetOf.h"

namespace classes {

enum class ComponentStateFlag { Loading, Reading, Destroying, Inline };
using ComponentState = SetOf<ComponentStateFlag>;

enum class Operation { Insert, Remove };

class TComponent : public TPersistent {
public:
    DECLARE_CLASS_INFO()

    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }
    const std::string& Name() const { return FName; }
    // Raises EComponentError for a name that is no identifier or that
    // another component of the same owner has, in any letter case.
    void SetName(const std::string& name);
    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }
    // Where a form designer showed a component that is no control: stored
    // forms carry it, but it means nothing at run time, so it is read and dropped.
    void SetDesignLeft(int) {}
    void SetDesignTop(int) {}

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int index) const { return FComponents.at(static_cast<size_t>(index)); }
    TComponent* FindComponent(std::string_view name) const;

    ComponentState State() const { return FState; }
    void SetStateFlag(ComponentStateFlag flag, bool on);

    // Asks to be told (through Notification) when the other component is destroyed;
    // the other one is then told of this one's destruction as well.
    void FreeNotification(TComponent* other);
    // Undoes FreeNotification for both components.
    void RemoveFreeNotification(TComponent* other);

    // The construction proper, run right after the C++ constructor by CreateComponent:
    // forms and frames read their stored form here, and derived classes add
    // their own steps after calling the inherited one.
    virtual void Construct() {}
    // Runs after Construct has finished, the last step of making a component.
    virtual void AfterConstruction() {}

    // The whole stored form has been read and its links resolved.
    virtual void Loaded();
    // A stored form places this component on the enclosing one; controls take it as their parent.
    virtual void SetParentComponent(TComponent* parent);
    // Internal parts created with this component, read and loaded along with it.
    virtual std::vector<TComponent*> SubComponents() const { return {}; }
    // Called on a root after the links of its stored form have been resolved, before Loaded.
    virtual void ReadingFinished() {}

    // Destroys every owned component, the last created first.
    void DestroyComponents();

protected:
    virtual void Notification(TComponent* component, Operation operation);
    // Marks the component as being destroyed; derived destructors call it first.
    void Destroying();

private:
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    void SetOwnerField(TComponent* value);

    TComponent* FOwner = nullptr;
    std::string FName;
    int FTag = 0;
    ComponentState FState;
    std::vector<TComponent*> FComponents;
    std::vector<TComponent*> FFreeNotifies;
};

bool IsValidIdent(std::string_view name);

// Makes a component the way the framework does: the object, then its
// construction proper. On failure the half-made component is destroyed.
// The reference receives the object before its construction proper, and is
// emptied again when that fails.
template <class T>
T* CreateComponent(TComponent* owner, T*& reference) {
    reference = new T(owner);
    try {
        reference->Construct();
        reference->AfterConstruction();
    } catch (...) {
        delete reference;
        reference = nullptr;
        throw;
    }
    return reference;
}

template <class T>
T* CreateComponent(TComponent* owner) {
    T* component = nullptr;
    return CreateComponent(owner, component);
}

// The factory that class information gives for a component class.
template <class T>
auto FactoryOf() {
    return [](TComponent* owner) -> TComponent* { return CreateComponent<T>(owner); };
}

}  // namespace classes
