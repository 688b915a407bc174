/*
 * Drives ext::pushViewController against a navigation controller that starts with one root screen
 * and checks when its completion runs. The case table crosses the animated flag with a new or a
 * repeated screen; one shared body counts completions right after the call and again after a
 * second on the manual clock. A last test passes no completion at all.
 */
#include "traveler/extensions/ui/UINavigationControllerExtensions.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PushCase {
    const char* name;
    bool animated;
    bool pushSomethingNew;
    bool completesBeforeReturning;
};

class PushWithCompletion : public CaseTest<PushCase> {
protected:
    ScopedManualClock clock_;
    std::shared_ptr<UIViewController> root_ = std::make_shared<UIViewController>();
    std::shared_ptr<UINavigationController> nav_ = std::make_shared<UINavigationController>(root_);
};

CASE_TEST(PushWithCompletion, RunsTheCompletionOnceWhenThePushIsOver) {
    const auto& c = GetParam();
    auto next = c.pushSomethingNew ? std::make_shared<UIViewController>() : root_;
    int completions = 0;
    bool topWhenCompleted = false;
    ext::pushViewController(*nav_, next, c.animated, [&] {
        ++completions;
        // Recorded inside the callback, so the later check is about the stack at the moment of
        // completion, not at the end of the test.
        topWhenCompleted = nav_->topViewController() == next;
    });
    EXPECT_EQ(completions, c.completesBeforeReturning ? 1 : 0);
    RunLoop::main().advance(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(topWhenCompleted);
    // The root counts as one: a new screen makes 1 + 1 = 2, while pushing the root again leaves 1.
    EXPECT_EQ(nav_->viewControllers().size(), c.pushSomethingNew ? 2u : 1u);
}

// A refused push (the root again) has no transition to wait for.
const PushCase kCases[] = {
    {"NotAnimated", false, true, true},
    {"Animated", true, true, false},
    {"RefusedNotAnimated", false, false, true},
    {"RefusedAnimated", true, false, true},
};

INSTANTIATE_CASES(Cases, PushWithCompletion, kCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(PushWithoutCompletion, StillPushes) {
    auto nav = std::make_shared<UINavigationController>(std::make_shared<UIViewController>());
    auto next = std::make_shared<UIViewController>();
    ext::pushViewController(*nav, next, false, nullptr);
    EXPECT_EQ(nav->topViewController(), next);
}

}  // namespace
