/*
 * Checks what one row of the room list shows for a room, and the backdrop shown behind an empty
 * list. The date cases hand dateText both the chat's instant and the present one, so they need no
 * clock. The row tests build a cell by hand, give it rooms parsed from JSON and read back its
 * labels, photo and unread mark. They lean on process-wide state (the current zone, the login, the
 * shared image loader), which SetUp fills and TearDown puts back.
 */
#include "traveler/features/messaging/KOZAskListTableViewCell.h"

#include "tests/traveler/features/messaging/MessagingTestSupport.h"

#include "tests/support/ApplicationState.h"
#include "tests/support/FakeImageFetch.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/TimeZone.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/features/messaging/KOZMessageListBackgroundView.h"
#include "traveler/models/common/KOZUser.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_ask_list_table_view_cell_tests {

namespace {

using namespace messaging_test;

// An instant on the wall clock of Seoul, where these tests live.
Date seoul(int year, int month, int day, int hour, int minute) {
    // The zone is set on the calendar itself because kMorning is computed at program start, before
    // a SetUp has made Seoul the current zone.
    Calendar calendar;
    calendar.setTimeZone(*TimeZone::named("Asia/Seoul"));
    DateComponents wall;
    wall.year = year;
    wall.month = month;
    wall.day = day;
    wall.hour = hour;
    wall.minute = minute;
    return *calendar.dateFromComponents(wall);
}

// chat is the instant written out, now the instant it is looked at from, and text the exact
// wording expected.
struct DateTextCase {
    const char* name;
    Date chat;
    Date now;
    const char* text;
};

// dateText is given two instants and no zone, so the day boundaries it sees come from the current
// zone set here.
class AskRowDateTextTest : public CaseTest<DateTextCase> {
protected:
    void SetUp() override { TimeZone::setCurrent(TimeZone::named("Asia/Seoul")); }
    void TearDown() override { TimeZone::setCurrent(std::nullopt); }
};

CASE_TEST(AskRowDateTextTest, WritesTheLastChatAsTheListShowsIt) {
    EXPECT_EQ(KOZAskListTableViewCell::dateText(GetParam().chat, GetParam().now), GetParam().text);
}

// Ten in the morning, so that a chat at 15:07 the same day lies ahead of now and still counts as
// today.
const Date kMorning = seoul(2027, 3, 9, 10, 0);

// The calendar day decides, not the hours gone by: 8 March 08:00 is 26 hours before kMorning and
// still reads as yesterday. The same day gives a time whose midnight hour is 00 and whose noon
// hour is 12. Yesterday is tested ahead of the year, so 31 December seen on 1 January is yesterday
// while 30 December gets its full date. A later day is written as a plain date.
INSTANTIATE_CASES(
    Rules, AskRowDateTextTest,
    {DateTextCase{"AfternoonToday", seoul(2027, 3, 9, 15, 7), kMorning, "오후 03:07"},
     DateTextCase{"MorningToday", seoul(2027, 3, 9, 9, 5), kMorning, "오전 09:05"},
     DateTextCase{"NoonHourIsAfternoon", seoul(2027, 3, 9, 12, 30), kMorning, "오후 12:30"},
     DateTextCase{"MidnightHour", seoul(2027, 3, 9, 0, 10), kMorning, "오전 00:10"},
     DateTextCase{"LateYesterday", seoul(2027, 3, 8, 23, 50), kMorning, "어제"},
     DateTextCase{"YesterdayMoreThanADayAgo", seoul(2027, 3, 8, 8, 0), kMorning, "어제"},
     DateTextCase{"TwoDaysAgo", seoul(2027, 3, 7, 21, 0), kMorning, "3월 7일"},
     DateTextCase{"EarlierThisYear", seoul(2027, 1, 1, 0, 0), kMorning, "1월 1일"},
     DateTextCase{"EarlierYear", seoul(2017, 12, 24, 18, 0), kMorning, "2017-12-24"},
     DateTextCase{"DaysOldAcrossNewYear", seoul(2026, 12, 30, 12, 0), seoul(2027, 1, 1, 9, 0),
                  "2026-12-30"},
     DateTextCase{"YesterdayAcrossNewYear", seoul(2026, 12, 31, 12, 0), seoul(2027, 1, 1, 9, 0),
                  "어제"},
     DateTextCase{"TomorrowByItsDate", seoul(2027, 3, 10, 9, 0), kMorning, "3월 10일"}},
    [](const ::testing::TestParamInfo<DateTextCase>& info) { return std::string(info.param.name); });

class AskRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first, since it would wipe the token and user set below.
        resetApplicationStateForTesting();
        TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
        ImageLoader::shared().setFetch(fetch.fetch());
        KOZUserDefault::setValue(KOZKeys::token, std::string("tok"));
        setLoginUser(makeModel<KOZUser>(*JSON::parse(kTraveler)));
        cell = std::make_shared<KOZAskListTableViewCell>();
        // The outlets must exist before awakeFromNib runs, as they would after a real nib load.
        cell->buildInterface();
        cell->awakeFromNib();
    }
    void TearDown() override {
        // Work still queued runs while the fake fetch is in place; after the next line the loader
        // no longer has it.
        RunLoop::main().drain();
        ImageLoader::shared().setFetch(nullptr);
        // The loader is shared by the whole program, so a photo left in its memory could spare the
        // next test the fetch it counts.
        ImageLoader::shared().cache().clearMemory();
        TimeZone::setCurrent(std::nullopt);
        resetApplicationStateForTesting();
    }
    // A label that is gone reads "?", so a test expecting an empty text cannot pass for want of a
    // label.
    static std::string text(const std::weak_ptr<UILabel>& label) {
        auto shown = label.lock();
        return shown ? shown->text().value_or("") : "?";
    }
    bool unreadMarkShown() const { return !cell->filterNotiImageView.lock()->isHidden(); }
    std::shared_ptr<UIImage> photo() const { return cell->profileImageView.lock()->image(); }

    ScopedTempHome home;
    // Holds the present at kMorning, which is what makes the time in dateLabel predictable.
    ScopedManualClock clock{kMorning.timeIntervalSince1970()};
    FakeImageFetch fetch;
    std::shared_ptr<KOZAskListTableViewCell> cell;
};

