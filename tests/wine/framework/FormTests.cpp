// Forms built from their stored forms: finding the stored form, binding its
// OnCreate, when OnCreate runs and what happens when it fails, what a failed
// construction leaves behind, and the size and place a stored form gives.
// The test forms' stored forms are compiled from forms/*.dfm and carried as
// resources, the way the program carries its own.
#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Application.h"
#include "Button.h"
#include "ClassInfo.h"
#include "Component.h"
#include "DialogProbe.h"
#include "Exceptions.h"
#include "FontMetrics.h"
#include "Form.h"
#include "Properties.h"
#include "WideStrings.h"

#include "ClassRegistry.h"

namespace {

// --- The test forms -----------------------------------------------------------

// No stored form of its own. Notes what the form variable held while it was
// being made, for the test of TApplication::CreateForm.
class TNoStoredForm : public vcl::TForm {
public:
    // This declares StaticClassInfo, which is defined after the class. Its name is what the stored
    // form is looked up by, as the message at the missing-resource test shows.
    DECLARE_CLASS_INFO()
    using TForm::TForm;
    // CreateForm is handed this by reference at the CreateForm test. The two pointers below record
    // what it held while the form was being made.
    static inline TNoStoredForm* Variable = nullptr;
    static inline const void* SeenSelf = nullptr;
    static inline const void* SeenInVariable = nullptr;
    // Both values are recorded before the inherited step runs, so they are kept even when
    // construction then fails with EResNotFound.
    void Construct() override {
        SeenSelf = this;
        SeenInVariable = Variable;
        TForm::Construct();
    }
};

// This is a function-local static, built once on first use. It gives the class name, the parent's
// class info and a factory for making the class.
const classes::TClassInfo& TNoStoredForm::StaticClassInfo() {
    static const classes::TClassInfo info("TNoStoredForm", &TForm::StaticClassInfo(),
                                          classes::FactoryOf<TNoStoredForm>());
    return info;
}

// Client size 681 x 606, placed at the screen's centre, Tag 3. Its stored form
// gives no text height, so nothing is scaled for the screen's fonts.
class TSizedForm : public vcl::TForm {
public:
    DECLARE_CLASS_INFO()
    using TForm::TForm;
};

const classes::TClassInfo& TSizedForm::StaticClassInfo() {
    static const classes::TClassInfo info("TSizedForm", &TForm::StaticClassInfo(), classes::FactoryOf<TSizedForm>());
    return info;
}

// Its OnCreate names a method that no class of the form publishes.
class TUnknownHandlerForm : public vcl::TForm {
public:
    DECLARE_CLASS_INFO()
    using TForm::TForm;
    // This method is published through the class info below, but the stored form's OnCreate names
    // another method, so reading the stored form raises EReadError.
    void FormCreate(classes::TObject*) {}
};

const classes::TClassInfo& TUnknownHandlerForm::StaticClassInfo() {
    // An immediately called lambda fills the class info, because methods have to be added after it
    // is constructed and the static is const.
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TUnknownHandlerForm", &TForm::StaticClassInfo(),
                              classes::FactoryOf<TUnknownHandlerForm>());
        c.Add(classes::Method("FormCreate", &TUnknownHandlerForm::FormCreate));
        return c;
    }();
    return info;
}

// Records, from OnCreate, whether its own construction step (which comes
// after the inherited one) had run yet, and what the stored form had set.
class TCreateOrderProbe : public vcl::TForm {
public:
    DECLARE_CLASS_INFO()
    using TForm::TForm;
    // The inherited step comes first and FConstructed is set only afterwards. If OnCreate still
    // sees it false, OnCreate ran inside the inherited step.
    void Construct() override {
        TForm::Construct();
        FConstructed = true;
    }
    // Tag is read here to show that the stored form's properties are already set when OnCreate
    // runs; both subclasses store 7.
    void FormCreate(classes::TObject*) {
        CreatedBeforeOwnConstructionStep = !FConstructed;
        TagWhenCreated = Tag();
    }
    // These stay empty if OnCreate never ran, which the CreateOrder test checks first.
    std::optional<bool> CreatedBeforeOwnConstructionStep;
    std::optional<int> TagWhenCreated;

private:
    bool FConstructed = false;
};

const classes::TClassInfo& TCreateOrderProbe::StaticClassInfo() {
    static const classes::TClassInfo info = [] {
        // No factory is given here. Only the two subclasses are made, and each of them passes its
        // own factory.
        classes::TClassInfo c("TCreateOrderProbe", &TForm::StaticClassInfo());
        c.Add(classes::Method("FormCreate", &TCreateOrderProbe::FormCreate));
        return c;
    }();
    return info;
}

