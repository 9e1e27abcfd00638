// The main window: a ribbon form whose stored form holds every component and
// setting; its own code is the registry test.
#pragma once

#include "AdvGlowButton.h"
#include "AdvOfficeStatusBar.h"
#include "AdvOfficeStatusBarOfficeStyler.h"
#include "AdvPage.h"
#include "AdvPreviewMenu.h"
#include "AdvPreviewMenuOfficeStyler.h"
#include "AdvQuickAccessToolBar.h"
#include "AdvShapeButton.h"
#include "AdvToolBar.h"
#include "AdvToolBarForm.h"
#include "AdvToolBarOfficeStyler.h"
#include "AdvToolBarPager.h"

class TTMSForm3 : public pack::TAdvToolBarForm {
public:
    DECLARE_CLASS_INFO()
    using TAdvToolBarForm::TAdvToolBarForm;

    pack::TAdvToolBarPager* AdvToolBarPager1 = nullptr;
    pack::TAdvPage* AdvPage1 = nullptr;
    pack::TAdvToolBarOfficeStyler* AdvToolBarOfficeStyler1 = nullptr;
    pack::TAdvToolBar* AdvToolBar1 = nullptr;
    pack::TAdvPreviewMenu* AdvPreviewMenu1 = nullptr;
    pack::TAdvPreviewMenuOfficeStyler* AdvPreviewMenuOfficeStyler1 = nullptr;
    pack::TAdvOfficeStatusBar* AdvOfficeStatusBar1 = nullptr;
    pack::TAdvOfficeStatusBarOfficeStyler* AdvOfficeStatusBarOfficeStyler1 = nullptr;
    pack::TAdvQuickAccessToolBar* AdvQuickAccessToolBar1 = nullptr;
    pack::TAdvShapeButton* AdvShapeButton1 = nullptr;
    pack::TAdvGlowButton* AdvGlowButton1 = nullptr;

    // Tells the user whether HKEY_CURRENT_USER\SoftWare\Quillmoor_HKCU holds
    // the value Value_Quillmoor_HKCU.
    void AdvGlowButton1Click(classes::TObject* Sender);
    void FormCreate(classes::TObject* Sender);
};

extern TTMSForm3* TMSForm3;
