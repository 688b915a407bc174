/*
 * Stores the stay's dates and guest counts first and calls the matching handler afterwards, so a
 * listener that reads the fields back finds the new values. The handlers carry no data themselves.
 */
#include "traveler/features/accommodation/KOZAccommodationHomeHeaderViewModel.h"

#include "platform/foundation/dates/Calendar.h"
#include "traveler/config/vocabulary/Constants.h"

KOZAccommodationHomeHeaderViewModel::KOZAccommodationHomeHeaderViewModel()
    : adultReservationCount(2), childReservationCount(Constants::Room::reservationMinChild),
      roomReservationCount(Constants::Room::reservationMinRoom) {
    if (!startDate) {
        startDate = Date::now();
        // Counted as a calendar day, so the month's end needs no care: a start on 31 March gives 1
        // April.
        endDate = Calendar::current().dateByAdding(Calendar::Component::day, 1, *startDate);
    }
}

void KOZAccommodationHomeHeaderViewModel::updateReservationPeopleRoomView(std::optional<std::int64_t> adultCount,
                                                                          std::optional<std::int64_t> childCount,
                                                                          std::optional<std::int64_t> roomCount) {
    if (adultCount) adultReservationCount = *adultCount;
    if (childCount) childReservationCount = *childCount;
    if (roomCount) roomReservationCount = *roomCount;
    // The handler is copied before the call, so it may replace or clear the member while it runs.
    if (auto handler = updateDataReservationPeopleRoomHandler) handler();
}

void KOZAccommodationHomeHeaderViewModel::updateReservationCalendarView(Date start, Date end) {
    startDate = start;
    endDate = end;
    if (auto handler = updateDataReservationCalendarHandler) handler();
}
