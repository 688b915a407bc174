/*
 * Drives the travel-date calendar screen from taps to server traffic and checks what a traveller
 * and the opening screen would get back. The fixture fixes the clock and the time zone, pushes the
 * screen on a navigation stack and collects its reports as short texts. Each test then taps days,
 * presses save or delete, runs the main loop by hand and compares selection, button, toast, alert,
 * requests and reports. Time moves only when a test advances the loop, so a check placed before an
 * advance sees the state before animations and answers. The toast centre and the fake server
 * outlive a single screen, so tests that loop over cases reset them for each case.
 */
#include "traveler/features/places/KOZChooseDateCalendarViewController.h"

#include "tests/support/ScreenTest.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/HeldWrites.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/TimeZone.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_choose_date_calendar_view_controller_tests {

namespace {

using Screen = KOZChooseDateCalendarViewController;
using DateRange = Screen::DateRange;

// Builds the date through the current calendar, so call it from a test body, after SetUp has put
// the zone in Seoul. The result is dereferenced unchecked: the parts must name a real day.
Date day(int month, int dayOfMonth, int year = 2026) {
    DateComponents parts;
    parts.year = year, parts.month = month, parts.day = dayOfMonth;
    return *Calendar::current().dateFromComponents(parts);
}

// The calendar of city 77 pushed on a navigation stack in a key window, on
// 10 May 2026 at 03:00 in Seoul; what it reports is kept as "start~end" or
// "none".
class TravelDateCalendarTest : public ScreenTest {
protected:
    // The same instant is still 18:00 on 9 May in UTC. A screen that took today from UTC would
    // accept 9 May, which the first step of the tap test expects to be refused.
    TravelDateCalendarTest() : ScreenTest(ManualTime{1778349600.0}) {}  // 2026-05-10 03:00 in Seoul
    static constexpr const char* kPlanPath = "/v2/traveler/plans/77";

    void SetUp() override {
        ScreenTest::SetUp();
        // The zone is set before any screen exists, so "today" and the days made by day() agree on
        // Seoul's date.
        TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
        root = std::make_shared<UIViewController>();
        navigation = window.showInNavigation(root);
    }
    // The zone is shared by the whole process. It goes back to the default only after the base
    // class has torn down, and without this later tests in the same run would inherit Seoul.
    void TearDown() override {
        ScreenTest::TearDown();
        TimeZone::setCurrent(std::nullopt);
    }

