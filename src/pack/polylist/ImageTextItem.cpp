/*
 * Registers the picture-and-text item's stored properties, then lays out and paints its picture at
 * the left of the caption. The constructor creates the item's own picture and forwards its change
 * notices to the item's Changed. TextArea moves the text right by the picture's width and spacing
 * whenever ShowsPicture holds, and TTextItem::DrawContent asks TextArea, so the caption is laid
 * out clear of the picture. DrawContent then paints the own picture and the named one, in that
 * order, into the same rectangle.
 */
#include "polylist/ImageTextItem.h"

#include "ClassInfo.h"
#include "Properties.h"
#include "ValueField.h"
#include "graphics/GDIPPictureContainer.h"
#include "polylist/ItemAppearance.h"

namespace pack {

const classes::TClassInfo& TImageTextItem::StaticClassInfo() {
    using namespace classes;
    using T = TImageTextItem;
    // The lambda runs once, on the first call; TTextItem's info is the parent, so the caption and
    // margin properties come from there.
    static const TClassInfo info = [] {
        TClassInfo c("TImageTextItem", &TTextItem::StaticClassInfo(), FactoryOf<TImageTextItem>());
        c.Add(ObjectProperty("Image", &T::Image));
        c.Add(StringField("ImageName", &T::FImageName));
        c.Add(IntegerField("ImageIndex", &T::FImageIndex));
        c.Add(IntegerField("ImageWidth", &T::FImageWidth));
        c.Add(IntegerField("ImageHeight", &T::FImageHeight));
        c.Add(BooleanField("ImageVisible", &T::FImageVisible));
        c.Add(IntegerField("Spacing", &T::FSpacing));
        return c;
    }();
    return info;
}

TImageTextItem::TImageTextItem(TComponent* owner) : TTextItem(owner), FImage(std::make_unique<TGDIPPicture>()) {
    // The picture lives in FImage, so the captured this is valid for as long as the picture can
    // call back.
    FImage->OnChange = [this] { Changed(); };
}

// The container is looked up by name on each call; the result is null when the item has no
// appearance, the appearance has no container, or the container holds nothing under FImageName.
TGDIPPicture* TImageTextItem::NamedPicture() const {
    const TItemAppearance* appearance = Appearance();
    const TGDIPPictureContainer* container = appearance ? appearance->PictureContainer() : nullptr;
    return container ? container->FindPicture(FImageName) : nullptr;
}

// An ImageVisible item with neither its own image nor a named picture keeps the full width for its
// text.
bool TImageTextItem::ShowsPicture() const { return FImageVisible && (!FImage->Empty() || NamedPicture()); }

RECT TImageTextItem::PictureRect(const RECT& area) const {
    // The picture is centred vertically. Area top 0, bottom 50, height 32 gives top (50 - 32) / 2
    // = 9. A picture taller than the area starts above it: a height of 20 gives top -6.
    const LONG left = area.left + FSpacing, top = area.top + (area.bottom - area.top - FImageHeight) / 2;
    return {left, top, left + FImageWidth, top + FImageHeight};
}

RECT TImageTextItem::TextArea(const RECT& area) const {
    RECT text = TTextItem::TextArea(area);
    // With the defaults the text's left edge moves 32 + 5 = 37 pixels, which is exactly the
    // picture's right edge; the caption margin adds the room after that.
    if (ShowsPicture()) text.left += FImageWidth + FSpacing;
    return text;
}

void TImageTextItem::DrawContent(HDC dc, const RECT& area, const TItemAppearance& appearance) const {
    // The text goes first, so the pictures are painted over it wherever they overlap.
    TTextItem::DrawContent(dc, area, appearance);
    if (!FImageVisible) return;
    const RECT pictures = PictureRect(area);
    FImage->Draw(dc, pictures);
    // The named picture comes after the own image, so it covers it.
    if (const TGDIPPicture* named = NamedPicture()) named->Draw(dc, pictures);
}

}  // namespace pack
