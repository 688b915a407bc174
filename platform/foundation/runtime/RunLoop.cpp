#include "platform/foundation/runtime/RunLoop.h"

#include "platform/foundation/dates/Clock.h"
#include "platform/foundation/runtime/HandOffWatch.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace {
std::thread::id gMainThread;
}  // namespace

struct RunLoop::State {
    struct PendingPerform {
        const void* target;
        std::string selector;
        std::weak_ptr<Timer> timer;
    };

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> work;
    std::map<std::pair<double, std::uint64_t>, std::shared_ptr<Timer>> timers;
    std::vector<PendingPerform> performs;
    std::uint64_t nextSequence = 1;
    bool stopped = false;
    // Who holds the loop in which mode, latest last; expired holders drop out.
    std::vector<std::pair<std::weak_ptr<void>, std::string>> modeHolders;
    // Bumped by every enqueue, so a waiting loop can notice new work without the lock.
    std::atomic<std::uint64_t> enqueued{0};
    // The thread turning the loop watches `enqueued` before it sleeps.
    HandOffWatch handOffs;
    // Main thread only, so unguarded.
    std::vector<std::function<void()>> turnEndObservers;
    // Those that may drive work while the loop waits, and the one driving now
    // with the thread that drives it.
    std::vector<std::weak_ptr<RunLoopIdleDriver>> idleDrivers;
    std::shared_ptr<RunLoopIdleDriver> driving;
    std::thread::id drivingThread;
};

namespace {
bool timerRunsInMode(std::string_view mode, const std::vector<std::string>& modes) {
    for (const auto& added : modes) {
        if (added == mode) return true;
        if (added == NSRunLoopCommonModes && (mode == NSDefaultRunLoopMode || mode == UITrackingRunLoopMode)) {
            return true;
        }
    }
    return false;
}

// A repeating timer's next fire once it fired at `fired` and the clock reads
// `now`: the first of its beats after `now`, the beats missed meanwhile
// skipped in one division rather than counted one by one. Far from 1970 a
// double cannot tell two instants a beat apart, so a beat that does not move
// the time past `now` is taken as the next instant the clock can hold. None
// past the largest double: such a beat is never reached.
std::optional<double> nextFire(double fired, double interval, double now) {
    const double beat = interval > 1e-4 ? interval : 1e-4;  // a NaN interval too
    double next = fired + beat;
    if (next <= now) next = fired + (std::floor((now - fired) / beat) + 1) * beat;
    if (!(next > now)) next = std::nextafter(now, std::numeric_limits<double>::infinity());
    if (!std::isfinite(next)) return std::nullopt;
    return next;
}
}  // namespace

// MARK: Timer

Timer::Timer(double interval, bool repeats, Block block)
    : interval_(interval), repeats_(repeats), block_(std::move(block)) {}

std::shared_ptr<Timer> Timer::scheduledTimer(double interval, bool repeats, Block block) {
    auto timer = std::make_shared<Timer>(interval, repeats, std::move(block));
    RunLoop::main().add(timer);
    return timer;
}

void Timer::invalidate() {
    if (!valid_) return;
    valid_ = false;
    if (scheduled_) RunLoop::main().remove(*this);
    // Drop what the block captured, as the phone releases a timer's target.
    block_ = nullptr;
}

void Timer::fire() {
    if (!valid_) return;
    auto keepAlive = std::static_pointer_cast<Timer>(shared_from_this());
    if (auto block = block_) block(*this);
    if (!repeats_) invalidate();
}

// MARK: RunLoop

RunLoop::RunLoop() : state_(std::make_unique<State>()) {}
RunLoop::~RunLoop() = default;

RunLoop& RunLoop::main() {
    static RunLoop* loop = [] {
        gMainThread = std::this_thread::get_id();
        return new RunLoop();  // lives for the whole process
    }();
    return *loop;
}

// The thread that loads this library (the program's own thread, before main()
// runs) is the main thread, so a worker can never claim it by touching the
// run loop first.
namespace {
[[maybe_unused]] const bool gMainThreadClaimed = (RunLoop::main(), true);
}  // namespace

bool RunLoop::isMainThread() {
    main();
    return std::this_thread::get_id() == gMainThread;
}

std::shared_ptr<RunLoopIdleDriver> RunLoop::driverToWakeLocked() const {
    if (!state_->driving || state_->drivingThread == std::this_thread::get_id()) return nullptr;
    return state_->driving;
}

