// The main of every Windows test program. In-process tests of the framework
// need the application object, as the framework's units make it at start-up,
// so it exists for the whole run.
#include <gtest/gtest.h>

#include "Application.h"

namespace {

class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        vcl::Application = new vcl::TApplication(nullptr);
        vcl::Application->SetShowHint(true);
    }
    void TearDown() override {
        delete vcl::Application;
        vcl::Application = nullptr;
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);
    return RUN_ALL_TESTS();
}
