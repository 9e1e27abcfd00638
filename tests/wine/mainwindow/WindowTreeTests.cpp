// The main form's windows: none exists while its stored form is read or
// while its OnCreate runs; they are made afterwards, when the form's window
// is first needed, and then follow the controls' data: the stored places and
// sizes, the stored visibility, and the child order, the control read last
// lying on top of its siblings.
#include <windows.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DialogProbe.h"
#include "PackUnits.h"
#include "Unit3.h"

namespace mainwindow {
namespace {

// The form's controls that have a window, by name.
std::vector<std::string> ControlsWithWindows(TTMSForm3& form) {
    std::vector<std::string> names;
    if (form.HandleAllocated()) names.push_back(form.Name());
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (auto* control = dynamic_cast<vcl::TWinControl*>(form.Components(i)); control && control->HandleAllocated())
            names.push_back(control->Name());
    return names;
}

// The names of the controls whose windows are the children of the window, top first.
std::vector<std::string> StackedChildren(HWND window) {
    std::vector<std::string> names;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        vcl::TWinControl* control = vcl::TWinControl::FindControl(child);
        names.push_back(control ? control->Name() : "a window of no control");
    }
    return names;
}

// A control's window as it lies in its parent's client area.
struct WindowPlace {
    RECT Bounds;
    bool Visible;  // its own WS_VISIBLE: the form itself is still hidden
};

WindowPlace PlaceOf(vcl::TWinControl& control) {
    RECT r;
    GetWindowRect(control.Handle(), &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(control.Handle()), reinterpret_cast<POINT*>(&r), 2);
    return {r, (GetWindowLongW(control.Handle(), GWL_STYLE) & WS_VISIBLE) != 0};
}

class MainFormWindows : public ::testing::Test {
protected:
    // Makes the form from its stored form; checkAtOnCreate runs while the
    // registry box of its OnCreate is up, the form's thread waiting in it.
    std::unique_ptr<TTMSForm3> MakeForm(const std::function<void(TTMSForm3&)>& checkAtOnCreate) {
        pack::RegisterPackClasses();
        TTMSForm3* form = nullptr;
        bool checked = false;
        const auto box = testsupport::RunAndAnswer([&] { classes::CreateComponent<TTMSForm3>(nullptr, form); },
                                                   testsupport::Dismissal::ClickOk,
                                                   [&](const auto&) {
                                                       checked = true;
                                                       if (form) checkAtOnCreate(*form);
                                                   });
        EXPECT_TRUE(box && checked) << "OnCreate showed no registry box";
        return std::unique_ptr<TTMSForm3>(form);
    }
};

TEST_F(MainFormWindows, NoneExistsWhileOnCreateRuns) {
    std::vector<std::string> withWindows{"not looked at"};
    auto form = MakeForm([&](TTMSForm3& f) { withWindows = ControlsWithWindows(f); });
    ASSERT_TRUE(form);
    EXPECT_EQ(withWindows, std::vector<std::string>{});
    // Nor after the construction: the application has the window made when it takes the form.
    EXPECT_EQ(ControlsWithWindows(*form), std::vector<std::string>{});
}

// Once the form's window is made, as the application has it made after the
// construction, every control has the window its stored settings describe.
TEST_F(MainFormWindows, MadeAfterwardsFollowTheStoredPlacesVisibilityAndOrder) {
    auto form = MakeForm([](TTMSForm3&) {});
    ASSERT_TRUE(form);
    form->HandleNeeded();

    EXPECT_FALSE(IsWindowVisible(form->Handle())) << "the form is shown only by the application";
    RECT client;
    GetClientRect(form->Handle(), &client);
    EXPECT_EQ(client.right, 681);
    EXPECT_EQ(client.bottom, 606);

    // Every control of the stored form is visible; the pager's page is the one it places.
    const std::map<std::string, RECT> stored = {
        {"AdvToolBarPager1", {0, 0, 681, 149}},
        {"AdvPage1", {0, 53, 681, 148}},
        {"AdvToolBar1", {3, 3, 169, 92}},
        {"AdvGlowButton1", {12, 6, 150, 67}},
        {"AdvQuickAccessToolBar1", {5, 3, 65, 28}},
        {"AdvShapeButton1", {0, 30, 55, 54}},
        {"AdvOfficeStatusBar1", {0, 587, 681, 606}},
    };
    for (const auto& [name, bounds] : stored) {
        auto* control = dynamic_cast<vcl::TWinControl*>(form->FindComponent(name));
        ASSERT_NE(control, nullptr) << name;
        ASSERT_TRUE(control->HandleAllocated()) << name;
        const WindowPlace place = PlaceOf(*control);
        EXPECT_TRUE(EqualRect(&place.Bounds, &bounds))
            << name << " lies at " << place.Bounds.left << ", " << place.Bounds.top << " - " << place.Bounds.right
            << ", " << place.Bounds.bottom;
        EXPECT_TRUE(place.Visible) << name;
    }

    // The frame lies hidden at its stored place.
    ASSERT_TRUE(form->TMSFrame2->HandleAllocated());
    const WindowPlace frame = PlaceOf(*form->TMSFrame2);
    const RECT frameBounds{48, 176, 622, 571};
    EXPECT_TRUE(EqualRect(&frame.Bounds, &frameBounds));
    EXPECT_FALSE(frame.Visible);

    // Siblings are stacked in the order they were read, the last on top; the
    // frame's lists as their order stood when the frame chose its first page.
    using Names = std::vector<std::string>;
    EXPECT_EQ(StackedChildren(form->Handle()), (Names{"TMSFrame2", "AdvOfficeStatusBar1", "AdvToolBarPager1"}));
    EXPECT_EQ(StackedChildren(form->TMSFrame2->Handle()),
              (Names{"AdvPolyList1", "AppMenu1", "AdvPolyList3", "AdvPolyList2"}));
    EXPECT_EQ(StackedChildren(form->AdvToolBarPager1->Handle()),
              (Names{"AdvShapeButton1", "AdvQuickAccessToolBar1", "AdvPage1"}));
    EXPECT_EQ(StackedChildren(form->AdvPage1->Handle()), Names{"AdvToolBar1"});
    EXPECT_EQ(StackedChildren(form->AdvToolBar1->Handle()), Names{"AdvGlowButton1"});
}

}  // namespace
}  // namespace mainwindow