void RunLoop::enqueue(std::function<void()> work) {
    std::shared_ptr<RunLoopIdleDriver> driver;
    {
        std::lock_guard lock(state_->mutex);
        state_->work.push_back(std::move(work));
        driver = driverToWakeLocked();
    }
    state_->enqueued.fetch_add(1, std::memory_order_release);
    state_->wake.notify_all();
    if (driver) driver->wake();
}

void RunLoop::add(const std::shared_ptr<Timer>& timer, std::string_view mode) {
    if (!timer || !timer->valid_) return;
    std::shared_ptr<RunLoopIdleDriver> driver;
    {
        std::lock_guard lock(state_->mutex);
        addLocked(timer, mode);
        driver = driverToWakeLocked();
    }
    state_->wake.notify_all();
    if (driver) driver->wake();
}

void RunLoop::addIdleDriver(const std::shared_ptr<RunLoopIdleDriver>& driver) {
    if (!driver) return;
    std::lock_guard lock(state_->mutex);
    std::erase_if(state_->idleDrivers, [](const auto& known) { return known.expired(); });
    state_->idleDrivers.push_back(driver);
}

// Asked outside the lock: a driver takes locks of its own, which it also
// holds while it queues work here.
std::shared_ptr<RunLoopIdleDriver> RunLoop::idleDriverWithWork() {
    std::vector<std::shared_ptr<RunLoopIdleDriver>> drivers;
    {
        std::lock_guard lock(state_->mutex);
        for (const auto& known : state_->idleDrivers) {
            if (auto driver = known.lock()) drivers.push_back(std::move(driver));
        }
    }
    for (auto& driver : drivers) {
        if (driver->wantsToDrive()) return driver;
    }
    return nullptr;
}

void RunLoop::addLocked(const std::shared_ptr<Timer>& timer, std::string_view mode) {
    if (timer->scheduled_) {
        if (std::find(timer->modes_.begin(), timer->modes_.end(), mode) == timer->modes_.end()) {
            timer->modes_.emplace_back(mode);
        }
        return;
    }
    timer->modes_.assign(1, std::string(mode));
    timer->fireAt_ = Clock::current().now() + std::max(0.0, timer->interval_);
    timer->sequence_ = state_->nextSequence++;
    timer->scheduled_ = true;
    state_->timers[{timer->fireAt_, timer->sequence_}] = timer;
}

std::string RunLoop::currentMode() const {
    std::lock_guard lock(state_->mutex);
    return std::string(currentModeLocked());
}

std::string_view RunLoop::currentModeLocked() const {
    auto& holders = state_->modeHolders;
    std::erase_if(holders, [](const auto& holder) { return holder.first.expired(); });
    return holders.empty() ? NSDefaultRunLoopMode : std::string_view(holders.back().second);
}

std::shared_ptr<void> RunLoop::enterMode(std::string_view mode) {
    auto token = std::make_shared<char>(0);
    {
        std::lock_guard lock(state_->mutex);
        state_->modeHolders.emplace_back(token, std::string(mode));
    }
    // Timers of the mode left behind may now be due in the new one, and back.
    state_->wake.notify_all();
    return token;
}

std::optional<double> RunLoop::nextDueLocked() const {
    const auto mode = currentModeLocked();
    for (const auto& [key, timer] : state_->timers) {
        if (timerRunsInMode(mode, timer->modes_)) return key.first;
    }
    return std::nullopt;
}

void RunLoop::remove(Timer& timer) {
    std::shared_ptr<Timer> released;  // destroyed outside the lock
    std::lock_guard lock(state_->mutex);
    if (!timer.scheduled_) return;
    timer.scheduled_ = false;
    auto it = state_->timers.find({timer.fireAt_, timer.sequence_});
    if (it != state_->timers.end()) {
        released = std::move(it->second);
        state_->timers.erase(it);
    }
}

void RunLoop::schedule(double delay, std::function<void()> work) {
    auto timer = std::make_shared<Timer>(delay, false, [work = std::move(work)](Timer&) { work(); });
    add(timer, NSRunLoopCommonModes);
}

void RunLoop::perform(const void* target, std::string selector, double delay, std::function<void()> work) {
    auto timer = std::make_shared<Timer>(delay, false, [work = std::move(work)](Timer&) { work(); });
    {
        std::lock_guard lock(state_->mutex);
        std::erase_if(state_->performs, [](const State::PendingPerform& p) { return p.timer.expired(); });
        state_->performs.push_back({target, std::move(selector), timer});
    }
    add(timer);
}

