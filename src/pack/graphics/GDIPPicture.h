// A picture as stored forms carry it: the bytes of a whole PNG, BMP or ICO
// file. Reading a form only keeps the bytes; GDI+ decodes them the first time
// the picture is drawn or measured, so loading stays quick. A picture whose
// bytes cannot be decoded has no size and draws nothing.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "NotifyPersistent.h"

namespace pack {

class TGDIPPicture : public classes::TNotifyPersistent {
public:
    DECLARE_CLASS_INFO()
    TGDIPPicture() = default;
    TGDIPPicture(const TGDIPPicture&) = delete;
    TGDIPPicture& operator=(const TGDIPPicture&) = delete;

    bool Empty() const { return FData.empty(); }
    const std::vector<uint8_t>& Data() const { return FData; }
    void SetData(const std::vector<uint8_t>& data);

    // In pixels; 0 by 0 when there is no picture or it cannot be decoded.
    SIZE Size() const;
    // Stretched to fill the area, blended with its own transparency over what the context shows.
    void Draw(HDC dc, const RECT& area) const;
    // Whether the bytes have been decoded yet: not before the picture is first drawn or measured.
    bool IsDecoded() const { return FImage.has_value(); }

private:
    // The decoded image: premultiplied 32-bit pixels, top row first.
    struct Image {
        int Width = 0, Height = 0;
        std::vector<uint32_t> Pixels;
    };
    const Image& DecodedImage() const;

    std::vector<uint8_t> FData;
    mutable std::optional<Image> FImage;
};

}  // namespace pack
