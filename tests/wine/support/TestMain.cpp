// The main of every Windows test program. In-process tests of the framework
// need the application object, as the framework's units make it at start-up,
// and the pack's drawing needs GDI+, as the pack's units start it; both
// exist for the whole run.
#include <gtest/gtest.h>

#include "Application.h"
#include "GdiPlusSession.h"

namespace {

class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        vcl::StartGdiPlus();
        vcl::Application = new vcl::TApplication(nullptr);
        vcl::Application->SetShowHint(true);
    }
    void TearDown() override {
        delete vcl::Application;
        vcl::Application = nullptr;
        vcl::ShutdownGdiPlus();
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);
    return RUN_ALL_TESTS();
}
