/*
 * Drives a booking calendar screen, presented over a host screen, against a test API and a
 * hand-moved clock, and checks which days it greys, refuses and reports. Two date ranges meet in
 * it: from today to the pivot, whose answer the presenter hands in, and six months from the pivot,
 * which the screen asks for itself. The fixture opens the screen, answer() lets its request
 * through, and land() moves the clock so that presentation, scroll and dismissal finish. A test
 * that leaves out one of these steps sees the screen in between. The later suites derive from the
 * fixture and run per row of a case table.
 */
#include "traveler/features/booking/KOZReserveCalendarViewController.h"

#include "tests/support/CaseTable.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/Locale.h"
#include "platform/foundation/dates/TimeZone.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/booking/internal/KOZBookingDays.h"
#include "traveler/ui/kit/calendar/CellView.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include <gtest/gtest.h>

#include <atomic>

namespace koz_reserve_calendar_view_controller_tests {

using Screen = KOZReserveCalendarViewController;

// Midnight of the given day in the current calendar, so the result depends on the time zone in
// force; the tests call it after SetUp has set Seoul. The optional is dereferenced unchecked, so
// pass a date that exists.
Date day(int year, int month, int dayOfMonth) {
    DateComponents parts;
    parts.year = year, parts.month = month, parts.day = dayOfMonth;
    return *Calendar::current().dateFromComponents(parts);
}

// `list` is pasted in as raw JSON and not quoted or checked, which lets a test send a list, "[]",
// or a bare string where a list belongs.
std::string occupiedAnswer(const std::string& list) {
    return R"({"occupied_dates": )" + list + "}";
}

// How the presenter's own load of its months (today to the pivot) stands.
enum class Presenter { answered, underWay, failed };

// What the request layer posts once the network answers again.
void networkAnswersAgain() {
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
}

class DayRecorder : public KOZReserveCalendarViewControllerDelegate {
public:
    // Stored as day keys such as "2019-06-07", so the tests compare plain text and the time of day
    // plays no part.
    void didSelectDate(Date date) override { days.push_back(koz_booking::dayKey(date)); }
    std::vector<std::string> days;
};

// The calendar presented over a host screen in a key window, on 1 May 2019
// at 03:00 in Seoul; the offer is 42 and the test API answers its occupied
// days.
class ReserveCalendarTest : public ScreenTest {
protected:
    // At this instant it is still 18:00 on 30 April in UTC. "Today" is 1 May only because SetUp
    // sets the Seoul zone, and the expected start dates and the refusal of 30 April rest on that.
    ReserveCalendarTest() : ScreenTest(ManualTime{1556647200.0}) {}  // 2019-05-01 03:00 in Seoul
    // Serves two purposes: the key under which a reply is registered, and the method and path a
    // recorded request is compared with.
    static constexpr const char* kPath = "GET /v2/offers/42/occupied-dates";

    void SetUp() override {
        ScreenTest::SetUp();
        // Set before the host is shown and before a test builds its case table, since day() reads
        // the current zone.
        TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
        host = std::make_shared<UIViewController>();
        window.show(host);
    }
    void TearDown() override {
        ScreenTest::TearDown();
        // Zone and locale are set through static calls and would outlive the fixture, so both
        // overrides are taken back for the next test.
        TimeZone::setCurrent(std::nullopt);
        Locale::setCurrent(std::nullopt);
    }

