#include "core/MenuAnimation.h"

#include <windows.h>

namespace pack {

namespace {

BOOL SavedMenuAnimation = FALSE;

void SetMenuAnimation(BOOL on) {
    SystemParametersInfoW(SPI_SETMENUANIMATION, 0, reinterpret_cast<void*>(static_cast<INT_PTR>(on)), SPIF_SENDCHANGE);
}

}  // namespace

void SaveAndDisableMenuAnimation() {
    SystemParametersInfoW(SPI_GETMENUANIMATION, 0, &SavedMenuAnimation, 0);
    SetMenuAnimation(FALSE);
}

void RestoreMenuAnimation() { SetMenuAnimation(SavedMenuAnimation); }

}  // namespace pack
