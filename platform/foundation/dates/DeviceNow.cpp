#include "platform/foundation/dates/DeviceNow.h"

#include "platform/foundation/dates/DateFormatter.h"
#include "platform/foundation/dates/Locale.h"
#include "platform/foundation/dates/TimeZone.h"

#include <charconv>
#include <cmath>

namespace {

// 1970-01-01 and the day after 2200-12-31, counted in days from 1970-01-01.
constexpr double kFirstDay = 0;
constexpr double kEndDay = 84'371;  // 2201-01-01: 231 years, 56 of them leap

// Seconds since 1970, a sign and a fraction allowed; no exponent, no blank,
// no "inf": what a person writes as a count of seconds.
std::optional<double> secondsSetting(std::string_view text) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || digits.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds,
                                              std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return seconds;
}

}  // namespace

std::optional<TimeZone> readDeviceTimeZone(std::string_view name, std::string& error) {
    const std::string zoneName = name.empty() ? std::string("Asia/Seoul") : std::string(name);
    auto zone = TimeZone::named(zoneName);
    if (!zone) error = "KOZ_DEVICE_TIME_ZONE: unknown time zone " + zoneName + ", e.g. KOZ_DEVICE_TIME_ZONE=Asia/Seoul";
    return zone;
}

bool deviceDayHolds(double instant, const TimeZone& zone) {
    // Far outside the range no zone brings it back in (no offset passes a
    // day), and ICU is not asked about times it cannot hold.
    if (!(instant >= (kFirstDay - 2) * 86400.0 && instant < (kEndDay + 2) * 86400.0)) return false;
    const double day = std::floor((instant + zone.secondsFromGMT(Date(instant))) / 86400.0);
    return day >= kFirstDay && day < kEndDay;
}

std::optional<double> readDeviceNow(std::string_view text, const TimeZone& zone, std::string& error) {
    auto instant = secondsSetting(text);
    if (!instant) {
        DateFormatter iso;
        iso.setLocale(Locale::enUSPOSIX());
        iso.setTimeZone(zone);
        iso.setDateFormat("yyyy-MM-dd'T'HH:mm:ssXXX");
        if (auto date = iso.date(text)) instant = date->timeIntervalSince1970();
    }
    if (!instant) {
        error = "KOZ_DEVICE_NOW: not an instant: " + std::string(text) +
                ", e.g. KOZ_DEVICE_NOW=2026-12-18T11:23:00+09:00 or KOZ_DEVICE_NOW=1797560580";
        return std::nullopt;
    }
    if (!deviceDayHolds(*instant, zone)) {
        error = "KOZ_DEVICE_NOW: " + std::string(text) + " is not a day of the phone's calendar, 1970-01-01 to " +
                "2200-12-31 in " + zone.identifier();
        return std::nullopt;
    }
    return instant;
}
