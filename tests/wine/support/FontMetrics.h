// What this screen makes of a font: the stored forms are laid out for the
// line height Tahoma -11 has on Windows at 96 dots per inch.
#pragma once

namespace testsupport {

// The line height (tmHeight) of Tahoma at a height, -11 pixels unless said, on this screen.
int TahomaLineHeight(int fontHeight = -11);

}  // namespace testsupport
