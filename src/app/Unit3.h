// The main window: a ribbon form whose stored form holds every component and
// setting; its own code is the registry test.
#pragma once

#include "buttons/AdvGlowButton.h"
#include "buttons/AdvShapeButton.h"
#include "previewmenu/AdvPreviewMenu.h"
#include "previewmenu/AdvPreviewMenuOfficeStyler.h"
#include "ribbon/AdvPage.h"
#include "ribbon/AdvQuickAccessToolBar.h"
#include "ribbon/AdvToolBar.h"
#include "ribbon/AdvToolBarForm.h"
#include "ribbon/AdvToolBarOfficeStyler.h"
#include "ribbon/AdvToolBarPager.h"
#include "statusbar/AdvOfficeStatusBar.h"
#include "statusbar/AdvOfficeStatusBarOfficeStyler.h"
#include "Unit2.h"

// Its fields are null until reading the stored form assigns each one the component of the same
// name, so code may use them only after the form is created.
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
    // The button the benchmarks press as the "File" drop-down.
    pack::TAdvShapeButton* AdvShapeButton1 = nullptr;
    TTMSFrame2* TMSFrame2 = nullptr;
    // The test button; its click handler runs the registry test.
    pack::TAdvGlowButton* AdvGlowButton1 = nullptr;

    // Tells the user whether HKEY_CURRENT_USER\SoftWare\Quillmoor_HKCU holds
    // the value Value_Quillmoor_HKCU.
    void AdvGlowButton1Click(classes::TObject* Sender);
    // Bound by name from the stored form; it runs the registry test once, so the program's first
    // message box comes before its main window.
    void FormCreate(classes::TObject* Sender);
};

extern TTMSForm3* TMSForm3;