void RunLoop::cancelPreviousPerformRequests(const void* target, std::string_view selector) {
    std::vector<std::shared_ptr<Timer>> cancelled;
    {
        std::lock_guard lock(state_->mutex);
        std::erase_if(state_->performs, [&](const State::PendingPerform& p) {
            if (p.target != target || (!selector.empty() && p.selector != selector)) return false;
            if (auto t = p.timer.lock()) cancelled.push_back(std::move(t));
            return true;
        });
    }
    for (auto& t : cancelled) t->invalidate();
}

std::size_t RunLoop::runOnce() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(state_->mutex);
        batch.swap(state_->work);
    }
    std::size_t ran = 0;
    for (auto& work : batch) {
        work();
        ++ran;
    }
    // Timers due at the start of this phase; a timer scheduled by a firing
    // timer waits for the next turn even when its delay is zero.
    const double now = Clock::current().now();
    std::vector<std::shared_ptr<Timer>> due;
    {
        std::lock_guard lock(state_->mutex);
        const auto mode = currentModeLocked();
        for (auto it = state_->timers.begin(); it != state_->timers.end() && it->first.first <= now;) {
            if (!timerRunsInMode(mode, it->second->modes_)) {
                ++it;
                continue;
            }
            due.push_back(it->second);
            it->second->scheduled_ = false;
            it = state_->timers.erase(it);
        }
    }
    for (auto& timer : due) {
        if (!timer->valid_) continue;
        if (timer->repeats_) {
            // Reschedule before firing so the block may invalidate it.
            std::lock_guard lock(state_->mutex);
            const auto next = nextFire(timer->fireAt_, timer->interval_, now);
            if (next) {
                timer->fireAt_ = *next;
                timer->sequence_ = state_->nextSequence++;
                timer->scheduled_ = true;
                state_->timers[{timer->fireAt_, timer->sequence_}] = timer;
            }
        }
        timer->fire();
        ++ran;
    }
    // Indexed: an observer may add another.
    for (std::size_t i = 0; i < state_->turnEndObservers.size(); ++i) {
        auto observer = state_->turnEndObservers[i];
        observer();
    }
    return ran;
}

void RunLoop::addTurnEndObserver(std::function<void()> observer) {
    if (observer) state_->turnEndObservers.push_back(std::move(observer));
}

void RunLoop::drain() {
    while (runOnce() > 0) {
    }
}

bool RunLoop::runUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    using namespace std::chrono;
    // A bound past what the clock can hold (run()'s) is no bound: added as it
    // is, it would overflow into the past.
    const auto start = steady_clock::now();
    const double room = duration<double>(steady_clock::time_point::max() - start).count();
    const auto deadline = timeoutSeconds < room
                              ? start + duration_cast<steady_clock::duration>(duration<double>(timeoutSeconds))
                              : steady_clock::time_point::max();
    // Watch briefly only after activity, so an idle loop sleeps instead of
    // spinning at every wake-up.
    bool watch = true;
    while (true) {
        if (condition()) return true;
        if (runOnce() > 0) {
            watch = true;
            continue;
        }
        if (condition()) return true;
        if (steady_clock::now() >= deadline) return false;
        const auto seen = state_->enqueued.load(std::memory_order_acquire);
        // The longest sleep: up to the next timer of the mode on the system
        // clock, at most 10 ms. Clamped in seconds before the cast: a timer
        // due at an infinite time would overflow the milliseconds.
        const auto longestWaitLocked = [&] {
            auto wait = duration_cast<steady_clock::duration>(milliseconds(10));
            if (const auto due = nextDueLocked(); due && dynamic_cast<SystemClock*>(&Clock::current())) {
                const double untilDue = std::clamp(*due - Clock::current().now(), 0.0, 0.01);
                wait = std::min(wait, duration_cast<steady_clock::duration>(duration<double>(untilDue)));
            }
            return wait;
        };
        // Transfers under way are driven here while the loop would sleep:
        // their answers are read and their completions queued on this thread.
        if (auto driver = idleDriverWithWork()) {
            steady_clock::time_point until;
            {
                std::lock_guard lock(state_->mutex);
                if (!state_->work.empty()) continue;
                until = std::min(steady_clock::now() + longestWaitLocked(), deadline);
                state_->driving = driver;
                state_->drivingThread = std::this_thread::get_id();
            }
            const bool drove =
                driver->drive(until, [&] { return state_->enqueued.load(std::memory_order_acquire) != seen; });
            {
                std::lock_guard lock(state_->mutex);
                state_->driving = nullptr;
            }
            if (drove) continue;
        }
        // A completion from a transfer thread often follows within
        // microseconds (HandOffWatch).
        if (watch) {
            watch = false;
            if (state_->handOffs.caught(state_->enqueued, seen)) continue;
        }
        std::unique_lock lock(state_->mutex);
        const auto wait = duration_cast<milliseconds>(longestWaitLocked());
        state_->handOffs.sleeping();
        state_->wake.wait_for(lock, wait, [&] { return !state_->work.empty(); });
        state_->handOffs.woke(state_->enqueued.load(std::memory_order_acquire) != seen);
    }
}

