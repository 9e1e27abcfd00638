/*
 * Measures Tahoma's line height at a given font height by selecting a newly made font into a
 * screen DC and reading tmHeight from its text metrics.
 */
#include "FontMetrics.h"

#include <windows.h>

#include "GdiHandles.h"

namespace testsupport {

int TahomaLineHeight(int fontHeight) {
    // A negative height asks for that character height rather than cell height.
    const vcl::OwnedFont font(CreateFontW(fontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                          L"Tahoma"));
    const vcl::ScreenDC screen;
    const vcl::SelectedObject selected(screen.DC(), font.Get());
    TEXTMETRICW metrics = {};
    GetTextMetricsW(screen.DC(), &metrics);
    return metrics.tmHeight;
}

}  // namespace testsupport