    // Set up as the booking screen sets it up; `presenter`: its own load of
    // its months had not answered (under way), as it says before presenting.
    std::shared_ptr<Screen> open(std::optional<std::string> pivot = "2019-11-01",
                                 std::vector<std::string> occupied = {}, std::optional<Date> passed = std::nullopt,
                                 Presenter presenter = Presenter::answered) {
        // Replaces the screen of an earlier row. The fields are filled in before the presentation,
        // so the first drawing already has the pivot, the occupied days and the passed day.
        screen = std::make_shared<Screen>();
        screen->delegate = recorder;
        screen->offerID = 42;
        screen->pivotDateString = std::move(pivot);
        screen->occupiedDates = std::move(occupied);
        screen->selectedDate = passed;
        // Said before presenting, so the screen knows from its first drawing that the presenter's
        // range is not answered. For `answered` nothing is said at all, which makes answered the
        // state a screen starts in.
        if (presenter != Presenter::answered) presenterUnanswered(presenter);
        host->present(screen, true);
        return screen;
    }
    // What the presenter says of its months while they have not answered;
    // its asking again is counted.
    void presenterUnanswered(Presenter presenter) {
        // The closure holds the counter itself and not the fixture, so it stays valid for as long
        // as the screen keeps it.
        auto asked = presenterAsked;
        // An error means the load failed, an empty optional means it is still under way. The
        // second argument is what the screen calls to have the presenter ask again.
        screen->presenterDaysUnanswered(
            presenter == Presenter::failed ? std::optional(KOZErrorData(500, "점검 중입니다.")) : std::nullopt,
            [asked] { ++*asked; });
    }
    // Lets the occupied-days answer in.
    void answer() { ASSERT_TRUE(waitForRequests(1)); }
    // The clock past the presentation's and the calendar's animations.
    void land() { RunLoop::main().advance(1); }
    std::shared_ptr<MonthCalendarView> calendar() { return screen->calendarView.lock(); }
    // Null in two cases: the calendar has no index path for the date, or it has no cell for that
    // path at the moment. look() turns both into "none".
    std::shared_ptr<CellView> cellOf(Date date) {
        auto path = calendar()->indexPath(date);
        return path ? std::dynamic_pointer_cast<CellView>(calendar()->cellForItem(*path)) : nullptr;
    }
    // "muted" for gray400, "plain" for gray700, else "other"; "none" when the
    // day is not on show.
    std::string look(Date date) {
        // Colours are compared by value. A chosen day is drawn in white and reads "other", so a
        // test must take the look of a day before it selects that day.
        auto cell = cellOf(date);
        if (!cell) return "none";
        const auto colour = cell->dayLabel()->textColor();
        if (colour == ColorName::gray400.color()) return "muted";
        if (colour == ColorName::gray700.color()) return "plain";
        return "other";
    }
    std::string label() { return screen->dateLabel.lock()->text().value_or(""); }
    // The failure's words while they show, else "".
    std::string failureWords() {
        // Three things must hold before words count as shown: the view exists, says it is showing,
        // and sits in a view hierarchy. A view that kept its old text after hiding therefore reads
        // as "".
        auto failure = screen->loadFailureView;
        if (!failure || !failure->isShowing() || !failure->superview()) return "";
        return failure->messageLabel.lock()->text().value_or("");
    }
    bool applyEnabled() { return barItem()->rightBarButtonItem()->isEnabled; }
    // Answers every alert over the screen.
    void answerAlert() {
        // Does nothing when no alert is up, so callers need not know whether a failure raised one.
        // The clock is moved on after the tap so that the alert is gone before the test continues.
        if (auto alert = std::dynamic_pointer_cast<UIAlertController>(screen->presentedViewController())) {
            (void)alert->tapAction(0);
            land();
        }
    }
    std::shared_ptr<UINavigationItem> barItem() { return screen->navigationBar.lock()->topItem(); }

