/*
 * Runs the booking options screen inside a real navigation controller, against a local API server
 * and a clock and run loop the tests control. A test sets the server's reply, presents the screen
 * with open(), then acts through the row, the calendar or the screen's own methods and reads the
 * footer, the requests or the logged events. Network answers and dismissals take effect once the
 * main run loop is drained or advanced, so the checks come after that step. The later fixture
 * answers by the range asked, to separate the screen's load of occupied days from the calendar's.
 * Time zone, locale, last screen name and logged events are shared state outside the screen.
 */
#include "traveler/features/booking/KOZReserveViewController.h"

#include "tests/support/ScreenTest.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/Clock.h"
#include "platform/foundation/dates/Locale.h"
#include "platform/foundation/dates/TimeZone.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/web/WKWebView.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/booking/KOZReserveTourTableViewCell.h"
#include "traveler/features/booking/KOZWebViewController.h"
#include "traveler/features/booking/internal/KOZBookingDays.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include <gtest/gtest.h>

#include <atomic>

namespace koz_reserve_view_controller_tests {

// The server's key for a reply, made of method and path without the query, so one reply set here
// serves any date range. The screen and the calendar both ask this path.
constexpr const char* kOccupiedPath = "GET /v2/offers/77/occupied-dates";
constexpr double k2019_08_31 = 1567213200.0;  // 10:00 in Seoul
constexpr double k2026_09_15 = 1789434000.0;  // 10:00 in Seoul

// Two tiers: 1-3 people at 50,000 won each, 4-8 at 45,000.
constexpr const char* kTwoTiers =
    R"([{"id": 11, "min_travelers": 1, "max_travelers": 3, "amount": 38, "krw_amount": 50000},
        {"id": 12, "min_travelers": 4, "max_travelers": 8, "amount": 34, "krw_amount": 45000}])";

// The price list is pasted into the JSON as raw text, so a test can pass "null" as well as an
// array. The id 77 is the one that the request paths and the reservation address carry.
std::shared_ptr<KOZOfferProtocol> tourOffer(const std::string& prices = kTwoTiers) {
    auto json = JSON::parse(R"({"id": 77, "type": "tour", "title": "야경 투어",
        "main_price": {"currency_symbol": "₩"}, "guide": {"id": 7, "name": "김가이드"},
        "photos": [{"urls": {"medium": "https://images.example.com/77_m.jpg"}}], "prices": )" +
                            prices + "}");
    return makeModel<KOZOffer>(*json);
}

// The offer detail's part: presents the booking options and hears how the
// booking ended, noting whether the screen was still up then.
class Opener : public UIViewController, public KOZReserveViewControllerDelegate {
public:
    std::vector<std::string> told;
    void cancel() override { note("cancel"); }
    void complete() override { note("complete"); }

private:
    // The suffix records the order of events: a plain "complete" in the list means the opener was
    // told after its presented screen had gone.
    void note(const std::string& what) { told.push_back(what + (presentedViewController() ? " (screen up)" : "")); }
};

// Keeps the order of logging. Events build up across screens in one test, so a test that counts
// them for each case has to reset the log first.
std::vector<FIRAnalytics::LoggedEvent> eventsNamed(const std::string& name) {
    std::vector<FIRAnalytics::LoggedEvent> found;
    for (const auto& event : FIRAnalytics::loggedEvents())
        if (event.name == name) found.push_back(event);
    return found;
}

// The booking options screen presented as the offer detail presents it:
// the root of a navigation controller over the opener, in a key window, in
// Seoul with a Korean locale.
class ReserveScreenTest : public ScreenTest {
protected:
    // The default day is 15 September 2026, which makes the screen's range 2026-09-15 to
    // 2027-03-15 in the tests that don't set the clock again.
    ReserveScreenTest() : ScreenTest(ManualTime{k2026_09_15}) {}
    void SetUp() override {
        ScreenTest::SetUp();
        // Day keys such as "2026-09-15" depend on the zone and day titles on the locale, so both
        // are fixed before a screen exists.
        TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
        Locale::setCurrent(Locale("ko_KR"));
        opener = std::make_shared<Opener>();
        window.show(opener);
        screen = std::make_shared<KOZReserveViewController>();
        screen->offer = tourOffer();
        screen->delegate = opener;
    }
    void TearDown() override {
        // Moves the loop on so that delayed work, such as a toast's end, runs before the base
        // fixture is torn down.
        RunLoop::main().advance(10);
        ScreenTest::TearDown();
        // Both settings outlive the fixture, so they are cleared here for the tests that follow.
        TimeZone::setCurrent(std::nullopt);
        Locale::setCurrent(std::nullopt);
    }

