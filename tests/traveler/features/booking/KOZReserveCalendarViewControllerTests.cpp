#include "traveler/features/booking/KOZReserveCalendarViewController.h"

#include "tests/support/CaseTable.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/Locale.h"
#include "platform/foundation/dates/TimeZone.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/booking/internal/KOZBookingDays.h"
#include "traveler/ui/kit/calendar/CellView.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include <gtest/gtest.h>

#include <atomic>

namespace koz_reserve_calendar_view_controller_tests {

using Screen = KOZReserveCalendarViewController;

Date day(int year, int month, int dayOfMonth) {
    DateComponents parts;
    parts.year = year, parts.month = month, parts.day = dayOfMonth;
    return *Calendar::current().dateFromComponents(parts);
}

std::string occupiedAnswer(const std::string& list) {
    return R"({"occupied_dates": )" + list + "}";
}

class DayRecorder : public KOZReserveCalendarViewControllerDelegate {
public:
    void didSelectDate(Date date) override { days.push_back(koz_booking::dayKey(date)); }
    std::vector<std::string> days;
};

// The calendar presented over a host screen in a key window, on 1 May 2019
// at 03:00 in Seoul; the offer is 42 and the test API answers its occupied
// days.
class ReserveCalendarTest : public ScreenTest {
protected:
    ReserveCalendarTest() : ScreenTest(ManualTime{1556647200.0}) {}  // 2019-05-01 03:00 in Seoul
    static constexpr const char* kPath = "GET /v2/offers/42/occupied-dates";

    void SetUp() override {
        ScreenTest::SetUp();
        TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
        host = std::make_shared<UIViewController>();
        window.show(host);
    }
    void TearDown() override {
        ScreenTest::TearDown();
        TimeZone::setCurrent(std::nullopt);
        Locale::setCurrent(std::nullopt);
    }

    // `known`: the presenter's own load of the days before the pivot
    // answered.
    std::shared_ptr<Screen> open(std::optional<std::string> pivot = "2019-11-01",
                                 std::vector<std::string> occupied = {}, std::optional<Date> passed = std::nullopt,
                                 bool known = true) {
        screen = std::make_shared<Screen>();
        screen->delegate = recorder;
        screen->offerID = 42;
        screen->pivotDateString = std::move(pivot);
        screen->occupiedDates = std::move(occupied);
        screen->occupiedDatesKnown = known;
        screen->selectedDate = passed;
        host->present(screen, true);
        return screen;
    }
    // Lets the occupied-days answer in.
    void answer() { ASSERT_TRUE(waitForRequests(1)); }
    // The clock past the presentation's and the calendar's animations.
    void land() { RunLoop::main().advance(1); }
    std::shared_ptr<MonthCalendarView> calendar() { return screen->calendarView.lock(); }
    std::shared_ptr<CellView> cellOf(Date date) {
        auto path = calendar()->indexPath(date);
        return path ? std::dynamic_pointer_cast<CellView>(calendar()->cellForItem(*path)) : nullptr;
    }
    // "muted" for gray400, "plain" for gray700, else "other"; "none" when the
    // day is not on show.
    std::string look(Date date) {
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
        auto failure = screen->loadFailureView;
        if (!failure || !failure->isShowing() || !failure->superview()) return "";
        return failure->messageLabel.lock()->text().value_or("");
    }
    bool applyEnabled() { return barItem()->rightBarButtonItem()->isEnabled; }
    // Answers every alert over the screen.
    void answerAlert() {
        if (auto alert = std::dynamic_pointer_cast<UIAlertController>(screen->presentedViewController())) {
            (void)alert->tapAction(0);
            land();
        }
    }
    std::shared_ptr<UINavigationItem> barItem() { return screen->navigationBar.lock()->topItem(); }

