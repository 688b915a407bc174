/*
 * Checks how the header's view model takes in picked guest counts and dates: it stores them
 * without validation and calls the one handler that belongs to the changed group. The tests count
 * calls to both handlers, so a redraw of the wrong half shows up as clearly as one that is absent
 * or repeated. Values left out keep what was stored before, and updates work with no handler set.
 */
#include "traveler/features/accommodation/KOZAccommodationHomeHeaderViewModel.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Count = std::optional<std::int64_t>;

struct PeopleRoomCase {
    const char* name;
    Count adults, children, rooms;
    std::string stored;  // "adults children rooms" after the update
};

// Joins the three counts in the order adults, children, rooms, so one comparison covers them all
// and a failure prints the full state.
std::string counts(const KOZAccommodationHomeHeaderViewModel& model) {
    return std::to_string(model.adultReservationCount) + " " + std::to_string(model.childReservationCount) + " " +
           std::to_string(model.roomReservationCount);
}

class HeaderPeopleRoomTest : public CaseTest<PeopleRoomCase> {};

CASE_TEST(HeaderPeopleRoomTest, StoresTheGivenCountsAndRedrawsOnce) {
    const auto& c = GetParam();
    KOZAccommodationHomeHeaderViewModel model;
    // The starting counts matter to the table: a row that omits a value expects it from here, so
    // rooms alone set to 4 gives "2 0 4".
    ASSERT_EQ(counts(model), "2 0 1");
    int redraws = 0;
    int dateRedraws = 0;
    model.updateDataReservationPeopleRoomHandler = [&] { ++redraws; };
    model.updateDataReservationCalendarHandler = [&] { ++dateRedraws; };
    model.updateReservationPeopleRoomView(c.adults, c.children, c.rooms);
    EXPECT_EQ(counts(model), c.stored);
    // One call is expected for every row, even for the one that gives no counts and changes
    // nothing.
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(dateRedraws, 0);
}

// Counts are stored as given: the picker keeps its own limits.
const PeopleRoomCase kPeopleRoomCases[] = {
    {"AllThree", 3, 1, 2, "3 1 2"},
    {"NoneGiven", std::nullopt, std::nullopt, std::nullopt, "2 0 1"},
    {"OnlyRooms", std::nullopt, std::nullopt, 4, "2 0 4"},
    {"BeyondThePickersLimits", 31, -1, 0, "31 -1 0"},
};

INSTANTIATE_CASES(Counts, HeaderPeopleRoomTest, kPeopleRoomCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(HeaderCalendarTest, StoresBothDatesUncheckedAndRedrawsOnce) {
    KOZAccommodationHomeHeaderViewModel model;
    ASSERT_TRUE(model.startDate && model.endDate);
    // The default stay is one night, 86400 seconds. Where clocks change, that night lasts an hour
    // more or less, so the tolerance is 3600 seconds plus one for rounding.
    EXPECT_NEAR(model.endDate->timeIntervalSince(*model.startDate), 86400, 3601);
    int redraws = 0;
    int peopleRedraws = 0;
    model.updateDataReservationCalendarHandler = [&] { ++redraws; };
    model.updateDataReservationPeopleRoomHandler = [&] { ++peopleRedraws; };
    // A check-out before the check-in is kept as it came.
    const Date checkIn(1'800'000'000.0);
    // This is 100,000 seconds before the check-in, more than a full day, so the two dates are
    // reversed by any calendar.
    const Date checkOut(1'799'900'000.0);
    model.updateReservationCalendarView(checkIn, checkOut);
    EXPECT_EQ(model.startDate, checkIn);
    EXPECT_EQ(model.endDate, checkOut);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(peopleRedraws, 0);
}

TEST(HeaderCalendarTest, WithoutHandlersTheValuesAreStillStored) {
    KOZAccommodationHomeHeaderViewModel model;
    model.updateReservationCalendarView(Date(1'800'000'000.0), Date(1'800'086'400.0));
    model.updateReservationPeopleRoomView(5, 2, 3);
    EXPECT_EQ(model.startDate, Date(1'800'000'000.0));
    EXPECT_EQ(counts(model), "5 2 3");
}

}  // namespace
