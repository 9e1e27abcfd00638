// The "File" drop-down of Quillmoor.exe, driven from outside as a user's
// mouse and keyboard would drive it: the first press drops the frame down
// under the button with "Menu Item 1" chosen and the lowest list holding the
// focus; the next press, Escape and a press on the tab hide it, a press on
// the status bar does not; it follows the window when that is moved, resized or
// maximized; and the preview menu never comes up.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "Canvas.h"
#include "E2eHelpers.h"
#include "GdiHandles.h"
#include "WindowSearch.h"

namespace {

using testsupport::Canvas;

constexpr wchar_t DropDownClass[] = L"TFrameWindow";
constexpr wchar_t PreviewMenuClass[] = L"TPreviewMenuWindow";
// The selected "Menu Item" entry's fill, opaque (red 255, green 51, blue 51).
constexpr COLORREF SelectedFill = RGB(255, 51, 51);

HWND ChildOfClass(HWND parent, const wchar_t* className) {
    for (HWND child : testsupport::ChildWindows(parent))
        if (testsupport::WindowClass(child) == className) return child;
    return nullptr;
}

std::vector<HWND> ChildrenOfClass(HWND parent, const wchar_t* className) {
    std::vector<HWND> found;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (testsupport::WindowClass(child) == className) found.push_back(child);
    return found;
}

// What the window's client area shows on the screen, read back into a canvas.
void ReadScreen(HWND window, const Canvas& canvas) {
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const vcl::ScreenDC screen;
    BitBlt(canvas.DC(), 0, 0, canvas.Width(), canvas.Height(), screen.DC(), origin.x, origin.y, SRCCOPY);
}

bool Near(COLORREF a, COLORREF b, int tolerance) {
    const auto close = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(GetRValue(a), GetRValue(b)) && close(GetGValue(a), GetGValue(b)) && close(GetBValue(a), GetBValue(b));
}

// The rows of the menu that show something besides its background, one run
// for each entry; and the run in which the selected entry's fill shows.
struct EntryRuns {
    int Count = 0;
    std::optional<int> Selected;
    // The top row of each run.
    std::vector<int> Tops;
};

EntryRuns RunsOf(HWND menu) {
    RECT client;
    GetClientRect(menu, &client);
    const Canvas canvas(client.right, client.bottom);
    ReadScreen(menu, canvas);
    EntryRuns runs;
    bool inRun = false;
    // The background is a gradient from top to bottom: a row with nothing on it is one colour across.
    for (int y = 0; y < client.bottom; ++y) {
        bool plain = true, selected = false;
        const auto background = static_cast<COLORREF>(canvas.Pixel(0, y));
        for (int x = 0; x < client.right - 1; ++x) {
            const auto pixel = static_cast<COLORREF>(canvas.Pixel(x, y));
            plain = plain && pixel == background;
            selected = selected || Near(pixel, SelectedFill, 8);
        }
        if (!plain && !inRun) {
            ++runs.Count;
            runs.Tops.push_back(y);
        }
        inRun = !plain;
        if (selected && !runs.Selected) runs.Selected = runs.Count;
    }
    return runs;
}

// The menu of the frame in the drop-down, once it shows its entries on the screen.
HWND PaintedMenu(HWND dropDown, EntryRuns& runs) {
    HWND frame = ChildOfClass(dropDown, L"TTMSFrame2");
    HWND menu = frame ? ChildOfClass(frame, L"TAdvPolyMenu") : nullptr;
    if (!menu) return nullptr;
    // Wine copies what a program painted to the screen a moment after.
    testsupport::WaitUntil([&] { return (runs = RunsOf(menu)).Count > 0; }, std::chrono::milliseconds(3000));
    return menu;
}

// Quillmoor running, its first box answered, with its main window and the controls the tests use.
class DropDown : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(Program.Started()) << "CreateProcessW failed with error " << Program.StartError();
        const auto box = testsupport::WaitForMessageBox(Program.Id());
        ASSERT_TRUE(box) << "no message box came up";
        ASSERT_TRUE(testsupport::Dismiss(*box, testsupport::Dismissal::ClickOk));
        Main = e2e::WaitForShownWindow(Program.Id(), e2e::MainWindowClass);
        ASSERT_TRUE(Main) << "no main window came up";
        ASSERT_TRUE(e2e::WaitUntilIdle(Main));
        Pager = ChildOfClass(Main, L"TAdvToolBarPager");
        Button = ChildOfClass(Main, L"TAdvShapeButton");
        StatusBar = ChildOfClass(Main, L"TAdvOfficeStatusBar");
        ASSERT_TRUE(Pager && Button && StatusBar) << "the ribbon's pager, its File button or the status bar is missing";
    }
    void TearDown() override {
        if (!Main) return;
        EXPECT_FALSE(e2e::WindowOfClass(Program.Id(), PreviewMenuClass)) << "the preview menu came up";
        PostMessageW(Main, WM_CLOSE, 0, 0);
        EXPECT_EQ(Program.WaitForExit(), 0u);
    }

    // A press and release posted to the window, as the mouse posts them, then handled.
    void Press(HWND window, POINT at, UINT down = WM_LBUTTONDOWN, UINT up = WM_LBUTTONUP) const {
        PostMessageW(window, down, down == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(at.x, at.y));
        PostMessageW(window, up, 0, MAKELPARAM(at.x, at.y));
        e2e::WaitUntilIdle(Main);
    }
    void PressFile() const { Press(Button, {20, 12}); }
    HWND Shown() const {
        HWND window = e2e::WindowOfClass(Program.Id(), DropDownClass);
        return window && IsWindowVisible(window) ? window : nullptr;
    }
    // The drop-down comes when its timer fires, a moment after the press.
    HWND PressFileAndWaitForTheDropDown() const {
        PressFile();
        HWND window = nullptr;
        testsupport::WaitUntil([&] { return (window = Shown()) != nullptr; });
        // Painted, so that what it shows can be read from the screen.
        if (window)
            testsupport::WaitUntil([&] { return e2e::WaitUntilIdle(window) && !testsupport::AwaitsPaint(window); });
        return window;
    }
    bool HidesAfter(const std::function<void()>& action) const {
        action();
        return testsupport::WaitUntil([&] { return !Shown(); }, std::chrono::milliseconds(2000));
    }
    // Handled and then given the drop-down's delay: a drop-down that was to hide has hidden by then.
    bool StaysAfter(const std::function<void()>& action) const {
        action();
        Sleep(300);
        e2e::WaitUntilIdle(Main);
        return Shown() != nullptr;
    }

    // Under the button, as wide as the pager, and as high as the main window less its frame and the rows above.
    void ExpectUnderTheButton(HWND window, const char* when) const {
        const RECT button = e2e::WindowRect(Button), pager = e2e::WindowRect(Pager), main = e2e::WindowRect(Main);
        RECT inPager = button;
        MapWindowPoints(HWND_DESKTOP, Pager, reinterpret_cast<POINT*>(&inPager), 2);
        int height =
            (main.bottom - main.top) - 2 * GetSystemMetrics(SM_CXFRAME) - (button.bottom - button.top) - inPager.top;
        if (IsZoomed(Main)) height -= GetSystemMetrics(SM_CYFRAME);
        const RECT shown = e2e::WindowRect(window);
        EXPECT_EQ(shown.left, button.left) << when;
        EXPECT_EQ(shown.top, button.bottom - 1) << when;
        EXPECT_EQ(shown.right - shown.left, pager.right - pager.left) << when;
        EXPECT_EQ(shown.bottom - shown.top, height) << when;
    }

    e2e::RegistryTestSetting Setting{e2e::RegistryState::KeyAbsent};
    testsupport::ProcessRunner Program{e2e::Quillmoor()};
    HWND Main = nullptr, Pager = nullptr, Button = nullptr, StatusBar = nullptr;
};