TEST_F(AskRowTest, ShowsTheGuideTheLastMessageAndItsTimeWithARoundPhoto) {
    const auto profile = "http://127.0.0.1:1/guide_thumb.jpg";
    cell->setRoom(roomModel(R"({"id": "r1", "current_chatted_at": )" + seconds(seoul(2027, 3, 9, 15, 7)
                                                                                     .timeIntervalSince1970()) +
                            R"(, "current_chatted_message": "내일 뵙겠습니다", "members": [)" +
                            member(100, "김가이드", false, profile) + ", " + member(7, "여행자") + "]}"));
    RunLoop::main().drain();
    EXPECT_EQ(text(cell->nameLabel), "김가이드");
    EXPECT_EQ(text(cell->messageLabel), "내일 뵙겠습니다");
    EXPECT_EQ(text(cell->dateLabel), "오후 03:07");
    EXPECT_FALSE(unreadMarkShown());
    EXPECT_EQ(fetch.urls(), std::vector<std::string>{profile});
    // Clipping together with a corner radius of half the width is what turns the square photo into
    // a circle.
    auto& layer = cell->profileImageView.lock()->layer();
    EXPECT_TRUE(layer.masksToBounds);
    EXPECT_EQ(layer.cornerRadius, cell->profileImageView.lock()->frame().size.width / 2);
}

TEST_F(AskRowTest, OnlyTheTravellersOwnEntryMarksTheRoomUnread) {
    // The guide's entry is unread here and the traveller's is not, so a row that looked at just
    // any member would show the mark.
    cell->setRoom(roomModel(room("r1", 1e9, 100, /*travelerUnread=*/false, /*guideUnread=*/true)));
    EXPECT_FALSE(unreadMarkShown());
    cell->setRoom(roomModel(room("r2", 1e9, 100, /*travelerUnread=*/true)));
    EXPECT_TRUE(unreadMarkShown());
    EXPECT_EQ(text(cell->nameLabel), "가이드 100");
}