    std::shared_ptr<UIViewController> host;
    std::shared_ptr<Screen> screen;
    std::shared_ptr<DayRecorder> recorder = std::make_shared<DayRecorder>();
};

TEST_F(ReserveCalendarTest, AsksForSixMonthsFromThePivotInGregorianDigits) {
    struct Case {
        const char* name;
        std::optional<std::string> pivot;
        std::optional<std::string> deviceLocale;
        const char* query;
        bool known = true;
    };
    const Case cases[] = {
        {"the pivot as passed", "2019-11-01", std::nullopt, "end_date=2020-05-01&start_date=2019-11-01"},
        {"the presenter's days unknown: from today", "2019-11-01", std::nullopt,
         "end_date=2020-05-01&start_date=2019-05-01", false},
        {"unknown days and no pivot", std::nullopt, std::nullopt, "end_date=2019-11-01&start_date=2019-05-01", false},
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
        Locale::setCurrent(c.deviceLocale ? std::optional<Locale>(Locale(*c.deviceLocale)) : std::nullopt);
        open(c.pivot, {}, std::nullopt, c.known);
        answer();
        const auto requests = apiServer().requests();
        ASSERT_EQ(requests.size(), 1u);
        const auto& request = requests[0];
        EXPECT_EQ(request.method + " " + request.path, kPath);
        EXPECT_EQ(sortedQuery(request), c.query);
        screen->cancel();
        land();
    }
}

TEST_F(ReserveCalendarTest, OccupiedAndPastDaysAreRefusedTodayAndLaterDaysAreNot) {
    apiServer().setReply(kPath, ApiTestServer::envelope(200, "", occupiedAnswer(R"(["2019-05-24", "2019-05-20"])")));
    open("2019-11-01", {"2019-05-20", "2019-05-22"});
    answer();
    land();
    EXPECT_FALSE(calendar()->isHidden()) << "shown once the first scroll landed";
    EXPECT_EQ(screen->occupiedDates, (std::vector<std::string>{"2019-05-20", "2019-05-22", "2019-05-24", "2019-05-20"}))
        << "the answer is appended as it came";
    struct Case {
        const char* name;
        Date date;
        const char* look;
        bool selectable;
    };
    const Case cases[] = {
        {"yesterday", day(2019, 4, 30), "none", false},
        {"the first day, 3 hours old", day(2019, 5, 1), "plain", true},
        {"tomorrow", day(2019, 5, 2), "plain", true},
        {"occupied, passed in", day(2019, 5, 22), "muted", false},
        {"occupied, from the answer", day(2019, 5, 24), "muted", false},
        {"occupied in both lists", day(2019, 5, 20), "muted", false},
        {"the month after", day(2019, 6, 3), "none", true},
        {"the last day asked about", day(2020, 5, 1), "none", true},
        {"the day after: nothing is known of it", day(2020, 5, 2), "none", false},
        {"two years ahead, past every list", day(2021, 5, 1), "none", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(look(c.date), c.look);
        EXPECT_EQ(calendar()->userSelectDate(c.date), c.selectable);
    }
}

TEST_F(ReserveCalendarTest, AnAnswerBeforeClosingRedrawsTheDaysOnShow) {
    apiServer().setReply(kPath, ApiTestServer::envelope(200, "", occupiedAnswer(R"(["2019-05-10"])")));
    open();
    // The answer waits on the main queue, which has not turned yet: no day
    // is offered before it.
    ASSERT_EQ(look(day(2019, 5, 11)), "muted") << "drawn before the answer";
    answer();
    EXPECT_EQ(look(day(2019, 5, 10)), "muted");
    EXPECT_FALSE(calendar()->userSelectDate(day(2019, 5, 10)));
    EXPECT_EQ(look(day(2019, 5, 11)), "plain");
    EXPECT_TRUE(calendar()->userSelectDate(day(2019, 5, 11)));
}

TEST_F(ReserveCalendarTest, AnAnswerAfterClosingChangesNothing) {
    struct Case {
        const char* name;
        bool confirm;
        bool releaseScreen;
    };
    const Case cases[] = {
        {"cancelled, screen still held", false, false},
        {"applied first, which waits for the answer, then cancelled", true, false},
        {"cancelled, screen gone", false, true},
    };
    apiServer().setReply(kPath, ApiTestServer::envelope(404, "없는 상품입니다."));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        apiServer().setReply(kPath, ApiTestServer::envelope(404, "없는 상품입니다."));
        // A passed day would be reported if "적용" closed the screen.
        open("2019-11-01", {"2019-05-22"}, c.confirm ? std::optional(day(2019, 6, 7)) : std::nullopt);
        if (c.confirm) screen->confirm();
        screen->cancel();
        std::weak_ptr<Screen> weak = screen;
        if (c.releaseScreen) screen.reset();
        answer();
        land();
        EXPECT_FALSE(host->presentedViewController()) << "no alert over the host";
        if (auto held = weak.lock()) {
            EXPECT_EQ(held->occupiedDates, std::vector<std::string>{"2019-05-22"});
            EXPECT_FALSE(held->presentedViewController());
        }
        EXPECT_TRUE(recorder->days.empty());
    }
}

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
        EXPECT_EQ(screen->occupiedDates, std::vector<std::string>{"2019-05-22"});
        EXPECT_FALSE(calendar()->userSelectDate(day(2019, 5, 22)));
        EXPECT_TRUE(calendar()->userSelectDate(day(2019, 5, 23))) << "the grid stays usable";
        screen->cancel();
        land();
    }
}

