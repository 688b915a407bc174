#pragma once

#include <compare>

// A point in time as seconds since 1970-01-01 00:00:00 UTC, as the phone
// platform keeps it. Calendars, zones and formatting live in DateFormatter and
// Calendar; this is only the instant.
class Date {
public:
    constexpr Date() = default;
    constexpr explicit Date(double secondsSince1970) : seconds_(secondsSince1970) {}

    // The current instant of the injectable clock.
    static Date now();

    constexpr double timeIntervalSince1970() const { return seconds_; }
    constexpr double timeIntervalSince(Date other) const { return seconds_ - other.seconds_; }
    constexpr Date addingTimeInterval(double seconds) const { return Date(seconds_ + seconds); }

    friend constexpr auto operator<=>(const Date&, const Date&) = default;

private:
    double seconds_ = 0;
};