    // Presents the screen and lets its occupied-days answer arrive.
    void open() {
        // The screen's offer has to be set before this, since appearing starts the load for that
        // offer. A failed ASSERT here ends open() alone and not the test that called it.
        navigation = std::make_shared<UINavigationController>(screen);
        opener->present(navigation, true);
        ASSERT_TRUE(waitForRequests(1));
        RunLoop::main().drain();
    }
    // Looks the row up afresh on each call, because the table may drop or replace its cell. The
    // result is null while the row is scrolled out of sight.
    std::shared_ptr<KOZReserveTourTableViewCell> row() {
        return std::dynamic_pointer_cast<KOZReserveTourTableViewCell>(
            screen->tableView.lock()->cellForRow(IndexPath(0, 0)));
    }
    // Unlike the row's own tests, each tap has to be accepted here, so stepping with a disabled
    // button fails the test.
    void step(std::string_view taps) {
        for (char tap : taps) ASSERT_TRUE((tap == '+' ? row()->plusButton : row()->minusButton).lock()->simulateTap());
    }
    // Null when nothing is presented over the navigation controller, and also when something else
    // is, such as an alert. Tests use it to see both that the calendar opened and that it closed.
    std::shared_ptr<KOZReserveCalendarViewController> calendar() {
        return std::dynamic_pointer_cast<KOZReserveCalendarViewController>(navigation->presentedViewController());
    }
    // The web view comes wrapped in a navigation controller, so it is that controller's top view
    // controller that counts. Null if either layer is missing.
    std::shared_ptr<KOZWebViewController> webView() {
        auto presented = std::dynamic_pointer_cast<UINavigationController>(navigation->presentedViewController());
        return presented ? std::dynamic_pointer_cast<KOZWebViewController>(presented->topViewController()) : nullptr;
    }
    // Joins price, button title and enabled state into one string, so a single comparison catches
    // a footer whose parts disagree.
    std::string footer() {
        auto price = screen->priceLabel.lock();
        auto next = screen->nextStepButton.lock();
        return price->text().value_or("") + " | " + next->title(UIControlState::normal).value_or("") +
               (next->isEnabled() ? " | enabled" : " | disabled");
    }

    // Taps away every alert over the screen and the calendar.
    void answerAlerts() {
        // Alerts can stack, so each round looks for the topmost controller again and gives the
        // loop time to finish the dismissal. It stops at the first top controller that is not an
        // alert, and after four rounds at the latest so a returning alert cannot hang the test.
        for (int i = 0; i < 4; ++i) {
            std::shared_ptr<UIViewController> top = navigation;
            while (top->presentedViewController()) top = top->presentedViewController();
            auto alert = std::dynamic_pointer_cast<UIAlertController>(top);
            if (!alert) return;
            (void)alert->tapAction(0);
            RunLoop::main().advance(1);
        }
    }

    std::shared_ptr<Opener> opener;
    std::shared_ptr<KOZReserveViewController> screen;
    std::shared_ptr<UINavigationController> navigation;
};

TEST_F(ReserveScreenTest, OccupiedDaysAreAskedFromTodayToSixMonthsOnAndHandedToTheCalendar) {
    apiServer().setReply(kOccupiedPath,
                         ApiTestServer::envelope(200, "", R"({"occupied_dates": ["2026-09-20", "2026-10-01"]})"));
    open();
    const auto requests = apiServer().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/v2/offers/77/occupied-dates");
    // The query lists end_date before start_date. Six months from 15 September 2026 is 15 March
    // 2027.
    EXPECT_EQ(requests[0].target, "/v2/offers/77/occupied-dates?end_date=2027-03-15&start_date=2026-09-15");
    EXPECT_FALSE(screen->indicator->isAnimating());
    EXPECT_EQ(screen->occupiedDates, (std::vector<std::string>{"2026-09-20", "2026-10-01"}));

    ASSERT_TRUE(row()->selectDateButton.lock()->simulateTap());
    auto opened = calendar();
    ASSERT_TRUE(opened) << "presented from the navigation controller";
    EXPECT_EQ(opened->occupiedDates, screen->occupiedDates);
    // The pivot equals the end_date the screen asked for, so the calendar's own range starts where
    // the screen's ends.
    EXPECT_EQ(opened->pivotDateString, "2027-03-15") << "the calendar goes on where the screen stopped";
    EXPECT_EQ(opened->offerID, 77);
}

