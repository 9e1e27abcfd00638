/*
 * Describes the stored form of a picture item, of the collection of items and of the container,
 * and finds pictures by name. An item publishes its picture as an object, so the picture's own
 * Data bytes are read into it, along with its name and tag. Lookup walks the items in index order
 * each time it is called; nothing is cached, so renaming or reordering items takes effect at once.
 */
#include "graphics/GDIPPictureContainer.h"

#include "ClassInfo.h"
#include "Properties.h"
#include "ValueField.h"

namespace pack {

const classes::TClassInfo& TPictureItem::StaticClassInfo() {
    using namespace classes;
    static const TClassInfo info = [] {
        TClassInfo c("TPictureItem", &TCollectionItem::StaticClassInfo());
        c.Add(ObjectProperty("Picture", &TPictureItem::Picture));
        c.Add(StringField("Name", &TPictureItem::FName));
        c.Add(IntegerField("Tag", &TPictureItem::FTag));
        return c;
    }();
    return info;
}

const classes::TClassInfo& TPictureCollection::StaticClassInfo() {
    static const classes::TClassInfo info("TPictureCollection", &TCollection::StaticClassInfo());
    return info;
}

const classes::TClassInfo& TGDIPPictureContainer::StaticClassInfo() {
    using namespace classes;
    static const TClassInfo info = [] {
        // Only the container gets a factory, so only it can be placed on a form by class name;
        // items are made by the collection.
        TClassInfo c("TGDIPPictureContainer", &TComponent::StaticClassInfo(), FactoryOf<TGDIPPictureContainer>());
        c.Add(CollectionProperty("Items", &TGDIPPictureContainer::Items));
        // A stored version goes to SetVersion, which discards it.
        c.Add(StringProperty("Version", &TGDIPPictureContainer::SetVersion));
        return c;
    }();
    return info;
}

TGDIPPicture* TGDIPPictureContainer::FindPicture(std::string_view name) const {
    // An empty name returns before the loop, so an item whose name is empty is never found.
    if (name.empty()) return nullptr;
    // With duplicate names the lowest index wins, and the later items are never reached.
    for (int i = 0; i < FItems.Count(); ++i)
        if (TPictureItem* item = FItems.Items(i); classes::SameText(item->Name(), name)) return item->Picture();
    return nullptr;
}

}  // namespace pack
