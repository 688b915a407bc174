/*
 * Drives the accommodation home header as a user would and checks its titles, tabs, search,
 * guesthouse cities and layout. Values reach the header from three sides: what an earlier header
 * stored, what the view model is told, and what the owner passes to its update methods. Taps leave
 * through handlers and statistics, and the recorder keeps both in one list of steps, so the tests
 * can assert their order as well as their number. The fixture fixes the clock and gives each test
 * a temporary home, on which the expected dates and stored values depend. Separate tests cover
 * other dates, other widths and an interface file that lacks an outlet.
 */
#include "traveler/features/accommodation/KOZAccommodationHomeHeaderView.h"

#include "platform/json/JSON.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "tests/traveler/features/accommodation/AccommodationTestSupport.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/accommodation/KOZAccommodationHomeHeaderViewModel.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/services/KOZHotelSearchState.h"
#include "traveler/ui/kit/controls/InsetControls.h"
#include "traveler/ui/kit/loader/Loader.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_accommodation_home_header_view_tests {

namespace {

using Header = KOZAccommodationHomeHeaderView;
using Tab = Header::TabInfo;

// 2026-03-05 03:00 in Seoul, a Thursday.
constexpr double kMarchFifthInSeoul = 1'772'647'200.0;

// The marks such as {:checkin} in the pattern are replaced by the values of the search. Passing
// nullopt gives a destination that has a name to show but no address to open.
KOZSearchHotelModel destination(std::optional<std::string> pattern = "https://partner.test/s?ss=osaka&in={:checkin}&out={:checkout}&a={:group_adults}&c={:group_children}&r={:no_rooms}") {
    KOZSearchHotelModel hotel;
    hotel.name = "오사카";
    hotel.label = "일본";
    hotel.patternUrl = std::move(pattern);
    hotel.type = "city";
    return hotel;
}

// Key and name are pasted into the JSON as they are, so they must not contain quotes or
// backslashes. The country is the same for every city.
std::shared_ptr<KOZCityProtocol> city(const std::string& key, const std::string& name) {
    return makeModel<KOZCity>(*JSON::parse(R"({"key_name": ")" + key + R"(", "name": ")" + name +
                                           R"(", "country_key_name": "japan", "country_name": "일본"})"));
}

// Builds a banner with a single photo that has only a medium address.
std::shared_ptr<KOZBannerProtocol> cover(const std::string& address) {
    return makeModel<KOZBanner>(*JSON::parse(R"({"id": 1, "photos": [{"urls": {"ios_medium": ")" + address + R"("}}]})"));
}

// Looks at the attributed title first, because a button that has one may report no plain title.
// The two bracketed words tell a button that no longer exists from one without a title, so a
// failed comparison explains itself.
std::string title(const std::weak_ptr<UIButton>& button) {
    auto shown = button.lock();
    if (!shown) return "<gone>";
    if (auto attributed = shown->attributedTitle(UIControlState::normal)) return attributed->string();
    return shown->title(UIControlState::normal).value_or("<none>");
}

class AccommodationHeaderTest : public AccommodationTest {
protected:
    // At this instant it is still 4 March in UTC. A header that counted days outside the device's
    // time zone would begin its stay on the wrong date. As members, the clock and the home outlast
    // TearDown.
    ScopedManualClock clock{kMarchFifthInSeoul};
    ScopedTempHome home;

    void TearDown() override {
        // The nib registrations are static, so they are dropped here rather than left for the next
        // test.
        UINib::unregisterAll();
        AccommodationTest::TearDown();
    }
    std::shared_ptr<Header> makeHeader() { return Header::make(CGRect{0, 0, 375, 388}); }
};

