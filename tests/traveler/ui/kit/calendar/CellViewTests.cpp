/*
 * Checks the calendar's day cell from its text style and selection shape to the operations it
 * draws, then inside a real month grid. A CellState goes in: setupCellBeforeDisplay picks colour,
 * weight and visibility, and configueViewIntoBubbleView picks a DrawType that draw() later turns
 * into a band, a half disc or a whole one. The nibs have to be registered before a cell or header
 * is made from them. The last test covers the rule that decides what a tap does to the chosen
 * range.
 */
#include "traveler/ui/kit/calendar/CellView.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/Clock.h"
#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/controllers/UINib.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/ColorName.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace cell_view_tests {

namespace {

constexpr double kDay = 86'400;

struct ColourCase {
    const char* name;
    double dayOffset;  // from the clock's now
    bool selected;
    bool holiday;
    DateOwner owner;
    ColorName expectedColour;
    bool bold;
};

// The rows show which rule wins when several fit. The first is today, unavailable and selected at
// once, yet it is white and not bold, so selection comes before the others. Today stays bold even
// when unavailable, and only its grey gets lighter.
const ColourCase kColourCases[] = {
    {"SelectedIsWhiteEvenWhenUnavailable", 0, true, true, DateOwner::thisMonth, ColorName::white, false},
    {"TodayIsBoldDarkGrey", 0, false, false, DateOwner::thisMonth, ColorName::gray700, true},
    {"TodayUnavailableIsBoldLightGrey", 0, false, true, DateOwner::thisMonth, ColorName::gray400, true},
    {"UnavailableTomorrowIsLightGrey", 1, false, true, DateOwner::thisMonth, ColorName::gray400, false},
    {"OtherMonthIsLightGrey", 3, false, false, DateOwner::followingMonthWithinBoundary, ColorName::gray400, false},
    {"YesterdayIsLightGrey", -1, false, false, DateOwner::thisMonth, ColorName::gray400, false},
    {"TomorrowIsDarkGrey", 1, false, false, DateOwner::thisMonth, ColorName::gray700, false},
    {"SelectedPastDayIsWhite", -2, true, false, DateOwner::thisMonth, ColorName::white, false},
};

class CellViewColourTest : public CaseTest<ColourCase> {
protected:
    // Holds the time still, so that "today" is the same for the test and for the cell.
    ScopedManualClock clock;
};

CASE_TEST(CellViewColourTest, TextColourAndWeightFollowTheFirstMatchingRule) {
    const ColourCase& c = GetParam();
    auto cell = CellView::make({0, 0, 40, 40});
    CellState state;
    state.isSelected = c.selected;
    state.text = "14";
    state.dateBelongsTo = c.owner;
    // Whole days are added to the clock's now: an offset of -2 is 172,800 seconds back.
    state.date = Date(Clock::current().now() + c.dayOffset * kDay);
    cell->setupCellBeforeDisplay(state, state.date, std::nullopt, std::nullopt, c.holiday);

    EXPECT_EQ(cell->dayLabel()->text(), "14");
    EXPECT_EQ(cell->dayLabel()->textColor(), c.expectedColour.color());
    EXPECT_EQ(cell->dayLabel()->font(), c.bold ? ext::font::bold(16) : ext::font::regular(16));
    EXPECT_EQ(cell->isHoliday, c.holiday);
    // A hidden cell still gets its text and colour, so the light grey of the other-month row is
    // checked although it is not seen.
    EXPECT_EQ(cell->isHidden(), c.owner != DateOwner::thisMonth) << "days of other months are hidden";
}

INSTANTIATE_CASES(Rules, CellViewColourTest, kColourCases,
                  [](const auto& info) { return std::string(info.param.name); });

struct ShapeCase {
    const char* name;
    SelectionRangePosition position;
    CellView::DrawType drawType;
};

// Left and right name the end of the range the cell forms, so a left cell has its round side on
// the left and runs into its neighbour on the right.
const ShapeCase kShapeCases[] = {
    {"FirstOfRange", SelectionRangePosition::left, CellView::DrawType::left},
    {"InsideRange", SelectionRangePosition::middle, CellView::DrawType::center},
    {"LastOfRange", SelectionRangePosition::right, CellView::DrawType::right},
    {"Single", SelectionRangePosition::full, CellView::DrawType::circle},
    {"NotSelected", SelectionRangePosition::none, CellView::DrawType::none},
};

class CellViewShapeTest : public CaseTest<ShapeCase> {};

CASE_TEST(CellViewShapeTest, SelectionPositionPicksTheShapeAndAsksForARedraw) {
    auto cell = CellView::make({0, 0, 40, 40});
    CellState state;
    state.selectedPosition = GetParam().position;
    // Taken after the cell is made, so that redraws asked for during setup do not count.
    const int before = cell->setNeedsDisplayCount();
    // Dates handed in are ignored: the shape comes from the cell state alone.
    cell->configueViewIntoBubbleView(state, false, Date(0), Date(1e9));
    EXPECT_EQ(cell->drawType, GetParam().drawType);
    EXPECT_EQ(cell->setNeedsDisplayCount(), before + 1);
}

INSTANTIATE_CASES(Positions, CellViewShapeTest, kShapeCases,
                  [](const auto& info) { return std::string(info.param.name); });

using Op = CGContext::Operation;

TEST(CellViewDrawing, RangeEndsJoinTheBandWithoutAGap) {
    auto cell = CellView::make({0, 0, 40, 50});
    CGContext context;
    // draw() writes to the current graphics context, so the recording one is pushed first and
    // popped before its operations are read.
    UIGraphicsPushContext(context);
    cell->drawType = CellView::DrawType::left;
    cell->draw({0, 0, 40, 50});
    UIGraphicsPopContext();

    const auto& ops = context.operations();
    // One range end takes three steps in this order: white background, half disc, band. The white
    // must come first or it would cover the shape.
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].kind, Op::Kind::fillRect);
    EXPECT_EQ(ops[0].rect, (CGRect{-0.5, -0.5, 41, 51})) << "white over the whole cell and half a point beyond";
    EXPECT_EQ(ops[0].color, UIColor::white());

    ASSERT_EQ(ops[1].kind, Op::Kind::fillPath);
    // The arc is the second element of the path, after its starting one.
    const auto& arc = ops[1].path.elements().at(1);
    EXPECT_DOUBLE_EQ(arc.radius, 17.5) << "35 % of the height";
    EXPECT_DOUBLE_EQ(arc.startAngle, -std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(arc.endAngle, std::numbers::pi / 2);
    EXPECT_FALSE(arc.clockwise) << "through the left side";
    EXPECT_EQ(ops[1].color, ColorName::blue400.color());

    // The centre is at x = 20, so the band starts at 19 and runs 21 points to the edge at 40.
    // Vertically it is 25 - 17.5 = 7.5 down and 2 * 17.5 = 35 high, just like the half disc. The
    // extra point is the overlap that closes the seam.
    EXPECT_EQ(ops[2].rect, (CGRect{19, 7.5, 21, 35})) << "the band reaches a point past the centre";
}

