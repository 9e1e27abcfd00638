// What the framework knows of a class at run time: its name and parent, how
// to create it, and its published properties, methods and fields. Stored forms
// are read through this information, since C++ has no reflection of its own.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "FormValue.h"

namespace classes {

class TObject;
class TPersistent;
class TComponent;
class TClassInfo;

enum class PropertyKind {
    Value,       // ordinal, string, set, float or binary data: applied at once
    Object,      // a nested persistent object whose own properties follow ("Font.Name")
    Collection,  // a collection whose items the stream lists
    Link,        // a reference to another component, resolved after the whole form
    Event,       // a handler bound by name to a published method of the root
};

struct PropertyInfo {
    std::string Name;
    PropertyKind Kind = PropertyKind::Value;
    std::function<void(TObject& target, const FormValue& value)> Assign;        // Value
    std::function<TPersistent*(TObject& target)> ObjectOf;                      // Object, Collection
    std::function<void(TObject& target, TComponent* component)> AssignLink;     // Link
    std::function<void(TObject& target, const std::any& handler)> AssignEvent;  // Event
};

// A method that stored forms may bind to an event by name. Bind makes, for
// one object, a callable of the method's own signature wrapped in std::any;
// the event property checks that the signature is the one it takes.
struct PublishedMethod {
    std::string Name;
    std::function<std::any(TObject& self)> Bind;
};

// A field of a form or frame that receives the component of the same name.
// A stored form that names the field's class makes it through this entry,
// so a program's own classes need no registration.
struct PublishedField {
    std::string Name;
    std::function<void(TObject& owner, TComponent* component)> Assign;
    const TClassInfo& (*FieldClass)() = nullptr;
};

class TClassInfo {
public:
    using Factory = std::function<TComponent*(TComponent* owner)>;

    TClassInfo(std::string name, const TClassInfo* parent, Factory factory = {});

    const std::string& Name() const { return FName; }
    const TClassInfo* Parent() const { return FParent; }
    bool InheritsFrom(const TClassInfo& ancestor) const;

    bool CanCreate() const { return static_cast<bool>(FFactory); }
    // Creates an instance with the given owner; raises when the class is abstract.
    TComponent* Create(TComponent* owner) const;

    // Lookups walk the class chain, the class's own entries first; names
    // are compared without regard to case. They answer null when nothing matches.
    const PropertyInfo* FindProperty(std::string_view name) const;
    const PublishedMethod* FindMethod(std::string_view name) const;
    const PublishedField* FindField(std::string_view name) const;
    // The class of a published field whose class bears that name, in any
    // letter case, or null; the class's own fields come first.
    const TClassInfo* FindFieldClass(std::string_view className) const;

    TClassInfo& Add(PropertyInfo property);
    TClassInfo& Add(PublishedMethod method);
    TClassInfo& Add(PublishedField field);

private:
    std::string FName;
    const TClassInfo* FParent;
    Factory FFactory;
    std::vector<PropertyInfo> FProperties;
    std::vector<PublishedMethod> FMethods;
    std::vector<PublishedField> FFields;
};

// Names compared as stored forms compare them: only the letters a to z have
// capitals, the same on every system and code page.
bool SameText(std::string_view a, std::string_view b);

}  // namespace classes
