#include "graphics/GDIPPicture.h"

#include <cstring>
#include <memory>

#include "ClassInfo.h"
#include "GdiPlusHeaders.h"
#include "Properties.h"

namespace pack {

namespace {

struct StreamRelease {
    void operator()(IStream* stream) const { stream->Release(); }
};

// A stream over a copy of the bytes, which it frees when released.
std::unique_ptr<IStream, StreamRelease> MemoryStream(const std::vector<uint8_t>& bytes) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!memory) return nullptr;
    if (void* target = GlobalLock(memory)) {
        std::memcpy(target, bytes.data(), bytes.size());
        GlobalUnlock(memory);
    }
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
        GlobalFree(memory);
        return nullptr;
    }
    return std::unique_ptr<IStream, StreamRelease>(stream);
}

constexpr int BytesPerPixel = 4;

}  // namespace

const classes::TClassInfo& TGDIPPicture::StaticClassInfo() {
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TGDIPPicture", &TNotifyPersistent::StaticClassInfo());
        c.Add(classes::BinaryProperty("Data", &TGDIPPicture::SetData));
        return c;
    }();
    return info;
}

void TGDIPPicture::SetData(const std::vector<uint8_t>& data) {
    FData = data;
    FImage.reset();
    Changed();
}

// The pixels are copied out of GDI+, so no GDI+ object outlives the call and
// the picture may be destroyed whether or not GDI+ still runs.
const TGDIPPicture::Image& TGDIPPicture::DecodedImage() const {
    if (FImage) return *FImage;
    FImage.emplace();
    if (FData.empty()) return *FImage;
    const auto stream = MemoryStream(FData);
    if (!stream) return *FImage;
    Gdiplus::Bitmap bitmap(stream.get());
    if (bitmap.GetLastStatus() != Gdiplus::Ok) return *FImage;
    const int width = static_cast<int>(bitmap.GetWidth()), height = static_cast<int>(bitmap.GetHeight());
    const Gdiplus::Rect whole(0, 0, width, height);
    Gdiplus::BitmapData locked;
    if (width <= 0 || height <= 0 ||
        bitmap.LockBits(&whole, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &locked) != Gdiplus::Ok)
        return *FImage;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * width],
                    static_cast<const uint8_t*>(locked.Scan0) + y * locked.Stride,
                    static_cast<size_t>(width) * BytesPerPixel);
    bitmap.UnlockBits(&locked);
    *FImage = {width, height, std::move(pixels)};
    return *FImage;
}

SIZE TGDIPPicture::Size() const {
    const Image& image = DecodedImage();
    return {image.Width, image.Height};
}

void TGDIPPicture::Draw(HDC dc, const RECT& area) const {
    const Image& image = DecodedImage();
    if (image.Pixels.empty() || area.right <= area.left || area.bottom <= area.top) return;
    // Lent to GDI+ for this one drawing; it only reads them.
    Gdiplus::Bitmap bitmap(image.Width, image.Height, image.Width * BytesPerPixel, PixelFormat32bppPARGB,
                           reinterpret_cast<BYTE*>(const_cast<uint32_t*>(image.Pixels.data())));
    // Edge pixels repeat outwards, so stretching does not fade the picture's edges into nothing.
    Gdiplus::ImageAttributes edges;
    edges.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
    Gdiplus::Graphics g(dc);
    g.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    g.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    g.DrawImage(&bitmap, Gdiplus::Rect(area.left, area.top, area.right - area.left, area.bottom - area.top), 0, 0,
                image.Width, image.Height, Gdiplus::UnitPixel, &edges);
}

}  // namespace pack
