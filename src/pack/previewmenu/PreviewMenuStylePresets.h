// The preview menu styler's presets: the colours each style writes into the
// styler's sets. The Windows 7 style has two: the scenic one while the
// scenic ribbon mode is on, the plain one otherwise.
#pragma once

#include "previewmenu/AdvPreviewMenuOfficeStyler.h"

namespace pack {

// psCustom has no preset and writes nothing.
void WritePreviewMenuPreset(TAdvPreviewMenuOfficeStyler& styler, TPreviewMenuStyle style);

}  // namespace pack
