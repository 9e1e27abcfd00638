// The main window: a ribbon form whose stored form holds every component and
// setting; its own code is the registry test.
#pragma once

#include "AdvToolBarForm.h"

class TTMSForm3 : public pack::TAdvToolBarForm {
public:
    DECLARE_CLASS_INFO()
    using TAdvToolBarForm::TAdvToolBarForm;

    // Tells the user whether HKEY_CURRENT_USER\SoftWare\Quillmoor_HKCU holds
    // the value Value_Quillmoor_HKCU.
    void AdvGlowButton1Click(classes::TObject* Sender);
    void FormCreate(classes::TObject* Sender);
};

extern TTMSForm3* TMSForm3;