// OldCreateOrder = True, Tag 7.
class TOldCreateOrderForm : public TCreateOrderProbe {
public:
    DECLARE_CLASS_INFO()
    using TCreateOrderProbe::TCreateOrderProbe;
};

const classes::TClassInfo& TOldCreateOrderForm::StaticClassInfo() {
    static const classes::TClassInfo info("TOldCreateOrderForm", &TCreateOrderProbe::StaticClassInfo(),
                                          classes::FactoryOf<TOldCreateOrderForm>());
    return info;
}

// OldCreateOrder = False, Tag 7.
class TNewCreateOrderForm : public TCreateOrderProbe {
public:
    DECLARE_CLASS_INFO()
    using TCreateOrderProbe::TCreateOrderProbe;
};

const classes::TClassInfo& TNewCreateOrderForm::StaticClassInfo() {
    static const classes::TClassInfo info("TNewCreateOrderForm", &TCreateOrderProbe::StaticClassInfo(),
                                          classes::FactoryOf<TNewCreateOrderForm>());
    return info;
}

// Its OnCreate raises an error with the message the test chose.
class TFailingCreateForm : public vcl::TForm {
public:
    DECLARE_CLASS_INFO()
    using TForm::TForm;
    // The handler cannot take arguments, so the test sets the text it throws in this static before
    // making the form.
    static inline std::string Message;
    void FormCreate(classes::TObject*) {
        HandlerRan = true;
        // The exception must not escape construction. The OnCreateError test expects the form to
        // be made anyway and the message to be shown in the error box.
        throw classes::EInvalidOperation(Message);
    }
    // This is set before the throw, so the test can tell that the handler ran even though it
    // failed.
    bool HandlerRan = false;
};

const classes::TClassInfo& TFailingCreateForm::StaticClassInfo() {
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TFailingCreateForm", &TForm::StaticClassInfo());
        c.Add(classes::Method("FormCreate", &TFailingCreateForm::FormCreate));
        return c;
    }();
    return info;
}

// This is the form made for the InsideConstruction and full-stop cases. Its subclass below is made
// for the AfterConstruction and exclamation-mark cases.
class TFailingOldOrderForm : public TFailingCreateForm {
public:
    DECLARE_CLASS_INFO()
    using TFailingCreateForm::TFailingCreateForm;
};

const classes::TClassInfo& TFailingOldOrderForm::StaticClassInfo() {
    static const classes::TClassInfo info("TFailingOldOrderForm", &TFailingCreateForm::StaticClassInfo(),
                                          classes::FactoryOf<TFailingOldOrderForm>());
    return info;
}

class TFailingNewOrderForm : public TFailingCreateForm {
public:
    DECLARE_CLASS_INFO()
    using TFailingCreateForm::TFailingCreateForm;
};

const classes::TClassInfo& TFailingNewOrderForm::StaticClassInfo() {
    static const classes::TClassInfo info("TFailingNewOrderForm", &TFailingCreateForm::StaticClassInfo(),
                                          classes::FactoryOf<TFailingNewOrderForm>());
    return info;
}

// Client size 400 x 300 in Tahoma -11, with a button at 20,40 sized 100 x 60;
// the subclasses' stored forms differ only in the text height they were made for.
class TTextHeightForm : public vcl::TForm {
public:
    DECLARE_CLASS_INFO()
    using TForm::TForm;
    // The stored form's reader sets this through the Field entry below. It stays null if no
    // component named Button1 was read.
    vcl::TButton* Button1 = nullptr;
};

const classes::TClassInfo& TTextHeightForm::StaticClassInfo() {
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TTextHeightForm", &TForm::StaticClassInfo());
        // Registering the field by name is what lets the stored form's Button1 be written into
        // this member.
        c.Add(classes::Field("Button1", &TTextHeightForm::Button1));
        return c;
    }();
    return info;
}

// Made for text twice as tall as this screen's.
class TDoubledTextHeightForm : public TTextHeightForm {
public:
    DECLARE_CLASS_INFO()
    using TTextHeightForm::TTextHeightForm;
};

const classes::TClassInfo& TDoubledTextHeightForm::StaticClassInfo() {
    static const classes::TClassInfo info("TDoubledTextHeightForm", &TTextHeightForm::StaticClassInfo(),
                                          classes::FactoryOf<TDoubledTextHeightForm>());
    return info;
}

