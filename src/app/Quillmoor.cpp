// The program's main block: start the runtime, create the main form, run the
// message loop, halt. An error that leaves it ends in the last-chance box.
#include "Application.h"
#include "FrameworkUnits.h"
#include "PackUnits.h"
#include "Runtime.h"
#include "Unit3.h"

namespace {

void QuillmoorFinalization() {}

constexpr vcl::UnitInfo QuillmoorUnit[] = {{nullptr, QuillmoorFinalization}};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    try {
        vcl::StartRuntime({vcl::FrameworkUnits(), pack::PackUnits(), QuillmoorUnit});
        vcl::Application->Initialize();
        vcl::Application->CreateForm(TMSForm3);
        vcl::Application->Run();
    } catch (...) {
        vcl::HandleUnhandledException();
    }
    vcl::Halt();
}
