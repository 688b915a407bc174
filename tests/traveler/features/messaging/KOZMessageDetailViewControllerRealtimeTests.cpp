// The chat's live channel against the API stand-in (channel authorisation,
// read marks) and a loopback channel server.

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/url/URL.h"
#include "platform/json/JSON.h"
#include "platform/sdk/PusherClient.h"
#include "platform/ui/lists/UITableView.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/TestSupport.h"
#include "tools/loopback/LocalPusherServer.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/features/messaging/KOZMessageDetailViewController.h"
#include "traveler/features/messaging/cells/KOZMessageDetailTableViewCells.h"
#include "traveler/models/messaging/KOZMessage.h"
#include "traveler/models/messaging/KOZRoomDetail.h"
#include "traveler/models/messaging/KOZRoomMember.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kSentAt = 1'700'000'000.0;
// A token with characters a query must carry encoded.
constexpr const char* kToken = "tok+en/=&x";
constexpr const char* kRoom = "r-1";

std::string apiPath() { return URL::fromString(firstReadBases().mainDomain)->path(); }

// The chat of room "r-1" with guide member "g-1" and the traveller as member
// "u-1", its view loaded, the traveller's token stored, the channel host set
// to a loopback channel server that takes the API stand-in's fixed "auth".
class ChatRealtime : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        ToastCenter::default_().cancelAll();
        registerMessageDetailRowNibs();
        ASSERT_TRUE(pusher.start());
        pusher.setAcceptAnyAuthorization(true);
        previousHost_ = std::getenv("KOZ_PUSHER_HOST") ? std::optional<std::string>(std::getenv("KOZ_PUSHER_HOST"))
                                                       : std::nullopt;
        setenv("KOZ_PUSHER_HOST", pusher.hostSetting().c_str(), 1);
        KOZUserDefault::setValue(KOZKeys::token, std::string(kToken));

        auto detail = makeModel<KOZRoomDetail>(*JSON::parse(R"({"room":{"id":"r-1","persisted":true,
            "members":[{"id":"g-1","checked_at":100,"user":{"id":77,"username":"민수"}}]},"messages":[]})"));
        ASSERT_TRUE(detail);
        screen->setRoomDetail(detail);
        screen->userMember = makeModel<KOZRoomMember>(*JSON::parse(R"({"id":"u-1","has_new_message":true})"));
        screen->loadViewIfNeeded();
        settle();
        ToastCenter::default_().cancelAll();  // the chat's opening advice
        apiServer().reset();  // the chat's opening requests
        apiServer().setReply("POST " + authPath(), {200, R"({"auth":")" + pusher.appKey() + R"(:signed-by-api"})"});
    }
    void TearDown() override {
        screen.reset();
        settle();
        if (previousHost_) setenv("KOZ_PUSHER_HOST", previousHost_->c_str(), 1);
        else unsetenv("KOZ_PUSHER_HOST");
        KOZUserDefault::removeValue(KOZKeys::token);
        ToastCenter::default_().cancelAll();
    }

    static std::string authPath() { return apiPath() + "/messenger/rooms/r-1/pusher-auth"; }

    bool subscribed() {
        return runMainUntil([&] { return pusher.subscriptionsAccepted("private-r-1") > 0; }) &&
               runMainUntil([&] { return logged(std::string("\"private-r-1\"")); });
    }
    bool logged(const std::string& fragment) const {
        return std::any_of(log.lines().begin(), log.lines().end(),
                           [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }
    std::size_t readMarks() const {
        auto lines = requestLines();
        return static_cast<std::size_t>(
            std::count(lines.begin(), lines.end(), "POST " + apiPath() + "/messenger/rooms/r-1/check"));
    }
    // Every message content filed, in section order.
    std::string filed() const {
        std::string out;
        for (const auto& key : screen->sortedKeys)
            for (const auto& m : screen->messageDictionary[key]) out += (out.empty() ? "" : " ") + m->content().value_or("?");
        return out;
    }
    static PusherEvent event(const std::string& name, const std::string& json) {
        return PusherEvent{name, "private-r-1", JSON::parse(json)};
    }
    std::optional<std::string> toast() const {
        auto shown = ToastCenter::default_().currentToast();
        return shown ? shown->text() : std::nullopt;
    }

    ScopedKOZLogCapture log;
    LocalPusherServer pusher;
    std::shared_ptr<KOZMessageDetailViewController> screen = std::make_shared<KOZMessageDetailViewController>();

private:
    std::optional<std::string> previousHost_;
};

TEST_F(ChatRealtime, SetUpAuthorisesTheRoomsChannelAtTheAPIWithEncodedTokenAndHandsTheAnswerOn) {
    screen->pusherSettings();
    ASSERT_TRUE(subscribed());
    EXPECT_TRUE(logged("pusher connect success!!"));

    auto requests = apiServer().requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& auth = requests[0];
    EXPECT_EQ(auth.method, "POST");
    EXPECT_EQ(auth.target, authPath() + "?api_token=tok%2Ben%2F%3D%26x");
    EXPECT_EQ(auth.query, (std::map<std::string, std::string>{{"api_token", kToken}}));
    EXPECT_EQ(auth.form.at("channel_name"), "private-r-1");
    EXPECT_EQ(auth.form.at("socket_id"), *screen->pusherClient->socketID());
    // The API's document reaches the channel server unchanged.
    auto frames = pusher.received();
    EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [&](const std::string& f) {
        return f.find(pusher.appKey() + ":signed-by-api") != std::string::npos;
    }));
    // The token never reaches the log.
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("tok+en"), std::string::npos) << line;

    // A guide's message and read mark over the wire.
    pusher.trigger("private-r-1", "message",
                   R"({"id":"m-1","content":"네 가능합니다","content_type":"talk","created_at":1700000000,"member_id":"g-1","room_id":"r-1"})");
    ASSERT_TRUE(runMainUntil([&] { return filed() == "네 가능합니다"; }));
    pusher.trigger("private-r-1", "check", R"({"checked_at":1700000100.5,"member_id":"g-1"})");
    ASSERT_TRUE(runMainUntil([&] { return screen->checkedTimeStamp == 1700000100.5; }));
}

