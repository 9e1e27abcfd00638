// Whether the program's windows are drawn with the system's visual styles.
#pragma once

namespace vcl {

// True when the theme library is there, a theme is active for the program
// and the loaded common controls are version 6 or later.
bool ThemesEnabled();

}  // namespace vcl
