/*
 * Tests display links on a manual clock, where frames fall due as the test advances the main run
 * loop, so ticks can be counted exactly. A link made by the fixture reports into its counters; the
 * tests then pause, invalidate or release it, or put the loop in another mode. The main loop and
 * the running count are shared with the rest of the program, so those numbers are compared with a
 * baseline taken in the test.
 */
#include "platform/ui/animation/CADisplayLink.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/animation/CAAnimation.h"
#include "platform/ui/views/UIScrollView.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class DisplayLinkTest : public ::testing::Test {
protected:
    // The action captures the fixture, so a link must not outlive it; the tests keep theirs in
    // local variables.
    std::shared_ptr<CADisplayLink> makeLink() {
        return std::make_shared<CADisplayLink>([this](CADisplayLink& link) {
            ++ticks;
            lastTimestamp = link.timestamp();
        });
    }

    ScopedManualClock clock;
    int ticks = 0;
    double lastTimestamp = 0;
};

TEST_F(DisplayLinkTest, TicksEveryFrameOnTheClockUnlessPaused) {
    auto link = makeLink();
    link->add(RunLoop::main(), NSRunLoopCommonModes);
    // Half a second at 60 frames a second makes 30 ticks, the last exactly at 0.5.
    RunLoop::main().advance(0.5);
    EXPECT_EQ(ticks, 30);
    EXPECT_DOUBLE_EQ(lastTimestamp, CACurrentMediaTime()) << "the last frame fell on the half second";
    link->setPaused(true);
    RunLoop::main().advance(0.5);
    EXPECT_EQ(ticks, 30);
    // Frames missed during the pause are not made up: one more frame gives 31, not 61.
    link->setPaused(false);
    RunLoop::main().advance(1.0 / 60);
    EXPECT_EQ(ticks, 31);
    EXPECT_DOUBLE_EQ(link->duration(), 1.0 / 60);
}

struct LinkModeCase {
    const char* name;
    std::string_view mode;
    // Ticks expected in a 0.1 second drag: 6 frames at 60 a second, or 0 if the link's mode is not
    // served.
    int ticksWhileTracking;
};

const LinkModeCase kLinkModeCases[] = {
    {"DefaultModeWaitsForTheDrag", NSDefaultRunLoopMode, 0},
    {"CommonModesTickThroughTheDrag", NSRunLoopCommonModes, 6},
};

// Adds the table row to the existing fixture, so its makeLink and counters work here too.
class DisplayLinkModes : public DisplayLinkTest, public WithCase<LinkModeCase> {};

CASE_TEST(DisplayLinkModes, ADraggedScrollViewHoldsTheTrackingMode) {
    auto link = makeLink();
    link->add(RunLoop::main(), GetParam().mode);
    auto scroll = std::make_shared<UIScrollView>(CGRect{0, 0, 100, 100});
    scroll->setContentSize({300, 100});
    // The drag switches the main loop to tracking mode, which the common modes include and the
    // default mode does not.
    scroll->simulateBeginDragging();
    EXPECT_EQ(RunLoop::main().currentMode(), UITrackingRunLoopMode);
    RunLoop::main().advance(0.1);
    EXPECT_EQ(ticks, GetParam().ticksWhileTracking);
    // Ending the drag also restores the default mode on the shared loop, which later tests would
    // otherwise find still tracking.
    scroll->simulateEndDragging();
    EXPECT_EQ(RunLoop::main().currentMode(), NSDefaultRunLoopMode);
}

INSTANTIATE_CASES(Cases, DisplayLinkModes, kLinkModeCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplayLinkTest, InvalidatingOrReleasingStopsTheLinkAndItsCapture) {
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    auto link = std::make_shared<CADisplayLink>([captured](CADisplayLink&) { ++*captured; });
    // From here the link's action holds the only strong reference, so watch tells whether the
    // action still exists.
    captured.reset();
    link->add(RunLoop::main(), NSDefaultRunLoopMode);
    RunLoop::main().advance(0.05);
    EXPECT_FALSE(watch.expired());
    // Other tests of the program may leave work of their own on the main
    // loop, which may fall due as the clock moves; only what this test adds
    // (the link's one timer) counts, read with the clock standing still since.
    const auto baseline = RunLoop::main().pendingCountForTesting() - 1;
    // The capture must go at once, although the link object itself is still held.
    link->invalidate();
    EXPECT_TRUE(watch.expired()) << "the action is dropped";
    EXPECT_FALSE(link->isValid());
    EXPECT_EQ(RunLoop::main().pendingCountForTesting(), baseline) << "an invalidated link leaves no timer behind";
    link->add(RunLoop::main(), NSDefaultRunLoopMode);
    EXPECT_EQ(RunLoop::main().pendingCountForTesting(), baseline) << "an invalidated link is never added again";

    auto released = makeLink();
    released->add(RunLoop::main(), NSRunLoopCommonModes);
    EXPECT_EQ(RunLoop::main().pendingCountForTesting(), baseline + 1);
    // The loop does not keep the link alive: dropping the last reference ends it before its first
    // frame, so ticks stays 0.
    released.reset();
    RunLoop::main().advance(0.1);
    EXPECT_EQ(ticks, 0);
    // At most the baseline: a timer another test left may fall due meanwhile.
    EXPECT_LE(RunLoop::main().pendingCountForTesting(), baseline) << "a released link leaves no timer behind";
}

}  // namespace

namespace {

// A driver waits for links that still run before reading the screen: only a
// link that is added, valid and not paused counts, and each counts once.
TEST_F(DisplayLinkTest, RunningCountFollowsAddingPausingAndEnding) {
    // Other links may be running already, so the checks look at the difference from this count.
    const int base = CADisplayLink::runningCount();
    auto link = makeLink();
    EXPECT_EQ(CADisplayLink::runningCount(), base) << "not added yet";
    link->setPaused(true);
    link->add(RunLoop::main(), NSRunLoopCommonModes);
    EXPECT_EQ(CADisplayLink::runningCount(), base) << "added while paused";
    // The link was added while paused, so resuming it is what raises the count.
    link->setPaused(false);
    link->add(RunLoop::main(), NSDefaultRunLoopMode);
    EXPECT_EQ(CADisplayLink::runningCount(), base + 1) << "a second mode adds no second count";
    link->invalidate();
    EXPECT_EQ(CADisplayLink::runningCount(), base);
    link->setPaused(false);
    EXPECT_EQ(CADisplayLink::runningCount(), base) << "an invalidated link never runs again";

    auto released = makeLink();
    released->add(RunLoop::main(), NSRunLoopCommonModes);
    EXPECT_EQ(CADisplayLink::runningCount(), base + 1);
    // The count must drop with the release itself; the loop is not advanced in between.
    released.reset();
    EXPECT_EQ(CADisplayLink::runningCount(), base) << "a released link stops counting";
}

} // namespace