TEST_F(ReserveScreenTest, AnOccupiedDaysAnswerWithoutDaysStopsTheIndicatorAndKeepsTheCalendarUsable) {
    // An alertMessage of nullopt means that no alert may appear at all. The same field decides
    // whether the months count as unanswered.
    struct Case {
        const char* name;
        ApiTestServer::Reply reply;
        std::optional<std::string> alertMessage;
    };
    const Case cases[] = {
        {"a failure shows the common alert", ApiTestServer::envelope(404, "없는 상품입니다."), "없는 상품입니다."},
        {"no list", ApiTestServer::envelope(200, "", "{}"), std::nullopt},
        {"no answer data", ApiTestServer::envelope(200, "", "null"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        apiServer().setReply(kOccupiedPath, c.reply);
        screen = std::make_shared<KOZReserveViewController>();
        screen->offer = tourOffer();
        open();
        EXPECT_FALSE(screen->indicator->isAnimating());
        // A load that left the view blocked would keep the traveler from going on without the
        // list.
        EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
        EXPECT_TRUE(screen->occupiedDates.empty());
        auto alert = std::dynamic_pointer_cast<UIAlertController>(navigation->presentedViewController());
        ASSERT_EQ(alert != nullptr, c.alertMessage.has_value());
        if (alert) {
            EXPECT_EQ(alert->message(), c.alertMessage);
            EXPECT_TRUE(alert->tapAction(0));
            RunLoop::main().drain();
        }
        // Opens the calendar through the method the row's date button reports to, once any alert
        // is out of the way; the navigation controller can then present it.
        screen->didTouchedDateButton();
        ASSERT_TRUE(calendar());
        EXPECT_TRUE(calendar()->occupiedDates.empty());
        // Separates "failed" from "answered with nothing": after the 404 the first of October
        // stays unanswered, while a 200 without a list counts as an answer with no occupied days.
        EXPECT_EQ(calendar()->isUnanswered(*koz_booking::dayFromKey("2026-10-01")), c.alertMessage.has_value())
            << "a failed load greys these months on the calendar";
        EXPECT_FALSE(calendar()->isUnanswered(*koz_booking::dayFromKey("2028-10-01"))) << "past every range";
        settle();
        RunLoop::main().advance(1);
        // The calendar asks the same path and gets the same reply, so a failure can bring up
        // further alerts. They are tapped away before the opener dismisses everything, and the
        // last requests are settled so that none reaches into the next case.
        answerAlerts();
        opener->dismiss(false);
        RunLoop::main().drain();
        settleRequestsForTesting();
    }
}

TEST_F(ReserveScreenTest, TheFooterShowsTheRoundedTotalAndAsksForWhatIsMissing) {
    struct Case {
        const char* name;
        const char* prices;
        const char* taps;
        bool date;
        const char* footer;
    };
    // Totals are shown rounded to the nearest hundred won: 45,050 becomes 45,100, 45,049 becomes
    // 45,000 and 40 becomes 0. In the gap case one tap leads to two people, whom neither option
    // covers, so the button stays disabled although a date is set.
    const Case cases[] = {
        {"the start, priced in won", kTwoTiers, "", false, "₩ 50,000 | 인원과 날짜를 선택해주세요. | disabled"},
        {"a date too", kTwoTiers, "", true, "₩ 50,000 | 다음 단계로 | enabled"},
        {"four people in the second tier", kTwoTiers, "+++", true, "₩ 180,000 | 다음 단계로 | enabled"},
        {"a half hundred rounds up", R"([{"id": 1, "min_travelers": 1, "max_travelers": 2, "krw_amount": 45050}])", "",
         true, "₩ 45,100 | 다음 단계로 | enabled"},
        {"below a half rounds down", R"([{"id": 1, "min_travelers": 1, "max_travelers": 2, "krw_amount": 45049}])", "",
         true, "₩ 45,000 | 다음 단계로 | enabled"},
        {"a total that rounds to nothing is still a price",
         R"([{"id": 1, "min_travelers": 1, "max_travelers": 2, "krw_amount": 40}])", "", true, "₩ 0 | 다음 단계로 | enabled"},
        {"no option for the people",
         R"([{"id": 1, "min_travelers": 1, "max_travelers": 1, "krw_amount": 9000},
             {"id": 2, "min_travelers": 3, "max_travelers": 4, "krw_amount": 8000}])",
         "+", true, "확인중 | 인원과 날짜를 선택해주세요. | disabled"},
        {"no options at all", "[]", "", true, "확인중 | 인원과 날짜를 선택해주세요. | disabled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screen = std::make_shared<KOZReserveViewController>();
        screen->offer = tourOffer(c.prices);
        open();
        step(c.taps);
        // Hands the day straight to the screen, as the calendar would, without opening one.
        if (c.date) screen->didSelectDate(*koz_booking::dayFromKey("2026-10-05"));
        EXPECT_EQ(footer(), c.footer);
        // A price may be known and still show as "₩ 0", so settingPrice counts beside the total.
        // Amounts use the bold 18 font, and the text for no price uses medium 14.
        const bool priced = screen->totalPrice() > 0 || screen->settingPrice();
        EXPECT_EQ(screen->priceLabel.lock()->font(), priced ? ext::font::bold(18) : ext::font::medium(14));
        opener->dismiss(false);
        RunLoop::main().drain();
        settleRequestsForTesting();
    }
}

TEST_F(ReserveScreenTest, ARowScrolledAwayStillCountsInTheTotal) {
    open();
    step("+++");
    ASSERT_EQ(screen->totalPrice(), 180000);
    auto table = screen->tableView.lock();
    // Far enough down for the table to let go of the row, which leaves the screen with nothing to
    // read from.
    table->setContentOffset({0, 5000});
    ASSERT_FALSE(row()) << "the table no longer holds the row";
    // Asks for a recalculation while no row exists. The screen has to keep its last total, people
    // and option and must not fall back to zero.
    screen->didCalcuratePrice();
    EXPECT_EQ(screen->totalPrice(), 180000);
    EXPECT_EQ(screen->tourMemberCount(), 4);
    EXPECT_EQ(screen->priceID(), 12);
    EXPECT_EQ(footer(), "₩ 180,000 | 인원과 날짜를 선택해주세요. | disabled");

    // The top inset is 136, so this offset is the table's resting position and brings the row
    // back.
    table->setContentOffset({0, -136});
    ASSERT_TRUE(row());
    EXPECT_EQ(row()->lineupCountLabel.lock()->text(), "4") << "the row comes back with the screen's count";
}

TEST_F(ReserveScreenTest, TheRowsMaximumToastShowsForItsTimeAndGivesTheButtonBack) {
    open();
    step("+++++++");
    auto plus = row()->plusButton.lock();
    ASSERT_TRUE(plus->simulateTap());
    RunLoop::main().drain();
    auto toast = ToastCenter::default_().currentToast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->text(), "예약 가능한 최대 인원은 8명입니다.");
    EXPECT_FALSE(plus->isEnabled());
    EXPECT_EQ(screen->tourMemberCount(), 8);
    // The two steps bracket the toast's length: the button is still held at 1.4 and given back by
    // 2.4.
    RunLoop::main().advance(1.4);
    EXPECT_FALSE(plus->isEnabled());
    RunLoop::main().advance(1);
    EXPECT_TRUE(plus->isEnabled());
}

