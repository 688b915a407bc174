#include "platform/foundation/dates/Clock.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace {

TEST(RunLoop, AsyncRunsOnLaterTurnsInOrderAndZeroDelayStillWaits) {
    ScopedManualClock clock;
    std::string trace;
    DispatchQueue::main().async([&] {
        trace += "a";
        // Work queued from inside a turn waits for the next turn.
        DispatchQueue::main().async([&] { trace += "c"; });
    });
    DispatchQueue::main().asyncAfter(0, [&] { trace += "z"; });
    DispatchQueue::main().async([&] { trace += "b"; });
    EXPECT_EQ(trace, "");
    RunLoop::main().runOnce();
    EXPECT_EQ(trace, "abz");
    RunLoop::main().runOnce();
    EXPECT_EQ(trace, "abzc");
}

TEST(RunLoop, AdvanceFiresTimersAtTheirOwnTimesInOrder) {
    ScopedManualClock clock;
    std::vector<std::pair<std::string, double>> fired;
    const double start = clock.clock().now();
    DispatchQueue::main().asyncAfter(1.5, [&] { fired.emplace_back("late", Date::now().timeIntervalSince(Date(start))); });
    DispatchQueue::main().asyncAfter(0.5, [&] { fired.emplace_back("early", Date::now().timeIntervalSince(Date(start))); });
    RunLoop::main().advance(1.0);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].first, "early");
    EXPECT_DOUBLE_EQ(fired[0].second, 0.5);
    RunLoop::main().advance(1.0);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[1].first, "late");
    EXPECT_DOUBLE_EQ(fired[1].second, 1.5);
}

TEST(RunLoop, RepeatingTimerFiresEachIntervalUntilInvalidatedAndReleasesItsCapture) {
    ScopedManualClock clock;
    int count = 0;
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    auto timer = Timer::scheduledTimer(3.0, true, [&count, captured](Timer&) { ++count; });
    captured.reset();
    RunLoop::main().advance(9.5);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(watch.expired()) << "a scheduled timer keeps its block alive";
    timer->invalidate();
    EXPECT_TRUE(watch.expired());
    RunLoop::main().advance(10);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(RunLoop::main().pendingCountForTesting(), 0u);
}

// A one-second repeating timer: firings after 3.5 s of tracking, on the
// first turn back in the default mode, and one second after that.
struct ModeCase {
    const char* name;
    std::string_view timerMode;
    int whileTracking;
    int onReturn;
    int secondLater;
};

const ModeCase kModeCases[] = {
    {"DefaultWaits", NSDefaultRunLoopMode, 0, 1, 2},
    {"TrackingOnly", UITrackingRunLoopMode, 3, 3, 3},
    {"CommonFiresInBoth", NSRunLoopCommonModes, 3, 3, 4},
};

class RunLoopModes : public CaseTest<ModeCase> {};

CASE_TEST(RunLoopModes, TimerFiresOnlyInItsModesAndCatchesUpOnceBack) {
    const auto& c = GetParam();
    ScopedManualClock clock;
    int count = 0;
    auto timer = std::make_shared<Timer>(1.0, true, [&](Timer&) { ++count; });
    RunLoop::main().add(timer, c.timerMode);
    {
        auto tracking = RunLoop::main().enterMode(UITrackingRunLoopMode);
        EXPECT_EQ(RunLoop::main().currentMode(), UITrackingRunLoopMode);
        RunLoop::main().advance(3.5);
        EXPECT_EQ(count, c.whileTracking);
    }
    EXPECT_EQ(RunLoop::main().currentMode(), NSDefaultRunLoopMode) << "a released token leaves the mode";
    RunLoop::main().runOnce();
    EXPECT_EQ(count, c.onReturn) << "a timer kept waiting fires once";
    RunLoop::main().advance(1.0);
    EXPECT_EQ(count, c.secondLater) << "then keeps its own rhythm";
    timer->invalidate();
}

