#include "traveler/analytics/screens/KOZStatisticsData.h"

#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/controllers/UIViewController.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"

#include <gtest/gtest.h>

namespace {

using KOZStatistics2::Event;
using KOZStatistics2::Screen;

// Posting reads the last screen name and writes to the analytics stand-in:
// both start empty for every test.
class PostingTest : public ::testing::Test {
protected:
    void SetUp() override {
        FIRAnalytics::resetForTesting();
        setLastScreenName("");
    }
    // The last screen name is global and outlives the fixture, so it is cleared here too, for
    // tests elsewhere that do not use this class.
    void TearDown() override { setLastScreenName(""); }

    // What a screen does when it appears: post, then remember its name.
    void appear(const KOZStatisticsData& record) {
        // The post must come before the name is stored, because posting reads the stored name as
        // the previous one. Swapped, going from home to new_city would report new_city as its own
        // predecessor.
        record.post();
        // std::get throws std::bad_variant_access if the record holds an Event, so only screen
        // records may be passed in.
        ext::setCurrentScreenName(controller_, std::string(std::get<Screen>(record.type).identifier()));
    }
    // Calling back() on an empty container is undefined, so at least one event must have been
    // posted before this is used.
    static const FIRAnalytics::LoggedEvent& last() { return FIRAnalytics::loggedEvents().back(); }

    UIViewController controller_;
};

TEST(KOZStatisticsData, ParamIsAbsentUnlessGivenAndCopiesAreApart) {
    KOZStatisticsData record(Screen::home);
    EXPECT_FALSE(record.param.has_value());
    KOZStatisticsData withParams(Screen::home, Variant::Map{{"a", Variant(1)}});
    KOZStatisticsData copy = withParams;
    // Replaces the whole map in the copy. The original must still answer 1 for "a", which shows
    // that the two records do not share their parameters.
    copy.param = Variant::Map{{"a", Variant(2)}};
    EXPECT_EQ(withParams.param->at("a"), Variant(1));
}

// Every screen view names the screen reported before it; the first names none.
TEST_F(PostingTest, ScreenViewsChainTheirPreviousScreenNames) {
    appear(Screen::make.home());
    appear(Screen::make.home());
    appear(Screen::make.verifyphone());
    appear(Screen::make.new_city("japan", "tokyo"));

    const auto& events = FIRAnalytics::loggedEvents();
    ASSERT_EQ(events.size(), 4u);
    // The trailing space in "verifyphone " belongs to the identifier and is sent as it stands,
    // both as the screen's own name and as the previous name of the next view. Trimming it on
    // either side would break the chain.
    const std::pair<const char*, const char*> expected[] = {
        {"home", ""}, {"home", "home"}, {"verifyphone ", "home"}, {"new_city", "verifyphone "}};
    // The size check above stops the test unless there are four events, so the index stays within
    // the four expected pairs.
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].name, "koz_screen_view");
        EXPECT_EQ(events[i].parameters.at("screen_name"), Variant(expected[i].first));
        EXPECT_EQ(events[i].parameters.at("previous_screen_name"), Variant(expected[i].second));
    }
    // Home has nothing of its own to report, so exactly the two names are sent.
    EXPECT_EQ(events[0].parameters.size(), 2u);
    // A city page sends its city only.
    EXPECT_EQ(events[3].parameters, (Variant::Map{{"screen_name", Variant("new_city")},
                                                  {"previous_screen_name", Variant("verifyphone ")},
                                                  {"city_name", Variant("tokyo")}}));
    // Events leave the last screen name alone.
    Event::make.click_search(Screen::home.identifier()).post();
    EXPECT_EQ(lastScreenName(), "new_city");
}