TEST_F(AccommodationHeaderTest, WithNothingStoredItStartsOnTheHotelTabWithTodayTomorrowAndTwoAdults) {
    auto header = makeHeader();
    EXPECT_FALSE(KOZHotelSearchState::lastShownTab());  // nothing stored before the owner listens
    std::vector<Tab> reported;
    // Setting the handler reports the current tab at once and stores it. Tests that count later
    // taps have to discard that first report.
    header->setTabSelectedHandler([&](Tab tab) { reported.push_back(tab); });
    EXPECT_EQ(reported, std::vector<Tab>{Tab::accommodation});
    EXPECT_EQ(KOZHotelSearchState::lastShownTab(), std::optional<std::string>("accommodation"));

    EXPECT_EQ(title(header->hotelCalendarButton), "3월 5일 (목) - 3월 6일 (금)");
    EXPECT_EQ(title(header->hotelPeopleRoomButton), "성인 2, 어린이 0 / 객실 1");
    auto badge = header->koreanLodgeBadge.lock();
    EXPECT_FALSE(badge->isHidden());
    EXPECT_EQ(badge->text(), std::optional<std::string>("HOT"));
    EXPECT_FALSE(header->hotelContainerView.lock()->isHidden());
    EXPECT_TRUE(header->koreanLodgeContainerView.lock()->isHidden());
    EXPECT_TRUE(header->hotelSelectButton()->isSelected());
    EXPECT_EQ(header->hotelSelectButton()->layer().shadowRadius, 8);
    EXPECT_FLOAT_EQ(header->koreanLodgeSelectButton()->layer().shadowOpacity, 0.4F);
    EXPECT_EQ(header->headerIndicatorViewConstraintLeft.lock()->constant(), 0);
    // The search waits for a destination: the interface file's look.
    EXPECT_FALSE(header->hotelConfirmButton.lock()->isEnabled());
    EXPECT_EQ(header->coverImageView.lock()->backgroundColor(), std::optional(ColorName::gray400.color()));
    // No cities have been delivered yet, so the placeholders over the city buttons must exist and
    // carry their gradient.
    EXPECT_TRUE(header->koreanLodgeCityButtonLoadingViews && !header->koreanLodgeCityButtonLoadingViews->empty());
    EXPECT_TRUE(ext::ld_getGradient(*header->koreanLodgeCityButtonLoadingViews->front()));
}

// stored is the text found at the start, shown the tab it leads to, and storedAfter the text left
// behind. Unknown text such as "hotels" opens the hotel tab and is overwritten with
// "accommodation".
struct StoredTabCase {
    const char* name;
    const char* stored;
    Tab shown;
    const char* storedAfter;
};

class AccommodationHeaderTabTest : public AccommodationHeaderTest, public WithCase<StoredTabCase> {};

CASE_TEST(AccommodationHeaderTabTest, TheStoredTabIsShownAndStoredBack) {
    const auto& c = GetParam();
    // Stored before the header exists, the way an earlier session would leave it.
    KOZHotelSearchState::storeLastShownTab(c.stored);
    auto header_ = makeHeader();
    // No tab handler is set in this test. Making a header stores nothing by itself, so it is this
    // update that writes the tab back.
    header_->updateHeaderView(std::vector{cover("https://img.test/hotel.jpg")}, std::vector{cover("https://img.test/lodge.jpg")}, {});
    EXPECT_EQ(header_->currentTabIndex, c.shown);
    EXPECT_EQ(KOZHotelSearchState::lastShownTab(), std::optional<std::string>(c.storedAfter));
    const bool lodge = c.shown == Tab::lodge;
    EXPECT_EQ(header_->hotelContainerView.lock()->isHidden(), lodge);
    EXPECT_EQ(header_->koreanLodgeContainerView.lock()->isHidden(), !lodge);
    // The indicator is moved by its left constraint: 0 puts it under the hotel tab, and one tab
    // width puts it under the other.
    EXPECT_EQ(header_->headerIndicatorViewConstraintLeft.lock()->constant(),
              lodge ? header_->hotelSelectButton()->frame().size.width : 0);
}

