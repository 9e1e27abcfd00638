#include "Frame.h"

#include "ClassInfo.h"
#include "FormResources.h"

namespace vcl {

const classes::TClassInfo& TFrame::StaticClassInfo() {
    static const classes::TClassInfo info("TFrame", &TWinControl::StaticClassInfo(), classes::FactoryOf<TFrame>());
    return info;
}

TFrame::TFrame(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 320, 240); }

// A plain frame has nothing stored; only the classes derived from it do.
void TFrame::Construct() {
    if (&ClassInfo() != &StaticClassInfo()) InitInheritedComponent(*this, StaticClassInfo());
}

}  // namespace vcl
