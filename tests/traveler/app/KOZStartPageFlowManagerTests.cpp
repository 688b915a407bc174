#include "traveler/app/KOZStartPageFlowManager.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/ScreenWindow.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/features/onboarding/KOZTutorialViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The shared queue with a trace that steps and log lines write into, in
// the order they happen.
class StartPageFlowTest : public ::testing::Test {
protected:
    void SetUp() override { resetApplicationStateForTesting(); }
    void TearDown() override { resetApplicationStateForTesting(); }

    KOZStartPageFlowManager::Step step(std::string name) {
        return [this, name] { trace.push_back(name); };
    }

    KOZStartPageFlowManager& flow = KOZStartPageFlowManager::instance();
    std::vector<std::string> trace;
    ScopedKOZLogCapture capture;
};

TEST_F(StartPageFlowTest, EachRequestRunsTheFrontStepOnly) {
    flow.queue.push_back(step("first"));
    flow.queue.push_back(step("second"));
    flow.processQueue();
    EXPECT_EQ(trace, (std::vector<std::string>{"first"}));
    EXPECT_EQ(flow.queue.size(), 1u);
    flow.processQueue();
    flow.processQueue();  // empty now: nothing happens
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(flow.queue.empty());
}

TEST_F(StartPageFlowTest, AddOneLogsBothLinesThenRunsTwoStepsInOrder) {
    flow.queue.push_back([this] { trace.push_back("first after " + std::to_string(capture.lines().size()) + " lines"); });
    flow.queue.push_back(step("second"));
    flow.queue.push_back(step("third"));
    KOZStartPageFlowManager::add1();
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{R"(["*** KOZStartPageFlowManager 1"])",
                                                         R"(["*** KOZStartPageFlowManager 2"])"}));
    EXPECT_EQ(trace, (std::vector<std::string>{"first after 2 lines", "second"}));
    EXPECT_EQ(flow.queue.size(), 1u) << "the third waits for the next request";
}

// A step that asks for the next one starts it inside its own run; asking
// twice (finishing twice) counts once, and it never runs itself again.
TEST_F(StartPageFlowTest, AStepFinishesOnceAndStartsItsSuccessorInsideItsRun) {
    flow.queue.push_back([this] {
        trace.push_back("outer begins");
        flow.queue.push_back([this] {
            trace.push_back("appended");
            flow.processQueue();  // the appended step finishes too: "later" runs
        });
        flow.queue.push_back(step("later"));
        flow.queue.push_back(step("last"));
        flow.processQueue();
        flow.processQueue();  // a second finish of the outer step: ignored
        trace.push_back("outer ends");
    });
    KOZStartPageFlowManager::add3();
    EXPECT_EQ(trace, (std::vector<std::string>{"outer begins", "appended", "later", "outer ends"}));
    ASSERT_EQ(flow.queue.size(), 1u);
    KOZStartPageFlowManager::add3();
    KOZStartPageFlowManager::add3();  // nothing left: only the log line
    EXPECT_EQ(trace.back(), "last");
    EXPECT_EQ(capture.lines().size(), 3u);
}

TEST_F(StartPageFlowTest, AnEmptyQueueOnlyLogs) {
    KOZStartPageFlowManager::add1();
    KOZStartPageFlowManager::add3();
    EXPECT_EQ(capture.lines().size(), 3u);
    EXPECT_TRUE(trace.empty());
}

TEST_F(StartPageFlowTest, ShowTutorialPresentsItsStackOverTheTopScreen) {
    UIApplication::shared().resetForTesting();
    KOZStartPageFlowManager::showTutorial();  // no window: nothing to present on

    ScreenWindow window;
    auto root = std::make_shared<UIViewController>();
    window.show(root);
    KOZStartPageFlowManager::showTutorial();
    auto stack = std::dynamic_pointer_cast<UINavigationController>(root->presentedViewController());
    ASSERT_TRUE(stack);
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZTutorialViewController>(stack->viewControllers().front()));
    UIApplication::shared().resetForTesting();
}

}  // namespace