INSTANTIATE_CASES(Tabs, AccommodationHeaderTabTest,
                  {StoredTabCase{"lodge", "lodge", Tab::lodge, "lodge"},
                   StoredTabCase{"accommodation", "accommodation", Tab::accommodation, "accommodation"},
                   StoredTabCase{"startup_default", "", Tab::accommodation, "accommodation"},
                   StoredTabCase{"unknown_text", "hotels", Tab::accommodation, "accommodation"}},
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccommodationHeaderTest, TabTapsPostStoreAndReportEvenForTheShownTab) {
    auto header = makeHeader();
    std::vector<Tab> reported;
    header->setTabSelectedHandler([&](Tab tab) {
        // The note includes the stored tab as it is at the time of the report, which proves that
        // storing comes before reporting.
        recorder->note(std::string("report:") + Header::string(tab) + " stored:" +
                       KOZHotelSearchState::lastShownTab().value_or("-"));
        reported.push_back(tab);
    });
    // Drops the steps so far, among them the report made when the handler was set.
    recorder->forget();
    header->koreanLodgeSelectButton()->simulateTap();
    header->hotelSelectButton()->simulateTap();
    // The hotel tab is already shown, yet this tap counts, stores and reports like the others:
    // three taps give three pairs of steps.
    header->hotelSelectButton()->simulateTap();
    EXPECT_EQ(recorder->steps(), (std::vector<std::string>{"click", "report:lodge stored:lodge", "click",
                                                           "report:accommodation stored:accommodation", "click",
                                                           "report:accommodation stored:accommodation"}));
    ASSERT_EQ(recorder->clicks.size(), 3u);
    const auto& lodgeTap = std::get<KOZStatistics::click::accommodation>(recorder->clicks[0].value);
    EXPECT_TRUE(std::holds_alternative<KOZStatistics::click::Accommodation::clickLodgingTab>(lodgeTap.type.value));
}

struct DaysCase {
    const char* name;
    double now;
    const char* expected;
};

// Built on the plain accommodation fixture because the header fixture already fixes the clock in
// March, while each row here needs an instant of its own.
class AccommodationHeaderDaysTest : public AccommodationTest, public WithCase<DaysCase> {};

// The October row guards the month: only a leading zero may go, so 10 keeps its zero. The December
// row crosses into the next year, and the title shows no year for either date.
CASE_TEST(AccommodationHeaderDaysTest, DatesTitleDropsOnlyTheMonthsLeadingZero) {
    ScopedManualClock at(GetParam().now);
    ScopedTempHome home;
    auto header = Header::make(CGRect{0, 0, 375, 388});
    EXPECT_EQ(title(header->hotelCalendarButton), GetParam().expected);
    // The base fixture does not clear the nibs, so the test does it. The check above does not end
    // the test on failure, so this line is still reached.
    UINib::unregisterAll();
}

TEST_F(AccommodationTest, DatesTitleStaysKoreanOnADeviceInAnotherLanguage) {
    // Replaces the Korean locale chosen in SetUp. Weekday names taken from the device would now
    // come out in English; TearDown resets the locale.
    Locale::setCurrent(Locale("en_US"));
    ScopedManualClock at(kMarchFifthInSeoul);
    ScopedTempHome home;
    auto header = Header::make(CGRect{0, 0, 375, 388});
    EXPECT_EQ(title(header->hotelCalendarButton), "3월 5일 (목) - 3월 6일 (금)");
    UINib::unregisterAll();
}