    // City, plan and handler are set before the push, so the screen finds them when its view
    // loads. Passing no city opens a screen that has nothing to address a request to.
    std::shared_ptr<Screen> open(std::optional<DateRange> plan = std::nullopt, std::optional<std::int64_t> city = 77) {
        screen = std::make_shared<Screen>();
        screen->cityInfoId = city;
        screen->dateRangeTemp = std::move(plan);
        // The handler captures the fixture and not the screen, so a report can still arrive after
        // the screen is gone. A missing end is written as "2026-05-20~", which lets a test tell it
        // from "2026-05-20~2026-05-20".
        screen->completeDateHandler = [this](const std::optional<DateRange>& range) {
            reports.push_back(range ? range->start + "~" + range->end.value_or("") : "none");
        };
        navigation->pushViewController(screen, false);
        // Gives the pushed screen time to load and lay out its grid before a test taps on it.
        RunLoop::main().advance(0.2);
        return screen;
    }
    // The screen holds its grid weakly. The result is null once the view is gone, and most callers
    // dereference it directly, so use it only while a screen is open.
    std::shared_ptr<MonthCalendarView> calendar() { return screen->calendarView.lock(); }
    // Returns whether the grid accepted the day; a refused day gives false and should leave the
    // selection as it was.
    bool tap(Date date) { return calendar()->userSelectDate(date); }
    // The selection as the texts a save would send, "start~end" ("" for none).
    std::string selection() {
        // Each reading of the selection also compares the screen's own days with the grid's, so a
        // drift between the two fails in whichever test meets it.
        EXPECT_EQ(screen->rangeSelectedDates(), calendar()->selectedDates()) << "screen and grid agree";
        const auto& texts = screen->parameters();
        // An absent key and a value that is not text both read as "". With only the start chosen
        // the result is therefore "2026-05-20~", the tilde still there.
        auto text = [&](const char* key) {
            auto found = texts.find(key);
            return found == texts.end() || !found->second.text() ? std::string() : *found->second.text();
        };
        return texts.empty() ? "" : text("start_date") + "~" + text("end_date");
    }
    std::shared_ptr<UIButton> saveButton() { return screen->applyButton.lock(); }
    std::string saveTitle() { return saveButton()->title(UIControlState::normal).value_or(""); }
    // "enabled" (blue400) or "disabled" (gray200), after the button's fade.
    std::string saveState() {
        // The colour is read after the fade has had time to end; read at once, it could still be
        // between the two.
        RunLoop::main().advance(0.2);
        auto button = saveButton();
        const auto colour = button->backgroundColor();
        const bool blue = colour && *colour == ColorName::blue400.color();
        const bool gray = colour && *colour == ColorName::gray200.color();
        if (button->isEnabled() && blue) return "enabled";
        if (!button->isEnabled() && gray) return "disabled";
        // Reached when the colour and the enabled flag disagree. It equals neither expected word,
        // so such a button fails every comparison.
        return "mixed";
    }
    std::shared_ptr<UIButton> deleteButton() {
        // The delete button sits inside the bar item as its custom view. No bar item gives null,
        // which the opening cases read as "no delete offered".
        auto item = screen->navigationItem()->rightBarButtonItem();
        return item ? std::dynamic_pointer_cast<UIButton>(item->customView) : nullptr;
    }
    std::shared_ptr<UIAlertController> alert() {
        // Null when nothing is presented, and also when what is presented is not an alert.
        return std::dynamic_pointer_cast<UIAlertController>(navigation->presentedViewController());
    }
    std::string toastText() {
        auto toast = ToastCenter::default_().currentToast();
        return toast ? toast->text().value_or("") : "";
    }
    bool onTop() { return navigation->topViewController() == screen; }

    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<UIViewController> root;
    std::shared_ptr<Screen> screen;
    // Grows with each report until a test clears it, so comparing the whole list also catches a
    // report sent twice.
    std::vector<std::string> reports;
};

TEST_F(TravelDateCalendarTest, TapsFollowTheSelectionRulesOnTheClock) {
    open();
    struct Step {
        const char* name;
        Date day;
        bool accepted;
        const char* selection;
        const char* save;
    };
    // The steps run on one open screen and each starts from the selection the step before it left,
    // so their order matters. With 10 to 14 May chosen, tapping the 12th gives "2026-05-12~";
    // tapping the 11th then moves that start instead of closing a range.
    const Step steps[] = {
        {"yesterday is refused", day(5, 9), false, "", "disabled"},
        {"today is accepted at any hour", day(5, 10), true, "2026-05-10~", "enabled"},
        {"a later day completes the range", day(5, 14), true, "2026-05-10~2026-05-14", "enabled"},
        {"a day inside the range starts over there", day(5, 12), true, "2026-05-12~", "enabled"},
        {"an earlier day moves the start", day(5, 11), true, "2026-05-11~", "enabled"},
        {"the only day tapped again stays", day(5, 11), true, "2026-05-11~", "enabled"},
        {"a range again", day(5, 15), true, "2026-05-11~2026-05-15", "enabled"},
        {"a day after the range starts over", day(12, 31), true, "2026-12-31~", "enabled"},
        {"the year is the day's own at the turn", day(1, 2, 2027), true, "2026-12-31~2027-01-02", "enabled"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(tap(step.day), step.accepted);
        EXPECT_EQ(selection(), step.selection);
        EXPECT_EQ(saveState(), step.save);
    }
    // Both years are written out, as the range runs from the last day of 2026 into 2027.
    EXPECT_EQ(saveTitle(), "2026.12.31 - 2027.01.02 저장하기");
    // Clearing is local: the selection empties, but the checks below find no report to the opener
    // and no request.
    screen->clearFilterButtonAction(*saveButton());
    EXPECT_EQ(selection(), "");
    EXPECT_EQ(saveTitle(), "여행 시작일과 종료일을 선택해주세요.");
    EXPECT_EQ(saveState(), "disabled") << "nothing chosen is nothing to save";
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(apiServer().requests().empty());
}

// The selection and title are what the screen should show for the plan. hasDelete follows from a
// plan having been passed at all: the reversed and the unreadable plan select nothing and still
// offer deletion.
struct OpeningCase {
    const char* name;
    std::optional<DateRange> plan;
    const char* selection;
    const char* title;
    bool hasDelete;
};

class TravelDateCalendarOpeningTest : public TravelDateCalendarTest,
                                      public WithCase<OpeningCase> {};

// Opened unchanged, a plan's save button stays off whatever form its texts
// take; a plan that selects nothing leaves nothing to save.
CASE_TEST(TravelDateCalendarOpeningTest, ShowsThePlanWithTheSaveButtonOff) {
    const auto& param = GetParam();
    open(param.plan);
    EXPECT_EQ(selection(), param.selection);
    EXPECT_EQ(saveTitle(), param.title);
    EXPECT_EQ(saveState(), "disabled");
    EXPECT_EQ(deleteButton() != nullptr, param.hasDelete);
    // Guards the dereference: without a plan there is no button to ask for its title.
    if (param.hasDelete) {
        EXPECT_EQ(deleteButton()->currentTitle(), std::optional<std::string>("일정 삭제"));
    }
}

// A plan of one day reads the same with or without its end: both give "2026-05-20~" and a title
// with a single date. An end before the start, or a date written with slashes, leaves the
// selection empty. The last argument turns each case's name into the test's name, so names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_CASES(
    Plans, TravelDateCalendarOpeningTest,
    {
        OpeningCase{"NoPlan", std::nullopt, "", "여행 시작일과 종료일을 선택해주세요.", false},
        OpeningCase{"FiveDays", DateRange::date("2026-05-20", "2026-05-24"), "2026-05-20~2026-05-24",
                    "2026.05.20 - 2026.05.24 저장하기", true},
        OpeningCase{"OneDayWithItsEnd", DateRange::date("2026-05-20", "2026-05-20"), "2026-05-20~",
                    "2026.05.20 저장하기", true},
        OpeningCase{"OneDayWithoutEnd", DateRange::date("2026-05-20", std::nullopt), "2026-05-20~",
                    "2026.05.20 저장하기", true},
        OpeningCase{"EndBeforeStart", DateRange::date("2026-05-24", "2026-05-20"), "",
                    "여행 시작일과 종료일을 선택해주세요.", true},
        OpeningCase{"UnreadableStart", DateRange::date("2026/05/20", std::nullopt), "",
                    "여행 시작일과 종료일을 선택해주세요.", true}},
    [](const ::testing::TestParamInfo<OpeningCase>& info) { return std::string(info.param.name); });

TEST_F(TravelDateCalendarTest, ChangingAnOpenedPlanTurnsTheSaveButtonOnAndDaysAnswerToTheirNames) {
    open(DateRange::date("2026-05-20", "2026-05-24"));
    // 28 May lies after the opened range of 20 to 24 May, so the tap starts a new selection. It
    // now differs from the plan, and that turns the button on.
    ASSERT_TRUE(tap(day(5, 28)));
    EXPECT_EQ(selection(), "2026-05-28~");
    EXPECT_EQ(saveState(), "enabled");
    // A grid has cells only for what is on screen, so the day is scrolled into view and laid out
    // before its cell is asked for.
    calendar()->scrollToDate(day(5, 20), true, false);
    RunLoop::main().advance(0.2);
    auto path = calendar()->indexPath(day(5, 20));
    ASSERT_TRUE(path);
    auto cell = calendar()->cellForItem(*path);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->accessibilityIdentifier(), "calendar.day.2026-05-20");
}