TEST_F(ReserveScreenTest, TheChosenDayShowsInKoreanInTheRow) {
    open();
    EXPECT_EQ(row()->selectDateButton.lock()->title(UIControlState::normal), "날짜 선택");
    // Setting a day updates the row's button, and must do so without putting the count back to an
    // unset state.
    screen->didSelectDate(*koz_booking::dayFromKey("2026-03-05"));
    EXPECT_EQ(row()->selectDateButton.lock()->title(UIControlState::normal), "2026년 03월 05일 목요일");
    EXPECT_EQ(row()->count(), 1) << "the row keeps the screen's people";
}

TEST_F(ReserveScreenTest, TheNextStepOpensTheBookingFormWithItsQueryInOrder) {
    struct Case {
        const char* name;
        const char* taps;
        const char* query;
    };
    // The second case goes 1, 5, 4, 5, so it ends in the 4-8 tier with key 12. The first shows
    // that an untouched row already sends a valid choice: key 11 for one traveler.
    const Case cases[] = {
        {"untouched: the first option and the minimum", "",
         "choice_set[begin_at]=2026-03-05&choice_set[choices][][key]=11&choice_set[choices][][travelers]=1"},
        {"after steps: the option that applies", "++++-+",
         "choice_set[begin_at]=2026-03-05&choice_set[choices][][key]=12&choice_set[choices][][travelers]=5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One click is expected for each case, so the clicks of the case before must be gone.
        FIRAnalytics::resetForTesting();
        screen = std::make_shared<KOZReserveViewController>();
        screen->offer = tourOffer();
        open();
        step(c.taps);
        screen->didSelectDate(*koz_booking::dayFromKey("2026-03-05"));
        ASSERT_TRUE(screen->nextStepButton.lock()->simulateTap());
        auto web = webView();
        ASSERT_TRUE(web) << "in a navigation controller of its own";
        // The web view's type is a variant. get_if gives null for another kind of page, which the
        // next check turns into a failure and not an exception.
        const auto* form = std::get_if<WebViewType::reserveTourByDovarevev>(&web->type.value());
        ASSERT_TRUE(form);
        EXPECT_EQ(form->offer, screen->offer);
        // The screen must be the web view's delegate, or the end of the booking would not come
        // back to it. The cast gives both pointers the same type for the comparison.
        EXPECT_EQ(web->delegate.lock(), std::static_pointer_cast<KOZWebViewControllerDelegate>(screen));
        auto address = web->type.urlComponents();
        ASSERT_TRUE(address);
        EXPECT_EQ(address->path(), "/instants/offers/77/reservations/new");
        // Rebuilt from the decoded items in their own order, so the comparison covers names,
        // values and sequence without percent-encoding.
        std::string query;
        for (const auto& item : address->queryItems().value_or(std::vector<URLQueryItem>{}))
            query += (query.empty() ? "" : "&") + item.name + "=" + item.value.value_or("");
        EXPECT_EQ(query, c.query);
        auto clicks = eventsNamed("click_next");
        ASSERT_EQ(clicks.size(), 1u);
        EXPECT_EQ(clicks[0].parameters.at("section_name"), Variant("price_confirm"));
        opener->dismiss(false);
        RunLoop::main().drain();
        settleRequestsForTesting();
    }
}

TEST_F(ReserveScreenTest, TheNextStepWithoutADayOpensNothingButIsCounted) {
    open();
    // Called directly, because the button is disabled while the day is missing and a tap would not
    // get through. The click is logged even though nothing opens.
    screen->nextStepButtonAction();
    EXPECT_FALSE(navigation->presentedViewController());
    EXPECT_EQ(eventsNamed("click_next").size(), 1u);
}

TEST_F(ReserveScreenTest, ACompletedBookingClosesTheWebViewThenTheScreenThenTellsTheOpener) {
    struct Case {
        const char* name;
        // Pointing at the member function lets both endings run through the same steps and differ
        // only in the call made once the web view has closed.
        void (KOZReserveViewController::*end)();
        const char* told;
    };
    const Case cases[] = {
        {"completed", &KOZReserveViewController::completeReserve, "complete"},
        {"cancelled", &KOZReserveViewController::cancelReserve, "cancel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        opener->told.clear();
        screen = std::make_shared<KOZReserveViewController>();
        screen->offer = tourOffer();
        screen->delegate = opener;
        open();
        screen->didSelectDate(*koz_booking::dayFromKey("2026-10-05"));
        screen->nextStepButtonAction();
        auto web = webView();
        ASSERT_TRUE(web);
        // What the web view does once the form reports success.
        auto end = c.end;
        // A local copy, because a member cannot be captured by value. The closure then holds this
        // case's screen until the dismissal has run it.
        auto reserve = screen;
        web->dismiss(true, [reserve, end] { ((*reserve).*end)(); });
        EXPECT_TRUE(opener->told.empty()) << "nothing before the web view has gone";
        RunLoop::main().drain();
        EXPECT_FALSE(opener->presentedViewController());
        // A plain "complete" or "cancel", without the "(screen up)" that Opener adds, shows that
        // the screen was dismissed before its delegate heard of it.
        EXPECT_EQ(opener->told, std::vector<std::string>{c.told});
    }
}

TEST_F(ReserveScreenTest, PullingStretchesTheHeaderAndLettingGoFarEnoughCloses) {
    open();
    auto table = screen->tableView.lock();
    auto height = screen->topViewHeightConstraint.lock();
    EXPECT_EQ(table->contentInset().top, 136);
    // The order matters. A pull to -150 leaves the header at 200, -230 stretches it to 230, and
    // the move back to -100 is expected to keep that 230, so the last value depends on the pull
    // before it.
    struct Pull {
        CGFloat y;
        CGFloat header;
    } pulls[] = {{-150, 200}, {-230, 230}, {-100, 230}};
    for (const auto& pull : pulls) {
        table->setContentOffset({0, pull.y});
        EXPECT_EQ(height->constant(), pull.header) << pull.y;
        EXPECT_EQ(screen->tableViewInsetHeight(), pull.header) << pull.y;
    }
    // The limit is checked from both sides: letting go at -259 keeps the screen and at -260 closes
    // it. The closing pull has to come last, because it ends the screen.
    for (CGFloat release : {CGFloat(-259), CGFloat(-260)}) {
        table->simulateBeginDragging();
        table->simulateDragging({0, release});
        (void)table->simulateEndDragging();
        RunLoop::main().drain();
        EXPECT_EQ(opener->presentedViewController() != nullptr, release > -260) << release;
    }
}

TEST_F(ReserveScreenTest, AppearingShowsTheOfferAndReportsThePurchaseScreen) {
    // Set before the screen appears, since appearing reports this name as the previous screen and
    // then replaces it with "purchase".
    setLastScreenName("offer_detail");
    open();
    EXPECT_EQ(screen->title(), "예약하기");
    EXPECT_EQ(screen->offerTitleLabel.lock()->attributedText()->string(), "야경 투어");
    EXPECT_EQ(screen->guideNameLabel.lock()->text(), "김가이드");
    EXPECT_TRUE(navigation->navigationBar()->isTranslucent);
    auto views = eventsNamed("koz_screen_view");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].parameters.at("screen_name"), Variant("purchase"));
    EXPECT_EQ(views[0].parameters.at("previous_screen_name"), Variant("offer_detail"));
    EXPECT_EQ(lastScreenName(), "purchase");
}

