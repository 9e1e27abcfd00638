// The program's registry test (TTMSForm3::AdvGlowButton1Click), run in this
// process on a form made without its stored form: what it reports for each
// state of HKEY_CURRENT_USER\SoftWare\Quillmoor_HKCU, the box it reports in,
// and the exact registry calls it makes.
#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Application.h"
#include "DialogProbe.h"
#include "RegistryApi.h"
#include "Unit3.h"
#include "WideStrings.h"

namespace {

constexpr wchar_t KeyPath[] = L"SoftWare\\Quillmoor_HKCU";
constexpr wchar_t ValueName[] = L"Value_Quillmoor_HKCU";
constexpr wchar_t FoundText[] = L"OK! Found: Value_Quillmoor_HKCU in \rHKEY_CURRENT_USER\\SoftWare\\Quillmoor_HKCU";
constexpr wchar_t NotFoundText[] =
    L"ERROR! Not found: Value_Quillmoor_HKCU in \rHKEY_CURRENT_USER\\SoftWare\\Quillmoor_HKCU";

// Writes a value; a null key path writes it directly under HKEY_CURRENT_USER.
void WriteValue(const wchar_t* keyPath, const wchar_t* name, DWORD type, const std::vector<BYTE>& data) {
    HKEY key = HKEY_CURRENT_USER;
    if (keyPath) {
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, keyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
    }
    EXPECT_EQ(RegSetValueExW(key, name, 0, type, data.empty() ? nullptr : data.data(), static_cast<DWORD>(data.size())),
              ERROR_SUCCESS);
    if (keyPath) RegCloseKey(key);
}

std::vector<BYTE> Utf16Bytes(const std::wstring& text) {
    const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
    return {bytes, bytes + (text.size() + 1) * sizeof(wchar_t)};
}

bool KeyExists() {
    HKEY key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, KeyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

// A descriptor whose only entry lets everyone read the key and nothing else.
class ReadOnlyDescriptor {
public:
    ReadOnlyDescriptor() {
        SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
        AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &FEveryone);
        InitializeAcl(reinterpret_cast<ACL*>(FAcl), sizeof FAcl, ACL_REVISION);
        AddAccessAllowedAce(reinterpret_cast<ACL*>(FAcl), ACL_REVISION, KEY_READ, FEveryone);
        InitializeSecurityDescriptor(&FDescriptor, SECURITY_DESCRIPTOR_REVISION);
        SetSecurityDescriptorDacl(&FDescriptor, TRUE, reinterpret_cast<ACL*>(FAcl), FALSE);
    }
    ~ReadOnlyDescriptor() { FreeSid(FEveryone); }
    ReadOnlyDescriptor(const ReadOnlyDescriptor&) = delete;
    ReadOnlyDescriptor& operator=(const ReadOnlyDescriptor&) = delete;
    SECURITY_DESCRIPTOR* Get() { return &FDescriptor; }

private:
    PSID FEveryone = nullptr;
    alignas(DWORD) BYTE FAcl[256] = {};
    SECURITY_DESCRIPTOR FDescriptor = {};
};

// Gives the key a descriptor without a DACL, which lets everyone do anything.
// The owner may always change the DACL, so this works on a read-only key too.
void LiftRestrictions() {
    HKEY key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, KeyPath, 0, WRITE_DAC, &key) != ERROR_SUCCESS) return;
    SECURITY_DESCRIPTOR open;
    InitializeSecurityDescriptor(&open, SECURITY_DESCRIPTOR_REVISION);
    SetSecurityDescriptorDacl(&open, TRUE, nullptr, FALSE);
    RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &open);
    RegCloseKey(key);
}

void RemoveTestKeyAndValue() {
    LiftRestrictions();
    RegDeleteTreeW(HKEY_CURRENT_USER, KeyPath);
    RegDeleteValueW(HKEY_CURRENT_USER, ValueName);
}