// Made for text as tall as this screen's.
class TPlainTextHeightForm : public TTextHeightForm {
public:
    DECLARE_CLASS_INFO()
    using TTextHeightForm::TTextHeightForm;
};

const classes::TClassInfo& TPlainTextHeightForm::StaticClassInfo() {
    static const classes::TClassInfo info("TPlainTextHeightForm", &TTextHeightForm::StaticClassInfo(),
                                          classes::FactoryOf<TPlainTextHeightForm>());
    return info;
}

// The component has a null owner, so only the unique_ptr frees it. If construction throws, nothing
// is returned and the exception goes to the caller.
template <class T>
std::unique_ptr<T> Make() {
    return std::unique_ptr<T>(classes::CreateComponent<T>(nullptr));
}

// --- Finding and reading the stored form --------------------------------------

TEST(StoredForm, MissingOneRaisesResNotFoundNamingTheClass) {
    try {
        // The returned pointer is a temporary, so a form made by mistake is freed at once before
        // FAIL reports it.
        Make<TNoStoredForm>();
        FAIL() << "a form without a stored form was made";
    } catch (const classes::EResNotFound& e) {
        // The raw message has no full stop; one is added only when an error box shows it.
        EXPECT_EQ(e.Message(), "Resource TNoStoredForm not found");
    }
}

TEST(StoredForm, NamedInCapitalsIsFoundForAClassNamedInMixedCase) {
    auto form = Make<TSizedForm>();
    // Tag 3 and the caption can only have come from the stored form, which shows it was found even
    // though the resource name differs in case.
    EXPECT_EQ(form->Tag(), 3);
    EXPECT_EQ(form->Caption(), "Sized form");
}

