#include "TestPrompter.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<TScriptedPrompter> testPrompter;

class TTestPrompterListener : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        testPrompter = std::make_unique<TScriptedPrompter>();
        testPrompter->SetFailureHandler(
            [](const QString& message) { ADD_FAILURE() << message.toStdString(); });
        previous_ = SetPrompter(testPrompter.get());
    }

    // Runs before the result printer's OnTestEnd, so a failure here still counts for the test.
    void OnTestEnd(const testing::TestInfo&) override {
        testPrompter->Verify();
        SetPrompter(previous_);
        testPrompter.reset();
    }

private:
    TPrompter* previous_ = nullptr;
};

// Registered before main() runs, like the tests themselves.
const bool listenerInstalled = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new TTestPrompterListener);
    return true;
}();

} // namespace

TScriptedPrompter& TestPrompter() {
    if (!testPrompter) {
        static TScriptedPrompter outsideTests;
        return outsideTests;
    }
    return *testPrompter;
}
