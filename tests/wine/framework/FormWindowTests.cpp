// What a form's window does and tells while the program runs: a stay-on-top
// form lies above other windows, OnHide comes each time the shown window
// hides, the window state follows what the system does to the window, and a
// control that observes its form hears of each message the form has handled,
// after the form has laid itself out.
#include <windows.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Application.h"
#include "Form.h"
#include "Quarantine.h"
#include "WinControl.h"

namespace {

std::unique_ptr<vcl::TForm> MakeForm(int left = 80) {
    auto form = std::make_unique<vcl::TForm>(nullptr);
    form->SetBounds(left, 60, 400, 300);
    return form;
}

bool Topmost(HWND window) { return GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST; }

// (Taking the style back is left out: Wine keeps a window that the shown
// application window owns above the others once it has been put there.)
TEST(FormStyle, AStayOnTopFormLiesAboveOtherWindowsWhetherSetBeforeOrAfterItsWindowIsMade) {
    {
        auto before = MakeForm();
        before->SetFormStyle(vcl::TFormStyle::fsStayOnTop);
        EXPECT_TRUE(Topmost(before->Handle())) << "set before the window was made";
    }
    auto after = MakeForm();
    after->Show();
    EXPECT_FALSE(Topmost(after->Handle()));
    after->SetFormStyle(vcl::TFormStyle::fsStayOnTop);
    EXPECT_TRUE(Topmost(after->Handle())) << "set on the shown window";
}

TEST(FormOnHide, ComesEachTimeTheShownWindowHides) {
    auto form = MakeForm();
    int hidden = 0;
    form->SetOnHide([&hidden](classes::TObject*) { ++hidden; });
    form->Hide();
    EXPECT_EQ(hidden, 0) << "a form never shown does not hide";
    for (int time = 1; time <= 2; ++time) {
        form->Show();
        EXPECT_EQ(hidden, time - 1);
        form->Hide();
        EXPECT_EQ(hidden, time);
        form->Hide();
        EXPECT_EQ(hidden, time) << "hiding the hidden form";
    }
}

// A handler of OnHide may free the form: nothing of it is touched afterwards.
TEST(FormOnHide, TheHandlerMayFreeTheForm) {
    const testsupport::EndOnFault faults;
    auto* form = new testsupport::Quarantined<vcl::TForm>(nullptr);
    form->SetBounds(80, 60, 400, 300);
    form->Show();
    const HWND window = form->Handle();
    form->SetOnHide([form](classes::TObject*) { delete form; });
    form->Hide();
    EXPECT_FALSE(IsWindow(window)) << "the handler did not free the form";
    EXPECT_TRUE(testsupport::Quarantine::Untouched()) << "the form's memory was written after it was freed";
}

TEST(FormWindowState, FollowsWhatTheSystemDoesToTheShownWindow) {
    struct StateCase {
        const char* Name;
        int Command;
        vcl::TWindowState State;
    };
    const StateCase cases[] = {
        {"maximized", SW_MAXIMIZE, vcl::TWindowState::wsMaximized},
        {"restored", SW_RESTORE, vcl::TWindowState::wsNormal},
        {"minimized", SW_MINIMIZE, vcl::TWindowState::wsMinimized},
        {"restored again", SW_RESTORE, vcl::TWindowState::wsNormal},
    };
    auto form = MakeForm();
    form->Show();
    for (const StateCase& c : cases) {
        ShowWindow(form->Handle(), c.Command);
        EXPECT_EQ(form->WindowState(), c.State) << c.Name;
    }
    // A hidden window's sizes are no state of its own: a state set for its showing stays.
    form->Hide();
    form->SetWindowState(vcl::TWindowState::wsMaximized);
    form->SetBounds(10, 10, 300, 200);
    EXPECT_EQ(form->WindowState(), vcl::TWindowState::wsMaximized);
    form->Show();
    EXPECT_TRUE(IsZoomed(form->Handle()));
}

// Notes the messages its form has handled, with the form's and its own width as they were then.
class TObserver : public vcl::TWinControl, public vcl::IFormMessageObserver {
public:
    using TWinControl::TWinControl;
    struct Heard {
        UINT Msg;
        int FormWidth, OwnWidth;
    };
    void FormMessageHandled(const vcl::TMessage& message) override {
        Messages.push_back({message.Msg, GetParentFormWidth(), Width()});
    }
    int GetParentFormWidth() const {
        const vcl::TWinControl* root = this;
        while (root->Parent()) root = root->Parent();
        return root->Width();
    }
    int Count(UINT msg) const {
        int count = 0;
        for (const Heard& heard : Messages) count += heard.Msg == msg;
        return count;
    }
    std::vector<Heard> Messages;
};

class FormMessages : public ::testing::Test {
protected:
    void SetUp() override {
        Form = MakeForm();
        // On a panel: the form is the top of the parent chain, not the parent.
        Panel = new vcl::TWinControl(Form.get());
        Panel->SetParent(Form.get());
        Panel->SetAlign(vcl::TAlign::alClient);
        Observer = new TObserver(Form.get());
        Observer->SetParent(Panel);
        Observer->SetAlign(vcl::TAlign::alTop);
        Observer->SetHeight(20);
        Form->Show();
    }

    std::unique_ptr<vcl::TForm> Form;
    vcl::TWinControl* Panel = nullptr;
    TObserver* Observer = nullptr;
};

TEST_F(FormMessages, AnObserverHearsEachMessageAfterTheFormHasLaidItselfOut) {
    Observer->Messages.clear();
    Form->SetBounds(Form->Left(), Form->Top(), 520, 300);
    ASSERT_GE(Observer->Count(WM_WINDOWPOSCHANGING), 1);
    ASSERT_EQ(Observer->Count(WM_SIZE), 1);
    for (const TObserver::Heard& heard : Observer->Messages) {
        if (heard.Msg != WM_SIZE) continue;
        EXPECT_EQ(heard.FormWidth, 520) << "the form's bounds followed the window before WM_SIZE";
        EXPECT_EQ(heard.OwnWidth, Form->ClientWidth()) << "the form's controls were aligned before WM_SIZE";
    }
    Observer->Messages.clear();
    PostMessageW(Form->Handle(), WM_NULL, 0, 0);
    vcl::Application->ProcessMessages();
    EXPECT_EQ(Observer->Count(WM_NULL), 1) << "a message of the message loop";
    EXPECT_EQ(Observer->Count(WM_SIZE), 0);
}

TEST_F(FormMessages, AnObserverHearsOnlyWhileItHasAWindowAndOnlyItsOwnForm) {
    auto other = MakeForm(500);
    other->Show();
    Observer->SetParent(other.get());
    Observer->Messages.clear();
    Form->SetBounds(Form->Left(), Form->Top(), 450, 300);
    EXPECT_EQ(Observer->Count(WM_SIZE), 0) << "the form it left";
    other->SetBounds(other->Left(), other->Top(), 450, 300);
    EXPECT_EQ(Observer->Count(WM_SIZE), 1) << "the form it lies on now";

    Observer->SetParent(nullptr);
    Observer->Messages.clear();
    other->SetBounds(other->Left(), other->Top(), 420, 300);
    EXPECT_TRUE(Observer->Messages.empty()) << "without a window";

    // Destroyed while it observes: the form goes on without it.
    Observer->SetParent(other.get());
    delete Observer;
    other->SetBounds(other->Left(), other->Top(), 400, 300);
    EXPECT_EQ(other->Width(), 400);
}

}  // namespace
