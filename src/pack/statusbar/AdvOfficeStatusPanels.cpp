/*
 * Keeps a status bar's panels in a collection that makes only TAdvOfficeStatusPanel items. It
 * turns each change notice into a repaint of the bar it was built for.
 */
#include "statusbar/AdvOfficeStatusPanels.h"

#include "ClassInfo.h"

namespace pack {

const classes::TClassInfo& TAdvOfficeStatusPanels::StaticClassInfo() {
    static const classes::TClassInfo info("TAdvOfficeStatusPanels", &TCollection::StaticClassInfo());
    return info;
}

// ItemsOf tells the base collection which item type to construct, and that is what makes the
// static_casts in Add and Items hold. The bar is kept by reference, so it must outlive the list.
TAdvOfficeStatusPanels::TAdvOfficeStatusPanels(vcl::TControl& statusBar)
    : TCollection(classes::ItemsOf<TAdvOfficeStatusPanel>()), FStatusBar(statusBar) {}

// The list makes only panels, so its items are panels.
TAdvOfficeStatusPanel* TAdvOfficeStatusPanels::Add() { return static_cast<TAdvOfficeStatusPanel*>(TCollection::Add()); }

TAdvOfficeStatusPanel* TAdvOfficeStatusPanels::Items(int index) const {
    return static_cast<TAdvOfficeStatusPanel*>(TCollection::Items(index));
}

void TAdvOfficeStatusPanels::Changed() { FStatusBar.Invalidate(); }

}  // namespace pack
