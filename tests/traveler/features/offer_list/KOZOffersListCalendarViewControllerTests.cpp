/*
 * Drives the date-range sheet through taps, preset ranges, its clear, apply and close actions and
 * its maker, and checks the resulting selection, texts, button states and reports. The fixture
 * presents a sheet over a plain host controller under a fixed clock and the Seoul time zone.
 * Helpers then act on whichever sheet was stored last in the shared member, so a test that builds
 * its own sheet must store it there first. Days are picked through the calendar view and read back
 * through the sheet. The run loop has to be advanced before the button states are read and after a
 * dismissal.
 */
#include "tests/support/ApplicationState.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/TimeZone.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/features/offer_list/KOZOffersListCalendarViewController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace {

using Sheet = KOZOffersListCalendarViewController;
using Kind = Sheet::ViewType::Case;
using DateRange = Parameters::OfferList::DateRange;

// The arguments run day, month, year, so may(25, 7) is 25 July 2026 despite the name. The result
// is dereferenced unchecked, so the parts must form a real date. Called from test bodies, it runs
// after SetUp has chosen the time zone.
Date may(int day, int month = 5, int year = 2026) {
    DateComponents parts;
    parts.year = year, parts.month = month, parts.day = day;
    return *Calendar::current().dateFromComponents(parts);
}

class CalendarSheetTest : public ScreenTest {
protected:
    // The same instant is still 18:00 on 9 May in UTC. Which day counts as today therefore depends
    // on the zone set in SetUp, and the refused and accepted first taps rely on it.
    CalendarSheetTest() : ScreenTest(ManualTime{1778349600.0}) {}  // 2026-05-10 03:00 in Seoul
    void SetUp() override {
        ScreenTest::SetUp();
        TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
        Tallyra::resetForTesting();
        host = std::make_shared<UIViewController>();
        window.show(host);
    }
    // The zone is process-wide state, so the override is dropped here; otherwise tests that run
    // later in the same process would inherit Seoul.
    void TearDown() override {
        ScreenTest::TearDown();
        TimeZone::setCurrent(std::nullopt);
    }
    // Order matters here: the kind is set before the view loads, and the range is given after it.
    // The tests for the maker cover the other path, where the range is known before loading. Each
    // call replaces the stored sheet, so a test that opens several dismisses the current one
    // first.
    std::shared_ptr<Sheet> make(Kind kind, std::optional<DateRange> range = std::nullopt) {
        sheet = std::make_shared<Sheet>();
        sheet->viewType = kind;
        (void)sheet->view();
        sheet->setDateRange(std::move(range));
        // A report is written as "start~end", with nothing after the tilde when the range has no
        // end, and as "none" when no range is passed. The handler captures the fixture, which
        // outlives the calls made within a test.
        sheet->completeDateHandler = [this](const std::optional<DateRange>& range) {
            reports.push_back(range ? range->start + "~" + range->end.value_or("") : "none");
        };
        host->present(sheet, false);
        RunLoop::main().advance(0.2);
        return sheet;
    }
    // Goes through the calendar's user selection path and returns whether the day was accepted, so
    // refusals such as past days can be checked.
    bool tap(Date day) { return sheet->calendarView.lock()->userSelectDate(day); }
    // The selection as "first~last" of the sheet's days ("" when none).
    std::string selection() {
        const auto& days = sheet->rangeSelectedDates();
        // Each call also compares the sheet's own list of days with the calendar's, so every test
        // that reads the selection checks that the two stay in step. The range is dereferenced
        // only after the empty case has returned.
        const auto viewDays = sheet->calendarView.lock()->selectedDates();
        EXPECT_EQ(days, viewDays) << "sheet and calendar agree";
        if (days.empty()) return "";
        auto range = sheet->parameterDateRange();
        return range->start + "~" + range->end.value_or("");
    }
    std::string titleText() { return sheet->selectedDateLabel.lock()->text().value_or(""); }
    std::string applyText() { return sheet->filterApplyButton.lock()->title(UIControlState::normal).value_or(""); }
    // Time moves on by 0.2 seconds before the read, so an update that the sheet has deferred for a
    // shorter time is included. Callers should expect this helper to run pending work.
    bool applyEnabled() {
        RunLoop::main().advance(0.2);
        return sheet->filterApplyButton.lock()->isEnabled();
    }
    bool clearHidden() {
        RunLoop::main().advance(0.2);
        return sheet->filterClearButton.lock()->isHidden();
    }

    std::shared_ptr<UIViewController> host;
    std::shared_ptr<Sheet> sheet;
    std::vector<std::string> reports;
};

