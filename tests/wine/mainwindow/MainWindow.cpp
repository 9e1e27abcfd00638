/*
 * Builds the main window once, shared by every test, and a separate form a caller owns; both
 * expect their creation to show a registry box, which RunAndAnswer answers. The other helpers give
 * a control's bounds in its parent's client coordinates, mouse-message points, rectangle centres,
 * and a wait until nothing awaits painting.
 */
#include "MainWindow.h"

#include <gtest/gtest.h>

#include "Application.h"
#include "DialogProbe.h"
#include "PackUnits.h"
#include "ProgramWindows.h"
#include "WindowSearch.h"

namespace mainwindow {

namespace {

TTMSForm3* MakeMainWindow() {
    pack::RegisterPackClasses();
    // Its OnCreate runs the registry test, which reports in a box.
    const auto box = testsupport::RunAndAnswer([] { vcl::Application->CreateForm(TMSForm3); });
    EXPECT_TRUE(box) << "making the main window showed no registry box";
    // Shown before the wait, so there is painting to finish.
    TMSForm3->Show();
    LetWindowsSettle(*TMSForm3);
    return TMSForm3;
}

}  // namespace

TTMSForm3& MainWindow() {
    // Made on the first call only and never deleted.
    static TTMSForm3* const form = MakeMainWindow();
    return *form;
}

std::unique_ptr<TTMSForm3> MakeAnotherMainForm() {
    pack::RegisterPackClasses();
    TTMSForm3* form = nullptr;
    // Neither shown nor settled, unlike the shared window.
    const auto box = testsupport::RunAndAnswer([&] { classes::CreateComponent<TTMSForm3>(nullptr, form); });
    EXPECT_TRUE(box) << "making the form showed no registry box";
    return std::unique_ptr<TTMSForm3>(form);
}

RECT WindowBoundsInParent(vcl::TWinControl& control) {
    RECT r;
    GetWindowRect(control.Handle(), &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(control.Handle()), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

LPARAM PointParam(POINT point) { return MAKELPARAM(point.x, point.y); }

// Integer division rounds down here: left 0, right 5 gives 2.
POINT CentreOf(const RECT& area) { return {(area.left + area.right) / 2, (area.top + area.bottom) / 2}; }

void LetWindowsSettle(vcl::TWinControl& control) {
    testsupport::WaitUntil([&] { return !testsupport::AwaitsPaint(control.Handle()); },
                           std::chrono::milliseconds(5000));
}

}  // namespace mainwindow
