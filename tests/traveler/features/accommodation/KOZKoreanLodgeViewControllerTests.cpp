/*
 * Runs the Korean lodge list screen in a window with a navigation controller, a test API server
 * and a manual clock. Most tests open it on an answer, wait until the request has arrived and the
 * list has loaded, then act on the screen and check the next request's query, the recorded
 * statistics or what is visible. Since delayed work runs only when the clock is advanced, tests
 * can look at the moments before and after it. The recorder gathers steps from the opening on, so
 * tests that check them empty it first.
 */
#include "traveler/features/accommodation/KOZKoreanLodgeViewController.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/FloatingBarRest.h"
#include "tests/support/ScreenTest.h"
#include "tests/traveler/features/accommodation/AccommodationTestSupport.h"
#include "traveler/features/accommodation/KOZAccommodationNibs.h"
#include "traveler/features/accommodation/KOZKoreanLodgeChoiceRegionView.h"
#include "traveler/features/accommodation/KOZKoreanLodgeViewModel.h"
#include "traveler/features/accommodation/region/KOZSelectRegionViewController.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/ui/base/KOZBaseScreens.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/hotdeals/KOZHeaderTitleTableViewCell.h"
#include "traveler/ui/kit/empty/KOZNoDataEmptyView.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

namespace {

// Carries two offers on a single page and one country with a city. The region test hands that
// country, as countries.at(0), to the picker's handler.
const std::string kTwoLodgings = R"({"offers_parent": {"country_info": {"key_name": "japan", "name": "일본"}},
    "offers": [{"id": 1, "title": "민박 1", "type": "lodging", "category_info": {"code": "lodging"}},
               {"id": 2, "title": "민박 2", "type": "lodging"}],
    "lodgings_countries": [{"key_name": "japan", "name": "일본", "city_infos": [{"id": 12, "key_name": "osaka", "name": "오사카"}]}],
    "pagination": {"current_page": 1, "total_pages": 1}})";
// A successful answer with zero offers and zero pages, which leads to the empty view, unlike a
// refused request, which leads to the failure view.
const std::string kNoLodgings = R"({"offers_parent": {"country_info": {"key_name": "japan", "name": "일본"}},
    "offers": [], "pagination": {"current_page": 1, "total_pages": 0}})";

// Sorts the parameters by name, so expected queries are written alphabetically whatever order they
// were sent in.
std::string queryOf(const ApiTestServer::Request& request) { return sortedQuery(request); }

// The list in a navigation controller on screen, on the manual clock: the
// screen's delayed work (the reload after a region choice, the empty list's
// return to its top) runs when a test moves the clock past it.
class KoreanLodgeScreenTest : public ScreenTest {
protected:
    KoreanLodgeScreenTest() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        ScreenTest::SetUp();
        // Recording starts before any screen exists, so steps made while opening are caught too.
        // The fixture keeps only a plain pointer to the recorder.
        recorder = &recordStatistics(nullptr, RecordingStatistics::recordName);
        registerCellNibs();
        registerCarouselCellNibs();
        registerAccommodationNibs();
    }
    void TearDown() override {
        // The test's own references go first and the window closes next, so the clock below runs
        // with the screen let go. All of this precedes the base tear-down.
        navigation.reset();
        screen.reset();
        window.close();
        // Whatever the screen left on the clock runs now, not in a later test.
        RunLoop::main().advance(1);
        ScreenTest::TearDown();
        UINib::unregisterAll();
    }
    static void answerWith(const std::string& data) {
        apiServer().setReply("GET /v2/accommodations/lodgings", ApiTestServer::envelope(200, "", data));
    }
    // The answer and the view parameter must both be in place before the screen is shown, because
    // showing it starts the first load.
    std::shared_ptr<KOZKoreanLodgeViewController> open(const std::string& answer = kTwoLodgings) {
        answerWith(answer);
        screen = std::make_shared<KOZKoreanLodgeViewController>();
        screen->viewParam = KOZKoreanLodgeViewParam{KOZCountry::make("japan"), nullptr, std::nullopt};
        navigation = window.showInNavigation(screen);
        EXPECT_TRUE(waitForLoaded(1));
        return screen;
    }
    // Waits until the stand-in has seen `requests` requests and the list has
    // loaded.
    bool waitForLoaded(std::size_t requests) {
        // Both conditions are needed: the count alone is met before the answer is in, and the
        // state alone may still be loaded from the previous request. The count is a running total,
        // so a second load waits for 2.
        return runMainUntil([&] {
            return apiServer().requests().size() >= requests && screen->state() == RequestState::loaded;
        });
    }
    // Distance of the region chooser from the top, as held by its constraint.
    CGFloat chooserTop() const { return screen->filterBarConstraintTop()->constant(); }
    // Hands over the recorded steps and forgets them, so each call returns only what happened
    // since the last one. Calling it and ignoring the result clears the record.
    std::vector<std::string> steps() {
        auto all = recorder->steps();
        recorder->forget();
        return all;
    }

    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<KOZKoreanLodgeViewController> screen;
    RecordingStatistics* recorder = nullptr;
};

