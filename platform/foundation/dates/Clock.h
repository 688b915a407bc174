#pragma once

#include <memory>

// The source of "now" for dates, delays and timers. The process runs on the
// system clock; tests install a ManualClock and move time forward themselves,
// so a three-second timer is tested without waiting three seconds.
class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since 1970-01-01 00:00:00 UTC.
    virtual double now() const = 0;

    // The clock in force; the system clock unless one was installed.
    static Clock& current();
    // Installs a clock for the whole process; nullptr restores the system clock.
    static void install(std::shared_ptr<Clock> clock);
};

class SystemClock final : public Clock {
public:
    double now() const override;
};

// The system clock moved to another instant: it reads `start` when made and
// runs on from there at the system clock's pace, so a whole run can be set on
// a chosen day while its timers and time-outs still take real time.
class ShiftedSystemClock final : public Clock {
public:
    explicit ShiftedSystemClock(double start);
    double now() const override;

private:
    double offset_;
};

// A clock that moves only when told. Use RunLoop::advance to move it, so that
// timers falling due on the way fire in order.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double start = 1'700'000'000.0) : now_(start) {}
    double now() const override { return now_; }
    void set(double seconds) { now_ = seconds; }
    void advance(double seconds) { now_ += seconds; }

private:
    double now_;
};
