// Times the "File" drop-down of the program's main window, made in this
// process as the program makes it: from the press and release of the button
// (posted, as the mouse posts them) until its drop-down timer fires, until
// the frame window is shown, until it and every window in it have painted,
// and until its strip is seen on the screen. The first drop-down builds the frame window and moves the frame
// into it; the later ones show what is there. The goal is the drop-down
// timer's 100 ms and one frame of 16 ms. Figures only; nothing passes or fails.
//
// Usage: dropdown_timer [RUNS]   (drop-downs, default 20)
#include <windows.h>
#include <timeapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Application.h"
#include "BenchMainWindow.h"
#include "GdiHandles.h"
#include "Runtime.h"
#include "Timing.h"
#include "WindowSearch.h"
#include "buttons/FrameWindow.h"

namespace {

bool NearColor(COLORREF a, COLORREF b) {
    auto close = [](int x, int y) { return std::abs(x - y) <= 8; };
    return close(GetRValue(a), GetRValue(b)) && close(GetGValue(a), GetGValue(b)) && close(GetBValue(a), GetBValue(b));
}

double Slowest(std::vector<double> values) { return *std::ranges::max_element(values); }

struct DropDownTime {
    double Fired = -1, Shown = -1, Painted = -1, OnScreen = -1;
};

// The median, or the slowest, of each of the times.
DropDownTime Each(const std::vector<DropDownTime>& times, double (*pick)(std::vector<double>)) {
    auto of = [&](double DropDownTime::*field) {
        std::vector<double> values;
        for (const DropDownTime& time : times) values.push_back(time.*field);
        return pick(values);
    };
    return {of(&DropDownTime::Fired), of(&DropDownTime::Shown), of(&DropDownTime::Painted),
            of(&DropDownTime::OnScreen)};
}

void Print(const char* name, const DropDownTime& t) {
    std::printf("%-26s %8.1f %8.1f %8.1f %10.1f\n", name, t.Fired, t.Shown, t.Painted, t.OnScreen);
}

// When the button's drop-down timer message was taken from the queue, for the run timed now.
HWND TimedButton = nullptr;
LARGE_INTEGER Started;
double TimerFired = -1;

LRESULT CALLBACK NoteTimer(int code, WPARAM wParam, LPARAM lParam) {
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && msg->message == WM_TIMER && msg->hwnd == TimedButton &&
        TimerFired < 0)
        TimerFired = bench::MillisecondsSince(Started);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(2, std::atoi(argv[1])) : 20;
    timeBeginPeriod(1);
    TTMSForm3& form = bench::StartMainWindow();
    pack::TAdvShapeButton& button = *form.AdvShapeButton1;
    const HWND buttonWindow = button.Handle();
    RECT buttonOnScreen;
    GetWindowRect(buttonWindow, &buttonOnScreen);
    // The strip's second row lies on the screen's row just below the button.
    const POINT stripPixel{buttonOnScreen.left + 1, buttonOnScreen.bottom};
    const COLORREF stripColor = vcl::ColorToRGB(button.Appearance()->Look(pack::ShapeButtonState::Normal).Color);
    const vcl::ScreenDC screen;
    auto stripOnScreen = [&] { return NearColor(GetPixel(screen.DC(), stripPixel.x, stripPixel.y), stripColor); };
    auto shown = [&] {
        const pack::TFrameWindow* window = button.FrameWindow();
        return window && window->Visible();
    };
    if (stripOnScreen()) {
        std::fputs("the screen below the button already shows the strip's colour: nothing to measure\n", stderr);
        vcl::Halt(1);
    }
    const LPARAM at = MAKELPARAM(20, 12);
    TimedButton = buttonWindow;
    const HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, NoteTimer, nullptr, GetCurrentThreadId());
    std::vector<DropDownTime> times;
    for (int run = 0; run < runs; ++run) {
        DropDownTime time;
        TimerFired = -1;
        Started = bench::Now();
        const LARGE_INTEGER start = Started;
        PostMessageW(buttonWindow, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW(buttonWindow, WM_LBUTTONUP, 0, at);
        const bool done = bench::HandleMessagesUntil([&] {
            if (time.Shown < 0 && shown()) time.Shown = bench::MillisecondsSince(start);
            if (time.Shown < 0) return false;
            if (time.Painted < 0 && !testsupport::AwaitsPaint(button.FrameWindow()->Handle()))
                time.Painted = bench::MillisecondsSince(start);
            if (time.Painted < 0 || !stripOnScreen()) return false;
            time.OnScreen = bench::MillisecondsSince(start);
            return true;
        });
        if (!done) {
            std::fprintf(stderr, "drop-down %d was not shown and painted within 5 s\n", run + 1);
            vcl::Halt(1);
        }
        time.Fired = TimerFired;
        times.push_back(time);
        PostMessageW(buttonWindow, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW(buttonWindow, WM_LBUTTONUP, 0, at);
        bench::HandleMessagesUntil([&] { return !shown() && !stripOnScreen(); });
    }
    UnhookWindowsHookEx(hook);
    timeEndPeriod(1);

    std::printf("File press to drop-down, in ms (goal: the 100 ms timer and one 16 ms frame, 116)\n");
    std::printf("%-26s %8s %8s %8s %10s\n", "", "timer", "shown", "painted", "on screen");
    Print("first drop-down", times[0]);
    const std::vector<DropDownTime> later(times.begin() + 1, times.end());
    Print("later drop-downs, median", Each(later, bench::Median));
    Print("later drop-downs, slowest", Each(later, Slowest));
    std::printf("(%d drop-downs)\n", runs);
    std::fflush(stdout);
    vcl::Halt(0);
}
