/*
 * Checks the home row of recently viewed flights at two levels. The item view model is tested
 * alone for its information line and its styled arrival text. The whole row is then shown in the
 * fixture's table to test when a configure is accepted, what a tap sends to both analytics
 * generations, and when the handler runs. A configure takes effect only if the model's
 * isNeededUpdate flag is set, and the cell clears that flag on its own copy.
 */
#include "tests/traveler/features/home/rows/HomeRowsTestSupport.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/features/home/rows/KOZMainV3RecentlyFlightTableViewCell.h"
#include "traveler/models/trips/KOZFlight.h"

namespace {

std::shared_ptr<KOZFlightProtocol> flight(const std::string& json) { return homeModel<KOZFlight>(json); }

using HomeRecentFlightsRowTest = HomeRowTest;

// The line joins departure, arrival, passenger count and cabin class with fixed separators.
// Missing parts stay empty but keep their separators, and a missing passenger count reads as 0.
TEST_F(HomeRecentFlightsRowTest, InformationLine) {
    struct Case { const char* name; std::string json; std::string information; };
    // A date is rewritten only if the whole text is a real year-month-day date: 2019-03-05 becomes
    // "3월 5일", without leading zeros. Slashes, trailing characters or a day that does not exist,
    // such as 2019-02-30, leave the text as it came. Each date is judged separately, so one can be
    // rewritten while the other is not.
    const std::vector<Case> cases{
        {"dates and passengers",
         R"({"departure_date": "2019-03-05", "arrival_date": "2019-12-25", "number_of_passengers": 2, "cabinclass_name": "일반석"})",
         "3월 5일 - 12월 25일 · 승객 2명 · 일반석"},
        {"unreadable departure stands as it came",
         R"({"departure_date": "2019/03/05", "arrival_date": "2019-03-09", "number_of_passengers": 1, "cabinclass_name": "비즈니스"})",
         "2019/03/05 - 3월 9일 · 승객 1명 · 비즈니스"},
        {"empty arrival", R"({"departure_date": "2019-03-05", "number_of_passengers": 1, "cabinclass_name": "일반석"})",
         "3월 5일 -  · 승객 1명 · 일반석"},
        {"trailing text is not a date", R"({"departure_date": "2019-03-05x", "arrival_date": "2019-02-30"})",
         "2019-03-05x - 2019-02-30 · 승객 0명 · "},
        {"nothing", R"({})", " -  · 승객 0명 · "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KOZMainV3RecentlyFlightCollectionViewCellModel(flight(c.json)).information(), c.information);
    }
}

TEST_F(HomeRecentFlightsRowTest, ArrivalCountsFurtherSegments) {
    struct Case { int transfers; std::string text; };
    // The suffix counts the transfers minus one: 3 gives "외 2구간" and 2 gives "외 1구간". With 1 or 0
    // nothing is left to count and the airport stands alone.
    for (const Case& c : {Case{3, "NRT 외 2구간"}, Case{2, "NRT 외 1구간"}, Case{1, "NRT"}, Case{0, "NRT"}}) {
        SCOPED_TRACE(c.transfers);
        const auto text = KOZMainV3RecentlyFlightCollectionViewCellModel(
                              flight(R"({"arrival_airport": "NRT", "number_of_transfer": )" +
                                     std::to_string(c.transfers) + "}"))
                              .arrival();
        EXPECT_EQ(text.string(), c.text);
        // The airport is semi-bold, the segment count regular.
        auto font = [&](std::int64_t at) {
            auto value = text.attribute(NSAttributedStringKey::font, at);
            return value ? std::get<UIFont>(*value).weight() : UIFont::Weight::regular;
        };
        EXPECT_EQ(font(0), UIFont::Weight::semibold);
        // In "NRT 외 2구간" position 3 is the space and position 4 the first character of the suffix.
        // Plain "NRT" ends at position 2, so the check applies only when a suffix exists.
        if (c.transfers > 1) {
            EXPECT_EQ(font(4), UIFont::Weight::regular);
        }
    }
}

TEST_F(HomeRecentFlightsRowTest, ConfiguresOnlyWhileAnUpdateIsNeededAndScrollsBackEachTime) {
    std::vector<std::shared_ptr<KOZFlightProtocol>> flights{
        flight(R"({"course_type": "왕복", "departure_airport": "ICN", "arrival_airport": "NRT"})"),
        flight(R"({"course_type": "편도", "departure_airport": "GMP", "arrival_airport": "KIX"})")};
    auto model = std::make_shared<KOZMainV3RecentlyFlightTableViewCellModel>(flights, true);
    auto cell = showRow<KOZMainV3RecentlyFlightTableViewCell>(model);
    ASSERT_TRUE(cell);
    auto strip = cell->collectionView.lock();
    EXPECT_EQ(strip->numberOfItems(0), 2);
    // After applying the model the cell clears both flags on the copy it stores.
    EXPECT_FALSE(cell->model()->isNeededUpdate);
    EXPECT_FALSE(cell->model()->refreshed);
    EXPECT_TRUE(model->isNeededUpdate);  // the caller's copy keeps its flags
    strip->layoutIfNeeded();
    // Takes the second item, so the labels must come from the flight at that index and not merely
    // from the first one.
    auto item = std::dynamic_pointer_cast<KOZMainV3RecentlyFlightCollectionViewCell>(strip->cellForItem(IndexPath(1, 0)));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->directionLabel.lock()->text(), "편도");
    EXPECT_EQ(item->departureLabel.lock()->text(), "GMP");
    EXPECT_EQ(item->destinationLabel.lock()->attributedText()->string(), "KIX");

