// A non-visual component that keeps named pictures, so that controls can show
// a picture by its name instead of holding a copy of it. Stored forms fill its
// Items one by one; each item keeps a whole image file.
#pragma once

#include <string>
#include <string_view>

#include "Collection.h"
#include "Component.h"
#include "graphics/GDIPPicture.h"

namespace pack {

class TPictureItem : public classes::TCollectionItem {
public:
    DECLARE_CLASS_INFO()
    explicit TPictureItem(classes::TCollection& collection) : TCollectionItem(collection) {}

    TGDIPPicture* Picture() const { return &FPicture; }
    const std::string& Name() const { return FName; }
    int Tag() const { return FTag; }
    // Controls look the pictures up each time they draw, so a change needs no notice.
    void Changed() {}

private:
    mutable TGDIPPicture FPicture;
    std::string FName;
    int FTag = 0;
};

class TPictureCollection : public classes::TCollection {
public:
    DECLARE_CLASS_INFO()
    TPictureCollection() : TCollection(classes::ItemsOf<TPictureItem>()) {}
    TPictureItem* Items(int index) const { return static_cast<TPictureItem*>(TCollection::Items(index)); }
};

class TGDIPPictureContainer : public classes::TComponent {
public:
    DECLARE_CLASS_INFO()
    explicit TGDIPPictureContainer(TComponent* owner) : TComponent(owner) {}

    TPictureCollection* Items() const { return &FItems; }
    // The picture of the first item whose name matches, or null. Names match
    // when they are equal with the letters a to z taken as capitals; no other
    // character has a case here. An empty name finds nothing.
    TGDIPPicture* FindPicture(std::string_view name) const;

    // The container reports its own version; a stored one is only informational.
    static std::string Version() { return "1.0.0.0"; }
    void SetVersion(const std::string&) {}

private:
    mutable TPictureCollection FItems;
};

}  // namespace pack
