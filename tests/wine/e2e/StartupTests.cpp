// Quillmoor.exe from start to end as a user meets it: the registry test's box
// comes up before any window, whatever answers it lets the main window come
// up, centred and of its stored size, with the taskbar button, and closing
// that window ends the program cleanly; a shortcut's show state decides how
// the main window comes up.
#include <gtest/gtest.h>

#include <tuple>

#include "E2eHelpers.h"
#include "FontMetrics.h"
#include "WindowSearch.h"

namespace {

using e2e::RegistryState;
using testsupport::Dismissal;

// --- The first box, for each state of the key the program looks for ---------

struct FirstBoxCase {
    const char* Name;
    RegistryState State;
    const wchar_t* Text;
};

class FirstBox : public ::testing::TestWithParam<FirstBoxCase> {};

TEST_P(FirstBox, ShowsTheRegistryResultBeforeAnyWindowOfTheProgram) {
    e2e::RegistryTestSetting setting(GetParam().State);
    testsupport::ProcessRunner program(e2e::Quillmoor());
    ASSERT_TRUE(program.Started()) << "CreateProcessW failed with error " << program.StartError();

    const auto box = testsupport::WaitForMessageBox(program.Id());
    ASSERT_TRUE(box) << "no message box came up";
    EXPECT_EQ(box->Caption, L"Quillmoor");
    EXPECT_EQ(box->Text, GetParam().Text);
    EXPECT_EQ(box->Buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_FALSE(box->HasIcon);
    // The main window shows only after the box is answered.
    EXPECT_EQ(testsupport::SeenWindows(program.Id()), std::vector<HWND>{box->Window});

    EXPECT_EQ(e2e::FinishRun(program, *box), 0u);
}

INSTANTIATE_TEST_SUITE_P(RegistryStates, FirstBox,
                         ::testing::Values(FirstBoxCase{"KeyAbsent", RegistryState::KeyAbsent, e2e::NotFoundText},
                                           FirstBoxCase{"KeyWithoutValue", RegistryState::KeyWithoutValue,
                                                        e2e::NotFoundText},
                                           FirstBoxCase{"ValuePresent", RegistryState::ValuePresent, e2e::FoundText}),
                         [](const auto& info) { return std::string(info.param.Name); });

// --- Every way of answering the box, then every way of closing the window ---

struct CloseWay {
    const char* Name;
    UINT Message;
    WPARAM WParam;
};

constexpr CloseWay CloseWays[] = {
    {"WmClose", WM_CLOSE, 0},
    {"SysCommandClose", WM_SYSCOMMAND, SC_CLOSE},
};

std::string DismissalId(Dismissal how) {
    switch (how) {
    case Dismissal::ClickOk: return "ClickOk";
    case Dismissal::Enter: return "Enter";
    case Dismissal::Escape: return "Escape";
    case Dismissal::CloseBox: return "CloseBox";
    }
    return "Unknown";
}

class AnswerAndClose : public ::testing::TestWithParam<std::tuple<Dismissal, CloseWay>> {};

TEST_P(AnswerAndClose, MainWindowComesUpCentredAndClosingItEndsWithExitCodeZero) {
    const auto [dismissal, close] = GetParam();
    e2e::RegistryTestSetting setting(RegistryState::KeyAbsent);
    testsupport::ProcessRunner program(e2e::Quillmoor());
    ASSERT_TRUE(program.Started()) << "CreateProcessW failed with error " << program.StartError();

    const auto box = testsupport::WaitForMessageBox(program.Id());
    ASSERT_TRUE(box) << "no message box came up";
    ASSERT_TRUE(testsupport::Dismiss(*box, dismissal)) << "the box stayed after " << DismissalName(dismissal);

    HWND main = e2e::WaitForShownWindow(program.Id(), e2e::MainWindowClass);
    ASSERT_TRUE(main) << "no main window came up";
    ASSERT_TRUE(e2e::WaitUntilIdle(main));
    EXPECT_EQ(testsupport::SeenWindows(program.Id()), std::vector<HWND>{main});
    // The application window carries the taskbar button while the main window shows.
    HWND application = e2e::WindowOfClass(program.Id(), e2e::ApplicationWindowClass);
    ASSERT_TRUE(application) << "no application window";
    EXPECT_TRUE(IsWindowVisible(application));
    EXPECT_EQ(testsupport::WindowText(main), L"");
    EXPECT_FALSE(IsZoomed(main));
    EXPECT_FALSE(IsIconic(main));

    // The stored form was laid out for Tahoma's 13-pixel line; on a screen
    // whose Tahoma is another height the form would be scaled.
    ASSERT_EQ(testsupport::TahomaLineHeight(), 13) << "this screen's Tahoma is not Windows' Tahoma";
    const RECT client = e2e::ClientRect(main);
    EXPECT_EQ(client.right - client.left, 681);
    EXPECT_EQ(client.bottom - client.top, 606);

    RECT work = {};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    const RECT frame = e2e::WindowRect(main);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    EXPECT_EQ(frame.left, work.left + (work.right - work.left - width) / 2);
    EXPECT_EQ(frame.top, work.top + (work.bottom - work.top - height) / 2);

    PostMessageW(main, close.Message, close.WParam, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AnswerAndClose,
    ::testing::Combine(::testing::Values(Dismissal::ClickOk, Dismissal::Enter, Dismissal::Escape, Dismissal::CloseBox),
                       ::testing::ValuesIn(CloseWays)),
    [](const auto& info) { return DismissalId(std::get<0>(info.param)) + "_" + std::get<1>(info.param).Name; });

// --- The show state a shortcut hands the program ----------------------------

struct ShowStateCase {
    const char* Name;
    WORD ShowState;
    bool MainVisible;
    bool MainZoomed;
    bool ApplicationIconic;
};

class ShowState : public ::testing::TestWithParam<ShowStateCase> {};

TEST_P(ShowState, DecidesHowTheMainWindowComesUp) {
    const ShowStateCase& expected = GetParam();
    e2e::RegistryTestSetting setting(RegistryState::KeyAbsent);
    testsupport::ProcessRunner program(e2e::Quillmoor(), expected.ShowState);
    ASSERT_TRUE(program.Started()) << "CreateProcessW failed with error " << program.StartError();

    const auto box = testsupport::WaitForMessageBox(program.Id());
    ASSERT_TRUE(box) << "no message box came up";
    ASSERT_TRUE(testsupport::Dismiss(*box, Dismissal::ClickOk));

    // Either the main window shows or the program goes to its taskbar button.
    HWND main = nullptr, application = nullptr;
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        main = e2e::WindowOfClass(program.Id(), e2e::MainWindowClass);
        application = e2e::WindowOfClass(program.Id(), e2e::ApplicationWindowClass);
        return main && application && (IsWindowVisible(main) || IsIconic(application));
    })) << "neither the main window nor the minimized program came up";
    ASSERT_TRUE(e2e::WaitUntilIdle(main));

    EXPECT_EQ(IsWindowVisible(main) != FALSE, expected.MainVisible);
    EXPECT_EQ(IsZoomed(main) != FALSE, expected.MainZoomed);
    EXPECT_FALSE(IsIconic(main));
    EXPECT_EQ(IsIconic(application) != FALSE, expected.ApplicationIconic);

    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

INSTANTIATE_TEST_SUITE_P(States, ShowState,
                         ::testing::Values(ShowStateCase{"ShowNormal", SW_SHOWNORMAL, true, false, false},
                                           ShowStateCase{"ShowMaximized", SW_SHOWMAXIMIZED, true, true, false},
                                           ShowStateCase{"ShowMinNoActive", SW_SHOWMINNOACTIVE, false, false, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
