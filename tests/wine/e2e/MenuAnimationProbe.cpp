// Reports the desktop's menu animation setting as a newly started program
// reads it: exit code 1 when on, 0 when off, 2 when it cannot be read. Wine
// keeps the setting a program has read for that program's whole life, so only
// a fresh process shows what another program has changed meanwhile.
#include <windows.h>

int main() {
    BOOL on = FALSE;
    if (!SystemParametersInfoW(SPI_GETMENUANIMATION, 0, &on, 0)) return 2;
    return on ? 1 : 0;
}
