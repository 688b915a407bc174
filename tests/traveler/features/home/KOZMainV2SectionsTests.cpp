/*
 * Turns home feeds given as JSON into table sections and compares the result with expected text or
 * row models. A feed is parsed into a model, its history flag is set by hand, and the section
 * builders then read it together with the login state and the location permission. The main test
 * flattens ten sections to short strings, so a changed order, row or separator shows as a plain
 * text difference. The logged-in user is global state, so it is cleared around the tests and again
 * before each case of that table.
 */
#include "traveler/features/home/KOZMainV2Sections.h"

#include "platform/json/JSON.h"
#include "tests/support/TestSupport.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/features/home/rows/KOZMainV2EventsTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV2NearbyOffersTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV2PlayEventsTableViewCell.h"
#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The parse result is dereferenced without a check, so the text passed in has to be valid JSON.
std::shared_ptr<KOZMainV2> feed(const std::string& json) { return makeModel<KOZMainV2>(*JSON::parse(json)); }

// Holds something for each feed-driven section. The single nearby offer has id 2, which sets it
// apart from the kept offers 7 and 8 used further down, and the two videos let a test see that
// just one is shown.
const std::string kFull = R"({
  "is_traveling_abroad": true,
  "recent_flights_logs": [{"course_type": "왕복"}],
  "recent_locations": [{"country": "japan"}],
  "recent_offers": [{"id": 1}],
  "nearby_offers": [{"id": 2}],
  "popular_cities": [{"name": "도쿄"}],
  "cf_vod": [{"id": 10}, {"id": 11}],
  "theme_boxes": [{"id": 20}],
  "events": [{"id": 30}],
  "external_hotel": {"location_name": "도쿄", "url": "https://p"}
})";

// The ten sections in the view model's order, stably sorted, each as its
// sort order and the reuse identifiers of its rows.
std::vector<std::string> build(KOZMainV2Protocol& home, bool agree,
                               std::optional<std::vector<std::shared_ptr<KOZOfferLeastProtocol>>> kept = std::nullopt) {
    namespace S = KOZMainV2Sections;
    // The list order matters beyond readability: it decides which section comes first when sort
    // orders are equal.
    std::vector<std::shared_ptr<TableViewSection>> sections{
        S::verticals(home),         S::popularCitiesSection(home),       S::recentFlightsSection(home),
        S::recentLocationSection(home), S::recentOffersSection(home),    S::nearbyOffersSection(home, kept, agree),
        S::kozSelectsSection(home), S::cfEventsSection(home),            S::eventsSection(home),
        S::loginOrJoinSection(home)};
    // Order 9 is shared by the video section, the events section and, when its row shows, the join
    // section. A stable sort leaves these in list order; with an unstable one the expected lines
    // could swap.
    std::stable_sort(sections.begin(), sections.end(),
                     [](const auto& a, const auto& b) { return a->sortOrder < b->sortOrder; });
    std::vector<std::string> shown;
    for (const auto& section : sections) {
        // A section without rows still yields its number, so "4:" means that the nearby section
        // exists and is empty.
        std::string line = std::to_string(section->sortOrder) + ":";
        for (const auto& row : section->items) {
            std::string name = row->reuseIdentifier;
            // Both prefixes are nine characters long, which is what substr(9) relies on.
            // KOZMainV2EventsTableViewCell, for instance, is shown as EventsTableViewCell.
            for (const char* prefix : {"KOZMainV2", "KOZMainV3"})
                if (name.starts_with(prefix)) name = name.substr(9);
            if (name.find("Separator") != std::string::npos) name = "-";
            line += " " + name;
        }
        shown.push_back(line);
    }
    return shown;
}

class HomeSectionsTest : public ::testing::Test {
protected:
    void SetUp() override { setLoginUser(nullptr); }
    void TearDown() override { setLoginUser(nullptr); }
    // Sets both halves of a login, the stored token and the current user, whose id is 7.
    void logIn() {
        KOZUserDefault::setValue(KOZKeys::token, std::string("tok"));
        setLoginUser(makeModel<KOZUser>(*JSON::parse(R"({"id": 7})")));
    }
    // As a member it is constructed before SetUp and destroyed after TearDown, so it surrounds
    // whatever a test stores.
    ScopedTempHome home_;
};