// The calendar and toast contract the rows rely on.

TEST_F(ReserveScreenTest, TheDateButtonOpensTheCalendarSixMonthsOnAndKeepsTheAppliedDay) {
    // Must come before open(), because the range is worked out from the clock's day when the
    // screen loads. The 31st is chosen since February has no such day.
    clock().set(k2019_08_31);
    open();
    // Written after the load has finished, so these values stand in for the server's answer and
    // the calendar must receive them unchanged.
    screen->occupiedDates = {"2019-09-02"};
    screen->selectedDate = koz_booking::dayFromKey("2019-09-05");
    screen->didTouchedDateButton();
    auto opened = calendar();
    ASSERT_TRUE(opened) << "presented from the navigation controller";
    EXPECT_EQ(opened->pivotDateString, "2020-02-29") << "six months on, in the shorter month";
    EXPECT_EQ(opened->offerID, 77);
    EXPECT_EQ(opened->occupiedDates, std::vector<std::string>{"2019-09-02"});
    EXPECT_EQ(opened->selectedDate, screen->selectedDate);
    EXPECT_FALSE(opened->isUnanswered(*koz_booking::dayFromKey("2019-09-10"))) << "the screen's load answered";
    // Counts from the start of the test: the screen's request first, then the calendar's.
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(sortedQuery(apiServer().requests()[0]), "end_date=2020-02-29&start_date=2019-08-31") << "the screen's";
    // Six months from 29 February is 29 August, not the 31st: the calendar counts on from the
    // already shortened day and not from today.
    EXPECT_EQ(sortedQuery(apiServer().requests()[1]), "end_date=2020-08-29&start_date=2020-02-29") << "the calendar's";

    // Picks another day than the applied 5 September, so the check below can tell a newly applied
    // day from the old one.
    ASSERT_TRUE(opened->calendarView.lock()->userSelectDate(*koz_booking::dayFromKey("2019-09-10")));
    ASSERT_TRUE(opened->navigationBar.lock()->topItem()->rightBarButtonItem()->tap());
    RunLoop::main().advance(1);
    EXPECT_FALSE(calendar());
    ASSERT_TRUE(screen->selectedDate);
    EXPECT_EQ(koz_booking::dayKey(*screen->selectedDate), "2019-09-10");
    EXPECT_EQ(footer(), "₩ 50,000 | 다음 단계로 | enabled");
}

