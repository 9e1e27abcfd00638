// A text item that also shows a picture at its left: its own Image, and over
// it the picture that its list's picture container finds for ImageName. The
// caption moves right to make room for the picture.
#pragma once

#include <memory>
#include <string>

#include "graphics/GDIPPicture.h"
#include "polylist/TextItem.h"

namespace pack {

class TImageTextItem : public TTextItem {
public:
    DECLARE_CLASS_INFO()
    explicit TImageTextItem(TComponent* owner);

    TGDIPPicture* Image() const { return FImage.get(); }
    const std::string& ImageName() const { return FImageName; }
    // A picture of the list's image list; the pack's lists have none, so it never shows.
    int ImageIndex() const { return FImageIndex; }
    int ImageWidth() const { return FImageWidth; }
    int ImageHeight() const { return FImageHeight; }
    bool ImageVisible() const { return FImageVisible; }
    // Room left of the picture, and between the picture and the text.
    int Spacing() const { return FSpacing; }

    // The picture that the list's container holds under ImageName, or null.
    TGDIPPicture* NamedPicture() const;
    // Whether the item shows pictures and keeps room for them.
    bool ShowsPicture() const;
    // Where the pictures go, for the item where its list has put it.
    RECT PictureRect() const { return PictureRect(Bounds()); }

protected:
    RECT PictureRect(const RECT& area) const;
    // Right of the picture while the item shows one.
    RECT TextArea(const RECT& area) const override;
    // The text, then the pictures, each stretched over the picture's rectangle.
    void DrawContent(HDC dc, const RECT& area, const TItemAppearance& appearance) const override;

private:
    std::unique_ptr<TGDIPPicture> FImage;
    std::string FImageName;
    int FImageIndex = -1;
    int FImageWidth = 32;
    int FImageHeight = 32;
    bool FImageVisible = true;
    int FSpacing = 5;
};

}  // namespace pack
