#include "FormLoader.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ClassInfo.h"
#include "ClassRegistry.h"
#include "Collection.h"
#include "Component.h"
#include "Exceptions.h"
#include "FormStreamReader.h"
#include "Properties.h"
#include "PropertyPath.h"

namespace classes {

namespace {

// A link read but not yet resolved: the property of an object and the name it gives.
struct PendingLink {
    TComponent* Component;  // the component whose settings hold the link
    TObject* Target;        // the object that has the property (the component or a part of it)
    const PropertyInfo* Property;
    std::string Name;
    std::vector<const TCollectionItem*> Items;  // the collection items it was read in, outermost first
};

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t dot; (dot = path.find('.', start)) != std::string::npos; start = dot + 1)
        parts.push_back(path.substr(start, dot - start));
    parts.push_back(path.substr(start));
    return parts;
}

// The components that the outermost read under way will tell they are
// loaded, in the order their reading finished, each once. A read that starts
// while another is under way (a frame reading its own stored form while the
// form that embeds it is read) adds to the same list, so the outer form's
// settings for the inner components are applied before any of them hears
// that its loading is complete.
thread_local std::vector<TComponent*>* LoadingList = nullptr;

void AddToLoading(TComponent& component) {
    if (std::find(LoadingList->begin(), LoadingList->end(), &component) == LoadingList->end())
        LoadingList->push_back(&component);
}

class FormLoader {
public:
    explicit FormLoader(TComponent& root) : FRoot(root) {}

    void Read(const FormObject& form) {
        std::vector<TComponent*> ownList;
        const bool outermost = !LoadingList;
        if (outermost) LoadingList = &ownList;
        const size_t listed = LoadingList->size();
        try {
            ReadRoot(form);
        } catch (...) {
            // What this read listed is being destroyed, or will never be told it is loaded.
            LoadingList->resize(listed);
            if (outermost) LoadingList = nullptr;
            throw;
        }
        if (!outermost) return;
        // Loaded may read further stored forms: they make loading passes of their own.
        LoadingList = nullptr;
        for (TComponent* c : ownList) c->Loaded();
    }

private:
    void ReadRoot(const FormObject& form) {
        FRoot.SetStateFlag(ComponentStateFlag::Loading, true);
        FRoot.SetStateFlag(ComponentStateFlag::Reading, true);
        AddToLoading(FRoot);
        if (FRoot.Name().empty()) FRoot.SetName(form.Name);
        ApplySettings(FRoot, FRoot, form.Properties);
        for (const FormObject& child : form.Children) ReadComponent(child, FRoot, FRoot);
        ResolveLinks();
        FRoot.ReadingFinished();
        FRoot.SetStateFlag(ComponentStateFlag::Reading, false);
    }

    void ReadComponent(const FormObject& entry, TComponent& parent, TComponent& lookup) {
        const bool created = !(entry.Flags & ffInherited) || (entry.Flags & ffInline);
        TComponent* component =
            created ? ClassToMake(entry.ClassName).Create(&FRoot) : lookup.FindComponent(entry.Name);
        if (!component) throw EReadError("Ancestor for '" + entry.Name + "' not found");
        try {
            // Loading from the start: its setters may ask, placing and naming it included.
            component->SetStateFlag(ComponentStateFlag::Loading, true);
            component->SetStateFlag(ComponentStateFlag::Reading, true);
            if (created) {
                if (entry.Flags & ffInline) component->SetStateFlag(ComponentStateFlag::Inline, true);
                component->SetParentComponent(&parent);
                component->SetName(entry.Name);
            }
            ApplySettings(*component, *component, entry.Properties);
            // The settings an embedded frame's entry holds for its parts name the frame's own components.
            TComponent& childLookup = (entry.Flags & ffInline) ? *component : lookup;
            for (const FormObject& child : entry.Children) ReadComponent(child, *component, childLookup);
            for (TComponent* part : component->SubComponents()) AddToLoading(*part);
            AddToLoading(*component);
            component->SetStateFlag(ComponentStateFlag::Reading, false);
        } catch (...) {
            if (created) {
                std::erase_if(FLinks, [component](const PendingLink& l) { return l.Component == component; });
                delete component;
            }
            throw;
        }
    }

