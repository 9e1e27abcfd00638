/*
 * Describes the application-menu frame to the framework and switches its pages. The class
 * information lists the fields that reading the stored form fills by component name, and the one
 * handler it may bind by name. The menu's select handler passes the chosen item's Tag to
 * ChangePage, which raises the matching list over the other two.
 */
#include "Unit2.h"

#include "ClassInfo.h"
#include "Properties.h"

const classes::TClassInfo& TTMSFrame2::StaticClassInfo() {
    using classes::Field;
    using F = TTMSFrame2;
    // Built on first call and kept; the parent link makes lookups fall back to the frame's own
    // entries.
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TTMSFrame2", &TFrame::StaticClassInfo(), classes::FactoryOf<TTMSFrame2>());
        c.Add(Field("AppMenu1", &F::AppMenu1));
        c.Add(Field("ImageTextItem1", &F::ImageTextItem1));
        c.Add(Field("ImageTextItem3", &F::ImageTextItem3));
        c.Add(Field("ImageTextItem2", &F::ImageTextItem2));
        c.Add(Field("ImageTextItem4", &F::ImageTextItem4));
        c.Add(Field("WedgeItem7", &F::WedgeItem7));
        c.Add(Field("WedgeItem8", &F::WedgeItem8));
        c.Add(Field("WedgeItem9", &F::WedgeItem9));
        c.Add(Field("ImageTextItem5", &F::ImageTextItem5));
        c.Add(Field("ImageTextItem6", &F::ImageTextItem6));
        c.Add(Field("GDIPPictureContainer1", &F::GDIPPictureContainer1));
        c.Add(Field("AdvPolyList1", &F::AdvPolyList1));
        c.Add(Field("TextItem1", &F::TextItem1));
        c.Add(Field("TextItem2", &F::TextItem2));
        c.Add(Field("TextItem3", &F::TextItem3));
        c.Add(Field("AdvPolyList2", &F::AdvPolyList2));
        c.Add(Field("TextItem4", &F::TextItem4));
        c.Add(Field("TextItem5", &F::TextItem5));
        c.Add(Field("TextItem6", &F::TextItem6));
        c.Add(Field("AdvPolyList3", &F::AdvPolyList3));
        c.Add(Field("TextItem7", &F::TextItem7));
        c.Add(Field("TextItem8", &F::TextItem8));
        c.Add(Field("TextItem9", &F::TextItem9));
        // Registered by name so the stored form can bind the menu's select event to it.
        c.Add(classes::Method("AdvVerticalPolyList2ItemSelect", &F::AdvVerticalPolyList2ItemSelect));
        return c;
    }();
    return info;
}

void TTMSFrame2::Construct() {
    TFrame::Construct();
    // AppMenu1 stays null until the base construction has assigned the fields, so this must follow
    // it.
    AppMenu1->SelectItem(4);
}

void TTMSFrame2::ChangePage(int PageID) {
    // Tag 2, for instance, raises AdvPolyList2; the three lists share one area, so the front one
    // is the page seen.
    if (PageID == 1)
        AdvPolyList1->BringToFront();
    else if (PageID == 2)
        AdvPolyList2->BringToFront();
    else if (PageID == 3)
        AdvPolyList3->BringToFront();
}

void TTMSFrame2::AdvVerticalPolyList2ItemSelect(classes::TObject*, pack::TCustomItem* Item, bool&) {
    ChangePage(Item->Tag());
}