TEST_F(DropDown, TheFirstPressShowsMenuItem1ChosenAndTheLowestListFocused) {
    HWND window = PressFileAndWaitForTheDropDown();
    ASSERT_TRUE(window) << "no drop-down came up";
    ExpectUnderTheButton(window, "first press");

    HWND frame = ChildOfClass(window, L"TTMSFrame2");
    ASSERT_TRUE(frame) << "the frame is not in the drop-down";
    EntryRuns runs;
    ASSERT_TRUE(PaintedMenu(window, runs));
    EXPECT_EQ(runs.Count, 9) << "the menu's nine entries";
    EXPECT_EQ(runs.Selected, 5) << "the fifth entry, \"Menu Item 1\", chosen";

    // The focus is on the list lowest in the frame's stacking order, one of the three alike.
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof thread;
    ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(Main, nullptr), &thread));
    const std::vector<HWND> lists = ChildrenOfClass(frame, L"TAdvPolyList");
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(thread.hwndFocus, lists.back()) << "the lowest of the lists";
    EXPECT_EQ(GetWindow(frame, GW_CHILD), lists.front()) << "with another list on top";
    const RECT focused = e2e::WindowRect(thread.hwndFocus), front = e2e::WindowRect(lists.front());
    EXPECT_TRUE(EqualRect(&focused, &front)) << "lying under the list in front";
    EXPECT_EQ(thread.hwndActive, window);
}

