#pragma once

#include "platform/foundation/dates/Date.h"

#include <cstdint>
#include <functional>
#include <optional>

// The hotel search conditions the accommodation home's header shows: check-in
// and check-out, adults, children and rooms. Made with 2 adults, no child,
// one room, check-in now and check-out a day later. The header owns it and
// listens through the two handlers; the home screen reads it to preset its
// calendar and people picker and hands the picked values back through the two
// update operations. Main thread only.
class KOZAccommodationHomeHeaderViewModel {
public:
    KOZAccommodationHomeHeaderViewModel();
    virtual ~KOZAccommodationHomeHeaderViewModel() = default;

    std::int64_t adultReservationCount;
    std::int64_t childReservationCount;
    std::int64_t roomReservationCount;
    std::function<void()> updateDataReservationCalendarHandler;
    std::function<void()> updateDataReservationPeopleRoomHandler;
    std::optional<Date> startDate;
    std::optional<Date> endDate;

    // Stores each count given (an absent one stays), then tells the
    // people-and-rooms handler.
    virtual void updateReservationPeopleRoomView(std::optional<std::int64_t> adultCount,
                                                 std::optional<std::int64_t> childCount,
                                                 std::optional<std::int64_t> roomCount);
    // Stores both dates, then tells the calendar handler.
    virtual void updateReservationCalendarView(Date startDate, Date endDate);
};