// Every test starts without the key (or a value of that name right under the
// root) and removes what it made.
class RegistryTestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RemoveTestKeyAndValue();
        ASSERT_FALSE(KeyExists());
    }
    void TearDown() override { RemoveTestKeyAndValue(); }

    // Clicks the button of a form that has no stored form and answers the box (with OK unless told otherwise).
    static std::optional<testsupport::MessageBoxView> RunRegistryTest(
        testsupport::Dismissal how = testsupport::Dismissal::ClickOk,
        const std::function<void(const testsupport::MessageBoxView&)>& beforeDismissal = [](auto&) {}) {
        TTMSForm3 form(nullptr);
        return testsupport::RunAndAnswer([&] { form.AdvGlowButton1Click(nullptr); }, how, beforeDismissal);
    }

    // The framework's simple message box: the title, the text, one OK button, no icon.
    static void ExpectMessageBox(const std::optional<testsupport::MessageBoxView>& box, const std::wstring& text) {
        ASSERT_TRUE(box) << "no message box came up";
        EXPECT_EQ(box->Caption, vcl::Widen(vcl::Application->Title()));
        EXPECT_EQ(box->Text, text);
        EXPECT_EQ(box->Buttons, std::vector<std::wstring>{L"OK"});
        EXPECT_FALSE(box->HasIcon);
    }
};

// --- What the test reports for each state of the registry ------------------

struct RegistryState {
    const char* Name;
    void (*Arrange)();
    bool Found;
};

void PrintTo(const RegistryState& state, std::ostream* out) { *out << state.Name; }

const RegistryState RegistryStates[] = {
    {"ValuePresent", [] { WriteValue(KeyPath, ValueName, REG_SZ, Utf16Bytes(L"present")); }, true},
    {"KeyWithoutTheValue", [] { WriteValue(KeyPath, L"Another_Value", REG_SZ, Utf16Bytes(L"other")); }, false},
    {"KeyWithOnlyItsDefaultValue", [] { WriteValue(KeyPath, nullptr, REG_SZ, Utf16Bytes(L"default")); }, false},
    {"NoKey", [] {}, false},
    {"ValueDirectlyUnderTheRoot", [] { WriteValue(nullptr, ValueName, REG_SZ, Utf16Bytes(L"misplaced")); }, false},
    {"StringValue", [] { WriteValue(KeyPath, ValueName, REG_SZ, Utf16Bytes(L"text")); }, true},
    {"DwordValue",
     [] {
         WriteValue(KeyPath, ValueName, REG_DWORD, {1, 0, 0, 0});
     },
     true},
    {"BinaryValue",
     [] {
         WriteValue(KeyPath, ValueName, REG_BINARY, {0xDE, 0xAD, 0xBE, 0xEF});
     },
     true},
    {"ValueOfNoType", [] { WriteValue(KeyPath, ValueName, REG_NONE, {7}); }, true},
    {"ValueWithEmptyData", [] { WriteValue(KeyPath, ValueName, REG_BINARY, {}); }, true},
    {"KeySpelledInLowerCase",
     [] { WriteValue(L"software\\quillmoor_hkcu", ValueName, REG_SZ, Utf16Bytes(L"present")); }, true},
    {"ValueNameInOtherLetterCase", [] { WriteValue(KeyPath, L"VALUE_quillmoor_hkcu", REG_SZ, Utf16Bytes(L"present")); },
     true},
};

class RegistryTestOutcome : public RegistryTestFixture, public ::testing::WithParamInterface<RegistryState> {};

TEST_P(RegistryTestOutcome, ReportsWhetherTheValueExists) {
    GetParam().Arrange();
    const bool keyExisted = KeyExists();
    ExpectMessageBox(RunRegistryTest(), GetParam().Found ? FoundText : NotFoundText);
    // Only read: a missing key is not made.
    EXPECT_EQ(KeyExists(), keyExisted);
}

INSTANTIATE_TEST_SUITE_P(States, RegistryTestOutcome, ::testing::ValuesIn(RegistryStates),
                         [](const auto& info) { return std::string(info.param.Name); });

// Each run looks afresh: nothing is remembered from the run before.
TEST_F(RegistryTestFixture, SeesAValueAddedBetweenTwoRuns) {
    WriteValue(KeyPath, L"Another_Value", REG_SZ, Utf16Bytes(L"other"));
    ExpectMessageBox(RunRegistryTest(), NotFoundText);
    WriteValue(KeyPath, ValueName, REG_SZ, Utf16Bytes(L"added"));
    ExpectMessageBox(RunRegistryTest(), FoundText);
}

