// What a control paints, captured by having it paint its client area into a
// bitmap of that size (WM_PRINTCLIENT), so that other windows on the screen
// cannot get in the way; and comparing the colours read from it.
#pragma once

#include <windows.h>
#include <gtest/gtest.h>

#include "Canvas.h"
#include "Colors.h"
#include "WinControl.h"

namespace testsupport {

class Snapshot : public Canvas {
public:
    explicit Snapshot(vcl::TWinControl& control);
};

// Whether each of red, green and blue differs by no more than the tolerance.
::testing::AssertionResult ColorNear(vcl::TColor actual, vcl::TColor expected, int tolerance);

// The colour `weight` of 255 of the way from one colour to another.
vcl::TColor Blend(vcl::TColor from, vcl::TColor to, int weight);

}  // namespace testsupport