TEST_F(CalendarSheetTest, TapsMoveThroughOneDayAndSpans) {
    make(Kind::normal);
    struct Step {
        const char* name;
        Date day;
        bool accepted;
        const char* selection;
    };
    // The steps share one sheet and each starts from the selection the previous one left, so they
    // can't be reordered. For example, 13 May makes a span only because 10 May is already the
    // single selected day, and 12 May then starts over because a full span exists.
    const Step steps[] = {
        {"yesterday is refused", may(9), false, ""},
        {"today is accepted", may(10), true, "2026-05-10~"},
        {"a later day makes a span", may(13), true, "2026-05-10~2026-05-13"},
        {"a day inside the span starts over", may(12), true, "2026-05-12~"},
        {"an earlier day moves the start", may(11), true, "2026-05-11~"},
        {"the one day again stays", may(11), true, "2026-05-11~"},
        {"a span again", may(20), true, "2026-05-11~2026-05-20"},
        {"a day outside the span starts over", may(25), true, "2026-05-25~"},
        {"no limit for travel dates", may(25, 7), true, "2026-05-25~2026-07-25"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(tap(step.day), step.accepted);
        EXPECT_EQ(selection(), step.selection);
    }
    // Clearing empties the selection but reports nothing, and neither did any of the taps: reports
    // come from applying.
    sheet->clearFilterButtonAction(*sheet->filterClearButton.lock());
    EXPECT_EQ(selection(), "");
    EXPECT_TRUE(reports.empty());
}

// For both lodging kinds the limit counts nights, not days. From 11 May, 10 June is 30 nights and
// is accepted, while 11 June is 31 and is refused with an alert.
TEST_F(CalendarSheetTest, LodgingStaysEndWithinThirtyNights) {
    for (Kind kind : {Kind::reservationLodge, Kind::reservationHotel}) {
        SCOPED_TRACE(static_cast<int>(kind));
        make(kind);
        ASSERT_TRUE(tap(may(11)));
        EXPECT_FALSE(tap(may(11, 6)));  // 31 nights
        auto alert = std::dynamic_pointer_cast<UIAlertController>(sheet->presentedViewController());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), "30박 이하의 예약만 가능합니다.");
        ASSERT_EQ(alert->actions().size(), 1u);
        EXPECT_EQ(alert->actions()[0]->title(), "확인");
        EXPECT_EQ(alert->actions()[0]->style(), UIAlertActionStyle::cancel);
        // The alert is closed and its dismissal given time before the next tap. The refused day
        // must leave the start in place, so the following tap can still complete a span from 11
        // May.
        alert->dismiss(false);
        RunLoop::main().advance(1);
        EXPECT_EQ(selection(), "2026-05-11~");
        EXPECT_TRUE(tap(may(10, 6)));  // 30 nights
        EXPECT_EQ(selection(), "2026-05-11~2026-06-10");
        // The sheet has to be gone before the loop presents the next kind over the same host.
        sheet->dismiss(false);
        RunLoop::main().advance(1);
    }
}

// Runs each kind through the same four states: opened, one day, a span, cleared. Hotel stays
// differ from the rest: one day leaves apply disabled because a checkout is still needed, and the
// clear button stays hidden even with a span.
TEST_F(CalendarSheetTest, EachKindHasItsTextsAndButtonRules) {
    struct Case {
        const char* name;
        Kind kind;
        const char* openTitle;
        const char* openApply;
        const char* oneDayTitle;
        const char* oneDayApply;
        bool oneDayEnabled;
        const char* spanTitle;
        const char* spanApply;
        bool spanEnabled;
        bool spanClearHidden;
        const char* clearedTitle;
    };
    const Case cases[] = {
        {"normal", Kind::normal, "여행날짜", "적용하기", "5월 20일 (수)", "적용하기", true, "5월 20일 (수) - 5월 22일 (금)",
         "적용하기", true, false, "여행날짜"},
        {"wish list", Kind::wishlist, "여행날짜", "적용하기", "5월 20일 (수)", "적용하기", true,
         "5월 20일 (수) - 5월 22일 (금)", "적용하기", true, false, "여행날짜"},
        {"travel search", Kind::newOfferlist, "여행 검색", "날짜 또는 기간을 선택해주세요.", "여행 검색", "2026/05/20 검색하기", true,
         "여행 검색", "2026/05/20 - 2026/05/22 검색하기", true, false, "여행 검색"},
        {"lodging", Kind::reservationLodge, "숙소 검색", "체크인-체크아웃 날짜를 선택해주세요.", "숙소 검색", " 적용하기", true,
         "숙소 검색", " 적용하기", true, false, "숙소 검색"},
        {"hotel", Kind::reservationHotel, "예약날짜", "날짜 선택 완료", "5월 20일 (수) -", "날짜 선택 완료", false,
         "5월 20일 (수) - 5월 22일 (금)", "날짜 선택 완료", true, true, "예약날짜"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.kind);
        EXPECT_EQ(titleText(), c.openTitle);
        EXPECT_EQ(applyText(), c.openApply);
        EXPECT_FALSE(applyEnabled());
        EXPECT_TRUE(clearHidden());
        // 20 May 2026 is a Wednesday and 22 May a Friday, which gives the weekday marks in the
        // expected titles.
        tap(may(20));
        EXPECT_EQ(titleText(), c.oneDayTitle);
        EXPECT_EQ(applyText(), c.oneDayApply);
        EXPECT_EQ(applyEnabled(), c.oneDayEnabled);
        tap(may(22));
        EXPECT_EQ(titleText(), c.spanTitle);
        EXPECT_EQ(applyText(), c.spanApply);
        EXPECT_EQ(applyEnabled(), c.spanEnabled);
        EXPECT_EQ(clearHidden(), c.spanClearHidden);
        // The action is called directly, so it also works for the hotel kind, whose clear button
        // is hidden.
        sheet->clearFilterButtonAction(*sheet->filterClearButton.lock());
        EXPECT_EQ(titleText(), c.clearedTitle);
        sheet->dismiss(false);
        RunLoop::main().advance(1);
    }
}

