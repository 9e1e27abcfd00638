/*
 * Gives tests a 32-bit top-down bitmap selected into a memory DC. The constructor makes the
 * bitmap, selects it and fills it with the background colour. Code under test paints through DC(),
 * and Pixel reads one pixel back as a colour.
 */
#include "Canvas.h"

#include <stdexcept>

namespace testsupport {

namespace {

HBITMAP TopDownBitmap(int width, int height, uint32_t*& bits) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* memory = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
    if (!bitmap) throw std::runtime_error("cannot make a bitmap to paint into");
    bits = static_cast<uint32_t*>(memory);
    return bitmap;
}

}  // namespace

// FBits is declared before FBitmap, so its nullptr initializer runs first and TopDownBitmap then
// overwrites it; FSelected needs both FMemory and FBitmap already made.
Canvas::Canvas(int width, int height, vcl::TColor background)
    : FWidth(width),
      FHeight(height),
      FBitmap(TopDownBitmap(width, height, FBits)),
      FSelected(FMemory.DC(), FBitmap.Get()) {
    const RECT all{0, 0, width, height};
    FillRect(DC(), &all, vcl::SolidBrush(vcl::ColorToRGB(background)).Get());
}

vcl::TColor Canvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) throw std::out_of_range("pixel outside the canvas");
    // Flushes any GDI drawing still queued, so that the bits hold it before they are read.
    GdiFlush();
    const uint32_t p = FBits[static_cast<size_t>(y) * FWidth + x];
    // A pixel of a 32-bit BI_RGB section is 0x00RRGGBB with blue lowest, so 0x00FF0000 becomes
    // RGB(255, 0, 0), pure red.
    return static_cast<vcl::TColor>(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
}

}  // namespace testsupport
