// The icons the program's windows carry, as the taskbar and the task switcher
// take them: the application window's large icon is "MAINICON" from the
// program file, or the system's standard application icon in a build without
// it, which starts and ends as any other; the main window's large icon is the
// small icon of its stored form.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "E2eHelpers.h"
#include "WindowSearch.h"

namespace {

using iconprobe::Answer;

// "MAINICON" at the system's large icon size, as the program loads it, read from the program's file.
Answer MainIconOf(const std::wstring& program) {
    HMODULE file = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!file) return iconprobe::NoAnswer;
    HICON icon = static_cast<HICON>(LoadImageW(file, L"MAINICON", IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    const Answer answer = icon ? iconprobe::Fingerprint(icon) : iconprobe::NoIcon;
    if (icon) DestroyIcon(icon);
    FreeLibrary(file);
    return answer;
}

// The icon file that the main form's stored form carries.
Answer StoredFormIcon() {
    HICON icon = static_cast<HICON>(LoadImageW(nullptr, testsupport::WindowsPathOfUnixPath(MAIN_FORM_ICON_FILE).c_str(),
                                               IMAGE_ICON, 16, 16, LR_LOADFROMFILE));
    const Answer answer = iconprobe::Fingerprint(icon);
    if (icon) DestroyIcon(icon);
    return answer;
}

struct IconCase {
    const char* Name;
    std::function<std::wstring()> Program;
    std::function<Answer(const std::wstring& program)> ApplicationIcon;
};

void PrintTo(const IconCase& c, std::ostream* out) { *out << c.Name; }

class WindowIcons : public ::testing::TestWithParam<IconCase> {};

TEST_P(WindowIcons, AreTheApplicationIconAndTheStoredFormsIcon) {
    const std::wstring path = GetParam().Program();
    const Answer applicationIcon = GetParam().ApplicationIcon(path), formIcon = StoredFormIcon();
    ASSERT_GT(applicationIcon, iconprobe::NoIcon) << "the expected application icon cannot be read";
    ASSERT_GT(formIcon, iconprobe::NoIcon) << "the stored form's icon file cannot be read";
    ASSERT_NE(applicationIcon, formIcon);

    e2e::RegistryTestSetting setting(e2e::RegistryState::KeyAbsent);
    testsupport::ProcessRunner program(path);
    ASSERT_TRUE(program.Started()) << "CreateProcessW failed with error " << program.StartError();
    const auto box = testsupport::WaitForMessageBox(program.Id());
    ASSERT_TRUE(box) << "no message box came up";
    EXPECT_EQ(box->Text, e2e::NotFoundText);
    ASSERT_TRUE(testsupport::Dismiss(*box, testsupport::Dismissal::ClickOk));
    HWND main = e2e::WaitForShownWindow(program.Id(), e2e::MainWindowClass);
    ASSERT_TRUE(main) << "no main window came up";
    HWND application = e2e::WindowOfClass(program.Id(), e2e::ApplicationWindowClass);
    ASSERT_TRUE(application) << "no application window";

    EXPECT_EQ(e2e::IconShown(application, iconprobe::LargeWindowIcon), applicationIcon);
    EXPECT_EQ(e2e::IconShown(main, iconprobe::LargeWindowIcon), formIcon);

    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Builds, WindowIcons,
    ::testing::Values(IconCase{"Quillmoor", e2e::Quillmoor, MainIconOf},
                      IconCase{"WithoutMainIcon",
                               [] { return testsupport::WindowsPathOfUnixPath(WITHOUT_MAIN_ICON_EXE); },
                               [](const std::wstring&) { return iconprobe::StandardIconNumber(IDI_APPLICATION); }}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
