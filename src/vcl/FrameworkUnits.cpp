#include "FrameworkUnits.h"

#include <objbase.h>

#include "Application.h"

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
    {ComObjInitialization, ComObjFinalization},
};

}  // namespace

std::span<const UnitInfo> FrameworkUnits() { return Units; }

}  // namespace vcl