TEST_F(ReserveScreenTest, ARowsToastShowsAndEndsWithItsCompletion) {
    open();
    int ended = 0;
    // The completion refers to the local counter, so the toast has to end before the test returns;
    // the advance past Delay::short_ sees to that.
    screen->makeToast("구매 가능한 최대 개수는 5개입니다.", [&] { ++ended; });
    RunLoop::main().drain();
    auto toast = ToastCenter::default_().currentToast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->text(), "구매 가능한 최대 개수는 5개입니다.");
    EXPECT_EQ(ended, 0);
    RunLoop::main().advance(Delay::short_ + 1);
    EXPECT_EQ(ended, 1);
}

// The start day tells whose load a request belongs to: the screen's begins today, the calendar's
// at the pivot. Gives "" when the request has no such item.
std::string startDate(const ApiTestServer::Request& request) {
    for (const auto& [name, value] : request.queryItems)
        if (name == "start_date") return value;
    return "";
}

// Answers the occupied days by the range asked: the screen's months (from
// today) fail while `screenFails`, else list the 20th of September; the
// calendar's own list 1 April 2027.
class TwoRangesScreenTest : public ReserveScreenTest {
protected:
    void SetUp() override {
        ReserveScreenTest::SetUp();
        // The flag is read at each request, so a test can switch from failing to answering between
        // loads without setting a new responder. Paths other than the occupied days are declined
        // with nullopt.
        apiServer().setResponder([this](const ApiTestServer::Request& request) -> std::optional<ApiTestServer::Reply> {
            if (request.path != "/v2/offers/77/occupied-dates") return std::nullopt;
            if (startDate(request) == "2026-09-15")
                return screenFails ? ApiTestServer::envelope(500, "점검 중입니다.")
                                   : ApiTestServer::envelope(200, "", R"({"occupied_dates": ["2026-09-20"]})");
            return ApiTestServer::envelope(200, "", R"({"occupied_dates": ["2027-04-01"]})");
        });
    }
    // Every request answered, every alert gone.
    void settleAll() {
        // Settles a second time because closing an alert may set off further requests, and the
        // callers compare exact request lists.
        settle();
        RunLoop::main().advance(1);
        answerAlerts();
        settle();
    }
    // This really tries to select the day, so when it gives false that day has become the
    // calendar's selection. Needs an open calendar.
    bool refuses(const char* key) { return !calendar()->calendarView.lock()->userSelectDate(*koz_booking::dayFromKey(key)); }
    // The start days asked, from the `from`-th request on.
    std::vector<std::string> startsAsked(std::size_t from = 0) {
        // Passing the request count noted earlier as `from` leaves just the loads made since then.
        std::vector<std::string> starts;
        const auto requests = apiServer().requests();
        for (std::size_t i = from; i < requests.size(); ++i) starts.push_back(startDate(requests[i]));
        return starts;
    }