TEST_F(HomeSectionsTest, TenSectionsByHistoryLoginAbroadAndPermission) {
    // One row of the table: agree is the location permission, and sections is the full expected
    // output of build().
    struct Case {
        const char* name;
        std::string json;
        bool history, login, agree;
        std::vector<std::string> sections;
    };
    const std::string verticals = "0: VerticalButtonsTableViewCell -";
    // Without history the popular row shows at 3, even for an empty feed, and of the full feed
    // just the flight (5) and video (9) rows remain. The join row needs both no history and no
    // login, and its section then sorts at 9 instead of 10. Nearby needs history and being abroad:
    // with permission it lists offers, without it the not-agree row stands in. The events row is
    // followed by a separator when logged in and by none when logged out.
    const std::vector<Case> cases{
        {"empty feed, history, logged in", R"({"waiting_reviews_count": 0})", true, true, true,
         {verticals, "3:", "4:", "5:", "6:", "7:", "8:", "9:", "9:", "10:"}},
        {"empty feed, no history, logged out", R"({"waiting_reviews_count": 0})", false, false, true,
         {verticals, "3: PopularLocationsTableViewCell", "4:", "5:", "6:", "7:", "8:", "9:", "9:", "9: JoinTableViewCell"}},
        {"empty feed, no history, logged in", R"({"waiting_reviews_count": 0})", false, true, true,
         {verticals, "3: PopularLocationsTableViewCell", "4:", "5:", "6:", "7:", "8:", "9:", "9:", "10:"}},
        {"full feed, history, logged in, allowed", kFull, true, true, true,
         {verticals, "3:", "4: NearbyOffersTableViewCell -", "5: RecentlyFlightTableViewCell -",
          "6: OffersTableViewCell -", "7: LocationsTableViewCell -", "8: kozSelectsTableViewCell -",
          "9: PlayEventsTableViewCell -", "9: EventsTableViewCell -", "10:"}},
        {"full feed, history, logged out, not allowed", kFull, true, false, false,
         {verticals, "3:", "4: NearbyForNotAgreeTableViewCell -", "5: RecentlyFlightTableViewCell -",
          "6: OffersTableViewCell -", "7: LocationsTableViewCell -", "8: kozSelectsTableViewCell -",
          "9: PlayEventsTableViewCell -", "9: EventsTableViewCell", "10:"}},
        {"full feed, no history, logged out", kFull, false, false, true,
         {verticals, "3: PopularLocationsTableViewCell", "4:", "5: RecentlyFlightTableViewCell -", "6:", "7:", "8:",
          "9: PlayEventsTableViewCell -", "9:", "9: JoinTableViewCell"}},
        {"not abroad: no nearby whatever the permission", R"({"nearby_offers": [{"id": 2}]})", true, true, false,
         {verticals, "3:", "4:", "5:", "6:", "7:", "8:", "9:", "9:", "10:"}},
        {"abroad, allowed, no nearby offers", R"({"is_traveling_abroad": true})", true, true, true,
         {verticals, "3:", "4:", "5:", "6:", "7:", "8:", "9:", "9:", "10:"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's reset runs once for the whole test, so a login made by the previous case
        // would otherwise carry over into this one.
        setLoginUser(nullptr);
        if (c.login) logIn();
        auto home = feed(c.json);
        ASSERT_TRUE(home);
        // Set after parsing and before building, because the builders read it from the model.
        home->setIsHaveHistory(c.history);
        EXPECT_EQ(build(*home, c.agree), c.sections);
    }
}

TEST_F(HomeSectionsTest, KeptNearbyOffersReplaceTheFeedsAndOnlyTheFirstVideoShows) {
    auto home = feed(kFull);
    home->setIsHaveHistory(true);
    std::vector<std::shared_ptr<KOZOfferLeastProtocol>> kept{makeModel<KOZOffer>(*JSON::parse(R"({"id": 7})")),
                                                             makeModel<KOZOffer>(*JSON::parse(R"({"id": 8})"))};
    // The feed offers only id 2, so two offers with id 8 in second place can have come from
    // nowhere but the kept list.
    auto nearby = KOZMainV2Sections::nearbyOffersSection(*home, kept, true);
    auto row = std::dynamic_pointer_cast<KOZMainV2NearbyOffersTableViewCellModel>(nearby->items.at(0));
    ASSERT_TRUE(row);
    ASSERT_EQ(row->offers.size(), 2u);
    EXPECT_EQ(row->offers[1]->ID(), 8);
    // An empty kept list is not the same as none. It still replaces the feed's offers and leaves
    // the section without rows, whereas nullopt lets the feed's own offers through.
    auto empty = KOZMainV2Sections::nearbyOffersSection(*home, std::vector<std::shared_ptr<KOZOfferLeastProtocol>>{}, true);
    EXPECT_TRUE(empty->items.empty());

    // The feed lists videos 10 and 11; the row model carries one banner, and it has to be the
    // first.
    auto video = KOZMainV2Sections::cfEventsSection(*home);
    auto play = std::dynamic_pointer_cast<KOZMainV2PlayEventsTableViewCellModel>(video->items.at(0));
    ASSERT_TRUE(play);
    EXPECT_EQ(play->banner->ID(), 10);
}

TEST(MainV2Section, RawValues) {
    EXPECT_EQ(MainV2Section(MainV2Section::Case::verticals).rawValue(), 0);
    EXPECT_EQ(MainV2Section(MainV2Section::Case::join).rawValue(), 10);
    EXPECT_EQ(MainV2Section::fromRawValue(4), MainV2Section(MainV2Section::Case::nearby));
    // Raw values run from 0 to 10, so one step beyond either end must give an empty result rather
    // than a section.
    EXPECT_FALSE(MainV2Section::fromRawValue(11));
    EXPECT_FALSE(MainV2Section::fromRawValue(-1));
}

}  // namespace
