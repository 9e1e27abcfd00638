// The two presentations of the framework's simple message box, as the
// registry test shows it: the framework's own dialog form when no visual
// styles are in force, a task dialog when they are. Whether they are is fixed
// when a process starts (the theme manager's settings in the registry), so
// each case sets the theme up, starts a copy of this program that clicks the
// registry test's button, and reads and dismisses the box from here.
#include <windows.h>
#include <gtest/gtest.h>
#include <shlwapi.h>
#include <uxtheme.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Application.h"
#include "DialogProbe.h"
#include "Themes.h"
#include "Unit3.h"
#include "WideStrings.h"
#include "WindowSearch.h"

namespace {

constexpr wchar_t ThemeManagerKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager";
constexpr wchar_t NotFoundText[] =
    L"ERROR! Not found: Value_Quillmoor_HKCU in \rHKEY_CURRENT_USER\\SoftWare\\Quillmoor_HKCU";

unsigned long CommonControlsMajorVersion() {
    using DllGetVersionProc = HRESULT(CALLBACK*)(DLLVERSIONINFO*);
    auto getVersion = reinterpret_cast<DllGetVersionProc>(
        reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"comctl32.dll"), "DllGetVersion")));
    DLLVERSIONINFO version = {};
    version.cbSize = sizeof version;
    return getVersion && SUCCEEDED(getVersion(&version)) ? version.dwMajorVersion : 0;
}

// Run only in the child: tells the parent what this process found about
// themes, then clicks the registry test's button and waits for the box.
TEST(ShowMessageChild, DISABLED_ShowsTheRegistryTestBox) {
    std::printf("ThemeActive=%d AppThemed=%d ComCtlMajor=%lu ThemesEnabled=%d\n", IsThemeActive() ? 1 : 0,
                IsAppThemed() ? 1 : 0, CommonControlsMajorVersion(), vcl::ThemesEnabled() ? 1 : 0);
    std::fflush(stdout);
    TTMSForm3 form(nullptr);
    form.AdvGlowButton1Click(nullptr);
}

struct ChildReport {
    int ThemeActive = -1, AppThemed = -1, ThemesEnabled = -1;
    unsigned long ComCtlMajor = 0;
};

std::optional<ChildReport> ParseReport(const std::string& output) {
    const size_t at = output.find("ThemeActive=");
    ChildReport r;
    if (at == std::string::npos ||
        std::sscanf(output.c_str() + at, "ThemeActive=%d AppThemed=%d ComCtlMajor=%lu ThemesEnabled=%d", &r.ThemeActive,
                    &r.AppThemed, &r.ComCtlMajor, &r.ThemesEnabled) != 4)
        return std::nullopt;
    return r;
}

