// A 32-bit bitmap in memory that code under test paints into through a
// device context, and whose pixels a test then reads back.
#pragma once

#include <windows.h>

#include <cstdint>

#include "Colors.h"
#include "GdiHandles.h"

namespace testsupport {

class Canvas {
public:
    // Every pixel starts in the background colour.
    Canvas(int width, int height, vcl::TColor background = vcl::clWhite);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    HDC DC() const { return FMemory.DC(); }
    vcl::TColor Pixel(int x, int y) const;

private:
    int FWidth, FHeight;
    vcl::MemoryDC FMemory;
    uint32_t* FBits = nullptr;
    vcl::OwnedBitmap FBitmap;
    vcl::SelectedObject FSelected;
};

}  // namespace testsupport
