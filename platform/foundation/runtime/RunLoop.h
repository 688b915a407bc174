#pragma once

#include "platform/foundation/dates/Date.h"
#include "platform/foundation/values/Object.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RunLoop;

// Run-loop modes, by the phone's names. The loop runs in the default mode
// unless something holds it in another (a finger tracking a scroll view holds
// it in the tracking mode). Work added in the common modes runs in both.
inline constexpr std::string_view NSDefaultRunLoopMode = "kCFRunLoopDefaultMode";
inline constexpr std::string_view UITrackingRunLoopMode = "UITrackingRunLoopMode";
inline constexpr std::string_view NSRunLoopCommonModes = "kCFRunLoopCommonModes";

// A timer on the main run loop. A scheduled timer is kept alive by the run
// loop (and with it whatever its block captures) until it is invalidated, or,
// for a one-shot timer, until it has fired. Blocks run on the main thread.
class Timer : public Object {
public:
    using Block = std::function<void(Timer&)>;

    // Makes a timer and schedules it on the main run loop in the default
    // mode; it first fires `interval` seconds from now on the injectable clock.
    static std::shared_ptr<Timer> scheduledTimer(double interval, bool repeats, Block block);

    void invalidate();
    bool isValid() const { return valid_; }
    // Runs the block now; a one-shot timer is invalidated by it, a repeating
    // timer keeps its schedule.
    void fire();
    double timeInterval() const { return interval_; }
    bool repeats() const { return repeats_; }
    Date fireDate() const { return Date(fireAt_); }

    Timer(double interval, bool repeats, Block block);

private:
    friend class RunLoop;
    double interval_;
    bool repeats_;
    Block block_;
    bool valid_ = true;
    double fireAt_ = 0;
    std::uint64_t sequence_ = 0;
    bool scheduled_ = false;
    // The modes it was added in; guarded by the run loop's lock.
    std::vector<std::string> modes_;
};

// Work the loop's thread can drive itself while it waits, instead of sleeping
// until another thread hands it the result: a session's transfers, whose
// answers are then read, and their completions queued, on the loop's thread,
// without a switch to a transfer thread and back for each.
class RunLoopIdleDriver {
public:
    virtual ~RunLoopIdleDriver() = default;
    // Whether it has work under way to drive. The loop's thread.
    virtual bool wantsToDrive() = 0;
    // Drives that work until `until`, until `loopHasWork()` holds (work was
    // queued on the loop from the driving itself) or until wake() was called.
    // False when it could not drive now (another thread drives that work);
    // the loop then sleeps as it would without it. The loop's thread, no
    // lock of the loop held.
    virtual bool drive(std::chrono::steady_clock::time_point until, const std::function<bool()>& loopHasWork) = 0;
    // Makes a drive() under way return soon. Any thread.
    virtual void wake() = 0;
};

// The main thread's run loop: a FIFO of work items and a schedule of timers,
// both read against the injectable clock. Work queued from any thread runs on
// the thread that drives the loop. Everything here is driven explicitly: the
// application calls run(); tests call runOnce(), drain(), runUntil() or
// advance().
class RunLoop {
public:
    static RunLoop& main();

    // Queues work for the next turn. Safe from any thread.
    void enqueue(std::function<void()> work);
    // Runs `work` once `delay` seconds have passed (at the earliest on the next
    // turn, also for a delay of zero), in every mode, like the phone's
    // dispatch after. Safe from any thread.
    void schedule(double delay, std::function<void()> work);
    // Schedules the timer in `mode`, its first firing one interval from now.
    // Adding a scheduled timer in another mode keeps its firing time.
    void add(const std::shared_ptr<Timer>& timer, std::string_view mode = NSDefaultRunLoopMode);

    // The mode the loop runs in: that of the latest live token of enterMode,
    // else the default mode. A timer that falls due in a mode it was not
    // added in waits, and fires once the loop is back in one of its modes.
    std::string currentMode() const;
    // Holds the loop in `mode` while the returned token lives. Main thread.
    std::shared_ptr<void> enterMode(std::string_view mode);