// A copy of this program running one test, its output collected through a pipe.
class ChildProcess {
public:
    explicit ChildProcess(const std::wstring& arguments) {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        HANDLE write = nullptr;
        if (!CreatePipe(&FRead, &write, &inherit, 0)) return;
        SetHandleInformation(FRead, HANDLE_FLAG_INHERIT, 0);
        wchar_t self[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        std::wstring commandLine = L"\"" + std::wstring(self) + L"\" " + arguments;
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = write;
        startup.hStdError = write;
        if (!CreateProcessW(self, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &FInfo))
            FInfo = {};
        CloseHandle(write);
        FReader = std::thread([this] {
            char buffer[512];
            DWORD read = 0;
            while (ReadFile(FRead, buffer, sizeof buffer, &read, nullptr) && read > 0) FOutput.append(buffer, read);
        });
    }
    ~ChildProcess() {
        if (FInfo.hProcess && WaitForSingleObject(FInfo.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(FInfo.hProcess, 255);
            WaitForSingleObject(FInfo.hProcess, 10000);
        }
        if (FReader.joinable()) FReader.join();
        if (FRead) CloseHandle(FRead);
        if (FInfo.hProcess) CloseHandle(FInfo.hProcess);
        if (FInfo.hThread) CloseHandle(FInfo.hThread);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return FInfo.hProcess != nullptr; }
    DWORD Id() const { return FInfo.dwProcessId; }

    // The exit code once the child has ended (its output is then complete), or nothing when it is still running.
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout) {
        if (!testsupport::WaitUntil([&] { return WaitForSingleObject(FInfo.hProcess, 0) == WAIT_OBJECT_0; }, timeout))
            return std::nullopt;
        if (FReader.joinable()) FReader.join();
        DWORD code = 0;
        GetExitCodeProcess(FInfo.hProcess, &code);
        return code;
    }
    const std::string& Output() const { return FOutput; }

private:
    HANDLE FRead = nullptr;
    PROCESS_INFORMATION FInfo = {};
    std::thread FReader;
    std::string FOutput;
};

// One value of the theme manager's key, as it was before a test changed it.
struct SavedValue {
    std::wstring Name;
    bool Existed = false;
    DWORD Type = 0;
    std::vector<BYTE> Data;
};

// Switches the theme on or off for the processes started while it lives, and
// puts the settings back as they were.
class ThemeSetting {
public:
    explicit ThemeSetting(bool active) {
        RegCreateKeyExW(HKEY_CURRENT_USER, ThemeManagerKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &FKey, nullptr);
        for (const wchar_t* name : {L"ThemeActive", L"DllName", L"ColorName", L"SizeName"}) {
            SavedValue saved;
            saved.Name = name;
            DWORD size = 0;
            if (RegQueryValueExW(FKey, name, nullptr, &saved.Type, nullptr, &size) == ERROR_SUCCESS) {
                saved.Existed = true;
                saved.Data.resize(size);
                RegQueryValueExW(FKey, name, nullptr, &saved.Type, saved.Data.data(), &size);
            }
            FSaved.push_back(std::move(saved));
        }
        // What Wine's theme library reads at a process's start: the switch, the
        // style file, and its colour and size variants.
        Set(L"ThemeActive", active ? L"1" : L"0");
        if (active) {
            wchar_t windows[MAX_PATH] = {};
            GetWindowsDirectoryW(windows, MAX_PATH);
            Set(L"DllName", std::wstring(windows) + L"\\resources\\themes\\light\\light.msstyles");
            Set(L"ColorName", L"Blue");
            Set(L"SizeName", L"NormalSize");
        }
    }
    ~ThemeSetting() {
        for (const SavedValue& saved : FSaved)
            if (saved.Existed)
                RegSetValueExW(FKey, saved.Name.c_str(), 0, saved.Type, saved.Data.data(),
                               static_cast<DWORD>(saved.Data.size()));
            else
                RegDeleteValueW(FKey, saved.Name.c_str());
        RegCloseKey(FKey);
    }
    ThemeSetting(const ThemeSetting&) = delete;
    ThemeSetting& operator=(const ThemeSetting&) = delete;

private:
    void Set(const wchar_t* name, const std::wstring& text) {
        RegSetValueExW(FKey, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }
    HKEY FKey = nullptr;
    std::vector<SavedValue> FSaved;
};

struct PresentationCase {
    bool ThemeActive;
    testsupport::Dismissal How;
    const char* HowName;
};

void PrintTo(const PresentationCase& c, std::ostream* out) {
    *out << (c.ThemeActive ? "theme active, " : "no theme, ") << c.HowName;
}

std::string CaseName(const ::testing::TestParamInfo<PresentationCase>& info) {
    return std::string(info.param.ThemeActive ? "Themed" : "Plain") + "_" + info.param.HowName;
}

class MessageBoxPresentation : public ::testing::TestWithParam<PresentationCase> {};

TEST_P(MessageBoxPresentation, ShowsTheBoxCentredAndEndsWhenDismissed) {
    const PresentationCase& c = GetParam();
    // The registry test reports a missing key; make sure it is missing.
    RegDeleteTreeW(HKEY_CURRENT_USER, L"SoftWare\\Quillmoor_HKCU");

    std::optional<testsupport::MessageBoxView> box;
    bool dismissed = false;
    std::optional<DWORD> exitCode;
    std::string output;
    {
        ThemeSetting theme(c.ThemeActive);
        ChildProcess child(L"--gtest_also_run_disabled_tests --gtest_filter=ShowMessageChild.*");
        ASSERT_TRUE(child.Started());
        box = testsupport::WaitForMessageBox(child.Id());
        if (box) dismissed = testsupport::Dismiss(*box, c.How);
        exitCode = child.WaitForExit(std::chrono::milliseconds(15000));
        output = child.Output();
    }

    const std::optional<ChildReport> report = ParseReport(output);
    ASSERT_TRUE(report) << "the child did not report; its output:\n" << output;
    // The settings took effect in the new process.
    EXPECT_EQ(report->ThemeActive, c.ThemeActive ? 1 : 0);

    ASSERT_TRUE(box) << "no message box came up; the child's output:\n" << output;
    EXPECT_EQ(box->ClassName, report->ThemesEnabled ? L"#32770" : L"TMessageForm");
    EXPECT_EQ(box->Caption, vcl::Widen(vcl::Application->Title()));
    EXPECT_EQ(box->Text, NotFoundText);
    EXPECT_EQ(box->Buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_FALSE(box->HasIcon);

    // Centred in the work area, halves rounded toward zero.
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const RECT& b = box->Bounds;
    EXPECT_EQ(b.left, work.left + (work.right - work.left - (b.right - b.left)) / 2);
    EXPECT_EQ(b.top, work.top + (work.bottom - work.top - (b.bottom - b.top)) / 2);

    EXPECT_TRUE(dismissed) << "the box stayed up after " << testsupport::DismissalName(c.How);
    // The child's ShowMessage returned, and its test ended well.
    EXPECT_EQ(exitCode, std::optional<DWORD>(0)) << output;

    if (c.ThemeActive && !report->ThemesEnabled)
        GTEST_SKIP() << "No task dialog could be shown: with the theme active (IsThemeActive " << report->ThemeActive
                     << ", IsAppThemed " << report->AppThemed << ") the loaded comctl32 reports version "
                     << report->ComCtlMajor << ", so visual styles are not in force and the dialog form was shown.";
}

std::vector<PresentationCase> AllCases() {
    const std::pair<testsupport::Dismissal, const char*> ways[] = {{testsupport::Dismissal::ClickOk, "ClickOk"},
                                                                   {testsupport::Dismissal::Enter, "Enter"},
                                                                   {testsupport::Dismissal::Escape, "Escape"},
                                                                   {testsupport::Dismissal::CloseBox, "CloseBox"}};
    std::vector<PresentationCase> cases;
    for (bool themed : {false, true})
        for (const auto& [how, name] : ways) cases.push_back({themed, how, name});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(ThemeAndDismissal, MessageBoxPresentation, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
