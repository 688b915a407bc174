/*
 * Checks how a notification row turns a notification into text, colours and a badge. Two tables of
 * cases call the cell's static functions directly, one for the time text and one for the bold
 * markup in messages. The last fixture builds a whole row, configures it from JSON and reads its
 * labels and background, also after a second configuration. Time texts depend on the process-wide
 * zone, so the fixtures that check them set Seoul before a test and drop the setting after it.
 */
#include "traveler/features/notifications/KOZNotificationTableViewCell.h"

#include "tests/traveler/features/notifications/NotificationsTestSupport.h"

#include "tests/support/TestSupport.h"

#include "platform/ui/text/UIFont.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIColorExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

#include <gtest/gtest.h>

#include <cstdio>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_notification_table_view_cell_tests {

namespace {

using namespace notifications_test;

// Writes whole seconds since 1970 as created_at carries them: 09:30 in Seoul on 18 December 2026
// becomes 1797553800. Having no decimals lets a case append its own fraction.
std::string seconds(Date date) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", date.timeIntervalSince1970());
    return text;
}

struct TimeTextCase {
    const char* name;
    std::string createdAt;
    Date now;
    // Empty when the creation time cannot be read, in which case the row shows no time at all.
    std::optional<std::string> text;
};

// The present moment is handed to the function under test, but the zone is not, so it has to be
// set for the whole process and released again.
class NotificationRowTimeTextTest : public CaseTest<TimeTextCase> {
protected:
    void SetUp() override { TimeZone::setCurrent(TimeZone::named("Asia/Seoul")); }
    void TearDown() override { TimeZone::setCurrent(std::nullopt); }
};

// The text depends on calendar days in Seoul, not on elapsed hours. The same day gives the half of
// the day and a clock time, the day before gives the word for yesterday, another day of the same
// year gives month and day, and any other year gives the full date. Hours past noon count from one
// again, 15:07 becoming 03:07, while midnight stays 00 and noon stays 12.
CASE_TEST(NotificationRowTimeTextTest, WritesTheCreationTimeAsTheRowShowsIt) {
    EXPECT_EQ(KOZNotificationTableViewCell::timeText(GetParam().createdAt, GetParam().now), GetParam().text);
}

// Late in the evening, so that 00:10 on the 17th, almost 48 hours earlier, still has to read as
// yesterday.
const Date kEvening = seoul(2026, 12, 18, 23, 50);
// Half an hour into a new year: 31 December must read as yesterday although its year differs, so
// yesterday is decided before the year. 30 December falls through to the full date.
const Date kNewYear = seoul(2027, 1, 1, 0, 30);

// Later dates are covered as well: tomorrow must not pass for yesterday just because it is one day
// away. The last three cases hold text that gives no time; "nan" is among them because common
// number parsers accept it as a number.
INSTANTIATE_CASES(
    Cases, NotificationRowTimeTextTest,
    {
        TimeTextCase{"EarlyToday", seconds(seoul(2026, 12, 18, 0, 5)), kEvening, "오전 00:05"},
        TimeTextCase{"MorningToday", seconds(seoul(2026, 12, 18, 9, 30)), kEvening, "오전 09:30"},
        TimeTextCase{"NoonToday", seconds(seoul(2026, 12, 18, 12, 5)), kEvening, "오후 12:05"},
        TimeTextCase{"AfternoonToday", seconds(seoul(2026, 12, 18, 15, 7)), kEvening, "오후 03:07"},
        TimeTextCase{"YesterdayJustAfterMidnight", seconds(seoul(2026, 12, 17, 0, 10)), kEvening, "어제"},
        TimeTextCase{"WithinTheLastDayAcrossTheYearEnd", seconds(seoul(2026, 12, 31, 10, 0)), kNewYear, "어제"},
        TimeTextCase{"TwoDaysBeforeNewYearIsAnotherYear", seconds(seoul(2026, 12, 30, 10, 0)), kNewYear,
                     "2026-12-30"},
        TimeTextCase{"EarlierThisYearWithoutLeadingZeros", seconds(seoul(2026, 3, 5, 8, 0)), kEvening, "3월 5일"},
        TimeTextCase{"AnEarlierYear", seconds(seoul(2019, 7, 1, 8, 0)), kEvening, "2019-07-01"},
        TimeTextCase{"TomorrowReadsAsItsDateNotYesterday", seconds(seoul(2026, 12, 19, 9, 0)), kEvening,
                     "12월 19일"},
        TimeTextCase{"NextYearReadsAsItsFullDate", seconds(seoul(2027, 1, 2, 9, 0)), kEvening, "2027-01-02"},
        TimeTextCase{"SecondsWithAFraction", seconds(seoul(2026, 12, 18, 9, 30)) + ".75", kEvening, "오전 09:30"},
        TimeTextCase{"ADateWrittenAsText", "2026-12-18", kEvening, std::nullopt},
        TimeTextCase{"Empty", "", kEvening, std::nullopt},
        TimeTextCase{"NotANumber", "nan", kEvening, std::nullopt}},
    [](const auto& info) { return std::string(info.param.name); });