struct SetUpCase {
    const char* name;
    std::optional<std::string> token;
    std::optional<std::string> room;
};

TEST_F(ChatRealtime, NoTokenOrARoomIdThatIsNoPathSegmentSetsNothingUp) {
    const SetUpCase cases[] = {
        {"NoToken", std::nullopt, "r-1"},
        {"EmptyToken", "", "r-1"},
        {"NoRoom", kToken, std::nullopt},
        {"DotDot", kToken, ".."},
        {"Slash", kToken, "r/1"},
        {"Query", kToken, "r?x=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.token) KOZUserDefault::setValue(KOZKeys::token, *c.token);
        else KOZUserDefault::removeValue(KOZKeys::token);
        screen->roomID = c.room;
        screen->pusherSettings();
        settle();
        EXPECT_FALSE(screen->pusherClient->authorizationURL());
        EXPECT_EQ(pusher.connectionsAccepted(), 0);
        EXPECT_TRUE(apiServer().requests().empty());
    }
}

struct MessageCase {
    const char* name;
    std::string payload;
    std::string filed;  // what the chat holds afterwards
};

TEST_F(ChatRealtime, EveryMessageEventPostsTheReadMarkAndOnlyTheGuidesMessagesAreFiled) {
    const MessageCase cases[] = {
        {"FromTheGuide", R"({"id":"m-1","content":"a","created_at":1700000000,"member_id":"g-1","room_id":"r-1"})", "a"},
        {"Wrapped", R"({"message":{"id":"m-2","content":"b","created_at":1700000001,"member_id":"g-1"}})", "a b"},
        {"NumberMemberIdOfTheGuide", R"({"id":"m-3","content":"c","created_at":1700000002,"member_id":77})", "a b c"},
        {"OwnMessage", R"({"id":"m-4","content":"mine","created_at":1700000003,"member_id":"u-1"})", "a b c"},
        {"NotAnObject", R"([1,2])", "a b c"},
        {"PlainText", R"("hello")", "a b c"},
        {"EmptyMemberIdIsNoOne", R"({"id":"m-5","content":"d","created_at":1700000004,"member_id":""})", "a b c d"},
    };
    screen->pusherSettings();
    ASSERT_TRUE(subscribed());
    std::size_t marks = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        pusher.trigger("private-r-1", "message", c.payload);
        ASSERT_TRUE(runMainUntil([&] { return readMarks() == 1; }));
        settle();
        EXPECT_EQ(filed(), c.filed);
        EXPECT_TRUE(screen->moreCellEnabled);
        ++marks;
    }
    EXPECT_EQ(marks, std::size(cases));
}