    // Delayed performs that can be cancelled by their target and selector,
    // like the phone's perform(_:afterDelay:), in the default mode.
    void perform(const void* target, std::string selector, double delay, std::function<void()> work);
    // Cancels the pending performs of `target`; an empty selector cancels all of them.
    void cancelPreviousPerformRequests(const void* target, std::string_view selector = {});

    // Runs `observer` at the end of every turn, after the queued work and the
    // timers that fell due, before the loop waits, as the phone's display
    // cycle lays out and commits what the turn changed. Observers run in the
    // order added and stay for the loop's life; what one queues runs on the
    // next turn. Main thread.
    void addTurnEndObserver(std::function<void()> observer);

    // One turn: the work queued before the turn started, then the timers that
    // are due, then the turn-end observers. Returns how many items ran (the
    // observers not counted).
    std::size_t runOnce();
    // Turns until nothing is queued and no timer is due (time does not move).
    void drain();
    // Turns until `condition` holds, waiting for work from other threads and
    // for timers on the system clock. While it waits and an idle driver has
    // work under way, it drives that work instead of sleeping. Gives up after
    // `timeoutSeconds` of real time and returns false.
    bool runUntil(const std::function<bool()>& condition, double timeoutSeconds = 10.0);
    // Moves a ManualClock forward by `seconds`, firing every timer that falls
    // due on the way at its own time, in order (a timer of another mode than
    // the current one waits). Requires a ManualClock.
    void advance(double seconds);
    // Runs until stop() is called.
    void run();
    void stop();

    // True on the program's main thread (the one that loaded the platform).
    static bool isMainThread();

    // Whether the loop has work of its own still to come soon: work queued
    // for the next turn, or a one-shot timer of the current mode that was
    // scheduled at most `shortDelay` seconds ahead and has not fired yet (a
    // transition's end, a step deferred by half a second), or one already
    // due. Judged by the delay asked for, not by the time left, so the answer
    // does not depend on how fast the machine got here. Repeating timers
    // (a display link, a countdown) and longer delays (a toast's life, a
    // typing pause) belong to the clock and do not count; under a ManualClock
    // only a timer already due counts, as no other comes due by itself. Main
    // thread.
    bool hasWorkWithin(double shortDelay) const;

    // Lets runUntil() drive `driver`'s work while it waits, for as long as the
    // driver lives. Safe from any thread.
    void addIdleDriver(const std::shared_ptr<RunLoopIdleDriver>& driver);

    // Number of queued work items and scheduled timers; for tests.
    std::size_t pendingCountForTesting() const;

    RunLoop();
    ~RunLoop();

private:
    friend class Timer;
    void remove(Timer& timer);
    void addLocked(const std::shared_ptr<Timer>& timer, std::string_view mode);
    std::string_view currentModeLocked() const;
    // The earliest firing time among the timers of the current mode.
    std::optional<double> nextDueLocked() const;
    // The driver that wants to drive now, if any.
    std::shared_ptr<RunLoopIdleDriver> idleDriverWithWork();
    // The driver the loop drives now, when the caller is another thread than
    // the one driving: new work or a new timer must end that drive. Under the
    // lock; the caller wakes it after letting the lock go.
    std::shared_ptr<RunLoopIdleDriver> driverToWakeLocked() const;
    struct State;
    std::unique_ptr<State> state_;
};

// The phone's dispatch queues: main() hands work to the main run loop,
// global() runs it on a background worker.
class DispatchQueue {
public:
    static DispatchQueue& main();
    static DispatchQueue& global();

    void async(std::function<void()> work);
    // Main queue only: work after `delay` seconds on the injectable clock. On
    // the global queue the delay is real time.
    void asyncAfter(double delay, std::function<void()> work);

    bool isMain() const { return isMain_; }

private:
    explicit DispatchQueue(bool isMain) : isMain_(isMain) {}
    bool isMain_;
};