struct MarkupCase {
    const char* name;
    const char* message;
    // The text left once the bold tags are taken out; the offsets below count in this text, not in
    // the message with its tags.
    const char* shown;
    // UTF-16 offsets of the bold span, empty when none.
    std::optional<std::pair<int, int>> bold;
};

class NotificationRowMessageTest : public CaseTest<MarkupCase> {};

// Walks the text one UTF-16 unit at a time, so a style that starts or ends one unit off fails at
// that very place. The span is half-open: its second offset is the first unit drawn in the base
// style again.
CASE_TEST(NotificationRowMessageTest, DrawsBoldSpansOverTheBaseStyle) {
    const auto text = KOZNotificationTableViewCell::messageText(GetParam().message);
    EXPECT_EQ(text.string(), GetParam().shown);
    for (std::int64_t at = 0; at < text.length(); ++at) {
        const auto attributes = text.attributes(at);
        const bool inBold = GetParam().bold && at >= GetParam().bold->first && at < GetParam().bold->second;
        const auto* color = attributeValue<UIColor>(attributes, NSAttributedStringKey::foregroundColor);
        const auto* font = attributeValue<UIFont>(attributes, NSAttributedStringKey::font);
        // Both pointers are dereferenced below, so a missing attribute has to end the test here.
        ASSERT_TRUE(color && font) << "at " << at;
        EXPECT_EQ(*color, (inBold ? ColorName::gray800 : ColorName::gray600).color()) << "at " << at;
        EXPECT_EQ(*font, inBold ? ext::font::semiBold(14) : ext::font::regular(14)) << "at " << at;
        EXPECT_NE(attributes.find(NSAttributedStringKey::paragraphStyle), attributes.end()) << "line spacing at " << at;
    }
}

// A Hangul syllable is three bytes in UTF-8 but one UTF-16 unit. The first bold span is thus 3 + 1
// + 2 = 6 units, offsets 0 to 6, and in the unclosed case two syllables and a space put the start
// at 3 and the end at 5.
INSTANTIATE_CASES(
    Cases, NotificationRowMessageTest,
    {MarkupCase{"Plain", "예약이 확정되었습니다.", "예약이 확정되었습니다.", std::nullopt},
     MarkupCase{"OneBoldSpan", "<b>오사카 투어</b> 예약이 확정되었습니다.",
                "오사카 투어 예약이 확정되었습니다.", std::make_pair(0, 6)},
     MarkupCase{"AnUnclosedSpanRunsToTheEnd", "쿠폰 <b>도착", "쿠폰 도착", std::make_pair(3, 5)},
     MarkupCase{"OtherTagsStayText", "<i>쿠폰</i>", "<i>쿠폰</i>", std::nullopt}},
    [](const auto& info) { return std::string(info.param.name); });

