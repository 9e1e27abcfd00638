#include "graphics/GDIPPictureContainer.h"

#include <algorithm>

#include "ClassInfo.h"
#include "Properties.h"
#include "ValueField.h"

namespace pack {

namespace {

// Only the letters a to z have capitals in picture names: the names of
// stored forms are compared the same way on every system and code page.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

}  // namespace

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
        TClassInfo c("TGDIPPictureContainer", &TComponent::StaticClassInfo(), FactoryOf<TGDIPPictureContainer>());
        c.Add(CollectionProperty("Items", &TGDIPPictureContainer::Items));
        c.Add(StringProperty("Version", &TGDIPPictureContainer::SetVersion));
        return c;
    }();
    return info;
}

TGDIPPicture* TGDIPPictureContainer::FindPicture(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (int i = 0; i < FItems.Count(); ++i)
        if (TPictureItem* item = FItems.Items(i); SameName(item->Name(), name)) return item->Picture();
    return nullptr;
}

}  // namespace pack
