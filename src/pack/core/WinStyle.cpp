#include "core/WinStyle.h"

namespace pack {

namespace {

bool Office2010 = false;
bool Scenic = false;

}  // namespace

bool Office2010Look() { return Office2010; }
void SetOffice2010Look(bool on) { Office2010 = on; }
bool ScenicRibbon() { return Scenic; }
void SetScenicRibbon(bool on) { Scenic = on; }

}  // namespace pack
