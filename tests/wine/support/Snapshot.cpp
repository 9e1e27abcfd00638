/*
 * Captures a control's client area: a Canvas of that size is made, and the control is asked to
 * paint into its DC with WM_PRINTCLIENT. ColorNear and Blend compare and mix colours channel by
 * channel.
 */
#include "Snapshot.h"

#include <cstdlib>

namespace testsupport {

namespace {

SIZE ClientSize(vcl::TWinControl& control) {
    RECT client;
    GetClientRect(control.Handle(), &client);
    return {client.right, client.bottom};
}

}  // namespace

// ClientSize is called once for each dimension, so the client rectangle is queried twice.
Snapshot::Snapshot(vcl::TWinControl& control) : Canvas(ClientSize(control).cx, ClientSize(control).cy) {
    SendMessageW(control.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(DC()), PRF_CLIENT);
}

::testing::AssertionResult ColorNear(vcl::TColor actual, vcl::TColor expected, int tolerance) {
    const uint32_t a = vcl::ColorToRGB(actual), e = vcl::ColorToRGB(expected);
    // Each channel is tested on its own, so a tolerance of 2 accepts (10, 12, 8) against (11, 10,
    // 10).
    auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    if (close(GetRValue(a), GetRValue(e)) && close(GetGValue(a), GetGValue(e)) && close(GetBValue(a), GetBValue(e)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour " << actual << " (" << int(GetRValue(a)) << ", "
                                         << int(GetGValue(a)) << ", " << int(GetBValue(a)) << ") is not within "
                                         << tolerance << " of " << expected << " (" << int(GetRValue(e)) << ", "
                                         << int(GetGValue(e)) << ", " << int(GetBValue(e)) << ")";
}

vcl::TColor Blend(vcl::TColor from, vcl::TColor to, int weight) {
    const uint32_t a = vcl::ColorToRGB(from), b = vcl::ColorToRGB(to);
    // Integer division truncates toward zero. Going from 200 to 100 with weight 128 gives 200 +
    // (-12800 / 255), which is 200 - 50 = 150, and weight 255 gives exactly the target.
    auto mix = [weight](int x, int y) { return x + (y - x) * weight / 255; };
    return static_cast<vcl::TColor>(
        RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b))));
}

}  // namespace testsupport
