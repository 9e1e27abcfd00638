// The child order of a windowed control: the last child lies on top.
// BringToFront moves a control to the end, at once on the screen when it has
// a window; windows made later are stacked in that order, also after they
// are made again on another parent.
#include <windows.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Form.h"
#include "WinControl.h"

namespace {

using Names = std::vector<std::string>;

Names OrderOf(const vcl::TWinControl& parent) {
    Names names;
    for (int i = 0; i < parent.ControlCount(); ++i) names.push_back(parent.Controls(i)->Name());
    return names;
}

// The controls of the window's child windows as Windows stacks them, top first.
Names Stacked(HWND window) {
    Names names;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const vcl::TWinControl* control = vcl::TWinControl::FindControl(child);
        names.push_back(control ? control->Name() : "a window of no control");
    }
    return names;
}

Names Reversed(Names names) { return {names.rbegin(), names.rend()}; }

// A hidden form holding three overlapping controls A, B and C, placed in that
// order, with tab orders 0, 1 and 2, and a panel P holding X, Y and Z.
class ChildOrder : public ::testing::Test {
protected:
    void SetUp() override {
        Form = MakeForm("Form1");
        for (const char* name : {"A", "B", "C"}) Add(*Form, *Form, name);
        Panel = Add(*Form, *Form, "P");
        for (const char* name : {"X", "Y", "Z"}) Add(*Form, *Panel, name);
    }

    static std::unique_ptr<vcl::TForm> MakeForm(const char* name) {
        auto form = std::make_unique<vcl::TForm>(nullptr);
        form->SetName(name);
        return form;
    }

    static vcl::TWinControl* Add(vcl::TForm& owner, vcl::TWinControl& parent, const char* name) {
        auto* control = new vcl::TWinControl(&owner);
        control->SetName(name);
        control->SetBounds(10 + 5 * parent.ControlCount(), 10, 100, 50);
        control->SetTabOrder(parent.ControlCount());
        control->SetParent(&parent);
        return control;
    }

    vcl::TWinControl& Child(const char* name) { return dynamic_cast<vcl::TWinControl&>(*Form->FindComponent(name)); }

    bool AnyHasAWindow() {
        for (int i = 0; i < Form->ComponentCount(); ++i)
            if (dynamic_cast<vcl::TWinControl&>(*Form->Components(i)).HandleAllocated()) return true;
        return Form->HandleAllocated();
    }

    std::unique_ptr<vcl::TForm> Form;
    vcl::TWinControl* Panel = nullptr;
};

TEST_F(ChildOrder, BringToFrontWithoutWindowsChangesTheOrderOnly) {
    Child("A").BringToFront();
    EXPECT_EQ(OrderOf(*Form), (Names{"B", "C", "P", "A"}));
    Child("C").BringToFront();
    EXPECT_EQ(OrderOf(*Form), (Names{"B", "P", "A", "C"}));
    // The last one again: nothing moves.
    Child("C").BringToFront();
    EXPECT_EQ(OrderOf(*Form), (Names{"B", "P", "A", "C"}));
    EXPECT_FALSE(AnyHasAWindow());
}

TEST_F(ChildOrder, WindowsMadeLaterAreStackedInTheOrder) {
    Child("A").BringToFront();
    Child("Y").BringToFront();
    Form->HandleNeeded();
    EXPECT_EQ(Stacked(Form->Handle()), Reversed(OrderOf(*Form)));
    EXPECT_EQ(Stacked(Panel->Handle()), (Names{"Y", "Z", "X"}));

    // One window made again goes back to its control's place.
    Child("C").DestroyHandle();
    Child("C").HandleNeeded();
    EXPECT_EQ(Stacked(Form->Handle()), (Names{"A", "P", "C", "B"}));
    // And all of them.
    Form->DestroyHandle();
    Form->HandleNeeded();
    EXPECT_EQ(Stacked(Form->Handle()), (Names{"A", "P", "C", "B"}));
    EXPECT_EQ(Stacked(Panel->Handle()), (Names{"Y", "Z", "X"}));
}

TEST_F(ChildOrder, BringToFrontRaisesTheWindowAtOnceAndChangesNothingElse) {
    Form->HandleNeeded();
    EXPECT_EQ(Stacked(Form->Handle()), (Names{"P", "C", "B", "A"}));
    Child("B").SetVisible(false);

    Child("A").BringToFront();
    EXPECT_EQ(Stacked(Form->Handle()), (Names{"A", "P", "C", "B"}));
    Child("B").BringToFront();
    EXPECT_EQ(OrderOf(*Form), (Names{"C", "P", "A", "B"}));
    EXPECT_EQ(Stacked(Form->Handle()), (Names{"B", "A", "P", "C"}));

    // Visibility and tab order stay as they were.
    EXPECT_TRUE(Child("A").Visible());
    EXPECT_FALSE(Child("B").Visible());
    EXPECT_FALSE(IsWindowVisible(Child("B").Handle()));
    EXPECT_EQ(Child("A").TabOrder(), 0);
    EXPECT_EQ(Child("B").TabOrder(), 1);
    EXPECT_EQ(Child("C").TabOrder(), 2);
}

TEST_F(ChildOrder, BringToFrontLeavesTheFocus) {
    Form->Show();
    Child("C").SetFocus();
    if (GetFocus() != Child("C").Handle()) GTEST_SKIP() << "this display gives the hidden test form no focus";
    Child("A").BringToFront();
    Child("B").BringToFront();
    EXPECT_EQ(GetFocus(), Child("C").Handle());
}

// Moving a control to another parent makes its windows again there: they
// keep its children's order, and it lies on top of its new siblings.
TEST_F(ChildOrder, SurvivesAMoveToAnotherParent) {
    Child("X").BringToFront();
    Form->HandleNeeded();
    auto other = MakeForm("Form2");
    other->HandleNeeded();
    vcl::TWinControl* first = Add(*other, *other, "Q");

    Panel->SetParent(other.get());
    ASSERT_TRUE(Panel->HandleAllocated());
    EXPECT_EQ(GetParent(Panel->Handle()), other->Handle());
    EXPECT_EQ(Stacked(other->Handle()), (Names{"P", "Q"}));
    EXPECT_EQ(Stacked(Panel->Handle()), (Names{"X", "Z", "Y"}));

    // Behind a sibling raised above it, and then back on its first parent, on top there.
    first->BringToFront();
    EXPECT_EQ(Stacked(other->Handle()), (Names{"Q", "P"}));
    Panel->SetParent(Form.get());
    EXPECT_EQ(Stacked(Form->Handle()), (Names{"P", "C", "B", "A"}));
    EXPECT_EQ(Stacked(Panel->Handle()), (Names{"X", "Z", "Y"}));
}

}  // namespace
