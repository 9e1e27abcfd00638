// The ribbon form where desktop composition is in use, which Wine never
// reports: the form is given that answer, so it keeps the system caption
// with glass in the caption area, leaves the caption buttons to the system
// and is lower by the rows the glass takes from the system caption.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "MainWindow.h"

namespace mainwindow {
namespace {

using pack::TAdvToolBarForm;
using pack::TCaptionButton;

// Puts the answer in place for the lifetime of this object.
class CompositionAnswer {
public:
    explicit CompositionAnswer(bool enabled) : FOriginal(TAdvToolBarForm::CompositionEnabled) {
        TAdvToolBarForm::CompositionEnabled = enabled ? +[] { return true; } : +[] { return false; };
    }
    ~CompositionAnswer() { TAdvToolBarForm::CompositionEnabled = FOriginal; }
    CompositionAnswer(const CompositionAnswer&) = delete;
    CompositionAnswer& operator=(const CompositionAnswer&) = delete;

private:
    bool (*FOriginal)();
};

// The form as built with composition in use or not; the answer is put back once it is made.
std::unique_ptr<TTMSForm3> MakeFormWithComposition(bool enabled) {
    CompositionAnswer answer(enabled);
    std::unique_ptr<TTMSForm3> form = MakeAnotherMainForm();
    if (form) form->Handle();
    return form;
}

int OuterHeight(TTMSForm3& form) {
    RECT window;
    GetWindowRect(form.Handle(), &window);
    return window.bottom - window.top;
}

struct Composition {
    const char* Name;
    bool Enabled;
    bool SystemCaption;  // the window keeps WS_DLGFRAME, and the system draws the caption buttons
};

void PrintTo(const Composition& c, std::ostream* out) { *out << c.Name; }

class RibbonFormComposition : public ::testing::TestWithParam<Composition> {};

TEST_P(RibbonFormComposition, DecidesBetweenSystemCaptionAndPagerCaptionButtons) {
    const std::unique_ptr<TTMSForm3> form = MakeFormWithComposition(GetParam().Enabled);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->UsesGlass(), GetParam().Enabled);
    const LONG style = GetWindowLongW(form->Handle(), GWL_STYLE);
    EXPECT_EQ((style & WS_DLGFRAME) == WS_DLGFRAME, GetParam().SystemCaption) << std::hex << style;
    const pack::TAdvToolBarPager& pager = *form->AdvToolBarPager1;
    EXPECT_EQ(pager.ShowsCaptionButtons(), !GetParam().SystemCaption);
    for (TCaptionButton button : {TCaptionButton::cbClose, TCaptionButton::cbMaximize, TCaptionButton::cbMinimize}) {
        const RECT r = pager.CaptionButtonRect(button);
        EXPECT_EQ(IsRectEmpty(&r) != FALSE, GetParam().SystemCaption) << "button " << static_cast<int>(button);
    }
}

INSTANTIATE_TEST_SUITE_P(CompositionInUse, RibbonFormComposition,
                         ::testing::Values(Composition{"Yes", true, true}, Composition{"No", false, false}),
                         [](const auto& info) { return info.param.Name; });

// The glass covers the ribbon's caption rows, which the system caption above
// them would repeat: the window keeps the system caption and frame but is made
// 27 rows lower than its stored client size asks for, and the client with it.
TEST(RibbonFormGlass, MakesTheWindowLowerByTheGlassCaptionRows) {
    const std::unique_ptr<TTMSForm3> withGlass = MakeFormWithComposition(true);
    ASSERT_TRUE(withGlass);
    HWND window = withGlass->Handle();
    RECT client, frame{0, 0, 0, 0};
    GetClientRect(window, &client);
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)));
    EXPECT_EQ(client.bottom, 606 - 27);
    EXPECT_EQ(OuterHeight(*withGlass), 606 + (frame.bottom - frame.top) - 27);
}

}  // namespace
}  // namespace mainwindow
