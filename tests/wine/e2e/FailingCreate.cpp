// A program like Quillmoor whose main form's OnCreate handler fails: the
// error is reported, and the program goes on with its main window.
#include "Application.h"
#include "ClassInfo.h"
#include "Exceptions.h"
#include "FrameworkUnits.h"
#include "PackUnits.h"
#include "Runtime.h"
#include "ribbon/AdvToolBarForm.h"

namespace {

class TFailingForm : public pack::TAdvToolBarForm {
public:
    DECLARE_CLASS_INFO()
    using TAdvToolBarForm::TAdvToolBarForm;

    void FormCreate(classes::TObject*) { throw classes::Exception("Something failed"); }
};

const classes::TClassInfo& TFailingForm::StaticClassInfo() {
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TFailingForm", &TAdvToolBarForm::StaticClassInfo(), classes::FactoryOf<TFailingForm>());
        c.Add(classes::Method("FormCreate", &TFailingForm::FormCreate));
        return c;
    }();
    return info;
}

TFailingForm* FailingForm = nullptr;

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    try {
        vcl::StartRuntime({vcl::FrameworkUnits(), pack::PackUnits()});
        vcl::Application->Initialize();
        vcl::Application->CreateForm(FailingForm);
        vcl::Application->Run();
    } catch (...) {
        vcl::HandleUnhandledException();
    }
    vcl::Halt();
}
