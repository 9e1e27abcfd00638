// What a control paints, captured by having it paint its client area into a
// bitmap of that size (WM_PRINTCLIENT), so that other windows on the screen
// cannot get in the way; and comparing the colours read from it.
#pragma once

#include <windows.h>
#include <gtest/gtest.h>

#include "Colors.h"
#include "WinControl.h"

namespace testsupport {

class Snapshot {
public:
    explicit Snapshot(vcl::TWinControl& control);
    ~Snapshot();
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    vcl::TColor Pixel(int x, int y) const;

private:
    int FWidth, FHeight;
    HDC FDC;
    HBITMAP FBitmap;
    HGDIOBJ FOld;
};

// Whether each of red, green and blue differs by no more than the tolerance.
::testing::AssertionResult ColorNear(vcl::TColor actual, vcl::TColor expected, int tolerance);

}  // namespace testsupport
