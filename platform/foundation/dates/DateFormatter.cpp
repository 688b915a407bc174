#include "platform/foundation/dates/DateFormatter.h"

#include "platform/foundation/dates/IcuSupport.h"

#include <unicode/dtfmtsym.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>
#include <tuple>

namespace {
using icu_support::isNamedZone;
using icu_support::makeIcuZone;
using icu_support::utf8;



using FormatKey = std::tuple<std::string, std::string, std::string, int, int, int, bool>;

FormatKey keyOf(const std::string& pattern, const Locale& locale, const TimeZone& zone, const Calendar& calendar,
                bool lenient) {
    const bool named = isNamedZone(zone);
    return {pattern,         locale.identifier(), zone.identifier(), named ? 0 : 1, named ? 0 : zone.secondsFromGMT(),
            calendar.firstWeekday() * 10 + calendar.minimumDaysInFirstWeek(), lenient};
}

std::unique_ptr<icu::SimpleDateFormat> build(const std::string& pattern, const Locale& locale, const TimeZone& zone,
                                             const Calendar& calendar, bool lenient) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale(locale.identifier().c_str());
    auto format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(pattern), icuLocale, status);
    if (U_FAILURE(status)) return nullptr;
    auto* gregorian = new icu::GregorianCalendar(makeIcuZone(zone), icuLocale, status);
    if (U_FAILURE(status)) {
        delete gregorian;
        return nullptr;
    }
    gregorian->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(calendar.firstWeekday()));
    gregorian->setMinimalDaysInFirstWeek(static_cast<uint8_t>(calendar.minimumDaysInFirstWeek()));
    format->adoptCalendar(gregorian);
    format->setLenient(lenient);
    return format;
}

// Building a SimpleDateFormat loads locale data and is far dearer than using
// one, and callers make a formatter per call; so each thread keeps the ones it
// has built. The bound only guards against unbounded pattern variety.
icu::SimpleDateFormat* cachedFormat(const std::string& pattern, const Locale& locale, const TimeZone& zone,
                                    const Calendar& calendar, bool lenient) {
    thread_local std::map<FormatKey, std::unique_ptr<icu::SimpleDateFormat>> cache;
    auto key = keyOf(pattern, locale, zone, calendar, lenient);
    if (auto it = cache.find(key); it != cache.end()) return it->second.get();
    auto format = build(pattern, locale, zone, calendar, lenient);
    if (!format) return nullptr;
    if (cache.size() >= 64) cache.clear();
    return cache.emplace(std::move(key), std::move(format)).first->second.get();
}


std::string amPm(const Locale& locale, int index) {
    UErrorCode status = U_ZERO_ERROR;
    icu::DateFormatSymbols symbols(icu::Locale(locale.identifier().c_str()), status);
    if (U_FAILURE(status)) return index == 0 ? "AM" : "PM";
    int32_t count = 0;
    const icu::UnicodeString* strings = symbols.getAmPmStrings(count);
    if (!strings || count <= index) return index == 0 ? "AM" : "PM";
    return utf8(strings[index]);
}
}  // namespace

DateFormatter::DateFormatter()
    : locale_(Locale::current()), timeZone_(TimeZone::current()), calendar_(Calendar::current()) {}

std::string DateFormatter::string(Date date) const {
    auto* format = cachedFormat(dateFormat_, locale_, timeZone_, calendar_, lenient_);
    if (!format) return {};
    icu::UnicodeString out;
    format->format(date.timeIntervalSince1970() * 1000.0, out);
    return utf8(out);
}

std::optional<Date> DateFormatter::date(std::string_view text) const {
    auto* format = cachedFormat(dateFormat_, locale_, timeZone_, calendar_, lenient_);
    if (!format) return std::nullopt;
    const auto input = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    std::unique_ptr<icu::Calendar> calendar(format->getCalendar()->clone());
    if (!calendar) return std::nullopt;
    // Fields the pattern lacks come from this moment, as on the phone.
    calendar->clear();
    calendar->set(2000, UCAL_JANUARY, 1, 0, 0, 0);
    icu::ParsePosition position(0);
    format->parse(input, *calendar, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const UDate ms = calendar->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    return Date(ms / 1000.0);
}

std::string DateFormatter::amSymbol() const { return amPm(locale_, 0); }
std::string DateFormatter::pmSymbol() const { return amPm(locale_, 1); }