    // Atomic, because the test writes it while the responder may read it from another thread.
    std::atomic<bool> screenFails{false};
};

// The screen's months failed with no calendar open: the network answering
// again asks them once, and a second heal, once answered, asks nothing.
TEST_F(TwoRangesScreenTest, AFailedLoadOfTheScreensMonthsHealsWithNoCalendarOpen) {
    screenFails = true;
    open();
    settleAll();
    ASSERT_EQ(startsAsked(), std::vector<std::string>{"2026-09-15"});
    screenFails = false;
    // The first round repeats the failed load and gets an answer; the second must add nothing.
    // That makes two starts in all, the failed one and the healed one.
    for (int heal = 0; heal < 2; ++heal) {
        NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
        settleAll();
    }
    EXPECT_EQ(startsAsked(), (std::vector<std::string>{"2026-09-15", "2026-09-15"}));
    EXPECT_EQ(screen->occupiedDates, std::vector<std::string>{"2026-09-20"});
}

// The calendar asks for its own months only, from the pivot; the screen's
// months, failed, are greyed on it, asked again with the heal through the
// screen, and its answer reaches the calendar on show.
TEST_F(TwoRangesScreenTest, AFailedLoadOfTheScreensMonthsIsGreyedOnTheCalendarAndHealsThere) {
    screenFails = true;
    open();
    settleAll();
    screen->didTouchedDateButton();
    auto opened = calendar();
    ASSERT_TRUE(opened);
    settleAll();
    // The calendar shown asks the screen's failed load again beside its own.
    EXPECT_EQ(startsAsked(), (std::vector<std::string>{"2026-09-15", "2027-03-15", "2026-09-15"}));
    // The calendar's own six months begin at the pivot, 2027-03-15, and don't repeat the screen's
    // months.
    EXPECT_EQ(sortedQuery(apiServer().requests()[1]), "end_date=2027-09-15&start_date=2027-03-15");
    ASSERT_EQ(calendar(), opened);
    // The calendar shows a failure though its own load succeeded: the message comes from the
    // screen's months, which it also displays.
    EXPECT_TRUE(opened->loadFailureView->isShowing());
    EXPECT_EQ(opened->loadFailureView->messageLabel.lock()->text(), "점검 중입니다.");
    EXPECT_TRUE(refuses("2026-10-01")) << "the screen's months, failed";
    EXPECT_FALSE(refuses("2027-04-02")) << "the calendar's own, answered";
    EXPECT_TRUE(refuses("2027-04-01"));

    screenFails = false;
    // Marks where the heal begins, so the check after it sees the new requests alone.
    const std::size_t asked = apiServer().requests().size();
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    settleAll();
    EXPECT_EQ(startsAsked(asked), std::vector<std::string>{"2026-09-15"}) << "only the failed load";
    EXPECT_FALSE(opened->loadFailureView->isShowing());
    EXPECT_EQ(screen->occupiedDates, std::vector<std::string>{"2026-09-20"});
    // The calendar's own day comes first and the screen's is added behind it, in the order the two
    // answers arrived.
    EXPECT_EQ(opened->occupiedDates, (std::vector<std::string>{"2027-04-01", "2026-09-20"}));
    EXPECT_TRUE(refuses("2026-09-20"));
    // Besides checking, this selects the first of October, replacing the 2 April 2027 picked
    // above. The bar button then applies it, which is why the screen's selected day is 2026-10-01
    // below.
    EXPECT_FALSE(refuses("2026-10-01")) << "answered";
    ASSERT_TRUE(opened->navigationBar.lock()->topItem()->rightBarButtonItem()->tap());
    RunLoop::main().advance(1);
    EXPECT_FALSE(calendar());
    ASSERT_TRUE(screen->selectedDate);
    EXPECT_EQ(koz_booking::dayKey(*screen->selectedDate), "2026-10-01");

    // Loaded, shown again, the screen asks nothing.
    const std::size_t loaded = apiServer().requests().size();
    // Calls the appearance hook by hand to stand for the screen coming back. The months are loaded
    // by now, so the request count must not move.
    screen->viewWillAppear(false);
    settle();
    EXPECT_EQ(apiServer().requests().size(), loaded);
}