    std::shared_ptr<UIViewController> host;
    std::shared_ptr<Screen> screen;
    std::shared_ptr<DayRecorder> recorder = std::make_shared<DayRecorder>();
    // Shared with the closures handed to the screen; it keeps counting when presenterUnanswered is
    // called a second time in one test.
    std::shared_ptr<int> presenterAsked = std::make_shared<int>(0);
};

// The range is the pivot plus six calendar months, cut to the length of the target month:
// 2019-08-31 gives 2020-02-29, as February 2020 has 29 days. A pivot that is missing, in another
// format or not a real day falls back to today, so 2019-05-01 to 2019-11-01 is asked. How the
// presenter's load stands does not move the start.
TEST_F(ReserveCalendarTest, AsksForSixMonthsFromThePivotInGregorianDigits) {
    struct Case {
        const char* name;
        std::optional<std::string> pivot;
        std::optional<std::string> deviceLocale;
        const char* query;
        Presenter presenter = Presenter::answered;
    };
    const Case cases[] = {
        {"the pivot as passed", "2019-11-01", std::nullopt, "end_date=2020-05-01&start_date=2019-11-01"},
        {"the presenter's months under way: still from the pivot", "2019-11-01", std::nullopt,
         "end_date=2020-05-01&start_date=2019-11-01", Presenter::underWay},
        {"the presenter's months failed: still from the pivot", "2019-11-01", std::nullopt,
         "end_date=2020-05-01&start_date=2019-11-01", Presenter::failed},
        {"a month end stays in its shorter month", "2019-08-31", std::nullopt,
         "end_date=2020-02-29&start_date=2019-08-31"},
        {"no pivot starts today", std::nullopt, std::nullopt, "end_date=2019-11-01&start_date=2019-05-01"},
        {"an unreadable pivot starts today", "2019/11/01", std::nullopt, "end_date=2019-11-01&start_date=2019-05-01"},
        {"a day that does not exist starts today", "2019-02-30", std::nullopt,
         "end_date=2019-11-01&start_date=2019-05-01"},
        {"a device writing other digits", "2019-11-01", "ar_EG", "end_date=2020-05-01&start_date=2019-11-01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        // Set before the screen opens, as the query is written under this locale. Rows without a
        // locale clear it, so "ar_EG" cannot leak into a later row.
        Locale::setCurrent(c.deviceLocale ? std::optional<Locale>(Locale(*c.deviceLocale)) : std::nullopt);
        open(c.pivot, {}, std::nullopt, c.presenter);
        answer();
        const auto requests = apiServer().requests();
        // Exactly one request: the presenter's range must not lead to a second one from the
        // screen, even when it is under way or failed.
        ASSERT_EQ(requests.size(), 1u);
        const auto& request = requests[0];
        EXPECT_EQ(request.method + " " + request.path, kPath);
        // The parameters are compared in sorted order, so end_date comes first whatever order they
        // were sent in.
        EXPECT_EQ(sortedQuery(request), c.query);
        // Closes the screen and lets the dismissal finish, so that the host is free to present the
        // next row's screen.
        screen->cancel();
        land();
    }
}

// Refusal depends on the date and the occupied lists, not on what is drawn: 3 June has no cell on
// show, yet it can be selected. Days beyond the last one asked about count as free, so 2 May 2020
// and 1 May 2021 are accepted.
TEST_F(ReserveCalendarTest, OccupiedAndPastDaysAreRefusedTodayAndLaterDaysAreNot) {
    apiServer().setReply(kPath, ApiTestServer::envelope(200, "", occupiedAnswer(R"(["2019-05-24", "2019-05-20"])")));
    open("2019-11-01", {"2019-05-20", "2019-05-22"});
    answer();
    land();
    EXPECT_FALSE(calendar()->isHidden()) << "shown once the first scroll landed";
    // The two passed days come first, then the answer's two in the order sent. 20 May stands in
    // both lists and is kept twice; nothing is sorted or merged.
    EXPECT_EQ(screen->occupiedDates, (std::vector<std::string>{"2019-05-20", "2019-05-22", "2019-05-24", "2019-05-20"}))
        << "the answer is appended as it came";
    struct Case {
        const char* name;
        Date date;
        const char* look;
        bool selectable;
    };
    // The first day is midnight of 1 May, three hours before the clock. It is still accepted, so
    // "past" is judged by calendar day and not by the instant.
    const Case cases[] = {
        {"yesterday", day(2019, 4, 30), "none", false},
        {"the first day, 3 hours old", day(2019, 5, 1), "plain", true},
        {"tomorrow", day(2019, 5, 2), "plain", true},
        {"occupied, passed in", day(2019, 5, 22), "muted", false},
        {"occupied, from the answer", day(2019, 5, 24), "muted", false},
        {"occupied in both lists", day(2019, 5, 20), "muted", false},
        {"the month after", day(2019, 6, 3), "none", true},
        {"the last day asked about", day(2020, 5, 1), "none", true},
        {"the day after the last asked about", day(2020, 5, 2), "none", true},
        {"two years ahead, past every range asked", day(2021, 5, 1), "none", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read before the selection on the next line, because selecting an accepted day changes
        // its colour.
        EXPECT_EQ(look(c.date), c.look);
        EXPECT_EQ(calendar()->userSelectDate(c.date), c.selectable);
    }
}

// With the pivot on 15 May, the 21st lies in the screen's own range and stays muted until the
// answer, while the 11th lies in the presenter's range and is plain from the start. The answer
// names the 20th, so afterwards the 20th stays muted and the 21st turns plain.
TEST_F(ReserveCalendarTest, AnAnswerBeforeClosingRedrawsTheDaysOnShow) {
    apiServer().setReply(kPath, ApiTestServer::envelope(200, "", occupiedAnswer(R"(["2019-05-20"])")));
    // The screen's own range starts in the month on show.
    open("2019-05-15");
    // The answer waits on the main queue, which has not turned yet: only
    // the days of the screen's own range wait for it.
    ASSERT_EQ(look(day(2019, 5, 21)), "muted") << "drawn before the answer";
    ASSERT_EQ(look(day(2019, 5, 11)), "plain") << "the presenter's, drawn before the answer";
    answer();
    EXPECT_EQ(look(day(2019, 5, 20)), "muted");
    EXPECT_FALSE(calendar()->userSelectDate(day(2019, 5, 20)));
    EXPECT_EQ(look(day(2019, 5, 21)), "plain");
    EXPECT_TRUE(calendar()->userSelectDate(day(2019, 5, 21)));
}

// The reply is a 404, which on an open screen would bring up failure words. Closing first must
// leave no alert, no words and no change to the occupied days, whether or not somebody still holds
// the screen.
TEST_F(ReserveCalendarTest, AnAnswerAfterClosingChangesNothing) {
    struct Case {
        const char* name;
        bool confirm;
        bool releaseScreen;
        std::vector<std::string> reported;
    };
    const Case cases[] = {
        {"cancelled, screen still held", false, false, {}},
        {"applied before the answer: the passed day at once", true, false, {"2019-06-07"}},
        {"cancelled, screen gone", false, true, {}},
    };
    apiServer().setReply(kPath, ApiTestServer::envelope(404, "없는 상품입니다."));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the requests of the row before. Otherwise answer(), which waits for one request,
        // could be satisfied by an old one.
        apiServer().reset();
        apiServer().setReply(kPath, ApiTestServer::envelope(404, "없는 상품입니다."));
        // A passed day would be reported if "적용" closed the screen.
        recorder->days.clear();
        open("2019-11-01", {"2019-05-22"}, c.confirm ? std::optional(day(2019, 6, 7)) : std::nullopt);
        if (c.confirm) {
            screen->confirm();
        } else {
            screen->cancel();
        }
        // Taken before the strong pointer is dropped, so the checks below can still reach the
        // screen if it lives and are skipped if it is gone. The checks on the host and the
        // recorder run either way.
        std::weak_ptr<Screen> weak = screen;
        if (c.releaseScreen) screen.reset();
        answer();
        land();
        EXPECT_FALSE(host->presentedViewController()) << "no alert over the host";
        if (auto held = weak.lock()) {
            EXPECT_EQ(held->occupiedDates, std::vector<std::string>{"2019-05-22"});
            EXPECT_FALSE(held->presentedViewController());
            EXPECT_FALSE(held->loadFailureView->isShowing());
        }
        EXPECT_EQ(recorder->days, c.reported);
    }
}

// A successful answer without a usable list, be it an empty object, null or a string, counts as an
// answer with no occupied days. The screen's own range opens, no alert comes up, and the days
// passed in stay refused.
TEST_F(ReserveCalendarTest, AnswersThatBringNoDaysKeepTheGrid) {
    struct Case {
        const char* name;
        ApiTestServer::Reply reply;
        std::optional<std::string> alertMessage;
    };
    const Case cases[] = {
        {"no list", ApiTestServer::envelope(200, "", "{}"), std::nullopt},
        {"no answer data", ApiTestServer::envelope(200, "", "null"), std::nullopt},
        {"a list that is no list", ApiTestServer::envelope(200, "", occupiedAnswer(R"("2019-05-10")")), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        apiServer().setReply(kPath, c.reply);
        open("2019-11-01", {"2019-05-22"});
        answer();
        land();
        auto alert = std::dynamic_pointer_cast<UIAlertController>(screen->presentedViewController());
        ASSERT_EQ(alert != nullptr, c.alertMessage.has_value());
        if (alert) {
            EXPECT_EQ(alert->message(), c.alertMessage);
            ASSERT_EQ(alert->actions().size(), 1u);
            EXPECT_TRUE(alert->tapAction(0));
            land();
        }
        // The passed day is still the only entry: the string "2019-05-10" was not taken as a list
        // of one.
        EXPECT_EQ(screen->occupiedDates, std::vector<std::string>{"2019-05-22"});
        EXPECT_FALSE(calendar()->userSelectDate(day(2019, 5, 22)));
        EXPECT_TRUE(calendar()->userSelectDate(day(2019, 5, 23))) << "the grid stays usable";
        screen->cancel();
        land();
    }
}

// What is reported is the last accepted day, or else the day passed in, or else nothing. Tapping 3
// May twice still reports 3 May, and a tap on the refused 30 April leaves the passed 7 June in
// place. The delegate hears of it once the dismissal is done, not at the tap.
TEST_F(ReserveCalendarTest, ApplyReportsAfterClosingAndCancelNever) {
    struct Case {
        const char* name;
        std::optional<Date> passed;
        std::vector<Date> taps;
        bool apply;
        std::vector<std::string> reported;
        bool beforeTheAnswer = false;
    };
    const Case cases[] = {
        {"apply with nothing chosen or passed", std::nullopt, {}, true, {}},
        {"apply with a passed day only", day(2019, 6, 7), {}, true, {"2019-06-07"}},
        {"apply with a passed day before the answer", day(2019, 6, 7), {}, true, {"2019-06-07"}, true},
        {"apply with nothing before the answer", std::nullopt, {}, true, {}, true},
        {"a presenter's day chosen before the answer", std::nullopt, {day(2019, 5, 28)}, true, {"2019-05-28"}, true},
        {"apply after choosing", day(2019, 6, 7), {day(2019, 5, 3)}, true, {"2019-05-03"}},
        {"the last of two choices", std::nullopt, {day(2019, 5, 3), day(2019, 5, 9)}, true, {"2019-05-09"}},
        {"a deselected day stays chosen", std::nullopt, {day(2019, 5, 3), day(2019, 5, 3)}, true, {"2019-05-03"}},
        {"a refused day changes nothing", day(2019, 6, 7), {day(2019, 4, 30)}, true, {"2019-06-07"}},
        {"cancel after choosing", std::nullopt, {day(2019, 5, 3)}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->days.clear();
        apiServer().reset();
        open("2019-11-01", {}, c.passed);
        if (!c.beforeTheAnswer) answer();
        // The result is ignored because one row taps a day that is refused.
        for (Date tap : c.taps) calendar()->userSelectDate(tap);
        ASSERT_TRUE((c.apply ? barItem()->rightBarButtonItem() : barItem()->leftBarButtonItem())->tap());
        EXPECT_TRUE(recorder->days.empty()) << "nothing before the dismissal completes";
        land();
        EXPECT_FALSE(host->presentedViewController()) << "closed";
        EXPECT_EQ(recorder->days, c.reported);
        // Rows that closed before the answer still have it coming. It gets its turn here, and the
        // reports must stay as they were.
        settle();
        EXPECT_EQ(recorder->days, c.reported) << "the answer after closing reports nothing";
    }
}

// The label follows taps and not the day passed in: with 7 June passed it keeps its placeholder
// until 3 May is selected, then shows month, day and weekday. A second selection replaces the
// first.
TEST_F(ReserveCalendarTest, ShowsTheChosenDayTheMonthTitlesAndItsBar) {
    open("2019-11-01", {}, day(2019, 6, 7));
    answer();
    land();
    EXPECT_EQ(label(), "예약일") << "a passed day is not shown";
    ASSERT_TRUE(calendar()->userSelectDate(day(2019, 5, 3)));
    EXPECT_EQ(label(), "05/03(금)");
    ASSERT_TRUE(calendar()->userSelectDate(day(2019, 5, 12)));
    EXPECT_EQ(label(), "05/12(일)");
    EXPECT_EQ(look(day(2019, 5, 12)), "other") << "the chosen day is drawn in white";

    auto path = calendar()->indexPath(day(2019, 5, 1));
    ASSERT_TRUE(path);
    // The header belongs to a section and not to a day, so the section is taken from the path of 1
    // May and the item is 0.
    auto header = std::dynamic_pointer_cast<CalendarHeaderView>(
        calendar()->supplementaryView(UICollectionElementKindSectionHeader, IndexPath(0, path->section)));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->titleLabel()->text(), "2019년 5월");

    auto item = barItem();
    EXPECT_EQ(item->leftBarButtonItem()->title, "취소");
    EXPECT_EQ(item->rightBarButtonItem()->title, "적용");
    EXPECT_EQ(item->rightBarButtonItem()->tintColor, ColorName::gray800.color());
    auto title = std::dynamic_pointer_cast<UILabel>(item->titleView());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "날짜 선택");
}

// ---- Two ranges: the presenter's and the screen's own ----------------------------------

// On 1 May 2019 with the pivot on 15 May both ranges show in the month on
// show: the presenter's to the 15th, the screen's own from it to 15
// November.
struct TwoRangesCase {
    const char* name;
    Presenter presenter;
    // The screen's own load: "answered", "under way" or "failed".
    const char* own;
    bool presenterDaysRefused;
    bool ownDaysRefused;
    // An empty string means that no failure words may show.
    const char* words;
};

// A load under way greys its range without words, while a failed one greys it and says why. When
// both have failed, the words of the screen's own load are shown and not the presenter's.
const TwoRangesCase kTwoRangesCases[] = {
    {"BothAnswered", Presenter::answered, "answered", false, false, ""},
    {"OwnUnderWay", Presenter::answered, "under way", false, true, ""},
    {"OwnFailed", Presenter::answered, "failed", false, true, "없는 상품입니다."},
    {"PresentersUnderWay", Presenter::underWay, "answered", true, false, ""},
    {"PresentersFailed", Presenter::failed, "answered", true, false, "점검 중입니다."},
    {"BothFailed", Presenter::failed, "failed", true, true, "없는 상품입니다."},
};

class TwoRangesTest : public ReserveCalendarTest, public WithCase<TwoRangesCase> {};

// Only the days of a range whose load is under way or failed are greyed
// and refused; the grid stays, the failure's words stand under it, and a
// day past every range asked is offered.
CASE_TEST(TwoRangesTest, GreysOnlyTheRangesNotAnswered) {
    const auto& c = GetParam();
    const std::string own = c.own;
    apiServer().setReply(kPath, own == "failed" ? ApiTestServer::envelope(404, "없는 상품입니다.")
                                                : ApiTestServer::envelope(200, "", occupiedAnswer("[]")));
    // A failed presenter's load opens as answered here and is reported further down, so these rows
    // cover a range that turns from offered to refused on an open screen.
    open("2019-05-15", {}, std::nullopt,
         c.presenter == Presenter::underWay ? Presenter::underWay : Presenter::answered);
    // For "under way" nothing is waited for and the clock stays put, so the answer is still
    // outstanding during the checks.
    if (own != "under way") {
        answer();
        land();
        answerAlert();
    }
    // The presenter's load failing while the screen shows.
    if (c.presenter == Presenter::failed) presenterUnanswered(Presenter::failed);

    EXPECT_EQ(failureWords(), c.words);
    // The calendar is hidden until its first scroll has landed, and the "under way" rows never
    // call land(), so visibility is not checked for them.
    if (own != "under way") {
        EXPECT_FALSE(calendar()->isHidden()) << "the grid stays";
    }
    const auto grey = [](bool refused) { return std::string(refused ? "muted" : "plain"); };
    EXPECT_EQ(look(day(2019, 5, 10)), grey(c.presenterDaysRefused)) << "the presenter's";
    EXPECT_EQ(look(day(2019, 5, 20)), grey(c.ownDaysRefused)) << "the screen's own";
    // 15 May ends one range and starts the other, so it is offered when both are answered and
    // refused as soon as either is not.
    EXPECT_EQ(look(day(2019, 5, 15)), grey(c.presenterDaysRefused || c.ownDaysRefused)) << "the pivot, in both";
    EXPECT_EQ(calendar()->userSelectDate(day(2019, 5, 10)), !c.presenterDaysRefused);
    EXPECT_EQ(calendar()->userSelectDate(day(2019, 5, 20)), !c.ownDaysRefused);
    // The own range runs from 15 May to 15 November. 16 November is the first day outside it and
    // must be accepted even when that range failed.
    EXPECT_TRUE(calendar()->userSelectDate(day(2019, 11, 16))) << "the day after the screen's own range";
    EXPECT_TRUE(calendar()->userSelectDate(day(2021, 5, 1))) << "two years ahead";
    EXPECT_FALSE(calendar()->userSelectDate(day(2019, 4, 30))) << "yesterday";
    if (*c.words) {
        // Under the grid, never over a day.
        auto words = screen->loadFailureView->messageLabel.lock();
        auto outer = screen->calendarOuterView.lock();
        // Both rectangles are converted to the same coordinate space, since the label and the grid
        // have different parents and their own coordinates cannot be compared.
        const CGRect wordsOnScreen = words->convert(words->bounds(), static_cast<const UIView*>(nullptr));
        const CGRect gridOnScreen = outer->convert(outer->bounds(), static_cast<const UIView*>(nullptr));
        // Touching edges are allowed, overlap is not. The second check makes sure that the words
        // below the grid still fit on the screen.
        EXPECT_GE(wordsOnScreen.minY(), gridOnScreen.maxY());
        EXPECT_LE(wordsOnScreen.maxY(), UIWindow::screenBounds().maxY());
    }
    screen->cancel();
    land();
    settle();
}

// The row name becomes part of the test's name. GoogleTest accepts just letters, digits and
// underscores there, which is why these names have no spaces.
INSTANTIATE_CASES(Rows, TwoRangesTest, kTwoRangesCases, [](const auto& info) { return std::string(info.param.name); });

// ---- The screen's own load failed ----------------------------------------------------

struct FailedLoadCase {
    const char* name;
    int status;
    const char* message;
    const char* words;
};

// A server's own message is shown as it came, whatever the status. With an empty message, as in
// the 502 row, the general sentence is shown instead.
const FailedLoadCase kFailedLoadCases[] = {
    {"ARefusal", 404, "없는 상품입니다.", "없는 상품입니다."},
    {"AServerFailureWithoutWords", 502, "", "서버요청에 실패하였습니다."},
    {"AServerUnderMaintenance", 500, "점검 중입니다.", "점검 중입니다."},
};

class FailedOccupiedDaysTest : public ReserveCalendarTest, public WithCase<FailedLoadCase> {
protected:
    // The booking screen's answer for its months listed the 24th; the
    // screen's own load failed.
    void openFailed() {
        apiServer().reset();
        apiServer().setReply(kPath, ApiTestServer::envelope(GetParam().status, GetParam().message));
        // The pivot of 1 November puts 24 and 28 May into the presenter's answered range and 21
        // November into the failed one. 7 June is passed so that applying without a choice has
        // something to report.
        open("2019-11-01", {"2019-05-24"}, day(2019, 6, 7));
        answer();
        land();
        answerAlert();
        ASSERT_EQ(failureWords(), GetParam().words);
    }
    // The days of the booking screen's answer are offered or refused as it
    // said; the screen's own months as `ownRefused`.
    void expectDays(bool ownRefused) {
        EXPECT_FALSE(calendar()->isHidden());
        EXPECT_TRUE(applyEnabled());
        EXPECT_EQ(look(day(2019, 5, 24)), "muted");
        EXPECT_FALSE(calendar()->userSelectDate(day(2019, 5, 24)));
        // 21 November stands for the screen's own range: refused while its load has failed,
        // accepted once it is answered.
        EXPECT_EQ(calendar()->userSelectDate(day(2019, 11, 21)), !ownRefused);
        EXPECT_TRUE(calendar()->userSelectDate(day(2021, 5, 1)));
        // Must stay the last selection in this helper. The callers apply afterwards and expect 28
        // May, not one of the November or 2021 days selected above.
        ASSERT_TRUE(calendar()->userSelectDate(day(2019, 5, 28)));
        EXPECT_EQ(label(), "05/28(화)");
    }
    void applyAndExpect(const std::vector<std::string>& reported) {
        recorder->days.clear();
        ASSERT_TRUE(barItem()->rightBarButtonItem()->tap());
        land();
        EXPECT_FALSE(host->presentedViewController()) << "closed";
        EXPECT_EQ(recorder->days, reported);
    }
    void answerNow(const std::string& list) {
        // Drops the failing reply and the recorded requests, so a later wait for one request means
        // the repeated one.
        apiServer().reset();
        apiServer().setReply(kPath, ApiTestServer::envelope(200, "", occupiedAnswer(list)));
    }
};

// The days the booking screen's answer names stay offered while the
// screen's own load failed; 적용 reports the day chosen, and, with none
// chosen, the day passed in.
CASE_TEST(FailedOccupiedDaysTest, KeepsThePresentersDaysAndApplies) {
    openFailed();
    expectDays(true);
    applyAndExpect({"2019-05-28"});

    // The first screen was closed by applying, so a new one is opened. No day is chosen on it and
    // the passed 7 June is what gets reported.
    openFailed();
    applyAndExpect({"2019-06-07"});
}

// When the network answers again the failed load is asked again, once,
// from the pivot; its answer replaces the greyed range.
CASE_TEST(FailedOccupiedDaysTest, IsAskedAgainWhenTheNetworkAnswersAgain) {
    openFailed();
    answerNow(R"(["2019-11-20"])");
    networkAnswersAgain();
    ASSERT_TRUE(waitForRequests(1));
    land();
    const auto requests = apiServer().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(sortedQuery(requests[0]), "end_date=2020-05-01&start_date=2019-11-01");
    EXPECT_EQ(failureWords(), "");
    // The new answer is added behind the passed day, so the failed attempt has left no entry of
    // its own.
    EXPECT_EQ(screen->occupiedDates, (std::vector<std::string>{"2019-05-24", "2019-11-20"}));
    EXPECT_FALSE(calendar()->userSelectDate(day(2019, 11, 20))) << "occupied by the answer";
    expectDays(false);

    // Answered, the next heal asks nothing.
    apiServer().reset();
    // The signal that worked a moment ago must now do nothing, as no range is left in a failed
    // state.
    networkAnswersAgain();
    settle();
    EXPECT_TRUE(apiServer().requests().empty());
    applyAndExpect({"2019-05-28"});
}

// Shown again, the failed load is asked again; a loaded screen shown again
// asks nothing.
CASE_TEST(FailedOccupiedDaysTest, IsAskedAgainWhenShownAgain) {
    openFailed();
    answerNow(R"(["2019-11-20"])");
    // Called directly on the screen that is already up, which is enough to repeat a failed load
    // without a dismissal or a network signal.
    screen->viewWillAppear(false);
    answer();
    land();
    ASSERT_EQ(apiServer().requests().size(), 1u);
    EXPECT_EQ(sortedQuery(apiServer().requests()[0]), "end_date=2020-05-01&start_date=2019-11-01");
    EXPECT_EQ(failureWords(), "");
    EXPECT_EQ(screen->occupiedDates, (std::vector<std::string>{"2019-05-24", "2019-11-20"}));
    expectDays(false);
    // Checked after the range has opened again: 20 November is now refused by the answer itself
    // and no longer by the failure, as 21 November was just accepted.
    EXPECT_FALSE(calendar()->userSelectDate(day(2019, 11, 20)));

    apiServer().reset();
    screen->viewWillAppear(false);
    settle();
    EXPECT_TRUE(apiServer().requests().empty());
}

INSTANTIATE_CASES(Rows, FailedOccupiedDaysTest, kFailedLoadCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The presenter's months wait for its answer, which the presenter hands in
// while the screen shows; a failure of them is said and asked again with
// the heal, through the presenter.
TEST_F(ReserveCalendarTest, ThePresentersMonthsTakeItsAnswerAndAreAskedAgainThroughIt) {
    // The screen cannot load the presenter's range itself. It greys those days, calls the closure
    // it was given, and waits for presenterDaysAnswered. Its own range is answered with an empty
    // list, so each later change comes from the presenter's side.
    apiServer().setReply(kPath, ApiTestServer::envelope(200, "", occupiedAnswer("[]")));
    open("2019-05-15", {}, std::nullopt, Presenter::underWay);
    answer();
    land();
    EXPECT_FALSE(calendar()->userSelectDate(day(2019, 5, 10)));
    EXPECT_TRUE(calendar()->userSelectDate(day(2019, 5, 20)));

    // From under way to failed on an open screen: the days stay refused, and now the words appear
    // as well.
    presenterUnanswered(Presenter::failed);
    EXPECT_EQ(failureWords(), "점검 중입니다.");
    networkAnswersAgain();
    RunLoop::main().drain();
    EXPECT_EQ(*presenterAsked, 1) << "asked again through the presenter";
    EXPECT_EQ(failureWords(), "") << "under way again";
    EXPECT_EQ(look(day(2019, 5, 10)), "muted");
    // Still the single request from opening. The heal repeats the range that failed and leaves the
    // answered one alone.
    EXPECT_EQ(apiServer().requests().size(), 1u) << "the screen's own range answered";

    screen->presenterDaysAnswered({"2019-05-12"});
    // The look of the 10th is read before the selection below would change its colour. The 12th
    // turns from waiting to occupied, so it stays muted for another reason.
    EXPECT_EQ(look(day(2019, 5, 10)), "plain");
    EXPECT_EQ(look(day(2019, 5, 12)), "muted");
    EXPECT_FALSE(calendar()->userSelectDate(day(2019, 5, 12)));
    EXPECT_TRUE(calendar()->userSelectDate(day(2019, 5, 10)));
    EXPECT_EQ(screen->occupiedDates, std::vector<std::string>{"2019-05-12"});

    networkAnswersAgain();
    settle();
    EXPECT_EQ(*presenterAsked, 1) << "answered, not asked again";
    EXPECT_EQ(apiServer().requests().size(), 1u);
}

}  // namespace koz_reserve_calendar_view_controller_tests
