#pragma once

#include "platform/foundation/dates/Date.h"
#include "platform/foundation/dates/TimeZone.h"

#include <compare>
#include <initializer_list>
#include <optional>

// A set of calendar fields, each present or absent: the input of date
// arithmetic and the output of component extraction and differences. Fields
// of a difference are signed (a later `from` gives negative values).
struct DateComponents {
    std::optional<int> era, year, month, day, hour, minute, second, weekday, weekOfYear, yearForWeekOfYear;

    friend bool operator==(const DateComponents&, const DateComponents&) = default;
};

// The Gregorian calendar in a time zone: splits instants into wall-clock
// fields and does day-, month- and year-wise arithmetic (ICU underneath). It
// is the only calendar the application needs; wire dates always use it so a
// device set to another calendar cannot change the year they carry.
//
// A value type: copies are independent. Each call builds its ICU calendar, so
// a Calendar may be used from any thread. Months are 1-12, weekdays 1
// (Sunday) to 7 (Saturday). Arithmetic follows the wall clock: adding a day
// across a daylight-saving change keeps the time of day, and a day that does
// not exist in the target month is pinned to its last day (31 January plus a
// month is 28 or 29 February). Arithmetic that leaves ICU's range gives none.
class Calendar {
public:
    enum class Identifier { gregorian };
    enum class Component { era, year, month, day, hour, minute, second, weekday, weekOfYear, yearForWeekOfYear };

    // A calendar in the current time zone, week starting on Sunday, at least
    // one day in the first week of a year.
    explicit Calendar(Identifier identifier = Identifier::gregorian);

    // The installed calendar, else a Gregorian one in TimeZone::current()
    // with the current locale's first weekday.
    static Calendar current();
    // Installs the process's current calendar; nullopt returns to the default.
    static void setCurrent(std::optional<Calendar> calendar);

    Identifier identifier() const { return identifier_; }
    const TimeZone& timeZone() const { return timeZone_; }
    void setTimeZone(TimeZone zone) { timeZone_ = std::move(zone); }
    // 1 = Sunday ... 7 = Saturday; a value outside 1-7 is ignored.
    int firstWeekday() const { return firstWeekday_; }
    void setFirstWeekday(int weekday);
    int minimumDaysInFirstWeek() const { return minimumDaysInFirstWeek_; }
    // 1-7; a value outside that is ignored.
    void setMinimumDaysInFirstWeek(int days);

    // One field of `date` in this calendar's zone.
    int component(Component component, Date date) const;
    // The requested fields of `date`; the others stay absent.
    DateComponents dateComponents(std::initializer_list<Component> components, Date date) const;
    // The signed difference from `from` to `to`, filled from the largest
    // requested unit down: {month, day} of 31 Jan → 2 Mar is 1 month 2 days.
    // Only era, year, month, weekOfYear, day, hour, minute and second are
    // differences; other requested fields stay absent.
    DateComponents dateComponents(std::initializer_list<Component> components, Date from, Date to) const;

    std::optional<Date> dateByAdding(Component component, int value, Date to) const;
    // Adds the present fields, largest unit first.
    std::optional<Date> dateByAdding(const DateComponents& components, Date to) const;
    // The instant of the given fields; absent fields take their lowest value
    // (January, the 1st, midnight) and out-of-range values roll over.
    std::optional<Date> dateFromComponents(const DateComponents& components) const;

    // The first instant of the day holding `date` (midnight, or the first
    // moment after a daylight-saving gap that swallows midnight).
    Date startOfDay(Date date) const;
    bool isDateInSameDayAs(Date date, Date other) const;
    // Orders two dates by the given unit and all larger ones (same day →
    // equal for Component::day).
    std::strong_ordering compare(Date date, Date other, Component granularity) const;

    friend bool operator==(const Calendar&, const Calendar&) = default;

private:
    Identifier identifier_;
    TimeZone timeZone_;
    int firstWeekday_ = 1;
    int minimumDaysInFirstWeek_ = 1;
};
