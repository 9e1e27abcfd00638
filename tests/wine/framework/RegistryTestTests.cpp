#include <gtest/gtest.h>

#include "DialogProbe.h"
#include "Unit3.h"

namespace {

TEST(RegistryTest, ReportsMissingKey) {
    RegDeleteTreeW(HKEY_CURRENT_USER, L"SoftWare\\Quillmoor_HKCU");
    TTMSForm3 form(nullptr);
    auto box = testsupport::RunAndAnswer([&] { form.AdvGlowButton1Click(nullptr); });
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Text, L"ERROR! Not found: Value_Quillmoor_HKCU in \rHKEY_CURRENT_USER\\SoftWare\\Quillmoor_HKCU");
}

}  // namespace
