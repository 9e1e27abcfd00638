// The pack's menus draw their own drop-down effects, so the pack switches the
// desktop's menu animation off while the program runs and restores the
// user's setting when it ends.
#pragma once

namespace pack {

void SaveAndDisableMenuAnimation();
void RestoreMenuAnimation();

}  // namespace pack
