#pragma once

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/Date.h"
#include "platform/foundation/dates/Locale.h"
#include "platform/foundation/dates/TimeZone.h"

#include <optional>
#include <string>
#include <string_view>

// Writes dates as text and reads them back with a fixed pattern (Unicode
// date-field symbols: "yyyy-MM-dd", "a hh:mm", "M월 d일 (E)"), in a locale,
// a time zone and a calendar. A new formatter takes the current locale, the
// device's zone (TimeZone::current()) and the current (Gregorian) calendar
// at the moment it is made; later changes to those do not reach it.
//
// "y" is the calendar year: the last days of December stay in their year.
// ("Y" is the year of the week-based year, as everywhere; callers mean "y".)
//
// Reading is strict unless `setLenient(true)`: the whole text must match the
// pattern, padded numeric fields must be written padded ("2019-3-5" does not
// read as "yyyy-MM-dd"; use "yyyy-M-d" for that), and fields must be valid
// ("2019-02-30" does not read). Fields the pattern lacks take
// their values from 1 January 2000, 00:00 in the formatter's zone. Bad text
// gives none, never an exception.
//
// Cheap to make and to copy: the ICU formatters behind it are kept per
// thread, keyed by pattern, locale, zone and calendar, so the common "new
// formatter per call" use does not rebuild locale data. Use one formatter
// from one thread at a time.
class DateFormatter {
public:
    DateFormatter();

    const std::string& dateFormat() const { return dateFormat_; }
    void setDateFormat(std::string pattern) { dateFormat_ = std::move(pattern); }
    const Locale& locale() const { return locale_; }
    void setLocale(Locale locale) { locale_ = std::move(locale); }
    const TimeZone& timeZone() const { return timeZone_; }
    void setTimeZone(TimeZone zone) { timeZone_ = std::move(zone); }
    const Calendar& calendar() const { return calendar_; }
    // Only its week rules (first weekday, days in the first week) matter: the
    // formatter's own zone applies, and the calendar is always Gregorian.
    void setCalendar(Calendar calendar) { calendar_ = std::move(calendar); }
    bool isLenient() const { return lenient_; }
    void setLenient(bool lenient) { lenient_ = lenient; }

    // `date` in the pattern; empty text when the pattern cannot be used.
    std::string string(Date date) const;
    // The date `text` names, or none when it does not match the pattern.
    std::optional<Date> date(std::string_view text) const;

    // The locale's morning and afternoon markers ("오전"/"오후" in ko_KR,
    // "AM"/"PM" in en_US).
    std::string amSymbol() const;
    std::string pmSymbol() const;

private:
    std::string dateFormat_;
    Locale locale_;
    TimeZone timeZone_;
    Calendar calendar_;
    bool lenient_ = false;
};
