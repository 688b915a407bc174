#pragma once

#include "platform/foundation/dates/TimeZone.h"

#include <optional>
#include <string>
#include <string_view>


// The instant a run sets the phone's clock to (KOZ_DEVICE_NOW), read one way
// by the application and by the fixture API, so the phone and the world it
// talks to never disagree on which settings run: seconds since 1970
// ("1797560580", "1797560580.5", "-5") or an ISO 8601 instant with its
// offset ("2026-12-18T11:23:00+09:00", "2026-12-18T02:23:00Z").
//
// The phone's days run from 1970-01-01 to 2200-12-31 in the device's zone:
// an instant is taken when the day it falls on there lies in that range, so
// in Seoul from 1969-12-31T15:00:00Z up to, not including,
// 2200-12-31T15:00:00Z. Anything else, a text that names no instant included,
// is none, with `error` the one line that says why (naming the setting).
std::optional<double> readDeviceNow(std::string_view text, const TimeZone& zone, std::string& error);

// The phone's zone (KOZ_DEVICE_TIME_ZONE), read one way by both as well:
// `name` is the setting's value, empty for the default "Asia/Seoul". A zone
// ICU does not know is none, with `error` the one line that says so.
std::optional<TimeZone> readDeviceTimeZone(std::string_view name, std::string& error);

// Whether `instant` falls, in `zone`, on a day of the phone's range above.
bool deviceDayHolds(double instant, const TimeZone& zone);
