#pragma once

#include "platform/foundation/dates/Calendar.h"

#include <string>
#include <vector>

// Words for a signed distance in calendar units, as timeAgoSinceNow gives it:
// the largest non-zero unit of year, month, week, day, hour, minute and second
// decides and smaller ones are ignored. Positive values lie in the past
// ("2 hours ago", or "An hour ago" / "1 hour ago" for one), negative values
// in the future ("In 3 days", or "Tomorrow" / "In 1 day" for one); all zero
// is "Just now". One second either way is "Just now" too unless numeric dates
// are asked for. Absent components count as 0.
//
// A small value; make one where it is needed. Pure and thread-safe.
class DateComponentUnitFormatter {
public:
    DateComponentUnitFormatter();

    std::string string(const DateComponents& forDateComponents, bool useNumericDates) const;

private:
    struct DateComponentUnitFormat {
        Calendar::Component unit;
        std::string singularUnit;
        std::string pluralUnit;
        std::string futureSingular;
        std::string pastSingular;
    };

    std::vector<DateComponentUnitFormat> formats;
};
