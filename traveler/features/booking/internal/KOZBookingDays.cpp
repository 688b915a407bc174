#include "traveler/features/booking/internal/KOZBookingDays.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/DateFormatter.h"
#include "platform/foundation/dates/Locale.h"

namespace koz_booking {

namespace {
DateFormatter bookingDayFormatter(std::string_view pattern) {
    DateFormatter formatter;
    formatter.setLocale(Locale::enUSPOSIX());
    formatter.setCalendar(Calendar::current());
    formatter.setDateFormat(std::string(pattern));
    return formatter;
}
}  // namespace

std::string dayText(Date date, std::string_view pattern) { return bookingDayFormatter(pattern).string(date); }

std::string dayKey(Date date) { return dayText(date, "yyyy-MM-dd"); }

std::string dayDisplayText(Date date) {
    DateFormatter formatter = bookingDayFormatter("yyyy년 MM월 dd일 EEEE");
    formatter.setLocale(Locale("ko_KR"));
    return formatter.string(date);
}

Date addingMonths(Date date, int months) {
    return Calendar::current().dateByAdding(Calendar::Component::month, months, date).value_or(date);
}

std::optional<Date> dayFromKey(std::string_view key) {
    auto date = bookingDayFormatter("yyyy-MM-dd").date(key);
    // Strict reading already refuses "2019-02-30"; writing back refuses what
    // the reader may still have bent (a year beyond four digits).
    if (!date || dayKey(*date) != key) return std::nullopt;
    return Calendar::current().startOfDay(*date);
}

std::optional<std::string> dayKeyAddingMonths(std::string_view key, int months) {
    auto day = dayFromKey(key);
    if (!day) return std::nullopt;
    auto moved = Calendar::current().dateByAdding(Calendar::Component::month, months, *day);
    if (!moved) return std::nullopt;
    return dayKey(*moved);
}

}  // namespace koz_booking
