#include "PackUnits.h"

#include "AdvGlowButton.h"
#include "AdvOfficeStatusBar.h"
#include "AdvOfficeStatusBarOfficeStyler.h"
#include "AdvPage.h"
#include "AdvPreviewMenu.h"
#include "AdvPreviewMenuOfficeStyler.h"
#include "AdvQuickAccessToolBar.h"
#include "AdvShapeButton.h"
#include "AdvToolBar.h"
#include "AdvToolBarOfficeStyler.h"
#include "AdvToolBarPager.h"
#include "MenuAnimation.h"

// windows.h makes RegisterClass a macro for its own RegisterClassW; it must
// not rename the framework's function.
#undef RegisterClass
#include "ClassRegistry.h"

namespace pack {

namespace {

constexpr vcl::UnitInfo Units[] = {
    {RegisterPackClasses, nullptr},
    {SaveAndDisableMenuAnimation, RestoreMenuAnimation},
};

}  // namespace

std::span<const vcl::UnitInfo> PackUnits() { return Units; }

void RegisterPackClasses() {
    for (const classes::TClassInfo* info : {
             &TAdvGlowButton::StaticClassInfo(),
             &TAdvOfficeStatusBar::StaticClassInfo(),
             &TAdvOfficeStatusBarOfficeStyler::StaticClassInfo(),
             &TAdvPage::StaticClassInfo(),
             &TAdvPreviewMenu::StaticClassInfo(),
             &TAdvPreviewMenuOfficeStyler::StaticClassInfo(),
             &TAdvQuickAccessToolBar::StaticClassInfo(),
             &TAdvShapeButton::StaticClassInfo(),
             &TAdvToolBar::StaticClassInfo(),
             &TAdvToolBarOfficeStyler::StaticClassInfo(),
             &TAdvToolBarPager::StaticClassInfo(),
         })
        classes::RegisterClass(*info);
}

}  // namespace pack
