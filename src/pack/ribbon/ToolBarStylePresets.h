// The ribbon styler's presets: for each style the component style it pushes
// and the colours and font names it writes into the styler's sets.
#pragma once

#include "core/WinStyle.h"
#include "ribbon/AdvToolBarOfficeStyler.h"

namespace pack {

TTMSStyle ComponentStyleOf(TToolBarStyle style);
// bsCustom has no preset and writes nothing.
void WriteToolBarPreset(TAdvToolBarOfficeStyler& styler, TToolBarStyle style);

}  // namespace pack
