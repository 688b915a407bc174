/*
 * Looks up zones by name and checks their abbreviation and their offset at a given instant, then
 * the process-wide current zone. The table asks for both at one date, since daylight saving moves
 * them together; the last test pins the current zone, replaces it and lets it go.
 */
#include "platform/foundation/dates/TimeZone.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

namespace {

struct AbbreviationCase {
    const char* name;
    const char* zone;
    double at;  // seconds since 1970
    const char* abbreviation;
    // Seconds east of GMT, negative to the west: Kolkata's 5:30 is 5 * 3600 + 1800 = 19800.
    int offset;
};

class TimeZoneAbbreviation : public CaseTest<AbbreviationCase> {};

// Short GMT forms matter: the network layer turns "GMT+9" into an offset
// header, and a letters-only name (glibc's "KST") would silently drop it.
CASE_TEST(TimeZoneAbbreviation, UsesThePhoneForms) {
    const auto& c = GetParam();
    auto zone = TimeZone::named(c.zone);
    ASSERT_TRUE(zone) << c.zone;
    EXPECT_EQ(zone->abbreviation(Date(c.at)).value_or("<none>"), c.abbreviation);
    EXPECT_EQ(zone->secondsFromGMT(Date(c.at)), c.offset);
}

constexpr double kJanuary2019 = 1546300800;  // 2019-01-01T00:00:00Z
constexpr double kJuly2019 = 1561939200;     // 2019-07-01T00:00:00Z

// New York appears twice, as its winter and summer instants must give different answers: EST at -5
// hours, EDT at -4.
const AbbreviationCase kCases[] = {
    {"Seoul", "Asia/Seoul", kJanuary2019, "GMT+9", 9 * 3600},
    {"SaoPaulo", "America/Sao_Paulo", kJuly2019, "GMT-3", -3 * 3600},
    {"Kolkata", "Asia/Kolkata", kJanuary2019, "GMT+5:30", 19800},
    {"NewYorkWinter", "America/New_York", kJanuary2019, "EST", -5 * 3600},
    {"NewYorkSummer", "America/New_York", kJuly2019, "EDT", -4 * 3600},
    {"GMT", "GMT", kJanuary2019, "GMT", 0},
};

INSTANTIATE_CASES(Zones, TimeZoneAbbreviation, kCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(TimeZone, CurrentCanBePinnedAndUnknownNamesGiveNothing) {
    EXPECT_FALSE(TimeZone::named("Mars/Olympus"));
    EXPECT_FALSE(TimeZone::named(""));
    TimeZone::setCurrent(TimeZone::fixed("Test", 3600, std::nullopt));
    EXPECT_EQ(TimeZone::current().identifier(), "Test");
    EXPECT_FALSE(TimeZone::current().abbreviation());
    TimeZone::setCurrent(*TimeZone::named("Asia/Seoul"));
    EXPECT_EQ(TimeZone::current().abbreviation(Date(kJanuary2019)), "GMT+9");
    // The pin is process-wide, so it is cleared last to keep it from later tests; a current zone
    // must still be there.
    TimeZone::setCurrent(std::nullopt);
    EXPECT_FALSE(TimeZone::current().identifier().empty());
}

}  // namespace