TEST_F(PostingTest, ScreenParametersDropEmptyTextsButNeverTheTwoNames) {
    // Without an argument the country is left out altogether, yet previous_screen_name stays
    // although it is empty, since no screen has stored its name in this test.
    Screen::make.new_country().post();
    EXPECT_EQ(last().parameters, (Variant::Map{{"screen_name", Variant("new_country")},
                                               {"previous_screen_name", Variant("")}}));
    // A single space is not an empty text: values are not trimmed before the check, so it is sent.
    Screen::make.new_country(" ").post();
    EXPECT_EQ(last().parameters.at("country_name"), Variant(" "));

    // The computed names replace entries of the same keys.
    KOZStatisticsData record(Screen::tutorial, Variant::Map{{"screen_name", Variant("x")},
                                                            {"previous_screen_name", Variant("y")}});
    // Stored by hand, so that the computed previous name "home" can be told from the "y" supplied
    // in the record.
    setLastScreenName("home");
    record.post();
    EXPECT_EQ(last().parameters.at("screen_name"), Variant("tutorial"));
    EXPECT_EQ(last().parameters.at("previous_screen_name"), Variant("home"));
}

TEST_F(PostingTest, EventsDropOnlyTopLevelEmptyTexts) {
    Event::make.click_next(Screen::register_review1.identifier()).post();
    EXPECT_EQ(last().name, "click_next");
    EXPECT_EQ(last().parameters, (Variant::Map{{"firebase_screen", Variant("register_review1")}}));

    // The empty start_date sits one level down, inside filter_detail. The map around it is not
    // empty text and passes through unchanged, with the empty entry still in it.
    Variant::Map detail{{"start_date", Variant("")}};
    Event::make.apply_filter("hotdeal_main", "schedule", detail).post();
    EXPECT_EQ(last().parameters.at("filter_detail"), Variant(detail));

    // Only empty texts are dropped, so false must arrive as a value.
    Event::make.link_account("profile_setting", "naver", false).post();
    EXPECT_EQ(last().parameters.at("link_status"), Variant(false));
    // Seven values go in and six come out: the third, an empty text, disappears, while the zeros
    // for item_id, value and item_quantity are kept.
    Event::make.ecommerce_purchase("purchase", 0, "", "ticket", 0.0, "KRW", 0).post();
    EXPECT_EQ(last().parameters, (Variant::Map{{"firebase_screen", Variant("purchase")},
                                               {"item_id", Variant(0)},
                                               {"content_type", Variant("ticket")},
                                               {"value", Variant(0.0)},
                                               {"currency", Variant("KRW")},
                                               {"item_quantity", Variant(0)}}));

    // An empty screen name leaves the event without "firebase_screen".
    Event::make.select_region("", "hotdeal_navigation").post();
    EXPECT_EQ(last().parameters, (Variant::Map{{"section_name", Variant("hotdeal_navigation")}}));
    // Each of the five posts gave one event, including those that lost a parameter on the way.
    EXPECT_EQ(FIRAnalytics::loggedEvents().size(), 5u);
    EXPECT_TRUE(lastScreenName().empty());
}

TEST_F(PostingTest, OneLogLinePerPostWithoutCouponCodesOrSearches) {
    // The capture has to exist before the first post. Its lines follow the order of posting, which
    // the indexes below rely on.
    ScopedKOZLogCapture log;
    Event::make.app_start().post();
    Event::make.register_coupon("register_coupon", "WELCOME2024").post();
    Event::make.search("search_entry", "seoul tower night", "search_box").post();
    Screen::make.home().post();

    ASSERT_EQ(log.lines().size(), 4u);
    // A record without parameters is logged with empty brackets after its name.
    EXPECT_NE(log.lines()[0].find("[KOZStatisticsData - event] : app_start, []"), std::string::npos);
    EXPECT_NE(log.lines()[1].find("register_coupon"), std::string::npos);
    // The event name is still in the line, but the coupon code is not.
    EXPECT_EQ(log.lines()[1].find("WELCOME2024"), std::string::npos);
    EXPECT_EQ(log.lines()[2].find("seoul tower"), std::string::npos);
    EXPECT_NE(log.lines()[3].find("[KOZStatisticsData - screen] : koz_screen_view: "), std::string::npos);
    // The service itself still gets what the builders set.
    const auto& events = FIRAnalytics::loggedEvents();
    // Keeping the code out of the log must not alter the event itself, so the parameter is
    // compared with the full text.
    EXPECT_EQ(events[1].parameters.at("coupon_code"), Variant("WELCOME2024"));
    EXPECT_TRUE(events[0].parameters.empty());
}

}  // namespace
