// A control freed by its own click handler: the glow button, the application
// button, a group's option indicator and a poly list with an entry clicked
// each free themselves when clicked, through the real message path. Nothing
// of theirs may be touched afterwards: their memory is kept poisoned in the
// quarantine and must stay so.
#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include "Application.h"
#include "Form.h"
#include "PropertyPath.h"
#include "Quarantine.h"
#include "buttons/AdvGlowButton.h"
#include "buttons/AdvShapeButton.h"
#include "polylist/AdvPolyList.h"
#include "polylist/TextItem.h"
#include "ribbon/AdvToolBar.h"

namespace {

using testsupport::EndOnFault;
using testsupport::Quarantine;
using testsupport::Quarantined;

struct SelfFreeing {
    const char* Name;
    // Makes the control on the form, set to free itself when clicked; gives where to click it.
    std::function<POINT(vcl::TForm& form, vcl::TWinControl*& control)> Make;
};

void PrintTo(const SelfFreeing& c, std::ostream* out) { *out << c.Name; }

POINT CentrePoint(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

template <class Control>
Control* MakeOn(vcl::TForm& form) {
    auto* control = new Quarantined<Control>(&form);
    control->SetParent(&form);
    control->SetBounds(10, 10, 120, 60);
    return control;
}

class FreedOnClick : public ::testing::TestWithParam<SelfFreeing> {
protected:
    static void SetUpTestSuite() {
        Form = std::make_unique<vcl::TForm>(nullptr);
        Form->SetBounds(100, 100, 300, 200);
        Form->Show();
    }
    static void TearDownTestSuite() { Form.reset(); }

    static inline std::unique_ptr<vcl::TForm> Form;

private:
    EndOnFault FFaults;
};

TEST_P(FreedOnClick, TouchesNothingAfterTheHandlerFreedIt) {
    vcl::TForm& form = *Form;
    vcl::TWinControl* control = nullptr;
    const POINT at = GetParam().Make(form, control);
    const HWND window = control->Handle();
    const LPARAM point = MAKELPARAM(at.x, at.y);
    PostMessageW(window, WM_MOUSEMOVE, 0, point);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageW(window, WM_LBUTTONUP, 0, point);
    vcl::Application->ProcessMessages();
    EXPECT_FALSE(IsWindow(window)) << "the click did not free the control";
    EXPECT_EQ(form.ControlCount(), 0);
    EXPECT_TRUE(Quarantine::Untouched()) << "the control's memory was written after it was freed";
}

INSTANTIATE_TEST_SUITE_P(
    Controls, FreedOnClick,
    ::testing::Values(SelfFreeing{"GlowButton",
                                  [](vcl::TForm& form, vcl::TWinControl*& control) {
                                      auto* button = MakeOn<pack::TAdvGlowButton>(form);
                                      button->SetOnClick([button](classes::TObject*) { delete button; });
                                      control = button;
                                      return POINT{20, 20};
                                  }},
                      SelfFreeing{"ApplicationButton",
                                  [](vcl::TForm& form, vcl::TWinControl*& control) {
                                      auto* button = MakeOn<pack::TAdvShapeButton>(form);
                                      button->SetOnClick([button](classes::TObject*) { delete button; });
                                      control = button;
                                      return POINT{20, 20};
                                  }},
                      // With a frame to drop down, the button would go on to ask for the drop-down.
                      SelfFreeing{"ApplicationButtonWithFrame",
                                  [](vcl::TForm& form, vcl::TWinControl*& control) {
                                      auto* button = MakeOn<pack::TAdvShapeButton>(form);
                                      // Owned by the button, so it goes with it.
                                      auto* frame = new vcl::TWinControl(button);
                                      frame->SetParent(&form);
                                      button->SetFrame(frame);
                                      button->SetOnClick([button](classes::TObject*) { delete button; });
                                      control = button;
                                      return POINT{20, 20};
                                  }},
                      SelfFreeing{"GroupOptionIndicator",
                                  [](vcl::TForm& form, vcl::TWinControl*& control) {
                                      auto* group = MakeOn<pack::TAdvToolBar>(form);
                                      classes::AssignPropertyPath(*group, "ShowRightHandle",
                                                                  classes::FormValue::Boolean(false));
                                      group->SetOnOptionClick([group](classes::TObject*) { delete group; });
                                      control = group;
                                      return CentrePoint(group->OptionIndicatorRect());
                                  }},
                      // The list goes on to tell the entries after the clicked one.
                      SelfFreeing{"PolyListEntry",
                                  [](vcl::TForm& form, vcl::TWinControl*& control) {
                                      auto* list = MakeOn<pack::TAdvPolyList>(form);
                                      for (int i = 0; i < 2; ++i) (new pack::TTextItem(list))->SetList(list);
                                      list->SetOnItemClick(
                                          [list](classes::TObject*, pack::TCustomItem*) { delete list; });
                                      control = list;
                                      return CentrePoint(list->ItemRect(*list->Items(0)));
                                  }}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
