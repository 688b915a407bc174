// The chat's day buckets: keys, titles and the merge order, in Seoul's zone.

#include "platform/foundation/dates/Clock.h"
#include "platform/foundation/dates/TimeZone.h"
#include "platform/json/JSON.h"
#include "tests/support/TestSupport.h"
#include "traveler/features/messaging/KOZMessageDetailViewController.h"
#include "traveler/models/messaging/KOZMessage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_message_detail_view_controller_history_tests {

namespace {

// 2018-12-26 12:00 in Seoul.
constexpr double kNoonDecember26 = 1545793200.0;
constexpr double kDay = 86400;

class ChatDays : public ::testing::Test {
protected:
    void SetUp() override { TimeZone::setCurrent(TimeZone::named("Asia/Seoul")); }
    void TearDown() override { TimeZone::setCurrent(std::nullopt); }

    static std::shared_ptr<KOZMessageProtocol> message(double createdAt, const std::string& content,
                                                       std::optional<std::string> id = std::nullopt) {
        JSON json = JSON::object();
        json.set("content", JSON(content));
        json.set("created_at", JSON(createdAt));
        json.set("room_id", JSON(std::string("r1")));
        if (id) json.set("id", JSON(*id));
        return makeModel<KOZMessage>(json);
    }
    // The buckets as "key: a b | key: c", in section order.
    std::string days() const {
        std::string out;
        for (const auto& key : screen->sortedKeys) {
            out += (out.empty() ? "" : " | ") + key + ":";
            auto bucket = screen->messageDictionary.find(key);
            if (bucket == screen->messageDictionary.end()) continue;
            for (const auto& m : bucket->second) out += " " + m->content().value_or("?");
        }
        return out;
    }