// A calendar opened while the screen's load is under way greys those months
// until the screen's answer reaches it.
TEST_F(TwoRangesScreenTest, ACalendarOpenedBeforeTheScreensAnswerTakesItWhenItComes) {
    // Presents as open() does but without waiting for the answer, so the calendar opens while the
    // screen's request is still on its way.
    navigation = std::make_shared<UINavigationController>(screen);
    opener->present(navigation, true);
    screen->didTouchedDateButton();
    auto opened = calendar();
    ASSERT_TRUE(opened);
    // Under way and failed both leave the days unanswered; the difference is that the failure view
    // stays hidden here.
    EXPECT_TRUE(opened->isUnanswered(*koz_booking::dayFromKey("2026-10-01"))) << "under way";
    EXPECT_FALSE(opened->loadFailureView->isShowing()) << "nothing failed";
    ASSERT_TRUE(waitForRequests(2));
    // Delivers both answers. The calendar's list has to take in the screen's day as well as its
    // own, with the calendar already on show.
    RunLoop::main().drain();
    EXPECT_FALSE(refuses("2026-10-01"));
    EXPECT_TRUE(refuses("2026-09-20"));
    EXPECT_TRUE(refuses("2027-04-01"));
    EXPECT_FALSE(refuses("2028-09-20")) << "past every range asked";
    EXPECT_EQ(apiServer().requests().size(), 2u);
}

TEST_F(ReserveScreenTest, AnOfferWithoutPriceOptionsOffersNoCountAndNoNextStep) {
    // An empty list and a null one must lead to the same screen: an empty, hidden count and no
    // stepping.
    for (const char* prices : {"[]", "null"}) {
        SCOPED_TRACE(prices);
        apiServer().reset();
        screen = std::make_shared<KOZReserveViewController>();
        screen->offer = tourOffer(prices);
        open();
        RunLoop::main().drain();
        EXPECT_EQ(row()->lineupCountLabel.lock()->text().value_or(""), "") << "no count the server did not give";
        EXPECT_TRUE(row()->minimumCountLabel.lock()->isHidden());
        EXPECT_FALSE(row()->plusButton.lock()->isEnabled());
        // With a day chosen, the missing price alone has to keep the button disabled.
        screen->didSelectDate(*koz_booking::dayFromKey("2026-09-20"));
        EXPECT_EQ(footer(), "확인중 | 인원과 날짜를 선택해주세요. | disabled");
        opener->dismiss(false);
        RunLoop::main().drain();
        settleRequestsForTesting();
    }
}

}  // namespace koz_reserve_view_controller_tests