INSTANTIATE_CASES(Days, AccommodationHeaderDaysTest,
                  {DaysCase{"one_digit_month", kMarchFifthInSeoul, "3월 5일 (목) - 3월 6일 (금)"},
                   DaysCase{"two_digit_month", 1'791'136'800.0, "10월 5일 (월) - 10월 6일 (화)"},
                   DaysCase{"across_the_year", 1'798'696'800.0, "12월 31일 (목) - 1월 1일 (금)"}},
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccommodationHeaderTest, PickedValuesComeBackThroughTheViewModel) {
    auto header = makeHeader();
    // The children are left out and stay at 0. The header is not called here: the new title can
    // only arrive through the handler it set on its view model.
    header->viewModel->updateReservationPeopleRoomView(3, std::nullopt, 2);
    EXPECT_EQ(title(header->hotelPeopleRoomButton), "성인 3, 어린이 0 / 객실 2");
    auto checkIn = *KOZHotelSearchState::dateFromWireDay("2026-10-09");
    auto checkOut = *KOZHotelSearchState::dateFromWireDay("2026-10-12");
    header->viewModel->updateReservationCalendarView(checkIn, checkOut);
    EXPECT_EQ(title(header->hotelCalendarButton), "10월 9일 (금) - 10월 12일 (월)");

    // The view model's handlers never keep the header alive.
    auto model = header->viewModel;
    std::weak_ptr<Header> weak = header;
    header.reset();
    // The model is still held and its handlers with it, so a strong reference to the header in
    // either one would keep the header alive at this point.
    EXPECT_TRUE(weak.expired());
    // A late update, after the header is gone, has to pass without touching it.
    model->updateReservationPeopleRoomView(1, 1, 1);
}

TEST_F(AccommodationHeaderTest, SearchButtonEnablesOnlyForADestinationItCanSearch) {
    auto header = makeHeader();
    auto search = header->hotelConfirmButton.lock();
    header->updateHotelLocation(destination(std::nullopt));
    // The name is shown even though this destination has no address template; only the search
    // button stays disabled.
    EXPECT_EQ(title(header->hotelSearchButton), "오사카");
    EXPECT_FALSE(search->isEnabled());
    EXPECT_EQ(search->backgroundColor(), std::optional(ColorName::gray200.color()));
    header->updateHotelLocation(destination());
    EXPECT_TRUE(search->isEnabled());
    EXPECT_EQ(search->backgroundColor(), std::optional(ColorName::blue400.color()));
    // Clearing the date directly runs no handler, so the button's state has to be refreshed by an
    // explicit call.
    header->viewModel->endDate.reset();
    header->updateSearchConfirmButton();
    EXPECT_FALSE(search->isEnabled());
}

TEST_F(AccommodationHeaderTest, ASearchPostsHandsOverStoresThenCounts) {
    auto header = makeHeader();
    header->updateHotelLocation(destination());
    header->viewModel->updateReservationPeopleRoomView(3, 1, 2);
    std::vector<std::string> opened;
    header->hotelConfirmButtonHandler = [&](const std::string& address) {
        opened.push_back(address);
        // Noting whether the conditions are stored at the moment of the call fixes the order: the
        // answer "no" means the address is handed over before anything is saved.
        recorder->note(std::string("handler stored:") +
                       (KOZUserDefault::hasKey(KOZKeys::lastestHotelSearchConditions) ? "yes" : "no"));
    };
    recorder->forget();
    header->hotelConfirmButton.lock()->simulateTap();

    // Filled in from the pattern: the days are the default stay of 5 to 6 March, and 3, 1 and 2
    // are the adults, children and rooms set above. The rest of the pattern is unchanged.
    const std::string address = "https://partner.test/s?ss=osaka&in=2026-03-05&out=2026-03-06&a=3&c=1&r=2";
    EXPECT_EQ(opened, std::vector<std::string>{address});
    // The record goes out first, then the owner gets the address, and the statistics event comes
    // last.
    EXPECT_EQ(recorder->steps(), (std::vector<std::string>{"fir:enter_hotel", "handler stored:no", "event"}));
    auto record = lastRecord("enter_hotel");
    ASSERT_TRUE(record);
    EXPECT_EQ(text(record->parameters, "firebase_screen"), "accommodation_hotelmain");
    EXPECT_EQ(text(record->parameters, "section_name"), "hotel_main");
    EXPECT_EQ(text(record->parameters, "enter_name"), "search_hotel");
    EXPECT_EQ(text(record->parameters, "ss"), "osaka");  // the address's query items ride along
    ASSERT_EQ(recorder->events.size(), 1u);
    const auto& searched = std::get<KOZStatistics::event::searchHotels>(recorder->events[0].value);
    // The event carries the dates in the same day format as the address, not as shown in the
    // title.
    EXPECT_EQ(searched.startDate, "2026-03-05");
    EXPECT_EQ(searched.endDate, "2026-03-06");
    EXPECT_EQ(searched.adults, 3);
    EXPECT_EQ(searched.children, 1);
    EXPECT_EQ(searched.rooms, 2);

    // The next header restores the search and its destination.
    auto next = makeHeader();
    EXPECT_EQ(title(next->hotelPeopleRoomButton), "성인 3, 어린이 1 / 객실 2");
    EXPECT_EQ(title(next->hotelSearchButton), "오사카");
    // An enabled button means the address template was restored too, not just the destination's
    // name.
    EXPECT_TRUE(next->hotelConfirmButton.lock()->isEnabled());
}

TEST_F(AccommodationHeaderTest, ASearchThatCannotOpenDoesNothing) {
    struct Case { const char* name; std::optional<KOZSearchHotelModel> hotel; };
    // The first two rows give the search no address to build. The last two do have a template, but
    // one that starts with http or javascript, and the search declines it.
    const Case cases[] = {
        {"no destination", std::nullopt},
        {"no template", destination(std::nullopt)},
        {"plain http", destination("http://partner.test/s?in={:checkin}")},
        {"script", destination("javascript:alert(1)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one temporary home. If a declined search were stored, the next header
        // would restore it, so the check on the key also protects the rows that follow.
        auto header = makeHeader();
        if (c.hotel) header->updateHotelLocation(*c.hotel);
        int calls = 0;
        header->hotelConfirmButtonHandler = [&](const std::string&) { ++calls; };
        recorder->forget();
        UIButton sender;
        // The action is called directly because the search button is disabled without a usable
        // destination, and the refusal under test lies in the action itself.
        header->hotelConfirmButtonAction(sender);
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(recorder->steps().empty());
        EXPECT_FALSE(KOZUserDefault::hasKey(KOZKeys::lastestHotelSearchConditions));
    }
}

TEST_F(AccommodationHeaderTest, RestoreNeedsConditionsAndTakesAnUnlabelledDestination) {
    // A destination alone, without conditions, is not restored.
    KOZUserDefault::setValue(KOZKeys::lastestHotelSearchQuery, Variant(destination().dictionary()));
    // Only the destination's key was written. Without the conditions beside it, the button keeps
    // its opening question.
    EXPECT_EQ(title(makeHeader()->hotelSearchButton), "어디로 가세요?");

    auto unlabelled = destination();
    unlabelled.label.reset();
    // The stay runs from 4 to 8 March and the clock stands at the 5th. Although the check-out is
    // still ahead, the past check-in discards both dates in favour of today and tomorrow.
    KOZHotelSearchState::storeSearch("2026-03-04", "2026-03-08", 4, 0, 1, unlabelled);
    auto header = makeHeader();
    EXPECT_EQ(title(header->hotelSearchButton), "오사카");
    // A stay that began yesterday is not offered again; its counts are.
    EXPECT_EQ(title(header->hotelCalendarButton), "3월 5일 (목) - 3월 6일 (금)");
    EXPECT_EQ(title(header->hotelPeopleRoomButton), "성인 4, 어린이 0 / 객실 1");
}

TEST_F(AccommodationHeaderTest, GuesthouseCitiesTitleTheirButtonsAndTapsReportTheCity) {
    auto header = makeHeader();
    header->setTabSelectedHandler([](Tab) {});
    header->koreanLodgeSelectButton()->simulateTap();
    // Three cities for more than three buttons: the buttons are filled in order, so index 1 is
    // Tokyo, and those from index 3 on get an empty title. The two nullopt arguments give no
    // covers.
    header->updateHeaderView(std::nullopt, std::nullopt, {city("osaka", "오사카"), city("tokyo", "도쿄"), city("fukuoka", "후쿠오카")});
    const auto& buttons = *header->koreanLodgeCityButtons;
    // Stops the test before index 3 is read from a list that is too short.
    ASSERT_GT(buttons.size(), 3u);
    for (const auto& loading : *header->koreanLodgeCityButtonLoadingViews) EXPECT_TRUE(loading->isHidden());
    EXPECT_EQ(buttons[1]->title(UIControlState::normal), std::optional<std::string>("도쿄"));
    EXPECT_EQ(buttons[3]->title(UIControlState::normal), std::optional<std::string>(""));

    // Without a handler the tap still counts.
    recorder->clicks.clear();
    buttons[1]->simulateTap();
    ASSERT_EQ(recorder->clicks.size(), 1u);
    const auto& tap = std::get<KOZStatistics::click::accommodation>(recorder->clicks[0].value);
    const auto& popular = std::get<KOZStatistics::click::Accommodation::clickPopularCity>(tap.type.value);
    EXPECT_EQ(popular.city, "tokyo");
    EXPECT_EQ(popular.country, std::optional<std::string>("japan"));

    std::vector<std::string> chosen;
    // The country arrives as an object of its own, though only cities were delivered: its key and
    // name are the country values that the city carries.
    header->koreanLodgeCityButtonHandler = [&](const std::shared_ptr<KOZCountry>& country,
                                               const std::shared_ptr<KOZCity>& picked) {
        chosen.push_back(country->keyName() + "/" + country->name() + "/" + (picked ? picked->keyName() : "-"));
    };
    buttons[2]->simulateTap();
    buttons[3]->simulateTap();  // no city behind it: nothing
    EXPECT_EQ(chosen, std::vector<std::string>{"japan/일본/fukuoka"});
    // Two clicks in all, Tokyo before the handler was set and Fukuoka after it; the button without
    // a city adds none.
    EXPECT_EQ(recorder->clicks.size(), 2u);
}

TEST_F(AccommodationHeaderTest, HandlersHearTheirButtonsAndClicksCountWhereTheyShould) {
    auto header = makeHeader();
    std::vector<std::string> heard;
    header->hotelSearchButtonHandler = [&] { recorder->note("destination"); };
    header->hotelCalendarButtonHandler = [&] { recorder->note("dates"); };
    header->hotelPeopleRoomButtonHandler = [&] { recorder->note("people"); };
    header->koreanLodgeConfirmButtonHandler = [&] { recorder->note("region"); };
    header->leftButtonActionHandler = [&] { recorder->note("left"); };
    recorder->forget();
    // The actions are called with a button outside the header, so the outcome depends on the
    // method called and not on who sent it.
    UIButton sender;
    header->hotelSearchButtonAction(sender);
    header->hotelCalendarButtonAction(sender);
    header->hotelPeopleRoomButtonAction(sender);
    header->koreanLodgeConfirmButtonAction(sender);
    header->leftButtonAction(sender);
    header->rightButtonAction(sender);  // no handler: nothing
    // Destination, people and the left button count a click before their handler runs. Dates and
    // region call the handler without a click, and the right button leaves no step at all.
    EXPECT_EQ(recorder->steps(), (std::vector<std::string>{"click", "destination", "dates", "click", "people", "region",
                                                           "click", "left"}));
}

TEST_F(AccommodationHeaderTest, BadgeTypes) {
    auto header = makeHeader();
    auto badge = header->koreanLodgeBadge.lock();
    header->updatekoreanLodgeBadge(Header::KoreanLodgeBadgeType::new_);
    EXPECT_EQ(badge->text(), std::optional<std::string>("NEW"));
    header->updatekoreanLodgeBadge(Header::KoreanLodgeBadgeType::none);
    EXPECT_TRUE(badge->isHidden());
    // The text is matched by exact case, so "HOT" gives a type and "hot" gives none.
    EXPECT_EQ(Header::koreanLodgeBadgeType("HOT"), Header::KoreanLodgeBadgeType::hot);
    EXPECT_FALSE(Header::koreanLodgeBadgeType("hot"));
    EXPECT_EQ(Header::tabInfo(1), Tab::lodge);
    // The tabs are numbered 0 and 1; an index beyond them gives an empty result rather than a
    // default tab.
    EXPECT_FALSE(Header::tabInfo(2));
}

// The header's content is placed for 375 points and the header sets it to
// its own width: the cover, the boxes and their rows follow the width, the
// navigation's right button keeps to the right edge, the tabs share the width
// between the margins with the indicator under the shown one, and the
// guesthouse cities keep three equal columns.
struct HeaderWidthCase {
    const char* name;
    CGFloat width;
};

class AccommodationHeaderWidthTest : public AccommodationHeaderTest, public WithCase<HeaderWidthCase> {};

CASE_TEST(AccommodationHeaderWidthTest, EveryPartFollowsTheHeadersWidth) {
    const CGFloat width = GetParam().width;
    auto header = Header::make(CGRect{0, 0, width, 388});
    // The frames are read below, so the layout has to be brought up to date first.
    header->layoutIfNeeded();
    auto frameOf = [](const auto& view) { return view->frame(); };
    EXPECT_EQ(frameOf(header->coverImageView.lock()), (CGRect{0, 0, width, 220}));
    EXPECT_EQ(frameOf(header->rightButton.lock()), (CGRect{width - 44, 0, 44, 44}));
    // The 33 is the two margins of 16 and a gap of 1 between the tabs. At 375 points each tab is
    // 171 wide: the first covers 16 to 187, the second 188 to 359, which leaves 16 on the right.
    const CGFloat tab = (width - 33) / 2;
    EXPECT_EQ(frameOf(header->hotelSelectButton()), (CGRect{16, 180, tab, 48}));
    EXPECT_EQ(frameOf(header->koreanLodgeSelectButton()), (CGRect{17 + tab, 180, tab, 48}));
    // The tabs end at 180 + 48 = 228, where the boxes begin; the indicator takes up the last two
    // points of that height.
    EXPECT_EQ(frameOf(header->headerIndicatorView.lock()), (CGRect{16, 226, tab, 2}));
    for (const auto& box : {header->hotelContainerView.lock(), header->koreanLodgeContainerView.lock()})
        EXPECT_EQ(frameOf(box), (CGRect{16, 228, width - 32, 160}));
    for (const auto& row : {header->hotelSearchButton, header->hotelConfirmButton, header->koreanLodgeConfirmButton})
        EXPECT_EQ(frameOf(row.lock()).size.width, width - 32);
    const auto& cities = header->koreanLodgeCityButtons.value();
    ASSERT_EQ(cities.size(), 6u);
    // At 375 points a column is 343 / 3 = 114.33 and has no exact binary value, hence the small
    // tolerance below where the other frames are compared exactly.
    const CGFloat column = (width - 32) / 3;
    for (std::size_t i = 0; i < cities.size(); ++i) {
        SCOPED_TRACE(i);
        // Six buttons make two rows of three, so the remainder gives the column: button 4 stands
        // in column 1, one column width from the left.
        EXPECT_NEAR(frameOf(cities[i]).origin.x, column * static_cast<CGFloat>(i % 3), 0.001);
        EXPECT_NEAR(frameOf(cities[i]).size.width, column, 0.001);
    }
}

const HeaderWidthCase kHeaderWidths[] = {
    {"Narrow", 320},
    {"Designed", 375},
    {"Wide", 414},
};

INSTANTIATE_CASES(Widths, AccommodationHeaderWidthTest, kHeaderWidths,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(AccommodationHeaderDeathTest, AnInterfaceFileWithoutARequiredOutletStopsTheProcess) {
    // In this style the child process starts the test program anew and runs only this test,
    // instead of continuing from a fork of the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child dies before it removes the data folder it makes.
    const ScopedChildTemporaryFolder childFolders;
    // The block runs in the child, so its registrations do not reach the parent. The nib returns a
    // bare view without any outlets. The pattern is matched against the child's error output, so
    // dying is not enough: the message has to name this outlet.
    EXPECT_DEATH(
        {
            ScopedTempHome home;
            UINib::unregisterAll();
            UINib::registerNib("KOZAccommodationHomeHeaderView",
                               [](const AnyObject&) { return std::make_shared<UIView>(); });
            Header::make();
        },
        "navgationViewHeightConstraint");
}

}  // namespace

}  // namespace koz_accommodation_home_header_view_tests