TEST(CellViewDrawing, CentreIsAFullWidthBandAndSingleIsAWholeDisc) {
    auto cell = CellView::make({0, 0, 40, 40});
    CGContext context;
    UIGraphicsPushContext(context);
    cell->drawType = CellView::DrawType::center;
    cell->draw({0, 0, 40, 40});
    cell->drawType = CellView::DrawType::circle;
    cell->draw({0, 0, 40, 40});
    UIGraphicsPopContext();

    const auto& ops = context.operations();
    // Each draw adds a background and one shape, so the band is at index 1 and the disc at index
    // 3.
    ASSERT_EQ(ops.size(), 4u);
    // In a cell 40 high the radius is 0.35 * 40 = 14, which puts the band at 20 - 14 = 6 with a
    // height of 28. It spans the full width, so neighbouring cells meet without a break.
    EXPECT_EQ(ops[1].rect, (CGRect{0, 6, 40, 28}));
    const auto& disc = ops[3].path.elements().at(1);
    EXPECT_DOUBLE_EQ(disc.startAngle, -std::numbers::pi);
    EXPECT_DOUBLE_EQ(disc.endAngle, std::numbers::pi);
    EXPECT_DOUBLE_EQ(disc.radius * 2, 28) << "the disc is as high as the band";
}

