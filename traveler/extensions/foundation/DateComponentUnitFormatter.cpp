#include "traveler/extensions/foundation/DateComponentUnitFormatter.h"

#include <cassert>
#include <cstdlib>
#include <optional>

namespace {

// The component of `unit`, or none for a unit the table does not serve.
std::optional<int> valueOf(const DateComponents& components, Calendar::Component unit) {
    switch (unit) {
        case Calendar::Component::year: return components.year.value_or(0);
        case Calendar::Component::month: return components.month.value_or(0);
        case Calendar::Component::weekOfYear: return components.weekOfYear.value_or(0);
        case Calendar::Component::day: return components.day.value_or(0);
        case Calendar::Component::hour: return components.hour.value_or(0);
        case Calendar::Component::minute: return components.minute.value_or(0);
        case Calendar::Component::second: return components.second.value_or(0);
        default: return std::nullopt;
    }
}

}  // namespace

DateComponentUnitFormatter::DateComponentUnitFormatter()
    : formats{
          {Calendar::Component::year, "year", "years", "Next year", "Last year"},
          {Calendar::Component::month, "month", "months", "Next month", "Last month"},
          {Calendar::Component::weekOfYear, "week", "weeks", "Next week", "Last week"},
          {Calendar::Component::day, "day", "days", "Tomorrow", "Yesterday"},
          {Calendar::Component::hour, "hour", "hours", "In an hour", "An hour ago"},
          {Calendar::Component::minute, "minute", "minutes", "In a minute", "A minute ago"},
          {Calendar::Component::second, "second", "seconds", "Just now", "Just now"},
      } {}

std::string DateComponentUnitFormatter::string(const DateComponents& components, bool useNumericDates) const {
    for (const auto& format : formats) {
        const auto value = valueOf(components, format.unit);
        if (!value) {
            assert(false && "Date does not have requried components");
            return "";
        }
        const int v = *value;
        if (v >= 2) return std::to_string(v) + " " + format.pluralUnit + " ago";
        if (v == 1) return useNumericDates ? "1 " + format.singularUnit + " ago" : format.pastSingular;
        if (v == -1) return useNumericDates ? "In 1 " + format.singularUnit : format.futureSingular;
        if (v <= -2) return "In " + std::to_string(-static_cast<long long>(v)) + " " + format.pluralUnit;
    }
    return "Just now";
}
