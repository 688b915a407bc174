/*
 * Checks that hotel search choices survive being stored and read back, and that damaged or
 * outdated stored data falls back to something usable. The tests either go through storeSearch and
 * addRecentDestination or write raw Variant values under the same KOZKeys, then read the result
 * through restoredConditions, lastDestination and recentDestinations. A manual clock fixes today,
 * so stays are written as day offsets from it. The key-value store is the state both sides share,
 * and a test that stores several times in a row builds on what its earlier steps left there.
 */
#include "traveler/services/KOZHotelSearchState.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/Locale.h"
#include "platform/foundation/system/UserDefaults.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"

#include <gtest/gtest.h>

namespace {

// The name is copied unescaped into patternUrl, so an odd name tests both fields. Hotels made
// without a second argument share one label, which makes two calls with the same name the same
// destination; std::nullopt gives a hotel with no label.
KOZSearchHotelModel hotel(const std::string& name, std::optional<std::string> label = "일본") {
    KOZSearchHotelModel model;
    model.name = name;
    model.label = std::move(label);
    model.patternUrl = "https://partner.test/s?ss=" + name + "&in={:checkin}";
    model.type = "city";
    return model;
}

// Several tests open by expecting nothing stored, so no stored value may carry over from one test
// to the next.
class KOZHotelSearchStateTest : public ::testing::Test {
protected:
    // 2026-12-18 12:00 UTC.
    ScopedManualClock clock{1'797'595'200.0};
    ScopedTempHome home;

    // Steps by calendar days rather than by blocks of 86,400 seconds, and takes negative offsets
    // for the past. On a device in UTC, 3 gives "2026-12-21" and -7 gives "2026-12-11".
    static std::string dayAfterToday(int days) {
        return KOZHotelSearchState::wireDay(*Calendar::current().dateByAdding(Calendar::Component::day, days, Date::now()));
    }
    // The fallback stay is one night from now, with the counts left as the model sets them. A
    // restored value that differs from this must have come from the store.
    static KOZHotelSearchConditions defaults() {
        KOZHotelSearchConditions conditions;
        conditions.checkIn = Date::now();
        conditions.checkOut = *Calendar::current().dateByAdding(Calendar::Component::day, 1, Date::now());
        return conditions;
    }
    // Replaces the whole stored map without going through storeSearch, so a test can plant missing
    // keys, wrong kinds and values out of range.
    static void storeConditions(Variant::Map map) {
        KOZUserDefault::setValue(KOZKeys::lastestHotelSearchConditions, Variant(std::move(map)));
    }
    // Labels are dropped here, so two destinations that differ only by label show up as the same
    // name twice.
    static std::vector<std::string> recentNames() {
        std::vector<std::string> names;
        for (const auto& entry : KOZHotelSearchState::recentDestinations()) names.push_back(entry.name);
        return names;
    }
};

TEST_F(KOZHotelSearchStateTest, WireDaysAreGregorianWithPosixDigitsWhateverTheDevice) {
    Locale::setCurrent(Locale("ar_EG"));
    auto day = KOZHotelSearchState::dateFromWireDay("2026-03-05");
    // The override ends before the first assertion, because a failing ASSERT_TRUE returns at once
    // and would leave the Arabic locale set for later tests.
    Locale::setCurrent(std::nullopt);
    ASSERT_TRUE(day);
    EXPECT_EQ(KOZHotelSearchState::wireDay(*day), "2026-03-05");
    EXPECT_EQ(Calendar::current().startOfDay(*day), *day);
    // Parsing is strict: months and days need two digits, a day that does not exist is refused
    // instead of rolling over into March, and nothing may follow the day.
    for (const char* bad : {"2026-3-5", "2026-02-30", "", "2026-03-05T00:00"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(KOZHotelSearchState::dateFromWireDay(bad));
    }
}

TEST_F(KOZHotelSearchStateTest, ASearchRoundTripsThroughTheStoreAndKeepsOtherKeys) {
    // A map that is already there shows that storeSearch merges: "campaign" has to survive, while
    // the old adult count of 9 has to give way to 3.
    storeConditions({{"campaign", Variant("winter")}, {"adultCount", Variant(9)}});
    // Quotes, semicolons and non-ASCII text must come back unchanged, in the name and in the
    // pattern built from it.
    const auto stay = hotel("교토 'old town'; DROP TABLE defaults;--");
    KOZHotelSearchState::storeSearch(dayAfterToday(3), dayAfterToday(5), 3, 1, 2, stay);

    UserDefaults::reopenStandardForTesting();  // as a new launch reads the file
    auto stored = KOZUserDefault::value<Variant::Map>(KOZKeys::lastestHotelSearchConditions);
    ASSERT_TRUE(stored);
    EXPECT_EQ(*(*stored)["campaign"].text(), "winter");
    EXPECT_EQ(*(*stored)["checkIn"].text(), dayAfterToday(3));

    auto restored = KOZHotelSearchState::restoredConditions(defaults(), Date::now());
    ASSERT_TRUE(restored);
    EXPECT_EQ(KOZHotelSearchState::wireDay(restored->checkIn), dayAfterToday(3));
    EXPECT_EQ(KOZHotelSearchState::wireDay(restored->checkOut), dayAfterToday(5));
    EXPECT_EQ(restored->adultCount, 3);
    EXPECT_EQ(restored->childCount, 1);
    EXPECT_EQ(restored->roomCount, 2);
    auto destination = KOZHotelSearchState::lastDestination();
    ASSERT_TRUE(destination);
    EXPECT_EQ(destination->name, stay.name);
    EXPECT_EQ(destination->patternUrl, stay.patternUrl);
}

// The expected check-out is checkInDays plus expectedNights, not checkOutDays, so a corrected
// range can be described. When datesRestored is false, expectedNights is not read.
struct RestoreCase {
    const char* name;
    int checkInDays;   // from today
    int checkOutDays;
    bool datesRestored;
    int expectedNights;
};

class KOZHotelSearchStateDatesTest : public KOZHotelSearchStateTest,
                                     public WithCase<RestoreCase> {};

// Check-in decides whether the stored dates are used, and it must lie after today: offset 0
// already falls back. A check-out not after check-in is replaced by the next day, so offsets 4 and
// 2 come back as 4 and 4 + 1 = 5.
CASE_TEST(KOZHotelSearchStateDatesTest, DatesAreRestoredOnlyForAStayAhead) {
    const auto& c = GetParam();
    storeConditions({{"checkIn", Variant(dayAfterToday(c.checkInDays))},
                     {"checkOut", Variant(dayAfterToday(c.checkOutDays))},
                     {"adultCount", Variant(4)}});
    auto made = defaults();
    auto restored = KOZHotelSearchState::restoredConditions(made, Date::now());
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->adultCount, 4);  // counts come back either way
    if (c.datesRestored) {
        EXPECT_EQ(KOZHotelSearchState::wireDay(restored->checkIn), dayAfterToday(c.checkInDays));
        EXPECT_EQ(KOZHotelSearchState::wireDay(restored->checkOut), dayAfterToday(c.checkInDays + c.expectedNights));
    } else {
        // Compared as whole dates, not as wire days: the caller's defaults must come back with
        // their time of day untouched.
        EXPECT_EQ(restored->checkIn, made.checkIn);
        EXPECT_EQ(restored->checkOut, made.checkOut);
    }
}

INSTANTIATE_CASES(
    Stays, KOZHotelSearchStateDatesTest,
    {RestoreCase{"tomorrow", 1, 3, true, 2}, RestoreCase{"today", 0, 2, false, 0},
     RestoreCase{"last_week", -7, -5, false, 0},
     RestoreCase{"reversed_range_ends_the_day_after", 4, 2, true, 1},
     RestoreCase{"same_day_range_ends_the_day_after", 4, 4, true, 1}},
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KOZHotelSearchStateTest, BadlyStoredConditions) {
    // Nothing stored, or not a dictionary: nothing at all is restored.
    EXPECT_FALSE(KOZHotelSearchState::restoredConditions(defaults(), Date::now()));
    // The text looks like a condition but is not a map, so the result is empty rather than a copy
    // of the defaults.
    KOZUserDefault::setValue(KOZKeys::lastestHotelSearchConditions, Variant("checkIn=2030-01-01"));
    EXPECT_FALSE(KOZHotelSearchState::restoredConditions(defaults(), Date::now()));

    // Wrong kinds read as missing; counts come back within the picker's limits.
    storeConditions({{"checkIn", Variant(20301231)}, {"checkOut", Variant(dayAfterToday(2))},
                     {"adultCount", Variant(99)}, {"childCount", Variant(-3)}, {"roomCount", Variant("2")}});
    auto made = defaults();
    // Differs from the stored text "2", so getting 5 back proves that text is not converted to a
    // number and the caller's own count stays.
    made.roomCount = 5;
    auto restored = KOZHotelSearchState::restoredConditions(made, Date::now());
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->checkIn, made.checkIn);
    // A number out of range is clamped rather than dropped: 99 adults become 30 and -3 children
    // become 0.
    EXPECT_EQ(restored->adultCount, 30);
    EXPECT_EQ(restored->childCount, 0);
    EXPECT_EQ(restored->roomCount, 5);

