// The application-menu frame: a poly menu down its left edge and three lists
// of sub items on one area beside it; choosing one of the menu's three
// "Menu Item" entries brings its list to the front.
#pragma once

#include "Frame.h"
#include "graphics/GDIPPictureContainer.h"
#include "polylist/AdvPolyList.h"
#include "polylist/AdvPolyMenu.h"
#include "polylist/ImageTextItem.h"
#include "polylist/TextItem.h"
#include "polylist/WedgeItem.h"

class TTMSFrame2 : public vcl::TFrame {
public:
    DECLARE_CLASS_INFO()
    using TFrame::TFrame;

    pack::TAdvPolyMenu* AppMenu1 = nullptr;
    pack::TImageTextItem* ImageTextItem1 = nullptr;
    pack::TImageTextItem* ImageTextItem3 = nullptr;
    pack::TImageTextItem* ImageTextItem2 = nullptr;
    pack::TImageTextItem* ImageTextItem4 = nullptr;
    pack::TWedgeItem* WedgeItem7 = nullptr;
    pack::TWedgeItem* WedgeItem8 = nullptr;
    pack::TWedgeItem* WedgeItem9 = nullptr;
    pack::TImageTextItem* ImageTextItem5 = nullptr;
    pack::TImageTextItem* ImageTextItem6 = nullptr;
    pack::TGDIPPictureContainer* GDIPPictureContainer1 = nullptr;
    pack::TAdvPolyList* AdvPolyList1 = nullptr;
    pack::TTextItem* TextItem1 = nullptr;
    pack::TTextItem* TextItem2 = nullptr;
    pack::TTextItem* TextItem3 = nullptr;
    pack::TAdvPolyList* AdvPolyList2 = nullptr;
    pack::TTextItem* TextItem4 = nullptr;
    pack::TTextItem* TextItem5 = nullptr;
    pack::TTextItem* TextItem6 = nullptr;
    pack::TAdvPolyList* AdvPolyList3 = nullptr;
    pack::TTextItem* TextItem7 = nullptr;
    pack::TTextItem* TextItem8 = nullptr;
    pack::TTextItem* TextItem9 = nullptr;

    // Reads the stored form, then starts with "Menu Item 1" chosen.
    void Construct() override;
    // Brings the list of page 1, 2 or 3 to the front; other pages do nothing.
    void ChangePage(int PageID);
    void AdvVerticalPolyList2ItemSelect(classes::TObject* Sender, pack::TCustomItem* Item, bool& Allow);
};
