/*
 * Makes labels as standard static windows, left-aligned with & shown literally, on top of the
 * inherited window parameters.
 */
#include "Label.h"

#include "ClassInfo.h"

namespace vcl {

const classes::TClassInfo& TLabel::StaticClassInfo() {
    static const classes::TClassInfo info("TLabel", &TWinControl::StaticClassInfo(), classes::FactoryOf<TLabel>());
    return info;
}

TLabel::TLabel(TComponent* owner) : TWinControl(owner) {}

void TLabel::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.BaseClass = L"STATIC";
    params.Style |= SS_LEFT | SS_NOPREFIX;
}

}  // namespace vcl
