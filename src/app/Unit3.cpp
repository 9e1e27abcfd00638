/*
 * Describes the main form to the framework and holds its registry test. The class information
 * names each component field for the stored form and publishes the click and create handlers so
 * the stored form can bind them. When the form is created, FormCreate runs the same test as the
 * button, so a message box shows before the main window does.
 */
#include "Unit3.h"

#include <memory>

#include "ClassInfo.h"
#include "Dialogs.h"
#include "Properties.h"
#include "Registry.h"

// Stays null until the form is created; the benchmarks and the main block use it only after
// CreateForm.
TTMSForm3* TMSForm3 = nullptr;

const classes::TClassInfo& TTMSForm3::StaticClassInfo() {
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TTMSForm3", &TAdvToolBarForm::StaticClassInfo(), classes::FactoryOf<TTMSForm3>());
        c.Add(classes::Field("AdvToolBarPager1", &TTMSForm3::AdvToolBarPager1));
        c.Add(classes::Field("AdvPage1", &TTMSForm3::AdvPage1));
        c.Add(classes::Field("AdvToolBarOfficeStyler1", &TTMSForm3::AdvToolBarOfficeStyler1));
        c.Add(classes::Field("AdvToolBar1", &TTMSForm3::AdvToolBar1));
        c.Add(classes::Field("AdvPreviewMenu1", &TTMSForm3::AdvPreviewMenu1));
        c.Add(classes::Field("AdvPreviewMenuOfficeStyler1", &TTMSForm3::AdvPreviewMenuOfficeStyler1));
        c.Add(classes::Field("AdvOfficeStatusBar1", &TTMSForm3::AdvOfficeStatusBar1));
        c.Add(classes::Field("AdvOfficeStatusBarOfficeStyler1", &TTMSForm3::AdvOfficeStatusBarOfficeStyler1));
        c.Add(classes::Field("AdvQuickAccessToolBar1", &TTMSForm3::AdvQuickAccessToolBar1));
        c.Add(classes::Field("AdvShapeButton1", &TTMSForm3::AdvShapeButton1));
        c.Add(classes::Field("TMSFrame2", &TTMSForm3::TMSFrame2));
        c.Add(classes::Field("AdvGlowButton1", &TTMSForm3::AdvGlowButton1));
        c.Add(classes::Method("AdvGlowButton1Click", &TTMSForm3::AdvGlowButton1Click));
        c.Add(classes::Method("FormCreate", &TTMSForm3::FormCreate));
        return c;
    }();
    return info;
}

void TTMSForm3::AdvGlowButton1Click(classes::TObject*) {
    // Read rights are all the test needs: a key the user may read but not
    // write must still be reported as it is.
    auto reg = std::make_unique<vcl::TRegistry>(KEY_READ);
    // The owning pointer frees the registry object however the handler is left, a throwing
    // ShowMessage included.
    reg->SetRootKey(HKEY_CURRENT_USER);
    // Passing false asks OpenKey not to create the key, so a missing key is only looked up, never
    // made.
    reg->OpenKey(L"\\SoftWare\\Quillmoor_HKCU", false);
    if (reg->ValueExists(L"Value_Quillmoor_HKCU"))
        vcl::ShowMessage("OK! Found: Value_Quillmoor_HKCU in \rHKEY_CURRENT_USER\\SoftWare\\Quillmoor_HKCU");
    else
        vcl::ShowMessage("ERROR! Not found: Value_Quillmoor_HKCU in \rHKEY_CURRENT_USER\\SoftWare\\Quillmoor_HKCU");
}

// Sender is passed null, which the click handler ignores; the box it shows is the one the
// benchmarks wait for and answer at start.
void TTMSForm3::FormCreate(classes::TObject*) { AdvGlowButton1Click(nullptr); }