TEST_F(DropDown, WhatHidesItAndWhatDoesNot) {
    HWND first = PressFileAndWaitForTheDropDown();
    ASSERT_TRUE(first) << "no drop-down came up";
    struct HideCase {
        const char* Name;
        std::function<void(DropDown&)> Do;
        bool Hides;
    };
    const HideCase cases[] = {
        {"a press on the status bar",
         [](DropDown& t) {
             t.Press(t.StatusBar, {100, 8});
         },
         false},
        {"choosing the sixth entry of the menu",
         [](DropDown& t) {
             EntryRuns runs;
             HWND menu = PaintedMenu(t.Shown(), runs);
             ASSERT_TRUE(menu);
             ASSERT_EQ(runs.Tops.size(), 9u);
             t.Press(menu, {40, runs.Tops[5] + 4});
             testsupport::WaitUntil([&] { return RunsOf(menu).Selected == 6; }, std::chrono::milliseconds(3000));
             EXPECT_EQ(RunsOf(menu).Selected, 6) << "the entry pressed is chosen";
         },
         false},
        {"a press on the ribbon's page",
         [](DropDown& t) {
             t.Press(t.Pager, {300, 100});
         },
         false},
        {"the File button again", [](DropDown& t) { t.PressFile(); }, true},
        {"a press on the tab",
         [](DropDown& t) {
             t.Press(t.Pager, {90, 42});
         },
         true},
        {"a right press on the tab",
         [](DropDown& t) {
             t.Press(t.Pager, {90, 42}, WM_RBUTTONDOWN, WM_RBUTTONUP);
         },
         true},
        {"Escape on the focused list",
         [](DropDown& t) {
             GUITHREADINFO thread = {};
             thread.cbSize = sizeof thread;
             GetGUIThreadInfo(GetWindowThreadProcessId(t.Main, nullptr), &thread);
             PostMessageW(thread.hwndFocus, WM_KEYDOWN, VK_ESCAPE, 1);
             PostMessageW(thread.hwndFocus, WM_KEYUP, VK_ESCAPE, static_cast<LPARAM>(0xC0000001));
         },
         true},
    };
    for (const HideCase& c : cases) {
        if (!Shown()) {
            ASSERT_TRUE(PressFileAndWaitForTheDropDown()) << c.Name;
        }
        if (c.Hides)
            EXPECT_TRUE(HidesAfter([&] { c.Do(*this); })) << c.Name;
        else
            EXPECT_TRUE(StaysAfter([&] { c.Do(*this); })) << c.Name;
    }
    EXPECT_EQ(PressFileAndWaitForTheDropDown(), first) << "the next press shows the same window again";
}

// The second press of a double click comes before the drop-down's delay is over: it takes the click back.
TEST_F(DropDown, ADoubleClickShowsNothing) {
    const LPARAM at = MAKELPARAM(20, 12);
    PostMessageW(Button, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(Button, WM_LBUTTONUP, 0, at);
    PostMessageW(Button, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageW(Button, WM_LBUTTONUP, 0, at);
    EXPECT_FALSE(StaysAfter([] {})) << "a drop-down came up";
    EXPECT_TRUE(PressFileAndWaitForTheDropDown()) << "a single press after it shows the drop-down";
}

TEST_F(DropDown, ItFollowsTheWindowWhenMovedResizedAndMaximized) {
    HWND window = PressFileAndWaitForTheDropDown();
    ASSERT_TRUE(window);
    struct FollowCase {
        const char* Name;
        std::function<void(HWND)> Change;
    };
    const FollowCase cases[] = {
        {"moved",
         [](HWND main) {
             const RECT r = e2e::WindowRect(main);
             SetWindowPos(main, nullptr, r.left + 40, r.top + 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
         }},
        {"made wider and taller",
         [](HWND main) {
             const RECT r = e2e::WindowRect(main);
             SetWindowPos(main, nullptr, 0, 0, r.right - r.left + 120, r.bottom - r.top + 80,
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
         }},
        {"maximized", [](HWND main) { SendMessageW(main, WM_SYSCOMMAND, SC_MAXIMIZE, 0); }},
        {"restored", [](HWND main) { SendMessageW(main, WM_SYSCOMMAND, SC_RESTORE, 0); }},
    };
    for (const FollowCase& c : cases) {
        c.Change(Main);
        e2e::WaitUntilIdle(Main);
        ASSERT_TRUE(Shown()) << c.Name;
        ExpectUnderTheButton(window, c.Name);
    }
}

}  // namespace