TEST_F(CalendarSheetTest, AGivenRangeIsSelectedWhereTheSheetCanShowIt) {
    struct Case {
        const char* name;
        DateRange range;
        const char* selection;
        bool applyEnabled;
    };
    // In these rows apply is enabled exactly where the selection read back differs from the range
    // given. A span selected as given leaves nothing to apply, while 20 May to 20 May reads back
    // as a single day with no end and so counts as a change. A range that selects nothing also
    // differs, which enables apply on an empty selection.
    const Case cases[] = {
        {"a span", DateRange::date("2026-05-20", "2026-05-22"), "2026-05-20~2026-05-22", false},
        {"one day written as a span", DateRange::date("2026-05-20", "2026-05-20"), "2026-05-20~", true},
        {"one day", DateRange::date("2026-05-20", std::nullopt), "2026-05-20~", false},
        {"beyond the months shown", DateRange::date("2035-01-01", "2035-01-03"), "", true},
        {"a start that is no day", DateRange::date("2026-02-30", "2026-05-22"), "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        make(Kind::normal, c.range);
        EXPECT_EQ(selection(), c.selection);
        EXPECT_EQ(applyEnabled(), c.applyEnabled);
        // Setting it again replaces the selection rather than toggling it.
        sheet->setDateRange(c.range);
        EXPECT_EQ(selection(), c.selection);
        sheet->dismiss(false);
        RunLoop::main().advance(1);
    }
    // A new range on an open sheet replaces the old one entirely: no day of the May span remains
    // beside 1 June.
    make(Kind::normal, DateRange::date("2026-05-20", "2026-05-22"));
    sheet->setDateRange(DateRange::date("2026-06-01", std::nullopt));
    EXPECT_EQ(selection(), "2026-06-01~");
}

// A link may carry any range: one of millennia selects the months shown,
// first to last day, without walking the days the sheet cannot show. The
// bound is on this thread's processor time, which a loaded machine or an
// instrumented build does not stretch as it stretches the wall clock:
// walking three million days would take far longer.
TEST_F(CalendarSheetTest, ARangeOfMillenniaSelectsTheMonthsShownWithoutDelay) {
    const auto threadTime = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    };
    const auto started = threadTime();
    make(Kind::normal, DateRange::date("0001-01-01", "9999-12-31"));
    const auto took = threadTime() - started;
    // The bounds follow from the fixed clock: the months shown run from three years before May
    // 2026 to three years after it, whole months at both ends.
    EXPECT_EQ(selection(), "2023-05-01~2029-05-31");
    EXPECT_LT(took, std::chrono::seconds(2)) << "the screen must not freeze";

    // Only the end is cut here. The start lies inside the months shown and is kept, leaving the
    // last two days.
    sheet->setDateRange(DateRange::date("2029-05-30", "9999-12-31"));
    EXPECT_EQ(selection(), "2029-05-30~2029-05-31");
}

