#pragma once

#include "platform/foundation/dates/Date.h"

#include <optional>
#include <string>
#include <string_view>

// Days as the booking screens exchange them with each other and with the
// API: "yyyy-MM-dd" in the device's time zone, always Gregorian and written
// with POSIX digits, so a phone set to another calendar or to a locale with
// other digits still names the day the server means. Text equality of two
// such keys decides whether a day is occupied.
namespace koz_booking {

// `date` written with `pattern` (Gregorian, POSIX locale, device's zone).
std::string dayText(Date date, std::string_view pattern);
// The key of the day holding `date`.
std::string dayKey(Date date);
// The day as the booking screens show it, "yyyy년 MM월 dd일 EEEE" in Korean
// (5 March 2026 reads "2026년 03월 05일 목요일").
std::string dayDisplayText(Date date);
// The moment `months` calendar months after `date` (the last day of a
// shorter month when the day does not exist there); `date` itself when the
// calendar cannot move it.
Date addingMonths(Date date, int months);
// The start of the day a key names; none for any text that is not exactly
// a "yyyy-MM-dd" day that exists.
std::optional<Date> dayFromKey(std::string_view key);
// The key of the day `months` months after the day `key` names (the last
// day of a shorter month when the day does not exist there); none when the
// key does not read.
std::optional<std::string> dayKeyAddingMonths(std::string_view key, int months);

}  // namespace koz_booking