    std::shared_ptr<KOZMessageDetailViewController> screen = std::make_shared<KOZMessageDetailViewController>();
};

TEST_F(ChatDays, KeysNameTheLocalDayWithoutLeadingZeros) {
    struct Row {
        const char* name;
        double time;
        const char* key;
    } rows[] = {
        {"LastSecondOfTheYear", 1546268399.0, "2018-12-31"},  // 23:59:59 in Seoul
        {"FirstSecondsOfTheNext", 1546268401.0, "2019-1-1"},  // 00:00:01 in Seoul
        {"SingleDigitDay", kNoonDecember26 - 21 * kDay, "2018-12-5"},
        {"UtcDayBeforeIsSeoulsDay", 1545750000.0, "2018-12-26"},  // 2018-12-25 15:00 UTC
        {"NoTimeAtAll", 0, "1970-1-1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(KOZMessageDetailViewController::keyFromTimeInterval(row.time), row.key);
    }
}

TEST_F(ChatDays, TitlesReadTodayYesterdayOrTheFullKoreanDate) {
    ScopedManualClock clock(kNoonDecember26);
    struct Row {
        const char* name;
        const char* key;
        const char* title;
    } rows[] = {
        {"Today", "2018-12-26", "오늘"},
        {"Yesterday", "2018-12-25", "어제"},
        {"TwoDaysAgo", "2018-12-24", "2018년 12월 24일 월요일"},
        {"AYearAgo", "2017-12-26", "2017년 12월 26일 화요일"},
        {"SingleDigits", "2019-1-5", "2019년 1월 5일 토요일"},
        // A message stamped ahead of the device clock is titled by its date.
        {"Tomorrow", "2018-12-27", "2018년 12월 27일 목요일"},
        {"NotADay", "2018-13-40", ""},
        {"NotAKey", "yesterday", ""},
        {"Empty", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(KOZMessageDetailViewController::keyToKoreanDateString(row.key), row.title);
    }
}

TEST_F(ChatDays, TitlesFollowTheDeviceClockAcrossMidnight) {
    ScopedManualClock clock(kNoonDecember26);
    clock.clock().set(1545836399.0);  // 23:59:59 in Seoul
    EXPECT_EQ(KOZMessageDetailViewController::keyToKoreanDateString("2018-12-26"), "오늘");
    clock.clock().advance(2);
    EXPECT_EQ(KOZMessageDetailViewController::keyToKoreanDateString("2018-12-26"), "어제");
    EXPECT_EQ(KOZMessageDetailViewController::keyToKoreanDateString("2018-12-27"), "오늘");
}

TEST_F(ChatDays, KeysSortByTheirDayNotTheirText) {
    const double dec25 = kNoonDecember26 - kDay;
    screen->updateMessages({message(dec25, "c"), message(kNoonDecember26 - 20 * kDay, "b"),
                            message(kNoonDecember26 - 87 * kDay, "a"), message(kNoonDecember26 - 86 * kDay, "a2")});
    EXPECT_EQ(days(), "2018-9-30: a | 2018-10-1: a2 | 2018-12-6: b | 2018-12-25: c");
}

TEST_F(ChatDays, PagesOfNewestFirstMessagesFileOldestFirst) {
    const double t = kNoonDecember26;
    // The first page, newest first, across two days.
    auto added = screen->updateMessages({message(t + 30, "m4"), message(t + 20, "m3"), message(t - kDay, "m2")});
    EXPECT_EQ(days(), "2018-12-25: m2 | 2018-12-26: m3 m4");
    EXPECT_EQ(added, (std::map<std::string, int>{{"2018-12-25", 1}, {"2018-12-26", 2}}));
    EXPECT_EQ(screen->firstMessageDate, t - kDay);
    EXPECT_EQ(screen->lastMessageDate, t + 30);

    // An older page goes in front of its days, oldest first.
    added = screen->updateMessages({message(t - kDay - 10, "m1"), message(t - 2 * kDay, "m0")});
    EXPECT_EQ(days(), "2018-12-24: m0 | 2018-12-25: m1 m2 | 2018-12-26: m3 m4");
    EXPECT_EQ(added, (std::map<std::string, int>{{"2018-12-24", 1}, {"2018-12-25", 1}}));
    EXPECT_EQ(screen->firstMessageDate, t - 2 * kDay);

    // A newer page, newest first too, is appended oldest first.
    added = screen->updateMessages({message(t + 60, "m7"), message(t + 50, "m6"), message(t + 40, "m5")}, true);
    EXPECT_EQ(days(), "2018-12-24: m0 | 2018-12-25: m1 m2 | 2018-12-26: m3 m4 m5 m6 m7");
    EXPECT_EQ(screen->lastMessageDate, t + 60);

    // One live message of a new day opens the last section.
    added = screen->updateMessages({message(t + kDay, "m8")}, true);
    EXPECT_EQ(added, (std::map<std::string, int>{{"2018-12-27", 1}}));
    EXPECT_EQ(screen->sortedKeys.back(), "2018-12-27");
    EXPECT_EQ(screen->lastMessageDate, t + kDay);
}

TEST_F(ChatDays, AMessageAlreadyHeldIsNotFiledTwice) {
    const double t = kNoonDecember26;
    screen->updateMessages({message(t + 10, "live", "m-2"), message(t, "first", "m-1")});
    // The same message again from a newer page, beside one without an id
    // (the traveller's own unsent text), which is always filed.
    auto added = screen->updateMessages({message(t + 20, "typed"), message(t + 10, "live", "m-2")}, true);
    EXPECT_EQ(days(), "2018-12-26: first live typed");
    EXPECT_EQ(added, (std::map<std::string, int>{{"2018-12-26", 1}}));
    // Numbers and texts name the same id: of two in one page the one filed
    // first (the oldest of a newer page) stays.
    JSON numbered = JSON::object();
    numbered.set("id", JSON(static_cast<std::int64_t>(7)));
    numbered.set("content", JSON(std::string("n")));
    numbered.set("created_at", JSON(t + 30));
    screen->updateMessages({makeModel<KOZMessage>(numbered), message(t + 31, "n2", "7")}, true);
    EXPECT_EQ(days(), "2018-12-26: first live typed n2");
}

TEST_F(ChatDays, NothingToFileLeavesTheBoundsAtZero) {
    auto added = screen->updateMessages({nullptr});
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(screen->sortedKeys.empty());
    EXPECT_EQ(screen->firstMessageDate, 0);
    EXPECT_EQ(screen->lastMessageDate, 0);
}

TEST(ChatContentType, ReadsOnlyTheThreeKindsExactly) {
    using ContentType = KOZMessageDetailViewController::ContentType;
    EXPECT_EQ(ContentType::fromRawValue("talk"), ContentType::talk);
    EXPECT_EQ(ContentType::fromRawValue("system"), ContentType::system);
    EXPECT_EQ(ContentType::fromRawValue("admin"), ContentType::admin);
    EXPECT_FALSE(ContentType::fromRawValue("Talk"));
    EXPECT_FALSE(ContentType::fromRawValue(""));
}

}  // namespace

}  // namespace koz_message_detail_view_controller_history_tests