void RunLoop::advance(double seconds) {
    auto* manual = dynamic_cast<ManualClock*>(&Clock::current());
    if (!manual) throw std::logic_error("RunLoop::advance needs a ManualClock installed");
    const double target = manual->now() + seconds;
    drain();
    while (true) {
        double nextDue;
        {
            std::lock_guard lock(state_->mutex);
            const auto due = nextDueLocked();
            if (!due || *due > target) break;
            nextDue = *due;
        }
        if (nextDue > manual->now()) manual->set(nextDue);
        drain();
    }
    manual->set(target);
    drain();
}

void RunLoop::run() {
    {
        std::lock_guard lock(state_->mutex);
        state_->stopped = false;
    }
    runUntil([this] {
        std::lock_guard lock(state_->mutex);
        return state_->stopped;
    }, 1e12);
}

void RunLoop::stop() {
    std::shared_ptr<RunLoopIdleDriver> driver;
    {
        std::lock_guard lock(state_->mutex);
        state_->stopped = true;
        driver = driverToWakeLocked();
    }
    state_->wake.notify_all();
    if (driver) driver->wake();
}

bool RunLoop::hasWorkWithin(double shortDelay) const {
    const double now = Clock::current().now();
    const bool clockRuns = dynamic_cast<ManualClock*>(&Clock::current()) == nullptr;
    std::lock_guard lock(state_->mutex);
    if (!state_->work.empty()) return true;
    const auto mode = currentModeLocked();
    for (const auto& [key, timer] : state_->timers) {
        if (timer->repeats_ || !timerRunsInMode(mode, timer->modes_)) continue;
        if (key.first <= now || (clockRuns && timer->interval_ <= shortDelay)) return true;
    }
    return false;
}

std::size_t RunLoop::pendingCountForTesting() const {
    std::lock_guard lock(state_->mutex);
    return state_->work.size() + state_->timers.size();
}

// MARK: DispatchQueue

namespace {
// A small pool for DispatchQueue::global(); work never touches main-thread state
// directly and hands results back with DispatchQueue::main().async.
class WorkerPool {
public:
    WorkerPool() {
        for (int i = 0; i < 2; ++i) threads_.emplace_back([this] { loop(); });
        for (auto& t : threads_) t.detach();
    }
    void post(std::function<void()> work) {
        {
            std::lock_guard lock(mutex_);
            work_.push_back(std::move(work));
        }
        cv_.notify_one();
    }

private:
    void loop() {
        while (true) {
            std::function<void()> work;
            {
                std::unique_lock lock(mutex_);
                cv_.wait(lock, [this] { return !work_.empty(); });
                work = std::move(work_.front());
                work_.pop_front();
            }
            work();
        }
    }
    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> work_;
    std::vector<std::thread> threads_;
};

WorkerPool& pool() {
    static WorkerPool* p = new WorkerPool();  // workers run until the process ends
    return *p;
}
}  // namespace

DispatchQueue& DispatchQueue::main() {
    static DispatchQueue queue(true);
    RunLoop::main();
    return queue;
}

DispatchQueue& DispatchQueue::global() {
    static DispatchQueue queue(false);
    return queue;
}

void DispatchQueue::async(std::function<void()> work) {
    if (isMain_) {
        RunLoop::main().enqueue(std::move(work));
    } else {
        pool().post(std::move(work));
    }
}

void DispatchQueue::asyncAfter(double delay, std::function<void()> work) {
    if (isMain_) {
        RunLoop::main().schedule(delay, std::move(work));
    } else {
        pool().post([delay, work = std::move(work)] {
            std::this_thread::sleep_for(std::chrono::duration<double>(delay));
            work();
        });
    }
}
