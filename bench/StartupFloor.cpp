// The floor of the start-up benchmark: what Quillmoor does before its first
// message box, less the component pack and the main form. It starts the
// framework's units and shows the registry test's "not found" answer the way
// the main form's OnCreate does, then ends.
#include "Application.h"
#include "Dialogs.h"
#include "FrameworkUnits.h"
#include "Runtime.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    vcl::StartRuntime({vcl::FrameworkUnits()});
    vcl::Application->Initialize();
    vcl::ShowMessage("ERROR! Not found: Value_Quillmoor_HKCU in \rHKEY_CURRENT_USER\\SoftWare\\Quillmoor_HKCU");
    vcl::Halt();
}