TEST_F(AskRowTest, AGuideWithoutPhotoShowsThePlaceholderAndAMissingMessageNothing) {
    // An earlier picture is planted first, so the placeholder has to replace it and cannot merely
    // be the row's starting state.
    cell->profileImageView.lock()->setImage(std::make_shared<UIImage>("earlier", CGSize{10, 10}));
    cell->setRoom(roomModel(R"({"id": "r1", "members": [)" + member(100, "박가이드") + "]}"));
    EXPECT_EQ(photo(), PLACEHOLDER_PROFILE_MEDIUM());
    EXPECT_EQ(text(cell->nameLabel), "박가이드");
    EXPECT_EQ(text(cell->messageLabel), "");
    EXPECT_EQ(fetch.count(), 0u);
}

TEST_F(AskRowTest, ARoomWithoutMembersOrNoRoomClearsWhatTheReusedRowShowed) {
    cell->setRoom(roomModel(room("r1", kMorning.timeIntervalSince1970(), 100, true)));
    ASSERT_EQ(text(cell->nameLabel), "가이드 100");
    // The members value is a string, not an array. The row then blanks even the message the room
    // does carry, yet keeps the room itself, as the ID check below shows.
    cell->setRoom(roomModel(R"({"id": "r2", "current_chatted_message": "안녕", "members": "none"})"));
    EXPECT_EQ(text(cell->nameLabel), "");
    EXPECT_EQ(text(cell->messageLabel), "");
    EXPECT_EQ(text(cell->dateLabel), "");
    EXPECT_FALSE(unreadMarkShown());
    EXPECT_EQ(photo(), PLACEHOLDER_PROFILE_MEDIUM());
    ASSERT_TRUE(cell->room());
    EXPECT_EQ(cell->room()->ID(), "r2");

    cell->setRoom(roomModel(room("r3", 1e9)));
    // A null room is accepted: it clears the row and leaves room() empty.
    cell->setRoom(nullptr);
    EXPECT_EQ(text(cell->nameLabel), "");
    EXPECT_FALSE(cell->room());
}

TEST_F(AskRowTest, NobodySignedInCountsEveryMemberAsTheOtherParty) {
    // Undoes the sign-in of SetUp. With no user to compare with, no entry is the traveller's own,
    // so the unread mark stays off and each member's name overwrites the one before.
    resetApplicationStateForTesting();
    cell->setRoom(roomModel(room("r1", 1e9, 100, /*travelerUnread=*/true)));
    EXPECT_FALSE(unreadMarkShown());
    EXPECT_EQ(text(cell->nameLabel), "가이드 100") << "the last member wins";
}

TEST_F(AskRowTest, OnlyTheLastRowsLineRunsTheFullWidth) {
    // The same cell goes from last to not last and back, which proves that the inset returns to 0
    // after having been 76.
    for (const auto& [isLast, inset] : {std::pair{true, 0.0}, std::pair{false, 76.0}, std::pair{true, 0.0}}) {
        cell->setIsLast(isLast);
        EXPECT_EQ(cell->isLast(), isLast);
        EXPECT_EQ(cell->underLineLeadingSpaceConstraint.lock()->constant(), inset) << isLast;
    }
}

TEST(MessageListBackgroundViewTest, FillsItselfFromItsNibAndStaysEmptyWithoutOne) {
    // Nib registration is shared, so it is emptied first to make the case without a nib real, and
    // emptied again at the end for later tests.
    UINib::unregisterAll();
    auto bare = KOZMessageListBackgroundView::make(CGRect{0, 0, 320, 200});
    EXPECT_TRUE(bare->subviews().empty());
    EXPECT_FALSE(bare->forEmptyListView.lock());

    registerMessagingNibs();
    auto view = KOZMessageListBackgroundView::make(CGRect{0, 0, 320, 200});
    auto content = view->forEmptyListView.lock();
    ASSERT_TRUE(content);
    ASSERT_EQ(view->subviews().size(), 1u);
    EXPECT_EQ(view->subviews()[0], content);
    EXPECT_EQ(content->frame(), view->bounds());
    UINib::unregisterAll();
}

}  // namespace

}  // namespace koz_ask_list_table_view_cell_tests
