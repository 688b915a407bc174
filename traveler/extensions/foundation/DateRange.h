#pragma once

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/Date.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>

class DateRange;
class DateRangeIterator;
class DateRangeCursor;

namespace ext {
// The dates from `startDate` to `endDate` (inclusive) in steps of
// `stepValue` × `stepUnits` of `calendar`; the date-picking sheets walk their
// chosen period with (current calendar, day, 1).
DateRange dateRange(const Calendar& calendar, Date startDate, Date endDate, Calendar::Component stepUnits,
                    std::int64_t stepValue);
}  // namespace ext

// A sequence of dates: start + k steps for k = 0, 1, 2… while the date is not
// later than the end (a date equal to the end belongs to it). Every date is
// computed from the start, never from the previous date, so month steps from
// 31 January give 28/29 February and then 31 March.
//
// A value: walking works on a copy, so the range itself never changes and
// every walk starts again at the start date; `for (Date day : range)` walks
// it. A walk ends, and keeps answering nothing, when the next date is past
// the end, when the calendar cannot give it, or when the step count would
// leave the integer range. A step of zero or less gives no dates (it would
// never pass the end), and a start later than the end gives none.
// Any thread; the calendar is a copy.
class DateRange {
public:
    Calendar calendar;
    Date startDate;
    Date endDate;
    Calendar::Component stepUnits;
    std::int64_t stepValue;

    // One walk over a copy of the range (DateRangeIterator below).
    using Iterator = DateRangeIterator;
    Iterator makeIterator() const;

    // Range-for over makeIterator().
    DateRangeCursor begin() const;
    std::default_sentinel_t end() const { return {}; }

private:
    friend class DateRangeIterator;
    friend DateRange ext::dateRange(const Calendar&, Date, Date, Calendar::Component, std::int64_t);
    DateRange(Calendar calendar, Date startDate, Date endDate, Calendar::Component stepUnits, std::int64_t stepValue,
              std::int64_t multiplier)
        : calendar(std::move(calendar)),
          startDate(startDate),
          endDate(endDate),
          stepUnits(stepUnits),
          stepValue(stepValue),
          multiplier_(multiplier) {}

    // How many dates this walk has produced.
    std::int64_t multiplier_;
};

// One walk: `range` is a copy of the range being walked, whose progress it
// carries.
class DateRangeIterator {
public:
    DateRange range;
    // The next date, or nothing once the walk has ended.
    std::optional<Date> next();

private:
    friend class DateRange;
    explicit DateRangeIterator(DateRange walked) : range(std::move(walked)) {}
};

// The input iterator of range-for, over one DateRangeIterator.
class DateRangeCursor {
public:
    using value_type = Date;
    using difference_type = std::ptrdiff_t;

    explicit DateRangeCursor(DateRangeIterator walk) : walk_(std::move(walk)), current_(walk_.next()) {}
    const Date& operator*() const { return *current_; }
    DateRangeCursor& operator++() {
        current_ = walk_.next();
        return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const DateRangeCursor& cursor, std::default_sentinel_t) { return !cursor.current_; }

private:
    DateRangeIterator walk_;
    std::optional<Date> current_;
};

inline DateRange::Iterator DateRange::makeIterator() const { return DateRangeIterator(*this); }
inline DateRangeCursor DateRange::begin() const { return DateRangeCursor(makeIterator()); }
