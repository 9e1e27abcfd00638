// The picture container's lookup by name: names match with the letters a to
// z taken as capitals and every other character as it is; the first item
// that matches wins, and an empty name finds nothing.
#include <gtest/gtest.h>

#include <string>

#include "ClassInfo.h"
#include "FormValue.h"
#include "graphics/GDIPPictureContainer.h"

namespace {

using pack::TGDIPPicture;
using pack::TGDIPPictureContainer;
using pack::TPictureItem;

struct Lookup {
    const char* Name;
    int Found;  // the item whose picture is found, or -1
};

// The items' names, in collection order. "façade" holds a letter outside a to z in UTF-8.
constexpr const char* Names[] = {"save.png",
                                 "Pin.png",
                                 "pin.png",
                                 "fa\xC3\xA7"
                                 "ade.png",
                                 "",
                                 "page_print"};

class PictureContainer : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : Names) {
            classes::TCollectionItem* item = Container.Items()->Add();
            item->ClassInfo().FindProperty("Name")->Assign(*item, classes::FormValue::String(name));
        }
    }

    int Found(const char* name) const {
        const TGDIPPicture* picture = Container.FindPicture(name);
        for (int i = 0; i < Container.Items()->Count(); ++i)
            if (Container.Items()->Items(i)->Picture() == picture) return i;
        return -1;
    }

    TGDIPPictureContainer Container{nullptr};
};

TEST_F(PictureContainer, FindsByNameWithCapitalsOnlyForAToZ) {
    const Lookup lookups[] = {
        {"save.png", 0},
        {"SAVE.PNG", 0},
        {"sAvE.pNg", 0},
        {"save.png ", -1},
        {"save", -1},
        {"PIN.PNG", 1},
        {"pin.png", 1},
        {"FA\xC3\xA7"
         "ADE.PNG",
         3},
        {"FA\xC3\x87"
         "ADE.PNG",
         -1},
        {"fa\xC3\x87"
         "ade.png",
         -1},
        {"PAGE_PRINT", 5},
        {"", -1},
    };
    for (const Lookup& lookup : lookups) EXPECT_EQ(Found(lookup.Name), lookup.Found) << '"' << lookup.Name << '"';
}

}  // namespace
