#include "platform/foundation/dates/Calendar.h"

#include "platform/foundation/dates/IcuSupport.h"

#include "platform/foundation/dates/Locale.h"

#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/simpletz.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <tuple>

namespace {
using icu_support::makeIcuZone;
std::mutex gCalendarMutex;
std::optional<Calendar> gInstalledCalendar;


UCalendarDateFields fieldOf(Calendar::Component component) {
    switch (component) {
    case Calendar::Component::era: return UCAL_ERA;
    case Calendar::Component::year: return UCAL_YEAR;
    case Calendar::Component::month: return UCAL_MONTH;
    case Calendar::Component::day: return UCAL_DATE;
    case Calendar::Component::hour: return UCAL_HOUR_OF_DAY;
    case Calendar::Component::minute: return UCAL_MINUTE;
    case Calendar::Component::second: return UCAL_SECOND;
    case Calendar::Component::weekday: return UCAL_DAY_OF_WEEK;
    case Calendar::Component::weekOfYear: return UCAL_WEEK_OF_YEAR;
    case Calendar::Component::yearForWeekOfYear: return UCAL_YEAR_WOY;
    }
    return UCAL_DATE;
}

std::optional<int>& slotOf(DateComponents& c, Calendar::Component component) {
    switch (component) {
    case Calendar::Component::era: return c.era;
    case Calendar::Component::year: return c.year;
    case Calendar::Component::month: return c.month;
    case Calendar::Component::day: return c.day;
    case Calendar::Component::hour: return c.hour;
    case Calendar::Component::minute: return c.minute;
    case Calendar::Component::second: return c.second;
    case Calendar::Component::weekday: return c.weekday;
    case Calendar::Component::weekOfYear: return c.weekOfYear;
    case Calendar::Component::yearForWeekOfYear: return c.yearForWeekOfYear;
    }
    return c.day;
}

// ICU counts months from 0.
int toIcuValue(Calendar::Component component, int value) {
    return component == Calendar::Component::month ? value - 1 : value;
}
int fromIcuValue(Calendar::Component component, int value) {
    return component == Calendar::Component::month ? value + 1 : value;
}

// Largest unit first: differences and additions must run in this order.
constexpr Calendar::Component kArithmeticOrder[] = {
    Calendar::Component::era,  Calendar::Component::year,   Calendar::Component::month,
    Calendar::Component::weekOfYear, Calendar::Component::day, Calendar::Component::hour,
    Calendar::Component::minute, Calendar::Component::second,
};

bool contains(std::initializer_list<Calendar::Component> list, Calendar::Component c) {
    for (auto x : list) {
        if (x == c) return true;
    }
    return false;
}

UDate toUDate(Date date) { return date.timeIntervalSince1970() * 1000.0; }
Date fromUDate(UDate ms) { return Date(ms / 1000.0); }

class IcuCalendar {
public:
    IcuCalendar(const TimeZone& zone, int firstWeekday, int minimumDays) {
        UErrorCode status = U_ZERO_ERROR;
        calendar_ = std::make_unique<icu::GregorianCalendar>(makeIcuZone(zone), icu::Locale::getRoot(), status);
        if (U_FAILURE(status)) {
            calendar_.reset();
            return;
        }
        calendar_->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(firstWeekday));
        calendar_->setMinimalDaysInFirstWeek(static_cast<uint8_t>(minimumDays));
    }
    explicit operator bool() const { return calendar_ != nullptr; }
    icu::GregorianCalendar* operator->() { return calendar_.get(); }

    bool setTime(Date date) {
        UErrorCode status = U_ZERO_ERROR;
        calendar_->setTime(toUDate(date), status);
        return U_SUCCESS(status);
    }
    std::optional<Date> time() {
        UErrorCode status = U_ZERO_ERROR;
        const UDate ms = calendar_->getTime(status);
        if (U_FAILURE(status)) return std::nullopt;
        return fromUDate(ms);
    }
    std::optional<int> get(Calendar::Component component) {
        UErrorCode status = U_ZERO_ERROR;
        const int value = calendar_->get(fieldOf(component), status);
        if (U_FAILURE(status)) return std::nullopt;
        return fromIcuValue(component, value);
    }
    bool add(Calendar::Component component, int amount) {
        UErrorCode status = U_ZERO_ERROR;
        calendar_->add(fieldOf(component), amount, status);
        return U_SUCCESS(status);
    }

private:
    std::unique_ptr<icu::GregorianCalendar> calendar_;
};
}  // namespace

Calendar::Calendar(Identifier identifier) : identifier_(identifier), timeZone_(TimeZone::current()) {}

Calendar Calendar::current() {
    {
        std::lock_guard lock(gCalendarMutex);
        if (gInstalledCalendar) return *gInstalledCalendar;
    }
    Calendar calendar;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> byLocale(
        icu::Calendar::createInstance(icu::Locale(Locale::current().identifier().c_str()), status));
    if (U_SUCCESS(status) && byLocale) {
        calendar.setFirstWeekday(static_cast<int>(byLocale->getFirstDayOfWeek(status)));
    }
    return calendar;
}

void Calendar::setCurrent(std::optional<Calendar> calendar) {
    std::lock_guard lock(gCalendarMutex);
    gInstalledCalendar = std::move(calendar);
}

void Calendar::setFirstWeekday(int weekday) {
    if (weekday >= 1 && weekday <= 7) firstWeekday_ = weekday;
}

void Calendar::setMinimumDaysInFirstWeek(int days) {
    if (days >= 1 && days <= 7) minimumDaysInFirstWeek_ = days;
}