// A row as its nib makes it, configured with one notification.
class NotificationRowTest : public ::testing::Test {
protected:
    // The row is made directly instead of through the nib loader, so the interface has to be built
    // here first and the row woken after it.
    void SetUp() override {
        TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
        cell = std::make_shared<KOZNotificationTableViewCell>();
        cell->buildInterface();
        cell->awakeFromNib();
    }
    void TearDown() override {
        TimeZone::setCurrent(std::nullopt);
    }
    // Every call makes a new model but keeps the same cell, so calling it twice in one test plays
    // the reuse of a row.
    void show(const std::string& json) {
        cell->configureWithModel(std::make_shared<KOZNotificationModel>(notification(json)));
    }
    std::optional<std::string> time() const { return cell->timeLabel.lock()->text(); }

    // Configuring a row takes no present moment as an argument, so the clock is set to the evening
    // of 18 December; 09:30 of that day then counts as today.
    ScopedManualClock clock{kEvening.timeIntervalSince1970()};
    std::shared_ptr<KOZNotificationTableViewCell> cell;
};

TEST_F(NotificationRowTest, ShowsAFreshUnreadNotificationTintedWithItsBadge) {
    show(R"({"id": 9, "title": "예약 확정", "created_at": )" + seconds(seoul(2026, 12, 18, 9, 30)) +
         R"(, "message": "<b>오사카</b> 투어", "fresh": true, "unread": true})");
    EXPECT_EQ(cell->titleLabel.lock()->text(), std::optional<std::string>("예약 확정"));
    EXPECT_EQ(time(), std::optional<std::string>("오전 09:30"));
    ASSERT_TRUE(cell->messageLabel.lock()->attributedText());
    EXPECT_EQ(cell->messageLabel.lock()->attributedText()->string(), "오사카 투어");
    // Zero lines means no limit, so a long message wraps instead of being cut.
    EXPECT_EQ(cell->messageLabel.lock()->numberOfLines(), 0);
    EXPECT_FALSE(cell->newBadgeView.lock()->isHidden());
    EXPECT_EQ(cell->backgroundColor(), std::optional<UIColor>(ext::alpha(ColorName::blue400.color(), 0.1)));
    EXPECT_TRUE(cell->isShowBottomLine());
    ASSERT_TRUE(cell->selectedBackgroundView);
    EXPECT_EQ(cell->selectedBackgroundView->backgroundColor(), std::optional<UIColor>(ColorName::gray60.color()));
}

TEST_F(NotificationRowTest, AReusedRowShowsTheNewNotificationReadAndNoTimeItCannotRead) {
    show(R"({"title": "A", "created_at": )" + seconds(seoul(2026, 12, 18, 9, 30)) +
         R"(, "message": "a", "fresh": true, "unread": true})");
    // Leaves out "fresh" and "unread" and gives a date where seconds belong, so the badge, the
    // tint and the time of the first notification all have to be taken back.
    show(R"({"title": "B", "created_at": "2026-12-18", "message": "b"})");
    EXPECT_EQ(cell->titleLabel.lock()->text(), std::optional<std::string>("B"));
    EXPECT_EQ(time(), std::nullopt) << "the earlier notification's time stayed";
    EXPECT_EQ(cell->messageLabel.lock()->attributedText()->string(), "b");
    EXPECT_TRUE(cell->newBadgeView.lock()->isHidden());
    EXPECT_EQ(cell->backgroundColor(), std::optional<UIColor>(ColorName::white.color()));
}

TEST_F(NotificationRowTest, AReadMarkShowsAtTheNextConfiguration) {
    show(R"({"title": "A", "unread": true})");
    // The same model goes back to the row, so the change of colour can come only from the
    // notification's own read state.
    cell->model->notification->read();
    cell->configureWithModel(cell->model);
    EXPECT_EQ(cell->backgroundColor(), std::optional<UIColor>(ColorName::white.color()));
}

}  // namespace

}  // namespace koz_notification_table_view_cell_tests