INSTANTIATE_CASES(Cases, RunLoopModes, kModeCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A repeating timer on a clock far from 1970, where one beat may not move a
// double at all, or a time at the end of what a double holds: the loop fires
// it and then waits, rather than turning without end on one instant.
struct ExtremeTimeCase {
    const char* name;
    double start;
    double interval;
    double advance;
    int atLeast;  // fires over `advance`
    bool oneTurn = false;  // the clock moved at once, then the loop turns once
};

const ExtremeTimeCase kExtremeTimeCases[] = {
    {"LatestSecondsSince1970", 9223372036854775807.0, 1.0, 10'000.0, 2},
    {"EarliestSecondsSince1970", -9223372036854775807.0, 1.0, 10'000.0, 2},
    {"ShortestBeatLongAfter1970", 1e17, 1e-6, 100.0, 2},
    {"LargestDouble", std::numeric_limits<double>::max(), 1.0, 1.0, 1},
    {"ABeatPastTheLargestDouble", 1e308, 1e308, 1e308, 1},
    // A million beats missed are skipped in one step, not one by one.
    {"AMillionBeatsMissed", 1'700'000'000.0, 1e-3, 1000.0, 1, true},
};

class RunLoopExtremeTimes : public CaseTest<ExtremeTimeCase> {};

CASE_TEST(RunLoopExtremeTimes, RepeatingTimerFiresAndThenWaits) {
    const auto& c = GetParam();
    ScopedManualClock clock(c.start);
    int count = 0;
    auto timer = Timer::scheduledTimer(c.interval, true, [&](Timer&) { ++count; });
    if (c.oneTurn) {
        clock.clock().advance(c.advance);
        RunLoop::main().runOnce();
    } else {
        RunLoop::main().advance(c.advance);
    }
    EXPECT_GE(count, c.atLeast);
    const int fired = count;
    EXPECT_EQ(RunLoop::main().runOnce(), 0) << "nothing is due again at the same instant";
    EXPECT_EQ(count, fired);
    timer->invalidate();
}

INSTANTIATE_CASES(Cases, RunLoopExtremeTimes, kExtremeTimeCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(RunLoop, ModeTokensNestAndAddingInAnotherModeKeepsTheFiringTime) {
    ScopedManualClock clock;
    auto outer = RunLoop::main().enterMode(UITrackingRunLoopMode);
    auto inner = RunLoop::main().enterMode("modal");
    EXPECT_EQ(RunLoop::main().currentMode(), "modal");
    outer.reset();
    EXPECT_EQ(RunLoop::main().currentMode(), "modal") << "the latest live holder wins";
    inner.reset();
    EXPECT_EQ(RunLoop::main().currentMode(), NSDefaultRunLoopMode);

    int count = 0;
    auto timer = std::make_shared<Timer>(2.0, false, [&](Timer&) { ++count; });
    RunLoop::main().add(timer);
    RunLoop::main().advance(1.5);
    RunLoop::main().add(timer, UITrackingRunLoopMode);
    auto tracking = RunLoop::main().enterMode(UITrackingRunLoopMode);
    RunLoop::main().advance(0.5);
    EXPECT_EQ(count, 1) << "due two seconds after the first add, now in either mode";
}

TEST(RunLoop, DelayedWorkRunsInEveryModeAndPerformsWaitForTheDefault) {
    ScopedManualClock clock;
    std::string trace;
    auto tracking = RunLoop::main().enterMode(UITrackingRunLoopMode);
    DispatchQueue::main().asyncAfter(0.5, [&] { trace += "after "; });
    DispatchQueue::main().async([&] { trace += "async "; });
    RunLoop::main().perform(&trace, "later", 0.5, [&] { trace += "perform"; });
    RunLoop::main().advance(1);
    EXPECT_EQ(trace, "async after ");
    tracking.reset();
    RunLoop::main().runOnce();
    EXPECT_EQ(trace, "async after perform");
}

TEST(RunLoop, CancelPreviousPerformRequestsCancelsOnlyThatTargetAndSelector) {
    ScopedManualClock clock;
    int a = 0, b = 0, other = 0;
    int targetA, targetB;
    RunLoop::main().perform(&targetA, "search", 1.1, [&] { ++a; });
    RunLoop::main().perform(&targetA, "other", 1.1, [&] { ++other; });
    RunLoop::main().perform(&targetB, "search", 1.1, [&] { ++b; });
    RunLoop::main().cancelPreviousPerformRequests(&targetA, "search");
    RunLoop::main().advance(2);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(b, 1);
}

// What the loop has still to do soon, as one who waits for it to come to
// rest reads it: judged by the delay each piece asked for, so a half-second
// step counts from its start to its end, a toast's hold or a ticking timer
// never.
struct WorkWithinCase {
    const char* name;
    bool manualClock;
    // Schedules the case's work, the loop held in the tracking mode when
    // `tracking`; returns the timer to let go of afterwards, if any.
    std::shared_ptr<Timer> (*schedule)(ManualClock* clock);
    bool tracking;
    bool expected;
};

std::shared_ptr<Timer> oneShotForWorkWithin(double delay) { return Timer::scheduledTimer(delay, false, [](Timer&) {}); }

const WorkWithinCase kWorkWithinCases[] = {
    {"WorkQueuedForTheNextTurn", false,
     [](ManualClock*) -> std::shared_ptr<Timer> {
         DispatchQueue::main().async([] {});
         return nullptr;
     },
     false, true},
    {"AShortTransition", false, [](ManualClock*) { return oneShotForWorkWithin(0.3); }, false, true},
    {"AStepDeferredByTheLimit", false, [](ManualClock*) { return oneShotForWorkWithin(0.5); }, false, true},
    {"AToastsHold", false, [](ManualClock*) { return oneShotForWorkWithin(2.0); }, false, false},
    {"ATickingTimer", false, [](ManualClock*) { return Timer::scheduledTimer(0.1, true, [](Timer&) {}); }, false, false},
    {"AShortStepOfAModeTheLoopIsNotIn", false, [](ManualClock*) { return oneShotForWorkWithin(0.3); }, true, false},
    {"AShortStepOnAHeldClock", true, [](ManualClock*) { return oneShotForWorkWithin(0.3); }, false, false},
    {"ALongStepAHeldClockWasMovedPast", true,
     [](ManualClock* clock) {
         auto timer = oneShotForWorkWithin(2.0);
         clock->advance(3);  // the clock alone, nothing fired
         return timer;
     },
     false, true},
};

class RunLoopWorkWithin : public CaseTest<WorkWithinCase> {};

CASE_TEST(RunLoopWorkWithin, CountsWorkByTheDelayItAskedFor) {
    const auto& c = GetParam();
    std::optional<ScopedManualClock> clock;
    if (c.manualClock) clock.emplace();
    ASSERT_FALSE(RunLoop::main().hasWorkWithin(0.5)) << "an earlier test left work behind";
    std::shared_ptr<void> tracking;
    if (c.tracking) tracking = RunLoop::main().enterMode(UITrackingRunLoopMode);
    auto timer = c.schedule(clock ? &clock->clock() : nullptr);
    EXPECT_EQ(RunLoop::main().hasWorkWithin(0.5), c.expected);
    if (timer) timer->invalidate();
    tracking.reset();
    RunLoop::main().drain();
    EXPECT_FALSE(RunLoop::main().hasWorkWithin(0.5));
}

INSTANTIATE_CASES(Cases, RunLoopWorkWithin, kWorkWithinCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(RunLoop, RunUntilPicksUpWorkFromOtherThreadsAndGivesUpAtItsBound) {
    bool done = false;
    std::thread worker([&] { DispatchQueue::main().async([&] { done = true; }); });
    EXPECT_TRUE(runMainUntil([&] { return done; }, 5));
    worker.join();
    EXPECT_FALSE(runMainUntil([] { return false; }, 0.05));
}

// MARK: - Idle drivers

// A driver that drives until it is woken or its time is up, and tells the
// test when a drive has begun.
struct WaitingDriver final : RunLoopIdleDriver {
    std::mutex mutex;
    std::condition_variable changed;
    bool wants = true;
    bool driving = false;
    int wakes = 0;
    bool sawItsOwnWork = false;
    std::function<void()> onFirstDrive;

    bool wantsToDrive() override {
        std::lock_guard lock(mutex);
        return wants;
    }
    bool drive(std::chrono::steady_clock::time_point until, const std::function<bool()>& loopHasWork) override {
        std::function<void()> first;
        {
            std::lock_guard lock(mutex);
            driving = true;
            first = std::exchange(onFirstDrive, nullptr);
        }
        changed.notify_all();
        if (first) {
            first();
            std::lock_guard lock(mutex);
            sawItsOwnWork = loopHasWork();
            return true;
        }
        std::unique_lock lock(mutex);
        const int seen = wakes;
        changed.wait_until(lock, until, [&] { return wakes != seen || loopHasWork(); });
        return true;
    }
    void wake() override {
        {
            std::lock_guard lock(mutex);
            ++wakes;
        }
        changed.notify_all();
    }
    void waitUntilDriving() {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(5), [&] { return driving; });
    }
};

struct DriveEndCase {
    const char* name;
    // Done by the drive itself on the loop's thread, or by another thread
    // once a drive is under way.
    bool byTheDrive;
    // Queues what ends the loop's run.
    void (*act)();
    bool wakesTheDriver;
};

void stopOnMain() {
    DispatchQueue::main().async([] { RunLoop::main().stop(); });
}

const DriveEndCase kDriveEndCases[] = {
    {"WorkFromAnotherThread", false, stopOnMain, true},
    {"ATimerFromAnotherThread", false, [] { RunLoop::main().schedule(0, [] { RunLoop::main().stop(); }); }, true},
    {"AStopFromAnotherThread", false, [] { RunLoop::main().stop(); }, true},
    // The loop's own thread ends its drive by the work it queued, not by a
    // wake-up it would have to read back.
    {"WorkTheDriveQueued", true, stopOnMain, false},
};

class RunLoopIdleDriving : public CaseTest<DriveEndCase> {};

CASE_TEST(RunLoopIdleDriving, WhatEndsTheWaitEndsTheDrive) {
    const auto& c = GetParam();
    auto driver = std::make_shared<WaitingDriver>();
    if (c.byTheDrive) driver->onFirstDrive = c.act;
    RunLoop::main().addIdleDriver(driver);
    std::thread other([&] {
        if (c.byTheDrive) return;
        driver->waitUntilDriving();
        c.act();
    });
    RunLoop::main().run();
    other.join();
    {
        std::lock_guard lock(driver->mutex);
        driver->wants = false;
        EXPECT_TRUE(driver->driving);
        EXPECT_EQ(driver->wakes > 0, c.wakesTheDriver);
        EXPECT_EQ(driver->sawItsOwnWork, c.byTheDrive);
    }
    RunLoop::main().drain();
}

INSTANTIATE_CASES(Cases, RunLoopIdleDriving, kDriveEndCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