TEST_F(ChatRealtime, AGuidesMessageReloadsClearsTheNewFlagAndHoldsPagingUntilTheQueuedScroll) {
    auto table = screen->tableView.lock();
    ASSERT_TRUE(table);
    screen->moreCellEnabled = true;
    auto reloads = table->reloadDataCount();
    auto guide = event("message", R"({"id":"m-1","content":"안녕하세요","created_at":1700000000,"member_id":"g-1"})");
    screen->processBinding_message(&guide);
    EXPECT_EQ(filed(), "안녕하세요");
    EXPECT_FALSE(screen->userMember->hasNewMessage());
    EXPECT_EQ(table->reloadDataCount(), reloads + 1);
    EXPECT_FALSE(screen->moreCellEnabled) << "until the scroll has run";
    RunLoop::main().drain();
    EXPECT_TRUE(screen->moreCellEnabled);

    // The traveller's own message changes nothing but the read mark.
    screen->userMember = makeModel<KOZRoomMember>(*JSON::parse(R"({"id":"u-1","has_new_message":true})"));
    reloads = table->reloadDataCount();
    auto own = event("message", R"({"id":"m-2","content":"mine","created_at":1700000001,"member_id":"u-1"})");
    screen->processBinding_message(&own);
    EXPECT_EQ(filed(), "안녕하세요");
    EXPECT_TRUE(screen->userMember->hasNewMessage());
    EXPECT_EQ(table->reloadDataCount(), reloads);
    EXPECT_TRUE(screen->moreCellEnabled);

    // Both posted the read mark, the guide's and the traveller's own.
    ASSERT_TRUE(runMainUntil([&] { return readMarks() == 2; }));
    // No event, or one without data: not even the read mark.
    apiServer().reset();
    screen->processBinding_message(nullptr);
    PusherEvent bare{"message", "private-r-1", std::nullopt};
    screen->processBinding_message(&bare);
    settle();
    EXPECT_EQ(readMarks(), 0u);
}

struct CheckCase {
    const char* name;
    std::optional<std::string> payload;
    double checked;
};

TEST_F(ChatRealtime, OnlyTheGuidesReadMarkOfExactTypesMovesTheCheckedTime) {
    const CheckCase cases[] = {
        {"Guide", R"({"checked_at":1700000100,"member_id":"g-1"})", 1700000100},
        {"GuideWithFraction", R"({"checked_at":1700000200.25,"member_id":"g-1"})", 1700000200.25},
        {"TimeAsText", R"({"checked_at":"1700000300","member_id":"g-1"})", 1700000200.25},
        {"MemberAsNumber", R"({"checked_at":1700000300,"member_id":77})", 1700000200.25},
        {"TheTraveller", R"({"checked_at":1700000300,"member_id":"u-1"})", 1700000200.25},
        {"NoTime", R"({"member_id":"g-1"})", 1700000200.25},
        {"NoMember", R"({"checked_at":1700000300})", 1700000200.25},
        {"NotAnObject", R"([1700000300,"g-1"])", 1700000200.25},
        {"NoData", std::nullopt, 1700000200.25},
    };
    auto table = screen->tableView.lock();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double before = screen->checkedTimeStamp;
        const auto reloads = table->reloadDataCount();
        PusherEvent check{"check", "private-r-1", c.payload ? JSON::parse(*c.payload) : std::nullopt};
        screen->processBinding_check(&check);
        EXPECT_EQ(screen->checkedTimeStamp, c.checked);
        EXPECT_EQ(table->reloadDataCount(), reloads + (c.checked != before ? 1 : 0));
    }
    screen->processBinding_check(nullptr);
}

