#include "platform/foundation/dates/Clock.h"

#include "platform/foundation/dates/Date.h"

#include <atomic>
#include <chrono>
#include <mutex>

namespace {
std::mutex gClockMutex;
std::shared_ptr<Clock> gInstalledClock;
SystemClock gSystemClock;
}  // namespace

Clock& Clock::current() {
    std::lock_guard lock(gClockMutex);
    if (gInstalledClock) return *gInstalledClock;
    return gSystemClock;
}

void Clock::install(std::shared_ptr<Clock> clock) {
    std::lock_guard lock(gClockMutex);
    gInstalledClock = std::move(clock);
}

double SystemClock::now() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

Date Date::now() { return Date(Clock::current().now()); }

ShiftedSystemClock::ShiftedSystemClock(double start) : offset_(start - SystemClock().now()) {}

double ShiftedSystemClock::now() const { return SystemClock().now() + offset_; }