TEST_F(RegistryTestFixture, SeesAValueRemovedBetweenTwoRuns) {
    WriteValue(KeyPath, ValueName, REG_SZ, Utf16Bytes(L"present"));
    ExpectMessageBox(RunRegistryTest(), FoundText);
    ASSERT_EQ(RegDeleteKeyValueW(HKEY_CURRENT_USER, KeyPath, ValueName), ERROR_SUCCESS);
    ExpectMessageBox(RunRegistryTest(), NotFoundText);
}

// --- A key the user may only read -------------------------------------------

TEST_F(RegistryTestFixture, FindsTheValueInAKeyTheUserMayOnlyRead) {
    WriteValue(KeyPath, ValueName, REG_SZ, Utf16Bytes(L"present"));
    {
        HKEY key;
        ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, KeyPath, 0, WRITE_DAC, &key), ERROR_SUCCESS);
        ReadOnlyDescriptor readOnly;
        ASSERT_EQ(RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, readOnly.Get()), ERROR_SUCCESS);
        RegCloseKey(key);
    }

    HKEY key;
    const LONG fullAccess = RegOpenKeyExW(HKEY_CURRENT_USER, KeyPath, 0, KEY_ALL_ACCESS, &key);
    if (fullAccess == ERROR_SUCCESS) RegCloseKey(key);
    const LONG readAccess = RegOpenKeyExW(HKEY_CURRENT_USER, KeyPath, 0, KEY_READ, &key);
    if (readAccess == ERROR_SUCCESS) RegCloseKey(key);
    EXPECT_EQ(readAccess, ERROR_SUCCESS);
    if (fullAccess == ERROR_SUCCESS)
        std::cout << "[   NOTE   ] The key's DACL allows reading only, yet opening it with full access "
                     "succeeded: this Wine does not enforce the DACL, so only the report is checked.\n";
    else
        EXPECT_EQ(fullAccess, ERROR_ACCESS_DENIED);

    ExpectMessageBox(RunRegistryTest(), FoundText);
}

// --- The registry calls made ------------------------------------------------

struct RegistryCall {
    enum Kind { OpenKeyEx, CreateKeyEx, QueryValueEx, CloseKey, BoxDismissed };
    explicit RegistryCall(Kind what) : What(what) {}
    Kind What;
    HKEY Key = nullptr;  // the key the call was made on
    std::wstring Name;   // the subkey or value name
    DWORD Options = 0;
    REGSAM Access = 0;
    HKEY Opened = nullptr;  // the key that OpenKeyEx or CreateKeyEx gave
    bool ReservedNull = false, TypeWanted = false, DataWanted = false, SizeWanted = false;
};

// Every registry call that TRegistry makes, and the moment the box was dismissed, in order.
class CallLog {
public:
    void Add(RegistryCall call) {
        std::lock_guard lock(FMutex);
        FCalls.push_back(std::move(call));
    }
    std::vector<RegistryCall> Calls() {
        std::lock_guard lock(FMutex);
        return FCalls;
    }

private:
    std::mutex FMutex;
    std::vector<RegistryCall> FCalls;
};

CallLog* ActiveLog = nullptr;

LSTATUS WINAPI RecordOpenKeyEx(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, PHKEY result) {
    const LSTATUS status = RegOpenKeyExW(key, subKey, options, access, result);
    RegistryCall call(RegistryCall::OpenKeyEx);
    call.Key = key;
    call.Name = subKey ? subKey : L"";
    call.Options = options;
    call.Access = access;
    call.Opened = status == ERROR_SUCCESS ? *result : nullptr;
    ActiveLog->Add(call);
    return status;
}

