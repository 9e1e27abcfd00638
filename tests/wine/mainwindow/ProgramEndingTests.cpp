// Quillmoor.exe itself, ended from its main window as a user ends it: by the
// pager's close button, or by the second of two quick clicks on the quick
// access toolbar's application icon, the first of which dropped the system
// menu. Either way the program ends with exit code 0. The places clicked are
// taken from the main window built in this process: the same build lays the
// same stored form out the same way.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <ostream>

#include "DialogProbe.h"
#include "MainWindow.h"
#include "ProcessRunner.h"
#include "ProgramWindows.h"
#include "WindowSearch.h"

namespace mainwindow {
namespace {

// The windows of the running program that the endings click on.
struct RunningProgram {
    DWORD Process;
    HWND Main, Pager, Toolbar;
};

void ClickCloseButton(const RunningProgram& program) {
    const RECT close = MainWindow().AdvToolBarPager1->CaptionButtonRect(pack::TCaptionButton::cbClose);
    ASSERT_FALSE(IsRectEmpty(&close));
    PostClick(program.Pager, CentreOf(close));
}

// The menu's modal loop ends at WM_CANCELMODE; the second click follows once the menu is gone.
void DoubleClickApplicationIcon(const RunningProgram& program) {
    const POINT icon = CentreOf(MainWindow().AdvQuickAccessToolBar1->AppIconRect());
    const auto first = std::chrono::steady_clock::now();
    PostClick(program.Toolbar, icon);
    HWND menu = nullptr;
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return (menu = ShownWindowOfClass(testsupport::TopLevelWindows(program.Process), PopupMenuClass)) != nullptr;
    })) << "the first click dropped no menu";
    PostMessageW(program.Main, WM_CANCELMODE, 0, 0);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !IsWindow(menu) || !IsWindowVisible(menu); }));
    PostClick(program.Toolbar, icon);
    // What the test needs rather than what it checks: on a machine too slow
    // for it the program takes two single clicks, and a failure says why.
    const auto apart = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - first);
    if (apart.count() > 300) std::cerr << "The two clicks were posted " << apart.count() << " ms apart.\n";
}

struct Ending {
    const char* Name;
    std::function<void(const RunningProgram&)> End;
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.Name; }

class ProgramEnding : public ::testing::TestWithParam<Ending> {};

TEST_P(ProgramEnding, EndsTheProgramWithExitCodeZero) {
    const RECT layout = WindowBoundsInParent(*MainWindow().AdvToolBarPager1);
    testsupport::ProcessRunner program(testsupport::WindowsPathOfUnixPath(QUILLMOOR_EXE));
    ASSERT_TRUE(program.Started()) << "error " << program.StartError();
    const auto box = testsupport::WaitForMessageBox(program.Id());
    ASSERT_TRUE(box) << "no registry box at start-up";
    testsupport::Dismiss(*box, testsupport::Dismissal::ClickOk);
    HWND main = nullptr;
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return (main = ShownWindowOfClass(testsupport::TopLevelWindows(program.Id()), MainWindowClass)) != nullptr;
    })) << "no main window";
    const std::vector<HWND> children = testsupport::ChildWindows(main);
    const RunningProgram windows{program.Id(), main, ShownWindowOfClass(children, L"TAdvToolBarPager"),
                                 ShownWindowOfClass(children, L"TAdvQuickAccessToolBar")};
    ASSERT_TRUE(windows.Pager && windows.Toolbar);
    RECT pager;
    GetClientRect(windows.Pager, &pager);
    ASSERT_EQ(pager.right, layout.right - layout.left) << "the program's pager is as wide as this one";
    ASSERT_TRUE(WaitUntilIdle(main));

    GetParam().End(windows);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Quillmoor, ProgramEnding,
                         ::testing::Values(Ending{"CloseButton", ClickCloseButton},
                                           Ending{"SecondQuickClickOnTheApplicationIcon", DoubleClickApplicationIcon}),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace mainwindow
