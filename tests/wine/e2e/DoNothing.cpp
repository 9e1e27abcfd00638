// A Windows program that does nothing of its own: it starts, meets the window
// system as every program with windows does, and ends. What a run of it
// changes in the user's hive is Wine's own doing.
#include <windows.h>

int main() { return GetSystemMetrics(SM_CXSCREEN) > 0 ? 0 : 1; }
