/*
 * Checks the rows of the point history: the amount's sign, unit and colour, the date text, the
 * expiry mark, reuse and layout. Entries are built from JSON as the server would send them and
 * handed to a cell whose interface was built first, since its outlets exist from then on. Date and
 * expiry rules are called as static functions, without a cell. Locale and time zone are global
 * settings, so the fixture fixes both for a test and clears them afterwards.
 */
#include "traveler/features/rewards/KOZProfilePointTableViewCell.h"

#include "tests/support/TestSupport.h"

#include "platform/foundation/dates/Locale.h"
#include "platform/foundation/dates/TimeZone.h"
#include "platform/json/JSON.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/rewards/KOZPoint.h"

#include <gtest/gtest.h>

namespace {

// 2019-07-01 00:00 and 2019-12-31 15:00 UTC: Korean midnight of 1 July and
// of 1 January 2020.
constexpr double kJuly1 = 1561939200;
// Counted in seconds. Korea has no daylight saving time, so adding a day lands on the same hour of
// the next date.
constexpr double kDay = 86400;
// 2019-07-01 00:00 in Korea.
constexpr double kKoreanJuly1 = kJuly1 - 9 * 3600;

// Text that does not parse gives null, which a cell takes as "no entry".
std::shared_ptr<KOZPointProtocol> entry(const std::string& json) {
    auto parsed = JSON::parse(json);
    return parsed ? makeModel<KOZPoint>(*parsed) : nullptr;
}

class PointRowTest : public ::testing::Test {
protected:
    // Days and digit grouping depend on these settings, so they are pinned to Korea. On a machine
    // set to UTC, an entry from early on a Korean morning would otherwise fall on the day before.
    void SetUp() override {
        Locale::setCurrent(Locale("ko_KR"));
        TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
    }
    // Clearing the overrides keeps the Korean settings from leaking into other tests of the same
    // program.
    void TearDown() override {
        Locale::setCurrent(std::nullopt);
        TimeZone::setCurrent(std::nullopt);
    }
};

struct AmountCase {
    const char* name;
    std::int64_t amount;
    std::string text;
    bool plus;
};

// Zero counts as a gain, with a plus sign and the gain's colour. The negative row makes sure that
// the minus is written once and sits before the grouped digits.
const AmountCase kAmountCases[] = {
    {"Zero", 0, "+0원", true},
    {"Gain", 2000, "+2,000원", true},
    {"Deduction", -1500, "-1,500원", false},
    {"Large", 1234567, "+1,234,567원", true},
};

class PointAmount : public PointRowTest, public WithCase<AmountCase> {};

CASE_TEST(PointAmount, SignGroupingUnitAndColour) {
    const auto& c = GetParam();
    auto cell = std::make_shared<KOZProfilePointTableViewCell>();
    cell->buildInterface();
    cell->setPoint(entry(R"({"id": 1, "point": )" + std::to_string(c.amount) + "}"));
    EXPECT_EQ(cell->pointLabel.lock()->text(), std::optional<std::string>(c.text));
    EXPECT_EQ(cell->pointLabel.lock()->textColor(), c.plus ? ColorName::green400.color() : ColorName::red300.color());
}

INSTANTIATE_CASES(PointRow, PointAmount, kAmountCases,
                  [](const auto& info) { return std::string(info.param.name); });

struct DateCase {
    const char* name;
    // A fragment of JSON members without braces; the test puts it behind an id to complete the
    // object.
    std::string fields;
    std::optional<std::string> text;
};

// A deduction shows the day it was made and falls back to the period if that is unknown; a gain
// shows its period even when the creation day is known. A period needs both ends, so a start alone
// gives no text. The value 1577804400 is midnight of 1 January in Korea but still 31 December in
// UTC, and one second less gives 2019.12.31.
const DateCase kDateCases[] = {
    {"DeductionShowsItsDayOnly",
     R"("point": -1500, "created_at": 1561939200, "start_date": 1561939200, "end_date": 1577804400)", "2019.07.01"},
    {"DeductionWithoutCreationShowsThePeriod", R"("point": -10, "start_date": 1561939200, "end_date": 1577804400)",
     "2019.07.01~2020.01.01"},
    {"GainShowsThePeriod", R"("point": 10, "created_at": 1561939200, "start_date": 1561939200, "end_date": 1577804400)",
     "2019.07.01~2020.01.01"},
    {"GainWithOnlyAStartShowsNothing", R"("point": 10, "start_date": 1561939200)", std::nullopt},
    {"NothingKnown", R"("point": 10)", std::nullopt},
    {"YearEndInKoreanTime", R"("point": -1, "created_at": 1577804399)", "2019.12.31"},
};

class PointDate : public PointRowTest, public WithCase<DateCase> {};

CASE_TEST(PointDate, DayOfADeductionOrThePeriod) {
    const auto& c = GetParam();
    EXPECT_EQ(KOZProfilePointTableViewCell::dateText(*entry("{\"id\": 1, " + c.fields + "}")), c.text);
}

INSTANTIATE_CASES(PointRow, PointDate, kDateCases,
                  [](const auto& info) { return std::string(info.param.name); });

struct ExpiryCase {
    const char* name;
    std::optional<double> end;
    double now;
    bool marked;
};

// Calendar days decide, not hours passed. An end at 01:00 is still unmarked at 20:00 the same day,
// nineteen hours later, while an end at 23:00 is marked at 00:01, just 61 minutes later. Those
// last two moments share one UTC date, so the days have to be Korean ones.
const ExpiryCase kExpiryCases[] = {
    {"NoEndDate", std::nullopt, kKoreanJuly1 + 5 * kDay, false},
    {"EndedEarlierToday", kKoreanJuly1 + 3600, kKoreanJuly1 + 20 * 3600, false},
    {"EndsLaterToday", kKoreanJuly1 + 20 * 3600, kKoreanJuly1 + 3600, false},
    {"EndedJustBeforeMidnight", kKoreanJuly1 + 23 * 3600, kKoreanJuly1 + kDay + 60, true},
    {"EndedLongAgo", kKoreanJuly1, kKoreanJuly1 + 30 * kDay, true},
    {"EndsTomorrow", kKoreanJuly1 + kDay + 60, kKoreanJuly1 + 60, false},
};

class PointExpiry : public PointRowTest, public WithCase<ExpiryCase> {};

CASE_TEST(PointExpiry, MarkedFromTheDayAfterTheEnd) {
    const auto& c = GetParam();
    EXPECT_EQ(KOZProfilePointTableViewCell::isExpired(c.end, Date(c.now)), c.marked);
}

INSTANTIATE_CASES(PointRow, PointExpiry, kExpiryCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointRowTest, AReusedRowShowsNothingOfItsLastEntry) {
    auto cell = std::make_shared<KOZProfilePointTableViewCell>();
    cell->buildInterface();
    cell->setPoint(entry(R"({"id": 1, "template_type": "사용", "title": "투어 예약", "point": -1500,
                             "created_at": 1561939200, "end_date": 1561939200})"));
    // The first entry must really show the mark, or finding it hidden after the reuse would prove
    // nothing.
    ASSERT_FALSE(cell->expireView.lock()->isHidden()) << "ended in 2019";
    // The second entry has no dates at all, so the date text and the mark have to be cleared
    // actively and not merely overwritten.
    cell->setPoint(entry(R"({"id": 2, "template_type": "적립", "title": "친구 초대", "point": 2000})"));
    EXPECT_EQ(cell->templateTypeLabel.lock()->text(), std::optional<std::string>("적립"));
    EXPECT_EQ(cell->pointTitleLabel.lock()->text(), std::optional<std::string>("친구 초대"));
    EXPECT_EQ(cell->dateLabel.lock()->text(), std::nullopt);
    EXPECT_EQ(cell->pointLabel.lock()->text(), std::optional<std::string>("+2,000원"));
    EXPECT_EQ(cell->pointLabel.lock()->textColor(), ColorName::green400.color());
    EXPECT_TRUE(cell->expireView.lock()->isHidden());
    // A null entry is ignored: the row keeps what it shows and is not blanked.
    cell->setPoint(nullptr);
    EXPECT_EQ(cell->pointTitleLabel.lock()->text(), std::optional<std::string>("친구 초대")) << "none leaves the row";
}

struct FitCase {
    const char* name;
    CGFloat width;
    const char* title;
    bool wraps;
};

// The same long title fits on one line at 375 and wraps at 320, so the width alone makes the
// difference.
const FitCase kFitCases[] = {
    {"ShortAt320", 320, "친구 초대", false},
    {"LongAt375", 375, "오사카 도톤보리 야경 워킹 투어 예약", false},
    {"LongAt320", 320, "오사카 도톤보리 야경 워킹 투어 예약", true},
};

class PointFit : public PointRowTest, public WithCase<FitCase> {};

// The amount keeps its full width at the row's right whatever the title;
// a long title wraps beside it and the row grows with its lines.
CASE_TEST(PointFit, TheTitleWrapsBesideTheWholeAmount) {
    const auto& c = GetParam();
    auto cell = std::make_shared<KOZProfilePointTableViewCell>();
    cell->buildInterface();
    cell->setPoint(entry(std::string(R"({"id": 1, "template_type": "사용", "point": -1500, "created_at": 1561939200,)") +
                         R"("title": ")" + c.title + R"("})"));
    const auto content = cell->contentView();
    // The height is left to the constraints at a given width. The cell then takes exactly that
    // height, as a self-sizing table row would, and the frames below are read after layout.
    const auto height = content->systemLayoutSizeFitting(CGSize{c.width, 0}).height;
    cell->setFrame(CGRect{0, 0, c.width, height});
    cell->layoutIfNeeded();
    const auto title = cell->pointTitleLabel.lock();
    const auto amount = cell->pointLabel.lock();
    const auto day = cell->dateLabel.lock();
    const auto amountFrame = amount->frame();
    EXPECT_DOUBLE_EQ(amountFrame.maxX(), c.width - 20);
    // The amount may not be squeezed to make room; the title has to give way instead.
    EXPECT_GE(amountFrame.width(), amount->intrinsicContentSize().width);
    const auto titleFrame = title->frame();
    // At least 12 points stay free between the two. At a width of 320 the amount ends at 300, and
    // the title must end 12 before the amount begins.
    EXPECT_LE(titleFrame.maxX(), amountFrame.minX() - 12);
    // The height of 10000 stands for no limit, which yields the height the whole title needs at
    // its actual width.
    const auto fitted = title->sizeThatFits(CGSize{titleFrame.width(), 10000});
    EXPECT_GE(titleFrame.height(), fitted.height) << "the title is cut";
    const auto oneLine = title->font().lineHeight();
    // One and a half line heights lie between one line and two, which tolerates small rounding in
    // the measured height.
    EXPECT_EQ(titleFrame.height() > oneLine * 1.5, c.wraps);
    const auto dayFrame = day->frame();
    // With 12 points below the date and none left over, the row's height follows its content. A
    // wrapped title therefore pushes the date down instead of overlapping it.
    EXPECT_DOUBLE_EQ(dayFrame.maxY() + 12, height) << "the date closes the row";
}

INSTANTIATE_CASES(PointRow, PointFit, kFitCases, [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointRowTest, ItsButtonHasTheGrayBorder) {
    auto cell = std::make_shared<KOZProfilePointMoreTableViewCell>();
    cell->buildInterface();
    ASSERT_TRUE(cell->moreButton().lock());
    EXPECT_EQ(cell->moreButton().lock()->layer().borderColor, std::optional(ColorName::gray200.color()));
}

// Both rows are placed for 375 points and their table sets them to its
// width: the amount and the expiry mark keep to the right edge and the load-
// more button keeps its margins, so none stands past a narrower row.
struct RowWidthCase {
    const char* name;
    CGFloat width;
};

class PointRowWidth : public PointRowTest, public WithCase<RowWidthCase> {};

CASE_TEST(PointRowWidth, RightPartsKeepToTheRowsEdge) {
    const CGFloat width = GetParam().width;
    // Measures from the view's right side to the row's edge: at width 320, a view at x 200 that is
    // 100 wide gives 20. A missing outlet gives -1, so the comparison fails without a null access.
    auto rightMargin = [&](const std::weak_ptr<UIView>& outlet) {
        auto view = outlet.lock();
        return view ? width - view->frame().origin.x - view->frame().size.width : -1;
    };
    auto row = std::make_shared<KOZProfilePointTableViewCell>();
    row->buildInterface();
    row->setFrame({0, 0, width, 80});
    // The frame is set after the interface is built, so this pass has to move the parts from their
    // designed places to the new width.
    row->layoutIfNeeded();
    EXPECT_EQ(rightMargin(std::weak_ptr<UIView>(row->pointLabel.lock())), 20);
    EXPECT_EQ(rightMargin(row->expireView), 20);
    EXPECT_EQ(row->pointTitleLabel.lock()->frame().origin.x, 20);

    auto more = std::make_shared<KOZProfilePointMoreTableViewCell>();
    more->buildInterface();
    more->setFrame({0, 0, width, 64});
    more->layoutIfNeeded();
    auto button = more->moreButton().lock();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->frame().origin.x, 20);
    EXPECT_EQ(rightMargin(std::weak_ptr<UIView>(button)), 20);
}

// One width below the designed one and one above it catch parts that stay at a fixed position:
// these would overrun the narrow row or stop short of the wide row's edge.
const RowWidthCase kRowWidths[] = {
    {"Narrow", 320},
    {"Designed", 375},
    {"Wide", 414},
};

INSTANTIATE_CASES(Widths, PointRowWidth, kRowWidths, [](const auto& info) { return std::string(info.param.name); });

}  // namespace
