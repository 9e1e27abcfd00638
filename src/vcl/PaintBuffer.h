// An off-screen bitmap to paint into; copied to the window when it goes out
// of scope, so painting never flickers.
#pragma once

#include <windows.h>

#include "GdiHandles.h"

namespace vcl {

class PaintBuffer {
public:
    PaintBuffer(HDC target, RECT area);
    ~PaintBuffer();
    PaintBuffer(const PaintBuffer&) = delete;
    PaintBuffer& operator=(const PaintBuffer&) = delete;
    HDC DC() const { return FMemory.DC(); }

private:
    HDC FTarget;
    RECT FArea;
    MemoryDC FMemory;
    OwnedBitmap FBitmap;
    SelectedObject FSelected;
};

}  // namespace vcl
