#include "core/WinStyle.h"

#include <vector>

#include "WinControl.h"

namespace pack {

namespace {

bool Office2010 = false;
bool Scenic = false;

std::vector<vcl::TControl*> ChildrenOf(const vcl::TWinControl& parent) {
    std::vector<vcl::TControl*> children;
    for (int i = 0; i < parent.ControlCount(); ++i) children.push_back(parent.Controls(i));
    return children;
}

bool IsChildOf(const vcl::TWinControl& parent, const vcl::TControl* control) {
    for (int i = 0; i < parent.ControlCount(); ++i)
        if (parent.Controls(i) == control) return true;
    return false;
}

}  // namespace

bool Office2010Look() { return Office2010; }
void SetOffice2010Look(bool on) { Office2010 = on; }
bool ScenicRibbon() { return Scenic; }
void SetScenicRibbon(bool on) { Scenic = on; }

// An action may reorder the parent's children or take one away: each child
// of the order at the start is told once, if it is still there.
void ForEachWinStyle(const vcl::TWinControl& parent, const std::function<void(IWinStyle&)>& action) {
    for (vcl::TControl* child : ChildrenOf(parent)) {
        if (!IsChildOf(parent, child)) continue;
        if (auto* styled = dynamic_cast<IWinStyle*>(child)) action(*styled);
    }
}

}  // namespace pack