TEST(CellViewNibs, CalendarDequeuesCellsAndHeadersFromTheRegisteredNibs) {
    CellView::registerNibs();
    auto cell = std::dynamic_pointer_cast<CellView>(UINib(kCellView).instantiate());
    // The cast fails if the nib builds another class, and the label check then shows that its
    // outlets are connected.
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->dayLabel());
    auto header = std::dynamic_pointer_cast<CalendarHeaderView>(UINib(kCalendarHeaderView).instantiate());
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->titleLabel());
}

// The date pickers' grid narrowed to December 2026, whose first week starts
// with the 29th and 30th of November.
class DecemberGrid : public DatePickerCalendar {
public:
    ConfigurationParameters configureCalendar(MonthCalendarView& calendar) override {
        auto parameters = DatePickerCalendar::configureCalendar(calendar);
        DateComponents parts;
        parts.year = 2026;
        parts.month = 12;
        parts.day = 15;
        // The same mid-month day as start and end leaves a grid of one month; the other parameters
        // stay those of the date pickers.
        parameters.startDate = parameters.endDate = parameters.calendar.dateFromComponents(parts).value();
        return parameters;
    }
};

TEST(CellViewInGrid, DaysOfTheMonthBeforeStayHiddenOnceTheGridLaysThemOut) {
    CellView::registerNibs();
    auto grid = std::make_shared<DecemberGrid>();
    auto calendar = std::make_shared<MonthCalendarView>(CGRect{0, 0, 280, 400});
    // Both nibs are registered with the calendar before reloadData, which leads to cells and
    // headers being asked for by these identifiers.
    calendar->registerHeaderNib(kCalendarHeaderView, kCalendarHeaderView);
    calendar->registerNib(kCellView, kCellView);
    calendar->calendarDataSource = grid;
    calendar->calendarDelegate = grid;
    calendar->reloadData();
    calendar->layoutIfNeeded();
    // True only for a cell that exists and is visible; a position without a cell counts as not
    // shown.
    auto shown = [&](int item) {
        auto cell = calendar->cellForItem(IndexPath::forItem(item, 0));
        return cell && !cell->isHidden();
    };
    EXPECT_FALSE(shown(0)) << "29 November";
    EXPECT_FALSE(shown(1)) << "30 November";
    EXPECT_TRUE(shown(2)) << "1 December";
    // A later pass lays the visible cells out again; a new selection draws them again.
    calendar->setNeedsLayout();
    calendar->layoutIfNeeded();
    // Selects 1 December, the third item, through the date the grid itself gives for it, so the
    // test does not depend on the time zone.
    calendar->selectDates({calendar->cellStatus(IndexPath::forItem(2, 0))->date});
    EXPECT_FALSE(shown(0));
    EXPECT_FALSE(shown(1));
    EXPECT_TRUE(shown(2));
}

// What a tap does to the range being chosen: with none it starts one, after
// a whole range or before the first day it starts again, otherwise it ends
// the range there (the same day included).
TEST(DatePickerTapRule, ATapStartsRestartsOrEndsTheRange) {
    // The result is dereferenced at once, so the text has to be a valid day.
    const auto day = [](const char* text) { return *datePickerDay(text); };
    struct Case {
        const char* name;
        std::vector<Date> chosen;
        const char* tapped;
        DatePickerTap tap;
    };
    // Both the number of chosen days and the order decide. With one day chosen, the 22nd after the
    // 20th extends and the 19th restarts; with two chosen, even the later 25th restarts.
    const Case cases[] = {
        {"nothing chosen", {}, "2026-05-20", DatePickerTap::start},
        {"a later day", {day("2026-05-20")}, "2026-05-22", DatePickerTap::extend},
        {"the same day", {day("2026-05-20")}, "2026-05-20", DatePickerTap::extend},
        {"an earlier day", {day("2026-05-20")}, "2026-05-19", DatePickerTap::restart},
        {"after a whole range", {day("2026-05-20"), day("2026-05-21")}, "2026-05-25", DatePickerTap::restart},
    };
    for (const auto& c : cases) {
        // Adds the case's name to a failure message, since all cases share one test.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(datePickerTap(c.chosen, day(c.tapped)), c.tap);
    }
}

}  // namespace

}  // namespace cell_view_tests
