#include "PaintBuffer.h"

namespace vcl {

PaintBuffer::PaintBuffer(HDC target, RECT area)
    : FTarget(target),
      FArea(area),
      FDC(CreateCompatibleDC(target)),
      FBitmap(CreateCompatibleBitmap(target, area.right - area.left, area.bottom - area.top)),
      FOldBitmap(SelectObject(FDC, FBitmap)) {
    SetWindowOrgEx(FDC, area.left, area.top, nullptr);
}

PaintBuffer::~PaintBuffer() {
    BitBlt(FTarget, FArea.left, FArea.top, FArea.right - FArea.left, FArea.bottom - FArea.top, FDC, FArea.left,
           FArea.top, SRCCOPY);
    SelectObject(FDC, FOldBitmap);
    DeleteObject(FBitmap);
    DeleteDC(FDC);
}

}  // namespace vcl