int Calendar::component(Component component, Date date) const {
    IcuCalendar cal(timeZone_, firstWeekday_, minimumDaysInFirstWeek_);
    if (!cal || !cal.setTime(date)) return 0;
    return cal.get(component).value_or(0);
}

DateComponents Calendar::dateComponents(std::initializer_list<Component> components, Date date) const {
    DateComponents out;
    IcuCalendar cal(timeZone_, firstWeekday_, minimumDaysInFirstWeek_);
    if (!cal || !cal.setTime(date)) return out;
    for (auto c : components) slotOf(out, c) = cal.get(c);
    return out;
}

DateComponents Calendar::dateComponents(std::initializer_list<Component> components, Date from, Date to) const {
    DateComponents out;
    IcuCalendar cal(timeZone_, firstWeekday_, minimumDaysInFirstWeek_);
    if (!cal || !cal.setTime(from)) return out;
    // fieldDifference advances the calendar by the amount it returns, so each
    // smaller unit counts only what the larger ones left over.
    for (auto c : kArithmeticOrder) {
        if (!contains(components, c)) continue;
        UErrorCode status = U_ZERO_ERROR;
        const int amount = cal->fieldDifference(toUDate(to), fieldOf(c), status);
        if (U_FAILURE(status)) return DateComponents{};
        slotOf(out, c) = amount;
    }
    return out;
}

std::optional<Date> Calendar::dateByAdding(Component component, int value, Date to) const {
    DateComponents components;
    slotOf(components, component) = value;
    return dateByAdding(components, to);
}

std::optional<Date> Calendar::dateByAdding(const DateComponents& components, Date to) const {
    IcuCalendar cal(timeZone_, firstWeekday_, minimumDaysInFirstWeek_);
    if (!cal || !cal.setTime(to)) return std::nullopt;
    auto copy = components;
    for (auto c : kArithmeticOrder) {
        if (auto value = slotOf(copy, c); value && *value != 0 && !cal.add(c, *value)) return std::nullopt;
    }
    // A weekday count moves by whole days.
    if (components.weekday && *components.weekday != 0 && !cal.add(Component::day, *components.weekday)) {
        return std::nullopt;
    }
    auto result = cal.time();
    if (!result) return std::nullopt;
    // ICU works in whole milliseconds; keep what lies below them.
    const double ms = to.timeIntervalSince1970() * 1000.0;
    return result->addingTimeInterval((ms - std::floor(ms)) / 1000.0);
}

std::optional<Date> Calendar::dateFromComponents(const DateComponents& components) const {
    IcuCalendar cal(timeZone_, firstWeekday_, minimumDaysInFirstWeek_);
    if (!cal) return std::nullopt;
    cal->clear();
    auto copy = components;
    for (auto c : {Component::era, Component::year, Component::month, Component::day, Component::hour,
                   Component::minute, Component::second}) {
        if (auto value = slotOf(copy, c)) cal->set(fieldOf(c), toIcuValue(c, *value));
    }
    return cal.time();
}

Date Calendar::startOfDay(Date date) const {
    IcuCalendar cal(timeZone_, firstWeekday_, minimumDaysInFirstWeek_);
    if (!cal || !cal.setTime(date)) return date;
    cal->set(UCAL_HOUR_OF_DAY, 0);
    cal->set(UCAL_MINUTE, 0);
    cal->set(UCAL_SECOND, 0);
    cal->set(UCAL_MILLISECOND, 0);
    return cal.time().value_or(date);
}

bool Calendar::isDateInSameDayAs(Date date, Date other) const {
    return compare(date, other, Component::day) == std::strong_ordering::equal;
}

std::strong_ordering Calendar::compare(Date date, Date other, Component granularity) const {
    if (granularity == Component::hour || granularity == Component::minute || granularity == Component::second) {
        const double unit = granularity == Component::hour ? 3600.0 : granularity == Component::minute ? 60.0 : 1.0;
        // Zone offsets are whole minutes, so these units can be cut in UTC
        // once the offset is added.
        auto cut = [&](Date d) {
            return std::floor((d.timeIntervalSince1970() + timeZone_.secondsFromGMT(d)) / unit);
        };
        const double a = cut(date), b = cut(other);
        return a < b ? std::strong_ordering::less : a > b ? std::strong_ordering::greater : std::strong_ordering::equal;
    }
    const auto ca = dateComponents({Component::era, Component::year, Component::month, Component::day,
                                    Component::weekOfYear, Component::yearForWeekOfYear},
                                   date);
    const auto cb = dateComponents({Component::era, Component::year, Component::month, Component::day,
                                    Component::weekOfYear, Component::yearForWeekOfYear},
                                   other);
    auto key = [&](const DateComponents& c) -> std::tuple<int, int, int, int> {
        switch (granularity) {
        case Component::era: return {c.era.value_or(0), 0, 0, 0};
        case Component::year: return {c.era.value_or(0), c.year.value_or(0), 0, 0};
        case Component::month: return {c.era.value_or(0), c.year.value_or(0), c.month.value_or(0), 0};
        case Component::weekOfYear:
        case Component::yearForWeekOfYear:
            return {c.era.value_or(0), c.yearForWeekOfYear.value_or(0), c.weekOfYear.value_or(0), 0};
        default: return {c.era.value_or(0), c.year.value_or(0), c.month.value_or(0), c.day.value_or(0)};
        }
    };
    return key(ca) <=> key(cb);
}
