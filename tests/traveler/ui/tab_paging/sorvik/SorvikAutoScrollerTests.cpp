#include "traveler/ui/tab_paging/sorvik/SorvikAutoScroller.h"

#include "platform/ui/views/UIScrollView.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/ui/tab_paging/sorvik/SorvikTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A namespace of its own: the program compiles its sources in unity batches.
namespace sorvik_auto_scroller_tests {

namespace {

using namespace sorvik_test;

// Hears the scroller as handler and as delegate, in one trace.
class Listener : public SorvikAutoScrollerHandler, public SorvikAutoScrollerDelegate {
public:
    void autoScrollerDidRequestAutoScroll(SorvikAutoScroller&, bool animated) override {
        note(animated ? "request animated" : "request");
    }
    void autoScrollerWillBeginScroll(SorvikAutoScroller&) override { note("begin"); }
    void autoScrollerDidFinishScroll(SorvikAutoScroller&) override { note("finish"); }
    void note(const std::string& event) { trace += (trace.empty() ? "" : " ") + event; }
    std::string take() { return std::exchange(trace, std::string()); }
    std::string trace;
};

class AutoScrollerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scroller->handler = listener;
        scroller->delegate = listener;
    }

    ScopedManualClock clock;
    std::shared_ptr<SorvikAutoScroller> scroller = std::make_shared<SorvikAutoScroller>();
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(AutoScrollerTest, ANewScrollerIsOffWithTheDefaults) {
    SorvikAutoScroller fresh;
    EXPECT_FALSE(fresh.isEnabled());
    EXPECT_FALSE(fresh.wasEnabled());
    EXPECT_FALSE(fresh.isScrolling());
    EXPECT_EQ(fresh.intermissionDuration, SorvikAutoScroller::IntermissionDuration::shortDuration());
    EXPECT_TRUE(fresh.cancelsOnScroll);
    EXPECT_FALSE(fresh.restartsOnScrollEnd);
    EXPECT_TRUE(fresh.animateScroll);
    EXPECT_FALSE(fresh.hasTimer());
}

struct IntermissionCase {
    const char* name;
    std::optional<SorvikAutoScroller::IntermissionDuration> given;
    double seconds;
};

const IntermissionCase kIntermissionCases[] = {
    {"NoneKeepsFiveSeconds", std::nullopt, 5.0},
    {"Long", SorvikAutoScroller::IntermissionDuration::longDuration(), 10.0},
    {"Custom", SorvikAutoScroller::IntermissionDuration::custom(2.5), 2.5},
};

class AutoScrollerIntermission : public AutoScrollerTest, public WithCase<IntermissionCase> {};

CASE_TEST(AutoScrollerIntermission, FiresOneFullIntervalAfterEnablingAndEveryIntervalAfter) {
    const auto& c = GetParam();
    scroller->enable(c.given);
    RunLoop::main().advance(c.seconds - 0.01);
    EXPECT_EQ(listener->take(), "");
    RunLoop::main().advance(0.01);
    EXPECT_EQ(listener->take(), "begin request animated") << "the delegate hears of it before the request";
    EXPECT_EQ(scroller->isScrolling(), true);
    RunLoop::main().advance(c.seconds);
    EXPECT_EQ(listener->take(), "begin request animated") << "a firing does not wait for the last scroll";
}

INSTANTIATE_CASES(Cases, AutoScrollerIntermission, kIntermissionCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutoScrollerTest, EnablingWhileOnKeepsTheIntervalItRunsWith) {
    scroller->enable();
    scroller->enable(SorvikAutoScroller::IntermissionDuration::longDuration());
    EXPECT_EQ(scroller->intermissionDuration, SorvikAutoScroller::IntermissionDuration::shortDuration());
    scroller->animateScroll = false;
    RunLoop::main().advance(5);
    EXPECT_EQ(listener->take(), "begin request");
}

TEST_F(AutoScrollerTest, ADragCancelsAndOnlyARestartAfterItTurnsItBackOn) {
    scroller->cancel();
    EXPECT_FALSE(scroller->wasEnabled()) << "cancelling an idle scroller remembers nothing";
    scroller->restart();
    EXPECT_FALSE(scroller->isEnabled());

    scroller->enable();
    RunLoop::main().advance(3);
    scroller->cancel();
    EXPECT_FALSE(scroller->isEnabled());
    EXPECT_EQ(scroller->wasEnabled(), true);
    EXPECT_FALSE(scroller->hasTimer());
    scroller->disable();
    RunLoop::main().advance(10);
    EXPECT_EQ(listener->take(), "");

    scroller->restart();
    EXPECT_TRUE(scroller->isEnabled());
    EXPECT_FALSE(scroller->wasEnabled());
    RunLoop::main().advance(4.99);
    EXPECT_EQ(listener->take(), "") << "the first firing comes a full interval after the restart";
    RunLoop::main().advance(0.01);
    EXPECT_EQ(listener->take(), "begin request animated");

    scroller->restart();
    scroller->disable();
    scroller->disable();
    EXPECT_FALSE(scroller->isEnabled());
    EXPECT_FALSE(scroller->hasTimer());
}

TEST_F(AutoScrollerTest, OnlyTheEndOfARequestedScrollReachesTheDelegate) {
    scroller->didFinishScrollIfEnabled();
    EXPECT_EQ(listener->take(), "") << "a scroll the scroller did not ask for";
    scroller->enable();
    RunLoop::main().advance(5);
    scroller->disable();
    listener->take();
    scroller->didFinishScrollIfEnabled();
    EXPECT_EQ(listener->take(), "finish") << "also after disabling";
    EXPECT_FALSE(scroller->isScrolling());
    scroller->didFinishScrollIfEnabled();
    EXPECT_EQ(listener->take(), "");
}

TEST_F(AutoScrollerTest, ItWaitsWhileAFingerTracksAScrollView) {
    scroller->enable(SorvikAutoScroller::IntermissionDuration::custom(1));
    auto other = std::make_shared<UIScrollView>(CGRect{0, 0, 100, 100});
    other->setContentSize({300, 100});
    other->simulateBeginDragging();
    RunLoop::main().advance(2.5);
    EXPECT_EQ(listener->take(), "") << "its timer runs in the default mode only";
    other->simulateEndDragging();
    RunLoop::main().runOnce();
    EXPECT_EQ(listener->take(), "begin request animated") << "one late firing once the finger lifts";
}

TEST_F(AutoScrollerTest, AScrollerLetGoStopsFiring) {
    scroller->enable();
    std::weak_ptr<SorvikAutoScroller> watch = scroller;
    scroller.reset();
    EXPECT_TRUE(watch.expired()) << "its timer does not keep it alive";
    RunLoop::main().advance(10);
    EXPECT_EQ(listener->take(), "");
}

// The container as handler: each firing asks for the next page.
struct ContainerRunCase {
    const char* name;
    bool infinite;
    std::vector<int> indices;
    const char* trace;
};

const ContainerRunCase kContainerRunCases[] = {
    {"StopsOnTheLastPage", false, {1, 2, 2}, "begin finish begin finish begin"},
    {"WrapsToTheFirstPage", true, {1, 2, 0}, "begin finish begin finish begin finish"},
};

class AutoScrollerInContainer : public SorvikTest, public WithCase<ContainerRunCase> {};

CASE_TEST(AutoScrollerInContainer, EachFiringMovesToTheNextPage) {
    const auto& c = GetParam();
    load(3);
    container->setInfiniteScrollEnabled(c.infinite);
    auto follower = std::make_shared<Listener>();
    auto& scroller = container->autoScroller();
    scroller.delegate = follower;
    scroller.enable();
    std::vector<int> indices;
    // Firings at 5, 10 and 15 s, each scroll over 0.3 s after its firing.
    for (int i = 0; i < 3; ++i) {
        RunLoop::main().advance(5.5);
        indices.push_back(container->currentIndex().value_or(-1));
    }
    EXPECT_EQ(indices, c.indices);
    EXPECT_EQ(follower->take(), c.trace);
}

INSTANTIATE_CASES(Cases, AutoScrollerInContainer, kContainerRunCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(SorvikTest, ATabTapsScrollTellsTheAutoScrollersDelegateNothing) {
    load(3);
    auto follower = std::make_shared<Listener>();
    container->autoScroller().delegate = follower;
    ASSERT_TRUE(container->scrollToPage(SorvikPage::at(2), true));
    settle();
    ASSERT_FALSE(container->scrollToPage(SorvikPage::at(2), true));
    EXPECT_EQ(follower->take(), "");
}

}  // namespace

}  // namespace sorvik_auto_scroller_tests
