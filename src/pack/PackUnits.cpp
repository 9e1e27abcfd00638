/*
 * Supplies the pack's table of unit start and stop steps, and registers its component classes. The
 * table pairs GDI+ start-up with its shutdown, class registration with no stop step, and saving
 * and disabling menu animation with restoring it. RegisterPackClasses is the second unit's start
 * step, so registration follows GDI+ start-up in the table's order.
 */
#include "PackUnits.h"

#include "GdiPlusSession.h"
#include "buttons/AdvGlowButton.h"
#include "buttons/AdvShapeButton.h"
#include "core/MenuAnimation.h"
#include "graphics/GDIPPictureContainer.h"
#include "polylist/AdvPolyMenu.h"
#include "polylist/ImageTextItem.h"
#include "polylist/WedgeItem.h"
#include "previewmenu/AdvPreviewMenu.h"
#include "previewmenu/AdvPreviewMenuOfficeStyler.h"
#include "ribbon/AdvPage.h"
#include "ribbon/AdvQuickAccessToolBar.h"
#include "ribbon/AdvToolBar.h"
#include "ribbon/AdvToolBarOfficeStyler.h"
#include "ribbon/AdvToolBarPager.h"
#include "statusbar/AdvOfficeStatusBar.h"
#include "statusbar/AdvOfficeStatusBarOfficeStyler.h"

#include "ClassRegistry.h"

namespace pack {

namespace {

// The pack draws its fills and pictures with GDI+, from its first unit to its last.
constexpr vcl::UnitInfo Units[] = {
    {vcl::StartGdiPlus, vcl::ShutdownGdiPlus},
    {RegisterPackClasses, nullptr},
    {SaveAndDisableMenuAnimation, RestoreMenuAnimation},
};

}  // namespace

// The span views a namespace-scope array, so it stays valid for the whole run and always holds
// three entries.
std::span<const vcl::UnitInfo> PackUnits() { return Units; }

void RegisterPackClasses() {
    // The list collects each class's record, seventeen in all, and each one goes to the registry
    // by reference in the order listed.
    for (const classes::TClassInfo* info : {
             &TAdvGlowButton::StaticClassInfo(),
             &TAdvOfficeStatusBar::StaticClassInfo(),
             &TAdvOfficeStatusBarOfficeStyler::StaticClassInfo(),
             &TAdvPage::StaticClassInfo(),
             &TAdvPolyList::StaticClassInfo(),
             &TAdvPolyMenu::StaticClassInfo(),
             &TAdvPreviewMenu::StaticClassInfo(),
             &TAdvPreviewMenuOfficeStyler::StaticClassInfo(),
             &TAdvQuickAccessToolBar::StaticClassInfo(),
             &TAdvShapeButton::StaticClassInfo(),
             &TAdvToolBar::StaticClassInfo(),
             &TAdvToolBarOfficeStyler::StaticClassInfo(),
             &TAdvToolBarPager::StaticClassInfo(),
             &TGDIPPictureContainer::StaticClassInfo(),
             &TImageTextItem::StaticClassInfo(),
             &TTextItem::StaticClassInfo(),
             &TWedgeItem::StaticClassInfo(),
         })
        classes::RegisterClass(*info);
}

}  // namespace pack