    // The classes of the root's published fields come before the registry.
    const TClassInfo& ClassToMake(const std::string& className) const {
        const TClassInfo* fieldClass = FRoot.ClassInfo().FindFieldClass(className);
        return fieldClass ? *fieldClass : FindClass(className);
    }

    void ApplySettings(TComponent& component, TObject& target, const std::vector<FormProperty>& settings) {
        for (const FormProperty& setting : settings) {
            try {
                Apply(component, target, setting);
            } catch (const Exception& e) {
                throw EReadError("Error reading " + component.Name() + "." + setting.Name + ": " + e.Message());
            }
        }
    }

    void Apply(TComponent& component, TObject& target, const FormProperty& setting) {
        const PropertyOnPath found = FindPropertyOnPath(target, setting.Name);
        if (!found.Property) throw EReadError("Property " + std::string(found.Part) + " does not exist");
        if (!found.Object) InvalidPropertyValue();
        TObject* object = found.Object;
        const PropertyInfo* property = found.Property;
        const FormValue& value = setting.Value;
        switch (property->Kind) {
        case PropertyKind::Value: property->Assign(*object, value); break;
        case PropertyKind::Object: InvalidPropertyValue();
        case PropertyKind::Collection: ReadCollection(component, *property->ObjectOf(*object), value); break;
        case PropertyKind::Link:
            if (value.Type == ValueType::Nil)
                property->AssignLink(*object, nullptr);
            else if (value.Type == ValueType::Ident)
                FLinks.push_back({&component, object, property, value.Text, FItemPath});
            else
                InvalidPropertyValue();
            break;
        case PropertyKind::Event:
            if (value.Type == ValueType::Nil) break;
            if (value.Type != ValueType::Ident) InvalidPropertyValue();
            const PublishedMethod* method = FRoot.ClassInfo().FindMethod(value.Text);
            if (!method) InvalidPropertyValue();
            property->AssignEvent(*object, method->Bind(FRoot));
            break;
        }
    }

    void ReadCollection(TComponent& component, TPersistent& object, const FormValue& value) {
        auto* collection = dynamic_cast<TCollection*>(&object);
        if (!collection || value.Type != ValueType::Collection) InvalidPropertyValue();
        // The items are replaced: links read into them must not be resolved into freed items.
        std::erase_if(FLinks, [collection](const PendingLink& l) {
            return std::any_of(l.Items.begin(), l.Items.end(),
                               [collection](const TCollectionItem* item) { return collection->IndexOf(item) >= 0; });
        });
        collection->Clear();
        for (const FormCollectionItem& entry : value.Collection) {
            TCollectionItem* item = collection->Add();
            FItemPath.push_back(item);
            for (const FormProperty& setting : entry.Properties) Apply(component, *item, setting);
            FItemPath.pop_back();
        }
    }

    // Finds "Name" among the root's components, or "Name.Part" inside one of them.
    TComponent* FindLinked(const std::string& name) const {
        if (SameText(name, FRoot.Name())) return &FRoot;
        TComponent* found = &FRoot;
        for (const std::string& part : SplitPath(name))
            if (!(found = found->FindComponent(part))) return nullptr;
        return found;
    }

    void ResolveLinks() {
        for (const PendingLink& link : FLinks) {
            try {
                link.Property->AssignLink(*link.Target, FindLinked(link.Name));
            } catch (const Exception& e) {
                throw EReadError("Error reading " + link.Component->Name() + "." + link.Property->Name + ": " +
                                 e.Message());
            }
        }
        FLinks.clear();
    }

    TComponent& FRoot;
    std::vector<PendingLink> FLinks;
    std::vector<const TCollectionItem*> FItemPath;  // the collection items being read, outermost first
};

}  // namespace

void ReadRootComponent(TComponent& root, const FormObject& form) { FormLoader(root).Read(form); }

void ReadRootComponent(TComponent& root, std::span<const uint8_t> stream) {
    ReadRootComponent(root, ReadFormStream(stream));
}

}  // namespace classes
