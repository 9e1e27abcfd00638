// The application window carries the program's taskbar button: it shows while
// one of the program's forms that is not embedded in another window is
// visible, and hides when none is, whichever way the last one went.
#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include "Application.h"
#include "Form.h"

namespace {

// Two forms of their own, and a third that lies on the first; all start hidden.
struct Forms {
    // Each form has a null owner, so only its unique_ptr owns it. Members are destroyed in reverse
    // order, so Embedded goes first, before First, the form it lies on.
    std::unique_ptr<vcl::TForm> First{new vcl::TForm(nullptr)};
    std::unique_ptr<vcl::TForm> Second{new vcl::TForm(nullptr)};
    std::unique_ptr<vcl::TForm> Embedded{new vcl::TForm(nullptr)};
    // Once it has a parent, Embedded is no longer a form of its own, so showing it alone must not
    // show the application window.
    Forms() { Embedded->SetParent(First.get()); }
};

// Change acts on freshly made, hidden forms. ApplicationWindowShown is the visibility the
// application window is expected to have right after Change.
struct VisibilityCase {
    const char* Name;
    std::function<void(Forms&)> Change;
    bool ApplicationWindowShown;
};

// Only the name is printed, because a std::function cannot be printed.
void PrintTo(const VisibilityCase& c, std::ostream* out) { *out << c.Name; }

class ApplicationWindow : public ::testing::TestWithParam<VisibilityCase> {};

TEST_P(ApplicationWindow, ShowsOnlyWhileAFormOfItsOwnIsVisible) {
    // vcl::Application is shared by every case, so this is the same window each time. The check at
    // the start of the block catches a case that left it shown.
    const HWND window = vcl::Application->Handle();
    {
        // The forms live in this inner block, so all of them are destroyed before the last check
        // below.
        Forms forms;
        ASSERT_FALSE(IsWindowVisible(window)) << "shown before any form";
        GetParam().Change(forms);
        // IsWindowVisible returns a nonzero BOOL, not necessarily 1, so it is turned into a bool
        // before the comparison.
        EXPECT_EQ(IsWindowVisible(window) != FALSE, GetParam().ApplicationWindowShown);
    }
    // Destroying the forms, even one still shown, must hide the application window again.
    EXPECT_FALSE(IsWindowVisible(window)) << "still shown after every form is gone";
}

INSTANTIATE_TEST_SUITE_P(Forms, ApplicationWindow,
                         ::testing::Values(VisibilityCase{"NoneShown", [](Forms&) {}, false},
                                           VisibilityCase{"OneShown", [](Forms& f) { f.First->Show(); }, true},
                                           VisibilityCase{"OneShownThenHidden",
                                                          [](Forms& f) {
                                                              f.First->Show();
                                                              f.First->Hide();
                                                          },
                                                          false},
                                           VisibilityCase{"TwoShownOneHidden",
                                                          [](Forms& f) {
                                                              f.First->Show();
                                                              f.Second->Show();
                                                              // The second form still shows, so hiding the first
                                                              // must leave the application window visible.
                                                              f.First->Hide();
                                                          },
                                                          true},
                                           VisibilityCase{"TwoShownBothHidden",
                                                          [](Forms& f) {
                                                              f.First->Show();
                                                              f.Second->Show();
                                                              f.Second->Hide();
                                                              f.First->Hide();
                                                          },
                                                          false},
                                           VisibilityCase{"ShownOneDestroyed",
                                                          [](Forms& f) {
                                                              f.Second->Show();
                                                              // reset destroys the form while it is still shown,
                                                              // without hiding it first, yet the application
                                                              // window must still hide.
                                                              f.Second.reset();
                                                          },
                                                          false},
                                           VisibilityCase{"OnlyAnEmbeddedOneShown",
                                                          [](Forms& f) { f.Embedded->Show(); }, false},
                                           VisibilityCase{"EmbeddedOneHiddenBesideAShownOne",
                                                          [](Forms& f) {
                                                              f.Second->Show();
                                                              f.Embedded->Show();
                                                              // Only Second still shows as a form of its own, so
                                                              // hiding the embedded one changes nothing.
                                                              f.Embedded->Hide();
                                                          },
                                                          true}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
