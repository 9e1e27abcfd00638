// The program's real main window, built in this test program the way the
// program builds it: the stored form "TTMSFORM3" read into TTMSForm3, made
// the application's main form, its first registry box answered, then shown.
// One window serves every test of the program; a test that changes its size
// or state puts it back.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "Unit3.h"

namespace mainwindow {

// The main window, made on first use.
TTMSForm3& MainWindow();

// Another form like the main window, built the same way from the same stored
// form and with its registry box answered, but neither shown nor made the
// application's main form: for tests that need the form as it comes out of
// construction under conditions of their own.
std::unique_ptr<TTMSForm3> MakeAnotherMainForm();

// A control of the form, picked out for a table of cases.
using FormControl = std::function<vcl::TWinControl&(TTMSForm3&)>;

// The control that the form's field refers to.
template <class T>
FormControl Field(T* TTMSForm3::*field) {
    return [field](TTMSForm3& form) -> vcl::TWinControl& { return *(form.*field); };
}

// Where a control's window lies in its parent's client area, as Windows has it.
RECT WindowBoundsInParent(vcl::TWinControl& control);

// The point's message parameter, as mouse messages carry it.
LPARAM PointParam(POINT point);
POINT CentreOf(const RECT& area);

// Handles this thread's messages until every window of the form has painted.
void LetWindowsSettle(vcl::TWinControl& control);

}  // namespace mainwindow