    strip->setContentOffset(CGPoint{120, 0}, false);
    // The caller's model still has its flag set, so passing it again counts as a new update and
    // moves the strip from 120 back to 0, even though the flights are the same.
    cell->configureWithModel(*model);
    EXPECT_EQ(strip->contentOffset().x, 0);

    strip->setContentOffset(CGPoint{120, 0}, false);
    // With the flag off the model is skipped entirely: the offset stays at 120 and its empty list
    // does not remove the two flights.
    KOZMainV3RecentlyFlightTableViewCellModel stale({}, false);
    cell->configureWithModel(stale);
    EXPECT_EQ(strip->contentOffset().x, 120);
    EXPECT_EQ(strip->numberOfItems(0), 2);

    // An empty list with the flag on is a real update. The strip keeps its one section and shows
    // no items.
    cell->configureWithModel(KOZMainV3RecentlyFlightTableViewCellModel({}, true));
    EXPECT_EQ(strip->numberOfSections(), 1);
    EXPECT_EQ(strip->numberOfItems(0), 0);
}

TEST_F(HomeRecentFlightsRowTest, TapPostsBothGenerationsThenCallsTheHandler) {
    std::vector<std::string> handled;
    // The link's query feeds the event parameters. It also carries its own firebase_screen, to
    // show that the row's value "home" wins over "x" from the link.
    auto tapped = flight(R"({"surl": "https://flights.example/search?dep=ICN&arr=NRT&firebase_screen=x", "departure_airport": "ICN"})");
    auto model = std::make_shared<KOZMainV3RecentlyFlightTableViewCellModel>(
        std::vector{tapped}, true, [&](std::shared_ptr<KOZFlightProtocol> value) {
            handled.push_back(value->departureAirport());
            // Checked inside the handler, so both records must exist before it is called.
            EXPECT_EQ(FIRAnalytics::loggedEvents().size(), 1u);
            EXPECT_EQ(sender->clicks.size(), 1u);
        });
    auto cell = showRow<KOZMainV3RecentlyFlightTableViewCell>(model);
    auto strip = cell->collectionView.lock();
    strip->layoutIfNeeded();
    ASSERT_TRUE(strip->userSelectItem(IndexPath(0, 0)));

    ASSERT_EQ(sender->clicks.size(), 1u);
    // The fixture notes how many second-generation events existed when each click arrived. Zero
    // means that the click was sent before select_flight was logged.
    EXPECT_EQ(firBefore[0], 0u);  // the first generation goes first
    const auto& mainV2 = std::get<KOZStatistics::click::mainV2>(sender->clicks[0].value);
    const auto& recent = std::get<KOZStatistics::click::MainTypeV2::recentViewedFlightSchedule>(mainV2.type.value);
    EXPECT_EQ(recent.channel, "Main_Recent");
    // Compares shared pointers, so the click must carry the very flight object given to the row,
    // not an equal copy.
    EXPECT_EQ(recent.flight, tapped);
    const auto& events = FIRAnalytics::loggedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "select_flight");
    EXPECT_EQ(events[0].parameters.at("firebase_screen"), Variant("home"));
    EXPECT_EQ(events[0].parameters.at("section_name"), Variant("recent_flight"));
    // dep and arr are copied from the link's query; the flight's JSON has no arrival airport of
    // its own.
    EXPECT_EQ(events[0].parameters.at("dep"), Variant("ICN"));
    EXPECT_EQ(events[0].parameters.at("arr"), Variant("NRT"));
    EXPECT_EQ(handled, std::vector<std::string>{"ICN"});
}

TEST_F(HomeRecentFlightsRowTest, UnparseableSurlAndNoHandlerStillPostBoth) {
    // The model is built without a handler, so the tap must also get through with nothing to call.
    auto cell = showRow<KOZMainV3RecentlyFlightTableViewCell>(std::make_shared<KOZMainV3RecentlyFlightTableViewCellModel>(
        std::vector{flight(R"({"surl": "::not a url::"})")}, true));
    auto strip = cell->collectionView.lock();
    strip->layoutIfNeeded();
    ASSERT_TRUE(strip->userSelectItem(IndexPath(0, 0)));
    EXPECT_EQ(sender->clicks.size(), 1u);
    const auto& events = FIRAnalytics::loggedEvents();
    ASSERT_EQ(events.size(), 1u);
    // A link that cannot be parsed adds no parameters. Two remain, against at least four in the
    // test above, where dep and arr came from the query.
    EXPECT_EQ(events[0].parameters.size(), 2u);
}

}  // namespace