LSTATUS WINAPI RecordCreateKeyEx(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options,
                                 REGSAM access, LPSECURITY_ATTRIBUTES security, PHKEY result, LPDWORD disposition) {
    const LSTATUS status =
        RegCreateKeyExW(key, subKey, reserved, keyClass, options, access, security, result, disposition);
    RegistryCall call(RegistryCall::CreateKeyEx);
    call.Key = key;
    call.Name = subKey ? subKey : L"";
    call.Opened = status == ERROR_SUCCESS ? *result : nullptr;
    ActiveLog->Add(call);
    return status;
}

LSTATUS WINAPI RecordQueryValueEx(HKEY key, LPCWSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD size) {
    const LSTATUS status = RegQueryValueExW(key, name, reserved, type, data, size);
    RegistryCall call(RegistryCall::QueryValueEx);
    call.Key = key;
    call.Name = name ? name : L"";
    call.ReservedNull = reserved == nullptr;
    call.TypeWanted = type != nullptr;
    call.DataWanted = data != nullptr;
    call.SizeWanted = size != nullptr;
    ActiveLog->Add(call);
    return status;
}

LSTATUS WINAPI RecordCloseKey(HKEY key) {
    RegistryCall call(RegistryCall::CloseKey);
    call.Key = key;
    ActiveLog->Add(call);
    return RegCloseKey(key);
}

// Puts the recording functions in place of the system's for its lifetime.
class RecordedRegistryApi {
public:
    explicit RecordedRegistryApi(CallLog& log) : FSaved(vcl::CurrentRegistryApi()) {
        ActiveLog = &log;
        vcl::CurrentRegistryApi() = {RecordOpenKeyEx, RecordCreateKeyEx, RecordQueryValueEx, RecordCloseKey};
    }
    ~RecordedRegistryApi() {
        vcl::CurrentRegistryApi() = FSaved;
        ActiveLog = nullptr;
    }
    RecordedRegistryApi(const RecordedRegistryApi&) = delete;
    RecordedRegistryApi& operator=(const RecordedRegistryApi&) = delete;

private:
    vcl::RegistryApi FSaved;
};

class RegistryTestCalls : public RegistryTestFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(RegistryTestCalls, OpensForReadingQueriesOnceAndClosesAfterTheBox) {
    const bool keyPresent = GetParam();
    if (keyPresent) WriteValue(KeyPath, ValueName, REG_SZ, Utf16Bytes(L"present"));

    CallLog log;
    {
        RecordedRegistryApi recorded(log);
        ExpectMessageBox(RunRegistryTest(testsupport::Dismissal::ClickOk,
                                         [&](const auto&) { log.Add(RegistryCall(RegistryCall::BoxDismissed)); }),
                         keyPresent ? FoundText : NotFoundText);
    }
    const std::vector<RegistryCall> calls = log.Calls();

    ASSERT_EQ(calls.size(), keyPresent ? 4u : 3u);
    const RegistryCall& open = calls[0];
    ASSERT_EQ(open.What, RegistryCall::OpenKeyEx);
    EXPECT_EQ(open.Key, HKEY_CURRENT_USER);
    EXPECT_EQ(open.Name, KeyPath);
    EXPECT_EQ(open.Options, 0u);
    EXPECT_EQ(open.Access, static_cast<REGSAM>(KEY_READ));
    EXPECT_EQ(open.Opened != nullptr, keyPresent);

    const RegistryCall& query = calls[1];
    ASSERT_EQ(query.What, RegistryCall::QueryValueEx);
    // The open key, or no key at all when opening failed.
    EXPECT_EQ(query.Key, open.Opened);
    EXPECT_EQ(query.Name, ValueName);
    EXPECT_TRUE(query.ReservedNull);
    EXPECT_TRUE(query.TypeWanted);
    EXPECT_FALSE(query.DataWanted);
    EXPECT_TRUE(query.SizeWanted);

    // The key stays open while the box is up, and only an opened key is closed.
    EXPECT_EQ(calls[2].What, RegistryCall::BoxDismissed);
    if (keyPresent) {
        EXPECT_EQ(calls[3].What, RegistryCall::CloseKey);
        EXPECT_EQ(calls[3].Key, open.Opened);
    }
}

INSTANTIATE_TEST_SUITE_P(KeyPresentOrAbsent, RegistryTestCalls, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "KeyPresent" : "KeyAbsent"); });

}  // namespace
