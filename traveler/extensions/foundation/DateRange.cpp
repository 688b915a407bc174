#include "traveler/extensions/foundation/DateRange.h"

#include <limits>

std::optional<Date> DateRangeIterator::next() {
    // A step that does not move forward would never pass the end: walking it
    // would not end, so such a range has no dates at all.
    if (range.stepValue <= 0) return std::nullopt;
    std::int64_t steps = 0;
    if (__builtin_mul_overflow(range.stepValue, range.multiplier_, &steps)) return std::nullopt;
    if (steps > std::numeric_limits<int>::max()) return std::nullopt;
    if (range.multiplier_ == std::numeric_limits<std::int64_t>::max()) return std::nullopt;

    const auto date = range.calendar.dateByAdding(range.stepUnits, static_cast<int>(steps), range.startDate);
    if (!date || *date > range.endDate) return std::nullopt;
    ++range.multiplier_;
    return date;
}

namespace ext {

DateRange dateRange(const Calendar& calendar, Date startDate, Date endDate, Calendar::Component stepUnits,
                    std::int64_t stepValue) {
    return DateRange(calendar, startDate, endDate, stepUnits, stepValue, 0);
}

}  // namespace ext
