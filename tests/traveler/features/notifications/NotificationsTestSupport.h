#pragma once

// Shared by the notification screens' tests: instants on Seoul's wall clock
// and server notifications made from JSON.

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/TimeZone.h"
#include "platform/json/JSON.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/notifications/KOZServerNotification.h"

#include <memory>
#include <string>

namespace notifications_test {

// An instant on the wall clock of Seoul, where these tests live.
inline Date seoul(int year, int month, int day, int hour, int minute) {
    Calendar calendar;
    calendar.setTimeZone(*TimeZone::named("Asia/Seoul"));
    DateComponents wall;
    wall.year = year;
    wall.month = month;
    wall.day = day;
    wall.hour = hour;
    wall.minute = minute;
    return *calendar.dateFromComponents(wall);
}

inline std::shared_ptr<KOZServerNotificationProtocol> notification(const std::string& json) {
    auto parsed = JSON::parse(json);
    return parsed ? std::static_pointer_cast<KOZServerNotificationProtocol>(makeModel<KOZServerNotification>(*parsed))
                  : nullptr;
}

}  // namespace notifications_test
