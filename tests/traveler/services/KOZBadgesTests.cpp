/*
 * Checks when the two badge flags are posted as "UpdateBadge" and how a recheck sets them from the
 * server's answers. A recorder turns each post into text such as "on/4", where index 2 belongs to
 * the messages and 4 to the notifications. The flags and the session outlive a single call, so
 * tests set their starting state first and create the recorder afterwards when the setup posts
 * must not count. A signed-in recheck asks two endpoints, and its answers arrive while the test
 * runs the main loop.
 */
#include "traveler/services/KOZBadges.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "tests/support/CaseTable.h"
#include "tests/support/HeldWrites.h"
#include "tests/support/SignInFixture.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/core/KOZSession.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_badges_tests {

namespace {

using namespace signin_fixture;

// Every "UpdateBadge" posted during its life, as "badge/index" texts.
class BadgeRecorder {
public:
    // The observer captures this and appends to posts, so the recorder must stay where it is while
    // registered.
    BadgeRecorder() {
        token_ = NotificationCenter::defaultCenter().addObserver(
            ext::NotificationName::updateBadge, [this](const Notification& note) {
                const Variant::Map& info = note.userInfo;
                auto badge = info.find("badge");
                auto index = info.find("index");
                // A missing or non-boolean badge reads as "off". A missing index gives "?", and
                // one that is not a number gives -99, so neither can pass for a real tab.
                posts.push_back(std::string(badge != info.end() && badge->second.optBool().value_or(false) ? "on" : "off") +
                                "/" + (index != info.end() ? std::to_string(index->second.optInt().value_or(-99)) : "?"));
            });
    }
    // Without this the centre would go on calling a lambda whose recorder is gone.
    ~BadgeRecorder() { NotificationCenter::defaultCenter().removeObserver(token_); }
    // A copy would hold the same token and, when destroyed, end the registration of the original.
    BadgeRecorder(const BadgeRecorder&) = delete;
    BadgeRecorder& operator=(const BadgeRecorder&) = delete;
    std::vector<std::string> posts;

private:
    NotificationToken token_;
};

// ---- Badges -----------------------------------------------------------------

TEST_F(GlobalsTest, EveryAssignmentPostsTheBadge) {
    BadgeRecorder badges;
    setNewMessage(false);
    // The same value again still posts: assignment does not check for a change.
    setNewMessage(false);
    setNewNotification(true);
    EXPECT_EQ(badges.posts, (std::vector<std::string>{"off/2", "off/2", "on/4"}));
    EXPECT_TRUE(newNotification());
}

TEST_F(GlobalsTest, SignedOutTurnsBothOffWithoutAsking) {
    BadgeRecorder badges;
    updateTabBarIconForNotification();
    // Both posts are there as soon as the call returns, with no main loop run, since no answer is
    // awaited.
    EXPECT_EQ(badges.posts, (std::vector<std::string>{"off/2", "off/4"}));
    EXPECT_TRUE(apiServer().requests().empty());
}

TEST_F(GlobalsTest, GivenStatePostsForThatTabAndKeepsTheFlags) {
    signIn();
    setNewMessage(false);
    BadgeRecorder badges;
    // With a state given, the call only posts: the badge shows "on/2" while the message flag stays
    // false.
    updateTabBarIconForNotification(TabBarMenu::ask, true);
    updateTabBarIconForNotification(TabBarMenu::all, false);
    EXPECT_EQ(badges.posts, (std::vector<std::string>{"on/2", "off/-1"}));
    EXPECT_FALSE(newMessage());
    EXPECT_TRUE(apiServer().requests().empty());
}

struct RecheckCase {
    const char* name;
    int roomsStatus;
    const char* roomsData;
    int noticeStatus;
    const char* noticeData;
    bool newMessage;
    bool newNotification;
};

// User 7 is the member whose unread mark counts. In the second row only user 3 has one and 7 has
// no such key, so the flag is false; the empty room is passed over.
const RecheckCase kRecheckCases[] = {
    {"OwnUnreadMemberAndNewNotice", 200,
     R"({"rooms":[{"members":[{"user":{"id":3},"has_new_message":true},{"user":{"id":7},"has_new_message":true}]}]})",
     200, R"({"new_exists":true})", true, true},
    {"OnlyTheGuideHasUnread", 200,
     R"({"rooms":[{},{"members":[{"user":{"id":3},"has_new_message":true},{"user":{"id":7}}]}]})", 200,
     R"({"new_exists":false})", false, false},
    {"RoomsWithoutMembersAreSkipped", 200, R"({"rooms":[{"id":"r"}]})", 200, "{}", false, false},
    {"FailuresTurnTheFlagsOff", 500, "{}", 503, "{}", false, false},
};

class RecheckTest : public GlobalsTest, public WithCase<RecheckCase> {};

CASE_TEST(RecheckTest, ServerAnswersSetTheFlags) {
    const RecheckCase& c = GetParam();
    signIn();
    // Both flags start opposite to the expected result, so a flag the recheck leaves alone fails
    // the test.
    setNewMessage(!c.newMessage);
    setNewNotification(!c.newNotification);
    apiServer().setReply("GET /v2/messenger/rooms", ApiTestServer::envelope(c.roomsStatus, "m", c.roomsData));
    apiServer().setReply("GET /v2/notifications/new_exists", ApiTestServer::envelope(c.noticeStatus, "n", c.noticeData));
    BadgeRecorder badges;
    updateTabBarIconForNotification();
    // Waits for a number of posts and not for their texts, as the two answers may come in either
    // order.
    ASSERT_TRUE(runMainUntil([&] { return badges.posts.size() == 2; }));
    EXPECT_EQ(newMessage(), c.newMessage);
    EXPECT_EQ(newNotification(), c.newNotification);
    EXPECT_EQ(apiServer().requests().size(), 2u);
}

// GoogleTest needs names that are unique within the table and made of letters, digits or
// underscores.
INSTANTIATE_CASES(Answers, RecheckTest, kRecheckCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Asked for one session and answered after it ended (a log-out, another
// member's log-in): the answer is no badge of the session under way, which
// keeps the bell its own answers set.
TEST_F(GlobalsTest, AnAnswerOfAnEndedSessionLeavesTheBadges) {
    signIn();
    setNewMessage(true);
    setNewNotification(true);
    setNewMessage(false);
    apiServer().setReply("GET /v2/messenger/rooms",
                         ApiTestServer::envelope(200, "m", R"({"rooms":[{"members":[{"user":{"id":7},"has_new_message":true}]}]})"));
    // Holds back the answer that would turn the bell off, so that the session can change before it
    // arrives.
    HeldWrite notices("GET /v2/notifications/new_exists", ApiTestServer::envelope(200, "n", R"({"new_exists":false})"), 1);
    updateTabBarIconForNotification();
    // The message flag started false, so its turning true shows that the rooms answer was applied
    // while the session lasted; the notice request is now held.
    ASSERT_TRUE(runMainUntil([&] { return notices.keys().size() == 1 && newMessage(); }));
    KOZSession::setMember(std::string("8"));
    BadgeRecorder badges;
    notices.release();
    // Gives the late answer time to arrive; without it an empty list would prove nothing.
    settleNetwork();
    EXPECT_TRUE(badges.posts.empty());
    EXPECT_TRUE(newNotification()) << "the bell keeps its indicator";
    // The session is shared state, so the member set above is cleared again.
    KOZSession::setMember(std::nullopt);
}

}  // namespace

}  // namespace koz_badges_tests
