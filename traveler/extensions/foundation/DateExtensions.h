#pragma once

#include "platform/foundation/dates/Date.h"

#include <string>
#include <string_view>

// The text forms of an instant that the screens show: the chat's Korean
// 12-hour clock, a date in any pattern, the date filter's Korean month and
// day, and an English "how long ago".
//
// Each call makes its own formatter and calendar from the device's current
// locale, zone and calendar (see DateFormatter), so a setting changed between
// two calls reaches the second; nothing is cached. Pure functions apart from
// reading those settings and the injectable clock (Date::now()); safe on the
// main thread. Nothing throws: a pattern the formatter cannot use gives "".
namespace ext {

// "오전 09:30", "오후 01:05": the morning or afternoon word, the hour on a
// two-digit 12-hour clock and the minutes. Noon and the minutes after it are
// afternoon and keep the hour 12 ("오후 12:40"); midnight is morning and keeps
// the hour 00 ("오전 00:05"), as the chat has always shown it. When the
// device's digits do not read as an integer, the raw "HH/mm" text.
std::string timeStringWithNoonFromDate(Date date);

// `date` written with `custom` (a date-field pattern such as "yyyy-MM-dd") in
// the device's locale, zone and calendar.
std::string string(Date date, std::string_view custom);

// "5월 3일 (금)": the Korean month without a leading zero, the day and the
// one-syllable weekday, in the device's zone, whatever the device's language.
std::string stringKoreanFormat(Date date);

// How far `date` lies from now in English ("3 days ago", "In 2 hours",
// "Yesterday", "Just now"); see DateComponentUnitFormatter for the wording.
std::string timeAgoSinceNow(Date date, bool useNumericDates = false);

}  // namespace ext
