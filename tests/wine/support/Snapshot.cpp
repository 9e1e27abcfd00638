#include "Snapshot.h"

#include <cstdlib>

namespace testsupport {

Snapshot::Snapshot(vcl::TWinControl& control) {
    RECT client;
    GetClientRect(control.Handle(), &client);
    FWidth = client.right;
    FHeight = client.bottom;
    HDC screen = GetDC(nullptr);
    FDC = CreateCompatibleDC(screen);
    FBitmap = CreateCompatibleBitmap(screen, FWidth, FHeight);
    ReleaseDC(nullptr, screen);
    FOld = SelectObject(FDC, FBitmap);
    SendMessageW(control.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(FDC), PRF_CLIENT);
}

Snapshot::~Snapshot() {
    SelectObject(FDC, FOld);
    DeleteObject(FBitmap);
    DeleteDC(FDC);
}

vcl::TColor Snapshot::Pixel(int x, int y) const { return static_cast<vcl::TColor>(GetPixel(FDC, x, y)); }

::testing::AssertionResult ColorNear(vcl::TColor actual, vcl::TColor expected, int tolerance) {
    const uint32_t a = vcl::ColorToRGB(actual), e = vcl::ColorToRGB(expected);
    auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    if (close(GetRValue(a), GetRValue(e)) && close(GetGValue(a), GetGValue(e)) && close(GetBValue(a), GetBValue(e)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour " << actual << " (" << int(GetRValue(a)) << ", "
                                         << int(GetGValue(a)) << ", " << int(GetBValue(a)) << ") is not within "
                                         << tolerance << " of " << expected << " (" << int(GetRValue(e)) << ", "
                                         << int(GetGValue(e)) << ", " << int(GetBValue(e)) << ")";
}

}  // namespace testsupport
