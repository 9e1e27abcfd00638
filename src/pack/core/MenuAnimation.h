// The pack's menus draw their own drop-down effects, so the pack switches the
// desktop's menu animation off while the program runs and restores the
// user's setting when it ends. Instances that run at the same time in the
// user's session share the saved setting: the first to start saves it, the
// last to end restores it. Nothing is written to the user's profile.
#pragma once

namespace pack {

void SaveAndDisableMenuAnimation();
void RestoreMenuAnimation();

}  // namespace pack