// Every opener makes the sheet through its maker, directly or as a screen's
// date-sheet factory: the kind it names, the range selected once the view
// loads, and what is applied goes to the handler it gave.
TEST_F(CalendarSheetTest, TheMakerOpensItsKindOnItsRangeAndReportsToItsHandler) {
    struct Case {
        const char* name;
        Kind kind;
        bool throughFactory;
        bool clearFirst;
        const char* report;
    };
    // Between them the rows cover both ways of making a sheet and both kinds of report. A single
    // applied day is reported with itself as the end, unlike the selection text, which leaves the
    // end blank; a cleared selection is reported as no range.
    const Case cases[] = {
        {"made", Kind::normal, false, false, "2026-05-25~2026-05-25"},
        {"through the factory", Kind::wishlist, true, true, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> got;
        auto handler = [&got](const std::optional<DateRange>& range) {
            got.push_back(range ? range->start + "~" + range->end.value_or("") : "none");
        };
        const auto range = DateRange::date("2026-05-20", "2026-05-22");
        std::shared_ptr<UIViewController> made =
            c.throughFactory ? Sheet::factory()(KOZDateSheetPurpose::wishlist, range, handler) : Sheet::make(c.kind, range, handler);
        // Stored in the fixture so that the selection and tap helpers act on this sheet and not on
        // an earlier one.
        sheet = std::dynamic_pointer_cast<Sheet>(made);
        ASSERT_TRUE(sheet);
        EXPECT_TRUE(sheet->viewType.caseValue() == c.kind);
        host->present(sheet, false);
        RunLoop::main().advance(0.2);
        EXPECT_EQ(selection(), "2026-05-20~2026-05-22");
        if (c.clearFirst)
            sheet->clearFilterButtonAction(*sheet->filterClearButton.lock());
        else
            tap(may(25));
        sheet->filterApplyButtonAction(*sheet->filterApplyButton.lock());
        RunLoop::main().advance(1);
        EXPECT_EQ(got, std::vector<std::string>{c.report});
        // These sheets were given their own handler, so the fixture's list has to stay empty.
        EXPECT_TRUE(reports.empty());
    }
}

// Each purpose of the application's date sheet opens its own kind.
TEST(CalendarSheetKinds, EachPurposeOpensItsKind) {
    using Kind = KOZOffersListCalendarViewController::ViewType::Case;
    // The travel search kind has no purpose in this table; the sheet tests above choose it
    // directly.
    const std::pair<KOZDateSheetPurpose, Kind> purposes[] = {
        {KOZDateSheetPurpose::offerList, Kind::normal},
        {KOZDateSheetPurpose::hotelStay, Kind::reservationHotel},
        {KOZDateSheetPurpose::lodgeStay, Kind::reservationLodge},
        {KOZDateSheetPurpose::wishlist, Kind::wishlist},
    };
    for (const auto& [purpose, kind] : purposes)
        EXPECT_TRUE(KOZOffersListCalendarViewController::kindFor(purpose).caseValue() == kind)
            << static_cast<int>(purpose);
}

// Four sheets are opened in turn: closed by button, closed by the background, applied with a day,
// applied after clearing. The two reports expected at the end belong to the last two, so closing
// drops even a changed selection.
TEST_F(CalendarSheetTest, OnlyApplyReportsAndThenCloses) {
    make(Kind::normal, DateRange::date("2026-05-20", "2026-05-22"));
    sheet->closeButtonAction(*sheet->filterClearButton.lock());
    RunLoop::main().advance(1);
    EXPECT_FALSE(host->presentedViewController());
    make(Kind::normal, DateRange::date("2026-05-20", "2026-05-22"));
    tap(may(25));
    // The background's tap recognizer has no accessor used here, so it's found by searching the
    // view's direct subviews and firing each tap recognizer they carry.
    for (const auto& view : sheet->view()->subviews())
        for (const auto& gesture : view->gestureRecognizers())
            if (auto background = std::dynamic_pointer_cast<UITapGestureRecognizer>(gesture)) background->fire();
    RunLoop::main().advance(1);
    EXPECT_FALSE(host->presentedViewController());

    make(Kind::normal, DateRange::date("2026-05-20", "2026-05-22"));
    tap(may(25));
    bool shownWhenReported = false;
    // Replaces the handler to record whether the sheet is still presented when the report arrives.
    // The flag is checked before the run loop advances, so the report must come during the apply
    // call itself, ahead of the dismissal.
    sheet->completeDateHandler = [&](const std::optional<DateRange>& range) {
        shownWhenReported = host->presentedViewController() == sheet;
        reports.push_back(range ? range->start + "~" + range->end.value_or("") : "none");
    };
    sheet->filterApplyButtonAction(*sheet->filterApplyButton.lock());
    EXPECT_TRUE(shownWhenReported);
    RunLoop::main().advance(1);
    EXPECT_FALSE(host->presentedViewController());

    make(Kind::wishlist, DateRange::date("2026-05-20", "2026-05-22"));
    sheet->clearFilterButtonAction(*sheet->filterClearButton.lock());
    sheet->filterApplyButtonAction(*sheet->filterApplyButton.lock());
    RunLoop::main().advance(1);

    EXPECT_EQ(reports, (std::vector<std::string>{"2026-05-25~2026-05-25", "none"}));
    // Events are counted over the whole test, since SetUp reset the recorder. One wish-list sheet
    // was both cleared and applied, yet one event name mentions it.
    std::size_t clicks = 0;
    for (const auto& event : Tallyra::sentEvents()) clicks += event.name.find("wishlist") != std::string::npos;
    EXPECT_EQ(clicks, 1u);
}

}  // namespace