TEST_F(TravelDateCalendarTest, SavingSendsTheDaysThenReportsThemAndLeaves) {
    struct Case {
        const char* name;
        std::vector<Date> taps;
        const char* query;
        const char* report;
    };
    const Case cases[] = {
        // One day reaches the opener with its end, so it is handled as a plan.
        {"one day", {day(5, 20)}, "end_date=2026-05-20&start_date=2026-05-20", "2026-05-20~2026-05-20"},
        {"a range", {day(5, 20), day(5, 22)}, "end_date=2026-05-22&start_date=2026-05-20", "2026-05-20~2026-05-22"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        // Drops the previous case's requests, so that waiting for one request and reading the
        // first both refer to this save.
        apiServer().reset();
        reports.clear();
        open();
        for (Date date : one.taps) ASSERT_TRUE(tap(date));
        screen->applyButtonAction(*saveButton());
        // Checked before the loop runs: loading starts within the button action itself, and the
        // grid is locked with it so the days cannot change while they are being sent.
        EXPECT_EQ(screen->state(), RequestState::isLoading);
        EXPECT_FALSE(calendar()->isUserInteractionEnabled());
        ASSERT_TRUE(waitForRequests(1));
        const auto request = apiServer().requests().front();
        EXPECT_EQ(request.method + " " + request.path, std::string("PUT ") + kPlanPath);
        // The fields, whether the client sends them in the query or the body.
        std::map<std::string, std::string> fields = request.query;
        // insert keeps a key that is already there, so a field sent in both places counts once,
        // with its query value.
        fields.insert(request.form.begin(), request.form.end());
        std::string form;
        // The map is ordered by key, so end_date comes before start_date in the expected text
        // however the client ordered them.
        for (const auto& [key, value] : fields) form += (form.empty() ? "" : "&") + key + "=" + value;
        EXPECT_EQ(form, one.query);
        EXPECT_EQ(reports, std::vector<std::string>{one.report});
        EXPECT_EQ(toastText(), "여행일정을 등록하였습니다.");
        EXPECT_EQ(screen->state(), RequestState::loaded);
        // The report and the toast are checked first; leaving the stack needs this further half
        // second.
        RunLoop::main().advance(0.5);
        EXPECT_FALSE(onTop()) << "the screen leaves after the report";
        // The toast centre is shared, so a toast left showing could be read as the next case's.
        ToastCenter::default_().cancelAll();
    }
}

TEST_F(TravelDateCalendarTest, TheOpenerHearsOfASaveOrADeleteAlsoWhenTheScreenClosedMeanwhile) {
    struct Case {
        const char* name;
        bool save;
        const char* report;
    };
    const Case cases[] = {
        {"save", true, "2026-05-20~2026-05-20"},
        {"delete", false, "none"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        apiServer().reset();
        reports.clear();
        open(DateRange::date("2026-05-21", "2026-05-22"));
        if (one.save) {
            // The plan is 21 to 22 May, so tapping the 20th moves to a new single day. The report
            // must name it as both start and end.
            ASSERT_TRUE(tap(day(5, 20)));
            screen->applyButtonAction(*saveButton());
        } else {
            screen->requestDeleteTravelDate();
        }
        // Taken while the screen is still alive, to observe its destruction below.
        std::weak_ptr<Screen> closed = screen;
        (void)navigation->popViewController(false);
        // The pop drops the navigation stack's reference and this drops the fixture's. If the
        // screen then expires, the request under way does not keep it alive.
        screen.reset();
        EXPECT_TRUE(closed.expired());
        EXPECT_TRUE(reports.empty());
        // Waits on the report itself, as there is no screen left whose state could be watched.
        ASSERT_TRUE(runMainUntil([&] { return !reports.empty(); }));
        EXPECT_EQ(reports, std::vector<std::string>{one.report});
        ToastCenter::default_().cancelAll();
    }
}

// The server saved or removed the plan and the answers were lost: the
// calendar says it is not known yet, and another save or removal sends
// nothing; once the network answers the outbox asks it again under its key,
// and the calendar tells the outcome once: done, as on the direct answer (the
// opener hears the days, the calendar leaves); refused, in the server's words.
TEST_F(TravelDateCalendarTest, ASaveOrRemovalLostIsWaitedForAndToldOnceSettled) {
    struct Case {
        const char* name;
        bool save;
        int status;
        std::vector<std::string> reports;
        const char* toast;  // once settled
        bool leaves;
    };
    // A refused save has no report and keeps the calendar open. A removal that succeeds shows no
    // toast, so its expected text is empty.
    const Case cases[] = {
        {"saved", true, 200, {"2026-05-20~2026-05-20"}, "여행일정을 등록하였습니다.", true},
        {"removed", false, 200, {"none"}, "", true},
        {"saveRefused", true, 422, {}, "지난 날짜는 등록할 수 없습니다.", false},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        apiServer().reset();
        reports.clear();
        ToastCenter::default_().cancelAll();
        open(DateRange::date("2026-05-21", "2026-05-22"));
        // Lives for one case: declared inside the loop, it ends together with the held server
        // before the next case starts.
        ShortClientTimeout quick;
        // The count covers the first attempt and the caller's own retries, so none of them gets
        // its answer before release() is called.
        HeldWrite server(std::string(one.save ? "PUT " : "DELETE ") + kPlanPath,
                         ApiTestServer::envelope(one.status, one.status == 200 ? "" : "지난 날짜는 등록할 수 없습니다.", "{}"),
                         1 + kCallerRetries);
        // The tap on the day is kept out of this, so calling it a second time repeats the request
        // without changing the selection.
        auto act = [&] {
            if (one.save) screen->applyButtonAction(*saveButton());
            else screen->requestDeleteTravelDate();
        };
        if (one.save) {
            ASSERT_TRUE(tap(day(5, 20)));
        }
        act();
        // The screen leaves its loading state although the outcome is open, which is what makes
        // the second attempt below possible.
        ASSERT_TRUE(runMainUntil([&] { return screen->state() == RequestState::loaded; }));
        // The first time, a save speaks through a toast and a removal through an alert. A removal
        // without an alert yields "" and fails the comparison.
        EXPECT_EQ(one.save ? toastText() : alert() ? alert()->message().value_or("") : "", "요청 결과를 확인하고 있습니다.");
        if (alert()) {
            ASSERT_TRUE(alert()->tapAction(std::string("확인")));
        }
        ToastCenter::default_().cancelAll();
        // Lets the alert finish closing before the action is repeated.
        RunLoop::main().advance(0.5);
        // Taken once the first action has given up. Staying at this number shows the repeat was
        // held back, and rising above it later shows the outbox at work.
        const auto tries = server.keys().size();
        act();
        RunLoop::main().advance(0.2);
        EXPECT_EQ(toastText(), "요청 결과를 확인하고 있습니다.") << "asked again while not known";
        EXPECT_EQ(server.keys().size(), tries) << "nothing more is sent";
        EXPECT_TRUE(reports.empty());
        ToastCenter::default_().cancelAll();

        // The server must be ready to answer before the notification goes out, since that is what
        // sets the outbox asking again.
        server.release();
        NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
        ASSERT_TRUE(runMainUntil([&] { return server.keys().size() > tries; })) << "the outbox asks it again";
        // The settled answer reaches the screen through the main loop, so the loop is drained
        // before reports and toast are read.
        settleRequestsForTesting();
        RunLoop::main().drain();
        EXPECT_EQ(reports, one.reports);
        EXPECT_EQ(toastText(), one.toast);
        // Holds at one in each case, the refused save included.
        EXPECT_EQ(server.done(), 1);
        ASSERT_FALSE(server.keys().empty());
        EXPECT_TRUE(KOZWriteSettlement::wasTold(server.keys().front())) << "the calendar told it";
        RunLoop::main().advance(0.5);
        EXPECT_EQ(onTop(), !one.leaves);
        // Only the refused case is still on the stack. Popping it lets the next case start from
        // the root again.
        if (onTop()) navigation->popViewController(false);
        screen.reset();
    }
}

TEST_F(TravelDateCalendarTest, AFailedSaveKeepsTheScreenAndNothingIsSentWithoutADayOrACity) {
    apiServer().setReply(std::string("PUT ") + kPlanPath, ApiTestServer::envelope(500, "오류"));
    open();
    // Pressed with no day chosen. It must send nothing, or the wait below would be met by this
    // press and not by the real save.
    screen->applyButtonAction(*saveButton());
    ASSERT_TRUE(tap(day(5, 20)));
    screen->applyButtonAction(*saveButton());
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(toastText(), "여행일정을 등록에 실패하였습니다.");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(selection(), "2026-05-20~");
    EXPECT_TRUE(calendar()->isUserInteractionEnabled());
    RunLoop::main().advance(0.5);
    EXPECT_TRUE(onTop());

    navigation->popViewController(false);
    // Same screen without a city: a day can still be chosen, but saving and deleting both stop
    // before loading, so the state stays notLoaded.
    open(std::nullopt, std::nullopt);
    ASSERT_TRUE(tap(day(5, 20)));
    screen->applyButtonAction(*saveButton());
    screen->requestDeleteTravelDate();
    EXPECT_EQ(screen->state(), RequestState::notLoaded);
    RunLoop::main().advance(0.2);
    // The one request counted is the failed save from the first half of the test.
    EXPECT_EQ(apiServer().requests().size(), 1u) << "no city, nothing sent";
}

TEST_F(TravelDateCalendarTest, DeletingAsksFirstThenClearsReportsAndLeaves) {
    open(DateRange::date("2026-05-20", "2026-05-22"));
    // Goes through the button's touch event, so the wiring from button to question is tested too,
    // unlike the tests that call the delete request directly.
    deleteButton()->sendActions(UIControlEvents::touchUpInside);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message(), std::optional<std::string>("여행 일정을 삭제하시겠습니까?"));
    std::vector<std::string> titles;
    for (const auto& action : alert()->actions()) titles.push_back(action->title().value_or(""));
    EXPECT_EQ(titles, (std::vector<std::string>{"취소", "삭제하기"}));
    ASSERT_TRUE(alert()->tapAction(std::string("취소")));
    // The cancelled alert needs time to close before the button can present a new one.
    RunLoop::main().advance(0.5);
    EXPECT_TRUE(apiServer().requests().empty());

    deleteButton()->sendActions(UIControlEvents::touchUpInside);
    ASSERT_TRUE(alert());
    ASSERT_TRUE(alert()->tapAction(std::string("삭제하기")));
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(requestLines(), std::vector<std::string>{std::string("DELETE ") + kPlanPath});
    EXPECT_EQ(reports, std::vector<std::string>{"none"});
    // The fixture still holds the screen, so its cleared selection can be read while it is on its
    // way off the stack.
    EXPECT_EQ(selection(), "");
    RunLoop::main().advance(0.5);
    EXPECT_FALSE(onTop());
}

TEST_F(TravelDateCalendarTest, AFailedDeleteKeepsThePlanAndSaysSo) {
    apiServer().setReply(std::string("DELETE ") + kPlanPath, ApiTestServer::envelope(500, "오류"));
    open(DateRange::date("2026-05-20", "2026-05-22"));
    screen->requestDeleteTravelDate();
    ASSERT_TRUE(waitForRequests(1));
    RunLoop::main().advance(0.5);
    auto shown = alert();
    ASSERT_TRUE(shown);
    // The request layer may speak first; the screen's own message follows it.
    std::vector<std::string> messages;
    // Alerts may be stacked, each presented by the one below. The walk collects every message from
    // the lowest up, so the check holds wherever in the stack the screen's own message lies.
    for (auto presented = std::static_pointer_cast<UIViewController>(shown); presented;
         presented = presented->presentedViewController()) {
        if (auto one = std::dynamic_pointer_cast<UIAlertController>(presented)) messages.push_back(one->message().value_or(""));
    }
    EXPECT_NE(std::find(messages.begin(), messages.end(), "일정 삭제에 실패하였습니다."), messages.end());
    EXPECT_TRUE(reports.empty());
    // The failed removal leaves the chosen days as they were, so the traveller can try again.
    EXPECT_EQ(selection(), "2026-05-20~2026-05-22");
    EXPECT_TRUE(onTop());
}

}  // namespace

}  // namespace koz_choose_date_calendar_view_controller_tests