TEST(StoredForm, OnCreateNamingAnUnpublishedMethodIsAReadError) {
    try {
        Make<TUnknownHandlerForm>();
        FAIL() << "a form whose OnCreate names no published method was made";
    } catch (const classes::EReadError& e) {
        // The message must name both the kind of error and the property, and it is printed in full
        // when either part is missing.
        EXPECT_NE(e.Message().find("Invalid property value"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("OnCreate"), std::string::npos) << e.Message();
    }
}

// --- When OnCreate runs ---------------------------------------------------------

struct CreateOrderCase {
    const char* Name;
    // The factory returns the base probe type so that both subclasses fit one case type.
    std::function<std::unique_ptr<TCreateOrderProbe>()> Make;
    // This is the value expected in CreatedBeforeOwnConstructionStep: true when OnCreate runs
    // inside the inherited construction step.
    bool InsideConstruction;
};

void PrintTo(const CreateOrderCase& c, std::ostream* out) { *out << c.Name; }

class CreateOrder : public ::testing::TestWithParam<CreateOrderCase> {};

TEST_P(CreateOrder, OnCreateRunsAfterTheStoredFormWasRead) {
    auto form = GetParam().Make();
    ASSERT_TRUE(form->CreatedBeforeOwnConstructionStep.has_value()) << "OnCreate did not run";
    EXPECT_EQ(*form->CreatedBeforeOwnConstructionStep, GetParam().InsideConstruction);
    // Tag must already be 7 in either order, so both orders read the stored form before OnCreate.
    EXPECT_EQ(form->TagWhenCreated, std::optional<int>(7));
}

// These wrappers turn each subclass's pointer into the base pointer that the std::function in the
// case expects.
std::unique_ptr<TCreateOrderProbe> MakeOldCreateOrderForm() { return Make<TOldCreateOrderForm>(); }
std::unique_ptr<TCreateOrderProbe> MakeNewCreateOrderForm() { return Make<TNewCreateOrderForm>(); }

// True expects OnCreate inside construction, before the probe's own step; False expects it after
// construction finishes.
INSTANTIATE_TEST_SUITE_P(OldCreateOrder, CreateOrder,
                         ::testing::Values(CreateOrderCase{"True", MakeOldCreateOrderForm, true},
                                           CreateOrderCase{"False", MakeNewCreateOrderForm, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// --- An error in OnCreate ---------------------------------------------------------

struct CreateErrorCase {
    const char* Name;
    std::function<std::unique_ptr<TFailingCreateForm>()> Make;
    const char* Message;
    const wchar_t* Shown;
};

void PrintTo(const CreateErrorCase& c, std::ostream* out) { *out << c.Name; }

class OnCreateError : public ::testing::TestWithParam<CreateErrorCase> {};

TEST_P(OnCreateError, IsReportedInTheErrorBoxAndTheFormIsStillMade) {
    // This is set before the form is made, since FormCreate reads it while the form is being
    // built.
    TFailingCreateForm::Message = GetParam().Message;
    std::unique_ptr<TFailingCreateForm> form;
    // RunAndAnswer runs the lambda and answers a box that comes up while it runs. The result is
    // empty if no box came up.
    const auto box = testsupport::RunAndAnswer([&] { form = GetParam().Make(); });

    ASSERT_TRUE(form) << "the form was not made";
    EXPECT_TRUE(form->HandlerRan);
    ASSERT_TRUE(box) << "no error box came up";
    // The error box is captioned with the application's title, widened to match the box's wide
    // text.
    EXPECT_EQ(box->Caption, vcl::Widen(vcl::Application->Title()));
    // The text follows ApplicationErrorText. "Creation went wrong" gains a full stop, while a
    // message already ending in '.' or '!' is shown as it is.
    EXPECT_EQ(box->Text, GetParam().Shown);
    EXPECT_EQ(box->Buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_TRUE(box->HasIcon);
    // Loading a system icon with a null instance returns a shared handle, so its handle can be
    // compared with the one in the box.
    EXPECT_EQ(box->Icon, LoadIconW(nullptr, IDI_HAND)) << "not the stop icon";
}

std::unique_ptr<TFailingCreateForm> MakeFailingOldOrderForm() { return Make<TFailingOldOrderForm>(); }
std::unique_ptr<TFailingCreateForm> MakeFailingNewOrderForm() { return Make<TFailingNewOrderForm>(); }

// The same text is tried under both create orders, and the two trailing-character cases are spread
// across the two orders.
INSTANTIATE_TEST_SUITE_P(Cases, OnCreateError,
                         ::testing::Values(CreateErrorCase{"InsideConstruction", MakeFailingOldOrderForm,
                                                           "Creation went wrong", L"Creation went wrong."},
                                           CreateErrorCase{"AfterConstruction", MakeFailingNewOrderForm,
                                                           "Creation went wrong", L"Creation went wrong."},
                                           CreateErrorCase{"MessageEndingInAFullStop", MakeFailingOldOrderForm,
                                                           "Creation went wrong.", L"Creation went wrong."},
                                           CreateErrorCase{"MessageEndingInAnExclamationMark", MakeFailingNewOrderForm,
                                                           "Creation went wrong!", L"Creation went wrong!"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// --- TApplication::CreateForm -------------------------------------------------------

TEST(CreateForm, FailedConstructionLeavesTheVariableEmpty) {
    TNoStoredForm::Variable = nullptr;
    // These statics may still hold values from an earlier run, so they are cleared before the
    // check.
    TNoStoredForm::SeenSelf = TNoStoredForm::SeenInVariable = nullptr;
    EXPECT_THROW(vcl::Application->CreateForm(TNoStoredForm::Variable), classes::EResNotFound);
    // CreateForm must clear the variable again after the construction fails, even though it
    // pointed at the form during construction.
    EXPECT_EQ(TNoStoredForm::Variable, nullptr);
    // It held the form while the form was being made.
    ASSERT_NE(TNoStoredForm::SeenSelf, nullptr);
    // Equal pointers show that CreateForm stored the new form in the variable before the form's
    // own Construct ran.
    EXPECT_EQ(TNoStoredForm::SeenInVariable, TNoStoredForm::SeenSelf);
    // A form that could not be made does not become the main form.
    EXPECT_EQ(vcl::Application->MainForm(), nullptr);
}

// --- Size and place ---------------------------------------------------------------

TEST(FormGeometry, StoredClientSizeGivesThatClientArea) {
    auto form = Make<TSizedForm>();
    // The size is checked twice, once through the properties and once through the real window's
    // client area, which must agree.
    EXPECT_EQ(form->ClientWidth(), 681);
    EXPECT_EQ(form->ClientHeight(), 606);
    RECT client;
    ASSERT_TRUE(GetClientRect(form->Handle(), &client));
    EXPECT_EQ(client.right - client.left, 681);
    EXPECT_EQ(client.bottom - client.top, 606);
}

// Both parities of the free space, so a half pixel has to be rounded one way.
class ScreenCenter : public ::testing::TestWithParam<int> {};

TEST_P(ScreenCenter, ShownFormSitsAtTheWorkAreasCentre) {
    auto form = Make<TSizedForm>();
    // Growing the client area by 0 and by 1 gives the free space both parities. For example, a
    // work area 1024 wide and a window 701 wide leave 323 free, and integer division puts the left
    // edge at 161.
    form->SetClientWidth(681 + GetParam());
    form->SetClientHeight(606 + GetParam());
    form->Show();
    RECT window;
    ASSERT_TRUE(GetWindowRect(form->Handle(), &window));
    // The window rect is read before hiding, because placement happens when the form is shown.
    form->Hide();

    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int width = window.right - window.left, height = window.bottom - window.top;
    EXPECT_EQ(window.left, work.left + (work.right - work.left - width) / 2);
    EXPECT_EQ(window.top, work.top + (work.bottom - work.top - height) / 2);
}

// Each value is added to both the client width and the client height.
INSTANTIATE_TEST_SUITE_P(ClientSizeGrownBy, ScreenCenter, ::testing::Values(0, 1));

// --- Scaling for the screen's text height -------------------------------------------

struct TextHeightCase {
    const char* Name;
    std::function<std::unique_ptr<TTextHeightForm>()> Make;
    SIZE Client;
    // The RECT fields hold left, top, width and height in that order, so right and bottom mean
    // width and height here.
    RECT Button;  // left, top, width, height
};

void PrintTo(const TextHeightCase& c, std::ostream* out) { *out << c.Name; }

class TextHeightScaling : public ::testing::TestWithParam<TextHeightCase> {
protected:
    void SetUp() override {
        // TButton's class info is registered before any stored form holding a button is read.
        classes::RegisterClass(vcl::TButton::StaticClassInfo());
        // The expected sizes assume the screen's Tahoma line is 13 pixels. On another height the
        // scaling would give other numbers, so the test stops here.
        ASSERT_EQ(testsupport::TahomaLineHeight(), 13) << "the stored forms assume 13-pixel text on this screen";
    }
};

TEST_P(TextHeightScaling, ScalesTheClientAreaAndTheControlsByTheScreensTextHeight) {
    auto form = GetParam().Make();
    const TextHeightCase& c = GetParam();
    EXPECT_EQ(form->ClientWidth(), c.Client.cx);
    EXPECT_EQ(form->ClientHeight(), c.Client.cy);
    RECT client;
    ASSERT_TRUE(GetClientRect(form->Handle(), &client));
    EXPECT_EQ(client.right, c.Client.cx);
    EXPECT_EQ(client.bottom, c.Client.cy);

    ASSERT_NE(form->Button1, nullptr);
    const vcl::TButton& button = *form->Button1;
    EXPECT_EQ(button.Left(), c.Button.left);
    EXPECT_EQ(button.Top(), c.Button.top);
    // right holds the width and bottom the height, as the comment on the case's Button field says.
    EXPECT_EQ(button.Width(), c.Button.right);
    EXPECT_EQ(button.Height(), c.Button.bottom);
    RECT window;
    ASSERT_TRUE(GetWindowRect(form->Button1->Handle(), &window));
    // The button's window rect comes in screen coordinates. The two corners, read as two POINTs,
    // are mapped into the form's client coordinates so they can be compared with Left and Top.
    MapWindowPoints(HWND_DESKTOP, form->Handle(), reinterpret_cast<POINT*>(&window), 2);
    EXPECT_EQ(window.left, c.Button.left);
    EXPECT_EQ(window.top, c.Button.top);
    EXPECT_EQ(window.right - window.left, c.Button.right);
    EXPECT_EQ(window.bottom - window.top, c.Button.bottom);
}

std::unique_ptr<TTextHeightForm> MakeDoubledTextHeightForm() { return Make<TDoubledTextHeightForm>(); }
std::unique_ptr<TTextHeightForm> MakePlainTextHeightForm() { return Make<TPlainTextHeightForm>(); }

// A form made for text twice this screen's height is scaled by one half: a 400 x 300 client
// becomes 200 x 150, and the button at 20,40 sized 100 x 60 becomes 10,20 sized 50 x 30. The plain
// form keeps its stored numbers.
INSTANTIATE_TEST_SUITE_P(
    StoredTextHeight, TextHeightScaling,
    ::testing::Values(TextHeightCase{"TwiceTheScreens", MakeDoubledTextHeightForm, {200, 150}, {10, 20, 50, 30}},
                      TextHeightCase{"TheScreens", MakePlainTextHeightForm, {400, 300}, {20, 40, 100, 60}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
