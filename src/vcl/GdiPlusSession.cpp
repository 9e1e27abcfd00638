/*
 * Holds the one GDI+ session in a file-scope record. It is filled only once every startup step
 * succeeds and cleared after unhooking and shutdown.
 */
#include "GdiPlusSession.h"

#include "Exceptions.h"
#include "GdiPlusHeaders.h"

namespace vcl {

namespace {

struct Session {
    ULONG_PTR Token = 0;
    // Without the background thread, GDI+ hears of display changes through this hook on our thread.
    Gdiplus::GdiplusStartupOutput Output = {};
    ULONG_PTR HookToken = 0;
};

Session Running;

}  // namespace

void StartGdiPlus() {
    // A non-zero token marks a running session.
    if (Running.Token) return;
    Gdiplus::GdiplusStartupInput input;
    input.SuppressBackgroundThread = TRUE;
    Session session;
    if (Gdiplus::GdiplusStartup(&session.Token, &input, &session.Output) != Gdiplus::Ok)
        throw classes::EOutOfResources("Cannot start GDI+");
    if (session.Output.NotificationHook(&session.HookToken) != Gdiplus::Ok) {
        // A failed hook shuts GDI+ down again, so nothing stays running and Running stays empty.
        Gdiplus::GdiplusShutdown(session.Token);
        throw classes::EOutOfResources("Cannot start GDI+");
    }
    Running = session;
}

void ShutdownGdiPlus() {
    if (!Running.Token) return;
    Running.Output.NotificationUnhook(Running.HookToken);
    Gdiplus::GdiplusShutdown(Running.Token);
    Running = {};
}

}  // namespace vcl
