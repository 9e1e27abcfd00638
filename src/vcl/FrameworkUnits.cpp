#include "FrameworkUnits.h"

#include <objbase.h>

#include "Application.h"
#include "Frame.h"

#include "ClassRegistry.h"

namespace vcl {

namespace {

// The controls unit: the application object lives from its initialisation to its finalization.
void ControlsInitialization() {
    Application = new TApplication(nullptr);
    Application->SetShowHint(true);
}

void ControlsFinalization() {
    delete Application;
    Application = nullptr;
}

// The forms unit: a stored form may embed a plain frame.
void FormsInitialization() { classes::RegisterClass(TFrame::StaticClassInfo()); }

bool ComInitialized = false;

// The COM unit: the application's Initialize starts COM for the GUI thread.
void ComObjInitialization() {
    TApplication::InitProc = [] { ComInitialized = SUCCEEDED(CoInitialize(nullptr)); };
}

void ComObjFinalization() {
    if (ComInitialized) CoUninitialize();
    ComInitialized = false;
}

constexpr UnitInfo Units[] = {
    {ControlsInitialization, ControlsFinalization},
    {FormsInitialization, nullptr},
    {ComObjInitialization, ComObjFinalization},
};

}  // namespace

std::span<const UnitInfo> FrameworkUnits() { return Units; }

}  // namespace vcl
