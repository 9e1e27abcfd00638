// The panels of an Office status bar, left to right. Any change to the list
// or to a panel repaints the bar.
#pragma once

#include "Collection.h"
#include "Control.h"
#include "statusbar/AdvOfficeStatusPanel.h"

namespace pack {

class TAdvOfficeStatusPanels : public classes::TCollection {
public:
    DECLARE_CLASS_INFO()
    explicit TAdvOfficeStatusPanels(vcl::TControl& statusBar);

    TAdvOfficeStatusPanel* Add();
    TAdvOfficeStatusPanel* Items(int index) const;

    void Changed() override;

private:
    vcl::TControl& FStatusBar;
};

}  // namespace pack
