#include "ribbon/AdvToolBarForm.h"

#include <dwmapi.h>
#include <versionhelpers.h>

#include "ClassInfo.h"
#include "Themes.h"

namespace pack {

namespace {

// Rows of the ribbon's caption area that the glass covers.
constexpr int GlassCaptionHeight = 27;

bool SystemCompositionEnabled() {
    BOOL enabled = FALSE;
    return IsWindowsVistaOrGreater() && vcl::ThemesEnabled() && SUCCEEDED(DwmIsCompositionEnabled(&enabled)) && enabled;
}

}  // namespace

bool (*TAdvToolBarForm::CompositionEnabled)() = SystemCompositionEnabled;

const classes::TClassInfo& TAdvToolBarForm::StaticClassInfo() {
    static const classes::TClassInfo info("TAdvToolBarForm", &TForm::StaticClassInfo());
    return info;
}

void TAdvToolBarForm::Construct() {
    FUsesGlass = CompositionEnabled();
    TForm::Construct();
}

void TAdvToolBarForm::CreateParams(vcl::TCreateParams& params) {
    TForm::CreateParams(params);
    // Without glass the pager's caption area is the title bar: the window keeps
    // its sizing frame and system menu, but no caption of its own.
    if (!FUsesGlass) params.Style &= ~WS_DLGFRAME;
}

void TAdvToolBarForm::HandleCreated() {
    TForm::HandleCreated();
    // Windows gives every overlapped window a caption when it is made; take it out again.
    if (!FUsesGlass) {
        const LONG style = GetWindowLongW(Handle(), GWL_STYLE);
        if (style & WS_DLGFRAME) {
            SetWindowLongW(Handle(), GWL_STYLE, style & ~WS_DLGFRAME);
            SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                         SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (FUsesGlass) {
        const MARGINS margins{0, 0, GlassCaptionHeight, 0};
        DwmExtendFrameIntoClientArea(Handle(), &margins);
    }
}

// The glass caption area replaces rows of the system caption, so the window is that much lower.
void TAdvToolBarForm::Loaded() {
    TForm::Loaded();
    if (FUsesGlass) SetHeight(Height() - GlassCaptionHeight);
}

}  // namespace pack