TEST_F(ReserveCalendarTest, ApplyReportsAfterClosingAndCancelNever) {
    struct Case {
        const char* name;
        std::optional<Date> passed;
        std::vector<Date> taps;
        bool apply;
        std::vector<std::string> reported;
    };
    const Case cases[] = {
        {"apply with nothing chosen or passed", std::nullopt, {}, true, {}},
        {"apply with a passed day only", day(2019, 6, 7), {}, true, {"2019-06-07"}},
        {"apply after choosing", day(2019, 6, 7), {day(2019, 5, 3)}, true, {"2019-05-03"}},
        {"the last of two choices", std::nullopt, {day(2019, 5, 3), day(2019, 5, 9)}, true, {"2019-05-09"}},
        {"a deselected day stays chosen", std::nullopt, {day(2019, 5, 3), day(2019, 5, 3)}, true, {"2019-05-03"}},
        {"a refused day changes nothing", day(2019, 6, 7), {day(2019, 4, 30)}, true, {"2019-06-07"}},
        {"cancel after choosing", std::nullopt, {day(2019, 5, 3)}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->days.clear();
        open("2019-11-01", {}, c.passed);
        answer();
        for (Date tap : c.taps) calendar()->userSelectDate(tap);
        ASSERT_TRUE((c.apply ? barItem()->rightBarButtonItem() : barItem()->leftBarButtonItem())->tap());
        EXPECT_TRUE(recorder->days.empty()) << "nothing before the dismissal completes";
        land();
        EXPECT_FALSE(host->presentedViewController()) << "closed";
        EXPECT_EQ(recorder->days, c.reported);
    }
}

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

// ---- The occupied days failed or not yet answered ------------------------------------

struct FailedLoadCase {
    const char* name;
    int status;
    const char* message;
    const char* words;
};

const FailedLoadCase kFailedLoadCases[] = {
    {"ARefusal", 404, "없는 상품입니다.", "없는 상품입니다."},
    {"AServerFailureWithoutWords", 502, "", "서버요청에 실패하였습니다."},
    {"AServerUnderMaintenance", 500, "점검 중입니다.", "점검 중입니다."},
};

class FailedOccupiedDaysTest : public ReserveCalendarTest, public WithCase<FailedLoadCase> {};

// While the days are unanswered and once they failed, no day is offered and
// nothing is applied; the failure says itself in the request layer's words;
// shown again, the screen asks again, and that answer replaces what stood.
CASE_TEST(FailedOccupiedDaysTest, OffersNoDayAndAsksAgainWhenShownAgain) {
    const auto& c = GetParam();
    apiServer().setReply(kPath, ApiTestServer::envelope(c.status, c.message));
    open("2019-11-01", {"2019-05-22"}, day(2019, 6, 7), false);
    // The answer waits on the main queue, which has not turned yet.
    EXPECT_FALSE(applyEnabled()) << "under way";
    EXPECT_EQ(look(day(2019, 5, 23)), "muted") << "under way";
    EXPECT_FALSE(calendar()->userSelectDate(day(2019, 5, 23))) << "under way";
    EXPECT_EQ(failureWords(), "") << "under way";

    answer();
    land();
    answerAlert();
    EXPECT_EQ(failureWords(), c.words);
    EXPECT_TRUE(calendar()->isHidden()) << "no grid stands under the words";
    EXPECT_FALSE(applyEnabled());
    for (Date free : {day(2019, 5, 1), day(2019, 5, 23), day(2019, 12, 24), day(2021, 5, 1)})
        EXPECT_FALSE(calendar()->userSelectDate(free)) << koz_booking::dayKey(free);
    EXPECT_EQ(label(), "예약일");
    EXPECT_FALSE(barItem()->rightBarButtonItem()->tap()) << "적용 is disabled";
    screen->confirm();
    land();
    EXPECT_TRUE(host->presentedViewController()) << "nothing is applied";
    EXPECT_TRUE(recorder->days.empty()) << "not even the passed day";

    // Shown again with the network answering: asked again from today, and
    // the answer replaces the failure.
    apiServer().reset();
    apiServer().setReply(kPath, ApiTestServer::envelope(200, "", occupiedAnswer(R"(["2019-05-24", "2019-05-25"])")));
    screen->viewWillAppear(false);
    answer();
    land();
    const auto requests = apiServer().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(sortedQuery(requests[0]), "end_date=2020-05-01&start_date=2019-05-01");
    EXPECT_EQ(failureWords(), "");
    EXPECT_FALSE(calendar()->isHidden());
    EXPECT_TRUE(applyEnabled());
    EXPECT_EQ(screen->occupiedDates, (std::vector<std::string>{"2019-05-24", "2019-05-25"}))
        << "the presenter's days were not known; the answer stands alone";
    EXPECT_EQ(look(day(2019, 5, 24)), "muted");
    EXPECT_EQ(look(day(2019, 5, 22)), "plain");
    EXPECT_FALSE(calendar()->userSelectDate(day(2019, 5, 25)));
    EXPECT_TRUE(calendar()->userSelectDate(day(2019, 5, 23)));
    ASSERT_TRUE(barItem()->rightBarButtonItem()->tap());
    land();
    EXPECT_EQ(recorder->days, std::vector<std::string>{"2019-05-23"});

    // A loaded screen shown again asks nothing.
    apiServer().reset();
    screen->viewWillAppear(false);
    settle();
    EXPECT_TRUE(apiServer().requests().empty());
}

INSTANTIATE_CASES(Rows, FailedOccupiedDaysTest, kFailedLoadCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReserveCalendarTest, AnAnswerAfterAFailureReplacesAnEarlierAnswerAndKeepsThePassedDays) {
    // Each request is answered in turn: days, a failure, other days.
    std::atomic<int> asked{0};
    apiServer().setResponder([&asked](const ApiTestServer::Request& request) -> std::optional<ApiTestServer::Reply> {
        if (request.path != "/v2/offers/42/occupied-dates") return std::nullopt;
        switch (asked++) {
            case 0: return ApiTestServer::envelope(500, "점검 중입니다.");
            default: return ApiTestServer::envelope(200, "", occupiedAnswer(R"(["2019-05-10"])"));
        }
    });
    open("2019-11-01", {"2019-05-22"});
    answer();
    land();
    answerAlert();
    EXPECT_EQ(failureWords(), "점검 중입니다.");
    EXPECT_EQ(screen->occupiedDates, std::vector<std::string>{"2019-05-22"});
    EXPECT_FALSE(calendar()->userSelectDate(day(2019, 5, 23)));

    screen->viewWillAppear(false);
    ASSERT_TRUE(waitForRequests(2));
    land();
    EXPECT_EQ(failureWords(), "");
    EXPECT_EQ(sortedQuery(apiServer().requests()[1]), "end_date=2020-05-01&start_date=2019-11-01")
        << "the presenter's days stand; the screen asks for its own months only";
    EXPECT_EQ(screen->occupiedDates, (std::vector<std::string>{"2019-05-22", "2019-05-10"}));
    // Asked again however (the network answering again): the answer
    // replaces the one before, after the passed days.
    screen->loadOccupiedDates();
    EXPECT_FALSE(applyEnabled()) << "under way again";
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_EQ(screen->occupiedDates, (std::vector<std::string>{"2019-05-22", "2019-05-10"}));
    EXPECT_TRUE(applyEnabled());
    EXPECT_TRUE(calendar()->userSelectDate(day(2019, 5, 23)));
    EXPECT_FALSE(calendar()->userSelectDate(day(2019, 5, 22)));
    EXPECT_FALSE(calendar()->userSelectDate(day(2019, 5, 10)));
}

}  // namespace koz_reserve_calendar_view_controller_tests