    // This check-in has the right kind but is no wire day, and it falls back just like the number
    // above. Zero adults is raised to 1, whereas zero children is allowed.
    storeConditions({{"checkIn", Variant("next friday")}, {"checkOut", Variant(dayAfterToday(2))}, {"adultCount", Variant(0)}});
    restored = KOZHotelSearchState::restoredConditions(made, Date::now());
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->checkIn, made.checkIn);
    EXPECT_EQ(restored->adultCount, 1);
}

TEST_F(KOZHotelSearchStateTest, LastDestinationThatDoesNotReadBackIsNone) {
    EXPECT_FALSE(KOZHotelSearchState::lastDestination());
    KOZUserDefault::setValue(KOZKeys::lastestHotelSearchQuery, Variant(Variant::Map{{"name", Variant("도쿄")}}));
    EXPECT_FALSE(KOZHotelSearchState::lastDestination());
    // storeSearch writes the destination along with the conditions, replacing the unreadable
    // entry. A missing label does not make a destination unreadable.
    KOZHotelSearchState::storeSearch("2030-01-01", "2030-01-02", 2, 0, 1, hotel("삿포로", std::nullopt));
    auto unlabelled = KOZHotelSearchState::lastDestination();
    ASSERT_TRUE(unlabelled);
    EXPECT_EQ(unlabelled->name, "삿포로");
}

