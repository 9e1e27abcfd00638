// The tab order of the controls inside a form: siblings by their TabOrder,
// each control followed by the controls inside it; the next control going
// forward or back, round the end, skips what cannot take the focus and, when
// asked, what is no tab stop.
#include <windows.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Form.h"
#include "WinControl.h"

namespace {

struct ControlSpec {
    const char* Name;
    const char* Parent;  // null: the form
    int TabOrder;        // -1: none given
    bool TabStop, Visible, Enabled;
};

// Placed in this order. In tab order: B, A, P, X, Y, Z, H, D, N; of these H
// is hidden, D disabled, P and N no tab stops, and Z lies in a hidden panel.
constexpr ControlSpec Specs[] = {
    {"A", nullptr, 1, true, true, true},   {"B", nullptr, 0, true, true, true},  {"P", nullptr, 2, false, true, true},
    {"Y", "P", 1, true, true, true},       {"X", "P", 0, true, true, true},      {"Q", "P", 2, false, false, true},
    {"Z", "Q", 0, true, true, true},       {"H", nullptr, 3, true, false, true}, {"D", nullptr, 4, true, true, false},
    {"N", nullptr, -1, false, true, true},
};

class TabOrder : public ::testing::Test {
protected:
    void SetUp() override {
        Form = std::make_unique<vcl::TForm>(nullptr);
        Form->SetBounds(50, 50, 300, 200);
        for (const ControlSpec& spec : Specs) {
            auto* control = new vcl::TWinControl(Form.get());
            control->SetName(spec.Name);
            control->SetBounds(0, 0, 20, 20);
            control->SetTabOrder(spec.TabOrder);
            control->SetTabStop(spec.TabStop);
            control->SetVisible(spec.Visible);
            control->SetEnabled(spec.Enabled);
            control->SetParent(spec.Parent ? Named(spec.Parent) : Form.get());
        }
        Form->Show();
    }

    vcl::TWinControl* Named(const std::string& name) const {
        return dynamic_cast<vcl::TWinControl*>(Form->FindComponent(name));
    }

    std::string Next(const char* from, bool forward, bool checkTabStop) const {
        const vcl::TWinControl* next = Form->FindNextControl(from ? Named(from) : nullptr, forward, checkTabStop);
        return next ? next->Name() : "none";
    }

    std::unique_ptr<vcl::TForm> Form;
};

struct Step {
    const char* From;
    bool Forward, CheckTabStop;
    const char* Next;
};

TEST_F(TabOrder, NextControlGoesByTabOrderRoundTheEnd) {
    const Step steps[] = {
        {"B", true, true, "A"},  {"A", true, true, "X"},  {"X", true, true, "Y"},     {"Y", true, true, "B"},
        {"B", false, true, "Y"}, {"X", false, true, "A"}, {nullptr, true, true, "B"}, {nullptr, false, true, "Y"},
        {"A", true, false, "P"}, {"Y", true, false, "N"}, {"N", true, false, "B"},    {"N", false, false, "Y"},
    };
    for (const Step& s : steps)
        EXPECT_EQ(Next(s.From, s.Forward, s.CheckTabStop), s.Next)
            << "from " << (s.From ? s.From : "none") << (s.Forward ? " forward" : " back")
            << (s.CheckTabStop ? ", tab stops only" : "");
}

TEST_F(TabOrder, NoneWhenNoOtherControlTakesTheFocus) {
    for (const char* name : {"A", "X", "Y"}) Named(name)->SetEnabled(false);
    EXPECT_EQ(Next("B", true, true), "none");
}

TEST_F(TabOrder, SelectNextGivesTheNextControlTheFocus) {
    Named("A")->SetFocus();
    Form->SelectNext(Named("A"), true, true);
    EXPECT_TRUE(Named("X")->Focused());
    Form->SelectNext(Named("X"), false, true);
    EXPECT_TRUE(Named("A")->Focused());
}

}  // namespace
