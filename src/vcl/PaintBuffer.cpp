/*
 * Paints into a memory bitmap whose origin is moved to the area's corner, so callers draw in
 * target coordinates. The destructor copies it back.
 */
#include "PaintBuffer.h"

namespace vcl {

PaintBuffer::PaintBuffer(HDC target, RECT area)
    : FTarget(target),
      FArea(area),
      FMemory(target),
      FBitmap(CreateCompatibleBitmap(target, area.right - area.left, area.bottom - area.top)),
      FSelected(FMemory.DC(), FBitmap.Get()) {
    SetWindowOrgEx(FMemory.DC(), area.left, area.top, nullptr);
}

PaintBuffer::~PaintBuffer() {
    BitBlt(FTarget, FArea.left, FArea.top, FArea.right - FArea.left, FArea.bottom - FArea.top, FMemory.DC(), FArea.left,
           FArea.top, SRCCOPY);
}

}  // namespace vcl
