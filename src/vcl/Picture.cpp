/*
 * Keeps a picture as the raw bytes of its file and builds a GDI bitmap from them only when first
 * asked, caching it until SetData replaces the bytes. Size and DrawTransparent both go through
 * Bitmap, so bytes that are not a bitmap file give a zero size and draw nothing.
 */
#include "Picture.h"

#include <cstring>

#include "ClassInfo.h"
#include "Properties.h"

namespace vcl {

namespace {

constexpr size_t FileHeaderSize = sizeof(BITMAPFILEHEADER);

bool IsBitmapFile(const std::vector<uint8_t>& data) {
    // The data must be longer than both headers together, so the header reads in Bitmap stay
    // inside it.
    return data.size() > FileHeaderSize + sizeof(BITMAPINFOHEADER) && data[0] == 'B' && data[1] == 'M';
}

}  // namespace

const classes::TClassInfo& TPicture::StaticClassInfo() {
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TPicture", &TPersistent::StaticClassInfo());
        c.Add(classes::BinaryProperty("Data", &TPicture::SetData));
        return c;
    }();
    return info;
}

void TPicture::SetData(const std::vector<uint8_t>& data) {
    // Drops the cached bitmap so that Bitmap rebuilds it from the new bytes.
    FBitmap.Reset();
    FData = data;
}

HBITMAP TPicture::Bitmap() const {
    if (!FBitmap && IsBitmapFile(FData)) {
        BITMAPFILEHEADER file;
        memcpy(&file, FData.data(), sizeof file);
        // A pixel offset at or past the end lies outside the data; no bitmap is cached, so each
        // later call checks again.
        if (file.bfOffBits >= FData.size()) return nullptr;
        const auto* info = reinterpret_cast<const BITMAPINFO*>(FData.data() + FileHeaderSize);
        const ScreenDC screen;
        FBitmap.Reset(CreateDIBitmap(screen.DC(), &info->bmiHeader, CBM_INIT, FData.data() + file.bfOffBits, info,
                                     DIB_RGB_COLORS));
    }
    return FBitmap.Get();
}

SIZE TPicture::Size() const {
    BITMAP bm = {};
    // With no bitmap, bm stays zeroed and the size is 0 by 0.
    if (HBITMAP bitmap = Bitmap()) GetObjectW(bitmap, sizeof bm, &bm);
    return {bm.bmWidth, bm.bmHeight};
}

void TPicture::DrawTransparent(HDC dc, int x, int y, TColor transparent) const {
    HBITMAP bitmap = Bitmap();
    if (!bitmap) return;
    const SIZE size = Size();
    const MemoryDC source(dc);
    const SelectedObject selected(source.DC(), bitmap);
    TransparentBlt(dc, x, y, size.cx, size.cy, source.DC(), 0, 0, size.cx, size.cy, ColorToRGB(transparent));
}

}  // namespace vcl