TEST_F(ChatRealtime, ADroppedConnectionIsNotReconnectedByTheClientButByTheChatOnTheSameChannel) {
    ScopedManualClock clock;
    screen->pusherSettings();
    screen->pusherSettings();  // a second set-up binds nothing twice
    ASSERT_TRUE(subscribed());
    pusher.dropConnections();
    ASSERT_TRUE(runMainUntil([&] { return logged("disconnect!! error ["); }));
    RunLoop::main().advance(120);
    settle();
    EXPECT_EQ(pusher.connectionsAccepted(), 1);

    screen->pusherClient->connect();
    ASSERT_TRUE(runMainUntil([&] { return pusher.subscriptionsAccepted("private-r-1") == 2; }));
    apiServer().reset();
    pusher.trigger("private-r-1", "message", R"({"content":"again","created_at":1700000000,"member_id":"g-1"})");
    ASSERT_TRUE(runMainUntil([&] { return readMarks() == 1; }));
    settle();
    EXPECT_EQ(readMarks(), 1u) << "one binding per event";
    EXPECT_EQ(filed(), "again");
}

TEST_F(ChatRealtime, AFailedSubscriptionToastsOnceAndIsNotTriedAgain) {
    apiServer().setReply("POST " + authPath(), {403, R"({"error":"forbidden"})"});
    screen->pusherSettings();
    ASSERT_TRUE(runMainUntil([&] { return toast().has_value(); }));
    EXPECT_EQ(toast(), "채팅 서버 연결 실패");
    settle();
    EXPECT_EQ(ToastCenter::default_().queue().operationCount(), 1u) << "one toast";
    EXPECT_TRUE(logged("PusherClientErrorDomain"));
    EXPECT_EQ(apiServer().requests().size(), 1u);
    EXPECT_EQ(pusher.subscriptionsAccepted("private-r-1"), 0);
    EXPECT_TRUE(screen->pusherClient->isConnected());
}

TEST_F(ChatRealtime, AnEventForAChatThatHasGoneDoesNothing) {
    screen->pusherSettings();
    ASSERT_TRUE(subscribed());
    auto client = screen->pusherClient;  // the client outlives its screen here
    std::weak_ptr<KOZMessageDetailViewController> gone = screen;
    screen.reset();
    settle();
    ASSERT_TRUE(gone.expired());
    apiServer().reset();
    // A channel's events are handled in the order they arrive: once a last
    // event of the test's own has been, the two before it have too.
    auto channel = client->subscribeToPrivateChannelNamed(kRoom);
    ASSERT_TRUE(channel);
    bool marked = false;
    const int marker = channel->bindToEventNamed("marker", [&](const PusherEvent&) { marked = true; });
    pusher.trigger("private-r-1", "message", R"({"content":"late","created_at":1700000000,"member_id":"g-1"})");
    pusher.trigger("private-r-1", "check", R"({"checked_at":1700000100,"member_id":"g-1"})");
    pusher.trigger("private-r-1", "marker", "{}");
    EXPECT_TRUE(runMainUntil([&] { return marked; }));
    channel->unbind(marker);
    settle();
    EXPECT_TRUE(apiServer().requests().empty());
}

}  // namespace