TEST_F(KOZHotelSearchStateTest, RecentDestinationsKeepThreeShowableEntriesNewestFirst) {
    EXPECT_TRUE(KOZHotelSearchState::recentDestinations().empty());
    KOZHotelSearchState::addRecentDestination(hotel("도쿄"));
    KOZHotelSearchState::addRecentDestination(hotel("오사카"));
    KOZHotelSearchState::addRecentDestination(hotel("교토"));
    EXPECT_EQ(recentNames(), (std::vector<std::string>{"교토", "오사카", "도쿄"}));

    // The same name and label again moves it to the head without a copy.
    KOZHotelSearchState::addRecentDestination(hotel("오사카"));
    EXPECT_EQ(recentNames(), (std::vector<std::string>{"오사카", "교토", "도쿄"}));
    // The same name with another label is another destination; a fourth pushes the oldest out.
    KOZHotelSearchState::addRecentDestination(hotel("오사카", "오사카부"));
    // The labelled newcomer goes in front of 오사카, 교토 and 도쿄, so 도쿄 is the one dropped.
    EXPECT_EQ(recentNames(), (std::vector<std::string>{"오사카", "오사카", "교토"}));

    // An entry no reader can show gives its place up.
    Variant::List stored{Variant(Variant::Map{{"name", Variant("broken")}}), Variant(hotel("도쿄").dictionary()),
                         Variant(hotel("나고야").dictionary())};
    KOZUserDefault::setValue(KOZKeys::recentlyHotelSearchQueries, Variant(std::move(stored)));
    // The stored list already holds three entries. If "broken" counted towards the limit, 나고야
    // would be pushed out.
    KOZHotelSearchState::addRecentDestination(hotel("후쿠오카"));
    // Reads the raw list, since recentNames alone could not tell an entry removed from the store
    // from one merely skipped on reading.
    EXPECT_EQ(KOZUserDefault::value<Variant::List>(KOZKeys::recentlyHotelSearchQueries)->size(), 3u);
    EXPECT_EQ(recentNames(), (std::vector<std::string>{"후쿠오카", "도쿄", "나고야"}));

    KOZHotelSearchState::clearRecentDestinations();
    EXPECT_FALSE(KOZUserDefault::hasKey(KOZKeys::recentlyHotelSearchQueries));
}

TEST_F(KOZHotelSearchStateTest, PartnerAddressOpensOnlyOverHttps) {
    struct Case { const char* name; const char* pattern; bool opens; };
    const Case cases[] = {
        {"https", "https://partner.test/s?in={:checkin}", true},
        {"https in capitals", "HTTPS://partner.test/s", true},
        {"http", "http://partner.test/s?in={:checkin}", false},
        {"javascript", "javascript:alert(1)//{:checkin}", false},
        {"koz", "koz://offers", false},
        {"no host", "https:///s", false},
        {"not an address", "partner.test/s", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto stay = hotel("x");
        stay.patternUrl = c.pattern;
        // Only the presence of an address is checked here, not how the placeholders are filled in.
        // The scheme is matched without regard to case, and a host is required.
        EXPECT_EQ(KOZHotelSearchState::partnerAddress(stay, 2, 0, 1, "2030-01-01", "2030-01-02").has_value(), c.opens);
    }
    auto none = hotel("x");
    none.patternUrl.reset();
    EXPECT_FALSE(KOZHotelSearchState::partnerAddress(none, 2, 0, 1, "2030-01-01", "2030-01-02"));
}

TEST_F(KOZHotelSearchStateTest, LastShownTab) {
    EXPECT_FALSE(KOZHotelSearchState::lastShownTab());
    KOZHotelSearchState::storeLastShownTab("lodge");
    EXPECT_EQ(KOZHotelSearchState::lastShownTab(), std::optional<std::string>("lodge"));
}

}  // namespace
