// The runtime's start and halt: the table of unit initialisations, the exit
// procedures, the exit code and the last-chance handler for exceptions that
// leave the main block.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>

namespace vcl {

// One unit's start-up and shut-down steps; either may be missing.
struct UnitInfo {
    void (*Initialization)();
    void (*Finalization)();
};

// Puts the last-chance handler in place, reads the start-up show state and
// initialises the units, first to last. When an initialisation raises, the
// units already initialised are finalised, in reverse, and the exception goes
// on to the last-chance handler.
void StartRuntime(std::initializer_list<std::span<const UnitInfo>> tables);

// Runs the exit procedures, the last registered first, then the units'
// finalizations in reverse order, and ends the process with the exit code.
[[noreturn]] void Halt();
[[noreturn]] void Halt(int exitCode);

// Reports the exception being handled in the last-chance box and ends the
// program with exit code 1. The main block calls it from a catch-all around
// its whole body: an exception that is re-thrown on its way out of the main
// block (by a catch-all that tidies up) would otherwise make MinGW's unwinder
// abort the program without reaching the terminate handler, and so without a word.
[[noreturn]] void HandleUnhandledException();

void AddExitProc(std::function<void()> procedure);
int ExitCode();

// The show command the process was started with: the start-up information's
// wShowWindow when it carries STARTF_USESHOWWINDOW, otherwise SW_SHOWDEFAULT.
int StartupShowState();

}  // namespace vcl