TEST_F(KoreanLodgeScreenTest, TheChooserAndTheTitleFollowTheOffset) {
    open();
    EXPECT_FALSE(screen->regionChoiceView.lock()->isHidden());
    EXPECT_EQ(chooserTop(), 51);
    struct Case { const char* name; CGFloat offset; CGFloat top; std::string title; };
    // The chooser's top is 51 minus the offset and never below 0: an offset of 51 gives 0, 300
    // also gives 0, and a pull to -30 gives 81. The title appears only beyond 51, so 51 itself
    // still has none, and scrolling back removes it again.
    const Case cases[] = {
        {"at rest", 0, 51, ""},
        {"scrolled by 51", 51, 0, ""},
        {"scrolled past it", 52, 0, "한인민박"},
        {"further on", 300, 0, "한인민박"},
        {"back at 51", 51, 0, ""},
        {"pulled down", -30, 81, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screen->tableView()->setContentOffset(CGPoint{0, c.offset});
        EXPECT_EQ(chooserTop(), c.top);
        EXPECT_EQ(screen->regionChoiceView.lock()->frame().origin.y, c.top);
        EXPECT_EQ(screen->currentTitle(), c.title);
    }
}

TEST_F(KoreanLodgeScreenTest, AtRestTheChooserStandsInTheTitleRowBelowTheTitleAndOverNoOtherRow) {
    open();
    auto table = screen->tableView();
    auto chooser = screen->regionChoiceView.lock();
    const CGRect shown = floating_bar_rest::expectRestsInTitleRow(*table, *chooser);
    // The choice button stands inside the chooser, where a finger reaches it.
    auto button = chooser->choiceButton.lock();
    const CGRect place = floating_bar_rest::onScreen(*button);
    EXPECT_GE(place.minY(), shown.minY());
    EXPECT_LE(place.maxY(), shown.maxY());
    // Hit testing goes through the whole window, so a view lying over the button's centre would be
    // found in its place and fail the check.
    auto reached = window->hitTest(CGPoint{place.midX(), place.midY()});
    EXPECT_TRUE(reached && reached->accessibilityIdentifier() == "lodge.region");
}

TEST_F(KoreanLodgeScreenTest, AnEmptyLoadShowsTheEmptyViewWhoseButtonClearsOnlyTheDates) {
    answerWith(kNoLodgings);
    screen = std::make_shared<KOZKoreanLodgeViewController>();
    // Opens with a start date already set, so that there is a date for the empty view's button to
    // clear.
    screen->viewParam = KOZKoreanLodgeViewParam{KOZCountry::make("japan"), nullptr,
                                                Variant::Map{{"start_date", Variant("2026-12-24")}}};
    navigation = window.showInNavigation(screen);
    ASSERT_TRUE(waitForLoaded(1));
    EXPECT_FALSE(screen->emptyView()->isHidden());
    EXPECT_FALSE(screen->tableView()->isScrollEnabled);
    EXPECT_EQ(screen->tableView()->backgroundView(), screen->emptyView());
    // Shown again over a scrolled list, the empty view takes the list back to its top.
    screen->tableView()->setContentOffset(CGPoint{0, 120});
    screen->updateTableView();
    RunLoop::main().advance(0.02);  // past the deferred return to the top
    EXPECT_EQ(screen->tableView()->contentOffset().y, 0);
    EXPECT_EQ(chooserTop(), 51);

    // The order is changed from its default to show that the button leaves it alone: the second
    // query has order=price and the country, but no start_date. The new answer must be set before
    // the action, which sends the request.
    screen->viewModel->parameter->set(Variant::Map{{"order", Variant("price")}});
    answerWith(kTwoLodgings);
    screen->emptyView()->fAction();
    ASSERT_TRUE(waitForLoaded(2));
    EXPECT_EQ(queryOf(apiServer().requests()[1]), "country=japan&order=price&page=1");
    EXPECT_TRUE(screen->emptyView()->isHidden());
    EXPECT_TRUE(screen->tableView()->isScrollEnabled);
}

TEST_F(KoreanLodgeScreenTest, TheDateChipOpensTheSheetTheApplicationGivesAndItsRangeReloads) {
    open();
    steps();
    // The click is recorded even when there is no sheet to present, and nothing may appear on
    // screen.
    screen->showCalendarView();  // no sheet given: only the click
    EXPECT_EQ(steps(), std::vector<std::string>{"click"});
    EXPECT_FALSE(screen->presentedViewController());

    // Keeps the callback that the screen passes to the sheet maker, so the test can play the part
    // of the sheet and deliver a range itself.
    KOZKoreanLodgeViewController::DateHandler handler;
    KOZBaseScreens::shared().makeDateSheet = [&](KOZDateSheetPurpose purpose,
                             const std::optional<KOZKoreanLodgeViewController::DateRange>& range,
                             KOZKoreanLodgeViewController::DateHandler given) -> std::shared_ptr<UIViewController> {
        EXPECT_EQ(purpose, KOZDateSheetPurpose::offerList);
        // No dates have been chosen yet, so the sheet is offered no range to start from.
        EXPECT_FALSE(range);
        handler = std::move(given);
        return std::make_shared<UIViewController>();
    };
    screen->showCalendarView();
    ASSERT_TRUE(handler);
    EXPECT_TRUE(screen->presentedViewController());
    steps();
    // Delivering the range records the filter and the click at once and reloads from page 1 with
    // both dates in the query.
    handler(Parameters::OfferList::DateRange::date("2026-12-24", "2026-12-26"));
    EXPECT_EQ(steps(), (std::vector<std::string>{"fir:apply_filter", "click"}));
    ASSERT_TRUE(waitForLoaded(2));
    EXPECT_EQ(queryOf(apiServer().requests()[1]),
              "country=japan&end_date=2026-12-26&order=popular&page=1&start_date=2026-12-24");
}

TEST_F(KoreanLodgeScreenTest, ARegionChoiceReloadsHalfASecondLaterWhileTheScreenLives) {
    open();
    steps();
    screen->regionChoiceView.lock()->choiceButtonHandler();
    EXPECT_EQ(steps(), std::vector<std::string>{"click"});
    // The picker is presented on the navigation controller, not on the screen itself.
    auto picker = std::dynamic_pointer_cast<KOZSelectRegionViewController>(navigation->presentedViewController());
    ASSERT_TRUE(picker);
    ASSERT_TRUE(picker->selectHandler);
    // The whole country: no city.
    picker->selectHandler(screen->viewModel->countries.at(0), nullptr);
    EXPECT_EQ(steps(), (std::vector<std::string>{"fir:select_region", "click"}));
    // The reload is due after half a second. At 0.3 the settle gives a request sent too early time
    // to arrive, and the count must still be 1; another 0.2 reaches 0.5 and the request goes out.
    RunLoop::main().advance(0.3);
    settle();
    EXPECT_EQ(apiServer().requests().size(), 1u);
    RunLoop::main().advance(0.2);
    ASSERT_TRUE(waitForLoaded(2));
    EXPECT_EQ(queryOf(apiServer().requests()[1]), "country=japan&order=popular&page=1");

    // Gone within the half second: nothing follows.
    auto handler = picker->selectHandler;
    handler(screen->viewModel->countries.at(0), nullptr);
    window.close();
    navigation.reset();
    // The picker and the copied handler are both still held here, so the expired pointer shows
    // that neither they nor the pending reload keep the screen alive. Advancing 0.7 goes past the
    // half second, and the count stays at 2.
    std::weak_ptr<KOZKoreanLodgeViewController> weak = screen;
    screen.reset();
    EXPECT_TRUE(weak.expired());
    RunLoop::main().advance(0.7);
    settle();
    EXPECT_EQ(apiServer().requests().size(), 2u);
}

TEST_F(KoreanLodgeScreenTest, OnlyGuesthouseRowsOpenAndRecordTheirTap) {
    open();
    steps();
    // Calls the delegate method directly. A row that is not a guesthouse must record nothing at
    // all, not even a click.
    screen->didSelectRowAt(*screen->tableView(), IndexPath(0, 0));  // the title row
    EXPECT_TRUE(steps().empty());
    screen->tableView()->scrollToRow(IndexPath(0, 3), UITableViewScrollPosition::top, false);
    // Row 3 is a guesthouse row, so the tap records the chosen offer first and the click second.
    screen->didSelectRowAt(*screen->tableView(), IndexPath(0, 3));
    EXPECT_EQ(steps(), (std::vector<std::string>{"fir:select_offer", "click"}));
}

TEST_F(KoreanLodgeScreenTest, AFailedFirstLoadEndsTheLoadingSayingWhyInPlaceOfTheEmptyView) {
    apiServer().setReply("GET /v2/accommodations/lodgings", ApiTestServer::envelope(500, "서버 오류", "{}"));
    // Opened without a view parameter, so the query checked at the end has only the default order
    // and the page, and no country.
    screen = std::make_shared<KOZKoreanLodgeViewController>();
    navigation = window.showInNavigation(screen);
    // A failure also ends in the loaded state, so the same wait serves here; the failure view, not
    // the state, tells the two outcomes apart.
    ASSERT_TRUE(waitForLoaded(1));
    EXPECT_TRUE(screen->emptyView()->isHidden());
    ASSERT_TRUE(screen->loadFailureView());
    EXPECT_TRUE(screen->loadFailureView()->isShowing());
    auto words = screen->loadFailureView()->messageLabel.lock();
    // The text shown is the message from the server's envelope. A missing label compares as no
    // text, so it fails the check instead of being dereferenced.
    EXPECT_EQ(words ? words->text() : std::nullopt, std::optional<std::string>("서버 오류"));
    EXPECT_FALSE(screen->refreshControl()->isRefreshing());
    EXPECT_EQ(queryOf(apiServer().requests()[0]), "order=popular&page=1");
}

}  // namespace
