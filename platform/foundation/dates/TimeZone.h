#pragma once

#include "platform/foundation/dates/Date.h"

#include <optional>
#include <string>
#include <string_view>

// A time zone, read through ICU. The process's current zone is the host's
// unless one is installed with setCurrent (tests pin Asia/Seoul).
class TimeZone {
public:
    // The current zone: the installed one, else the host's.
    static TimeZone current();
    // Installs the process's current zone; nullopt returns to the host's.
    static void setCurrent(std::optional<TimeZone> zone);

    // A zone by identifier ("Asia/Seoul", "UTC"); nothing for an unknown one.
    static std::optional<TimeZone> named(std::string_view identifier);
    // A zone with a fixed offset and a fixed abbreviation (nullopt: the zone
    // has no abbreviation). Stands in for zones the host does not know.
    static TimeZone fixed(std::string identifier, int secondsFromGMT, std::optional<std::string> abbreviation);

    const std::string& identifier() const { return identifier_; }

    // The short name at `at` as the phone gives it: a short specific name in
    // U.S. English where one is in common use ("EST"), else the short GMT form
    // ("GMT+9", "GMT+5:30", "GMT").
    std::optional<std::string> abbreviation(Date at = Date::now()) const;
    int secondsFromGMT(Date at = Date::now()) const;

    friend bool operator==(const TimeZone&, const TimeZone&) = default;

private:
    explicit TimeZone(std::string identifier) : identifier_(std::move(identifier)) {}
    std::string identifier_;
    bool fixed_ = false;
    int fixedOffset_ = 0;
    std::optional<std::string> fixedAbbreviation_;
};
