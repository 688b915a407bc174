#include "traveler/extensions/foundation/DateExtensions.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/DateFormatter.h"
#include "platform/foundation/dates/Locale.h"
#include "traveler/extensions/foundation/DateComponentUnitFormatter.h"

#include <charconv>
#include <cstdio>

namespace ext {

std::string timeStringWithNoonFromDate(Date date) {
    DateFormatter formatter;
    formatter.setDateFormat("HH/mm");
    const std::string raw = formatter.string(date);

    const auto slash = raw.find('/');
    if (slash == std::string::npos || raw.find('/', slash + 1) != std::string::npos) return raw;
    const std::string_view hourText(raw.data(), slash);
    int hour = 0;
    const auto [end, error] = std::from_chars(hourText.data(), hourText.data() + hourText.size(), hour);
    if (error != std::errc() || end != hourText.data() + hourText.size() || hourText.empty()) return raw;

    // Noon belongs to the afternoon on a 12-hour clock: 12:40 is "오후 12:40".
    const bool afternoon = hour >= 12;
    if (hour > 12) hour -= 12;
    char twoDigits[16];
    std::snprintf(twoDigits, sizeof twoDigits, "%02d", hour);
    return std::string(afternoon ? "오후" : "오전") + " " + twoDigits + ":" + raw.substr(slash + 1);
}

std::string string(Date date, std::string_view custom) {
    DateFormatter formatter;
    formatter.setDateFormat(std::string(custom));
    return formatter.string(date);
}

std::string stringKoreanFormat(Date date) {
    DateFormatter formatter;
    formatter.setDateFormat("MM월 d일 (E)");
    formatter.setLocale(Locale("ko_KR"));
    formatter.setCalendar(Calendar::current());
    std::string result = formatter.string(date);
    if (!result.empty() && result.front() == '0') result.erase(0, 1);
    return result;
}

std::string timeAgoSinceNow(Date date, bool useNumericDates) {
    using C = Calendar::Component;
    const auto components = Calendar::current().dateComponents(
        {C::minute, C::hour, C::day, C::weekOfYear, C::month, C::year, C::second}, date, Date::now());
    return DateComponentUnitFormatter().string(components, useNumericDates);
}

}  // namespace ext
