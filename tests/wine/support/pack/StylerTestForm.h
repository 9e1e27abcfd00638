// What the styler tests share: a form to read stored forms into, the test
// components that stand in for the pager and the application-menu frame,
// and a fixture that gives the pack-wide switches back as it found them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Form.h"
#include "core/RibbonCaptionHost.h"
#include "core/WinStyle.h"

namespace stylers_test {

class TStylerTestForm : public vcl::TForm {
public:
    DECLARE_CLASS_INFO()
    using TForm::TForm;

    // The component of that name, as the class the test expects it to be.
    template <class T>
    T& Get(std::string_view name) const {
        auto* found = dynamic_cast<T*>(FindComponent(name));
        if (!found) throw std::runtime_error("no component " + std::string(name) + " of the expected class");
        return *found;
    }
};

// Reads a stored form, given as text, into a new test form.
std::unique_ptr<TStylerTestForm> ReadTestForm(std::string_view text);

// Stands in for the ribbon pager: its caption area is what the test sets.
class TTestCaptionHost : public vcl::TWinControl, public pack::RibbonCaptionHost {
public:
    DECLARE_CLASS_INFO()
    using TWinControl::TWinControl;
    bool CaptionVisible() const override { return ShowsCaption; }
    int CaptionHeight() const override { return CaptionAreaHeight; }
    bool OnGlass() const override { return Glass; }

    bool ShowsCaption = true;
    int CaptionAreaHeight = 27;
    bool Glass = false;
};

// A windowed control holding other controls, as the application-menu frame does.
class TTestFrame : public vcl::TWinControl {
public:
    DECLARE_CLASS_INFO()
    using TWinControl::TWinControl;
};

// A control on the frame that notes the style changes and the drop-down
// requests it is told of and, as the frame's lists do, passes the Escape
// key typed on it on to its top-level window.
class TStyleProbe : public vcl::TWinControl, public pack::IWinStyle {
public:
    DECLARE_CLASS_INFO()
    using TWinControl::TWinControl;

    void ChangeStyle(bool AWin7, int AStyle) override { Changes.emplace_back(AWin7, AStyle); }
    void UpdateMenu() override { Requests.emplace_back("UpdateMenu"); }
    void HideMenu() override { Requests.emplace_back("HideMenu"); }
    void ShowMenuShortCuts() override { Requests.emplace_back("ShowMenuShortCuts"); }
    void HideMenuShortCuts() override { Requests.emplace_back("HideMenuShortCuts"); }

    std::vector<std::pair<bool, int>> Changes;
    std::vector<std::string> Requests;

protected:
    void WndProc(vcl::TMessage& message) override;
};

// The pack-wide switches are put back after each test.
class PackSwitchesTest : public ::testing::Test {
protected:
    void TearDown() override {
        pack::SetOffice2010Look(FOffice2010);
        pack::SetScenicRibbon(FScenic);
    }

private:
    bool FOffice2010 = pack::Office2010Look();
    bool FScenic = pack::ScenicRibbon();
};

}  // namespace stylers_test
