// Shows the program's application-menu frame for looking at: the real main
// form is made from its stored form, so the frame has the main form's
// settings for it, and the frame is moved into a plain window of its own size
// at the top left of the screen, which stays up for the seconds given (30 by
// default) while its messages are handled. With a second argument, an entry
// index of the poly menu, the pointer is reported over that entry.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Application.h"
#include "DialogProbe.h"
#include "Form.h"
#include "GdiPlusSession.h"
#include "PackUnits.h"
#include "Unit3.h"

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
    vcl::StartGdiPlus();
    vcl::Application = new vcl::TApplication(nullptr);
    pack::RegisterPackClasses();
    TTMSForm3* form = nullptr;
    if (!testsupport::RunAndAnswer([&] { classes::CreateComponent<TTMSForm3>(nullptr, form); })) {
        std::fprintf(stderr, "frame_view: making the main form showed no registry box\n");
        return 1;
    }
    auto host = std::make_unique<vcl::TForm>(nullptr);
    host->SetBorderStyle(vcl::TFormBorderStyle::bsNone);
    host->SetBounds(0, 0, form->TMSFrame2->Width(), form->TMSFrame2->Height());
    form->TMSFrame2->SetParent(host.get());
    form->TMSFrame2->SetBounds(0, 0, host->Width(), host->Height());
    form->TMSFrame2->Show();
    host->Show();
    if (argc > 2) {
        pack::TAdvPolyMenu& menu = *form->TMSFrame2->AppMenu1;
        const RECT entry = menu.ItemRect(*menu.Items(std::atoi(argv[2])));
        SendMessageW(menu.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(entry.left + 30, entry.top + 10));
    }
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
    while (GetTickCount64() < end) {
        vcl::Application->ProcessMessages();
        Sleep(20);
    }
    host.reset();
    delete form;
    delete vcl::Application;
    vcl::ShutdownGdiPlus();
    return 0;
}
