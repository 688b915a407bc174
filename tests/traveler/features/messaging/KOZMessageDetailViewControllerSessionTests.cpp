// The chat's live channel belongs to the sign-in it opened under: a log-out,
// a forced one (the session refused, the service refusing the client) and
// another member signing in each close it and take the chat off the screen;
// nothing of the member who left is filed or sent after, no connect opens it
// again, and the next member's chat opens a channel of its own with its own
// token. Against the API stand-in and a loopback channel server.

#include "tests/traveler/features/messaging/ChatTestSupport.h"

#include "KOZNetworkManager/KOZNetworkManagerDefine.h"
#include "platform/sdk/PusherClient.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/core/KOZSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace chat_session_test {

using namespace chat_test;

constexpr const char* kChannel = "private-r1";
constexpr const char* kGuideMessage =
    R"({"id":"live-1","content":"라이브","content_type":"talk","created_at":1545805900,"member_id":"m-guide","room_id":"r1"})";

enum class Ending { logOut, sessionRefused, clientRefused, anotherMember };

struct SessionEndCase {
    const char* name;
    Ending ending;
    // The chat presented in a navigation of its own (a trip's ask button, a
    // guide's page), else pushed over the root.
    bool presented;
};

const SessionEndCase kSessionEndCases[] = {
    {"LogOut", Ending::logOut, false},
    {"SessionRefused401", Ending::sessionRefused, true},
    {"SessionRefused401Pushed", Ending::sessionRefused, false},
    {"ClientRefused406", Ending::clientRefused, true},
    {"AnotherMemberSignsIn", Ending::anotherMember, true},
};

std::string refusal(int status, const std::string& message) {
    return R"({"result":{"status":)" + std::to_string(status) + R"(,"message":")" + message +
           R"(","code":1},"data":null})";
}

class ChatSessionEnd : public ChatScreenTest, public ::testing::WithParamInterface<SessionEndCase> {
protected:
    void SetUp() override {
        ChatScreenTest::SetUp();
        pusher.setAcceptAnyAuthorization(true);
        KOZNetManager::setTerminator([this](int status) { ended.push_back(status); });
    }
    void TearDown() override {
        KOZNetManager::setTerminator(nullptr);
        ChatScreenTest::TearDown();
    }

    // Opens room r1 as the case shows it and waits for its channel.
    void openChat(bool presented) {
        reply("GET /v2/messenger/rooms/r1", detailJSON(messagesJSON(3, kAfternoon)));
        apiServer().setReply("POST /v2/messenger/rooms/r1/pusher-auth",
                             {200, R"({"auth":")" + pusher.appKey() + R"(:signed-by-api"})"});
        const int subscribed = pusher.subscriptionsAccepted(kChannel);
        const auto before = chatRequestCount();
        if (presented) {
            screen = std::make_shared<KOZMessageDetailViewController>();
            screen->roomID = "r1";
            navigation->present(std::make_shared<KOZNavigationController>(screen), false);
            ASSERT_TRUE(waitForRequests(before + 2));
        } else {
            open([](KOZMessageDetailViewController& chat) { chat.roomID = "r1"; }, before + 2);
        }
        ASSERT_TRUE(runMainUntil([&] { return pusher.subscriptionsAccepted(kChannel) > subscribed; }));
        settle();
    }

    // The alert on top of whatever is presented.
    std::shared_ptr<UIAlertController> topAlert() const {
        for (auto shown = navigation->presentedViewController(); shown; shown = shown->presentedViewController())
            if (auto alert = std::dynamic_pointer_cast<UIAlertController>(shown)) return alert;
        return nullptr;
    }

    // Ends the session of the open chat as the case does.
    void endSession(Ending ending) {
        switch (ending) {
            case Ending::logOut:
                reply("DELETE /v2/users/session", R"({"api_client":{"token":"device-token"}})");
                KOZAuthManager::logout(nullptr);
                break;
            case Ending::sessionRefused:
            case Ending::clientRefused: {
                // The guide's message asks for the read mark, which the
                // server refuses: its alert, answered, ends the sign-in.
                apiServer().setReply("POST /v2/messenger/rooms/r1/check",
                                     {200, ending == Ending::sessionRefused ? refusal(401, "다시 로그인해 주세요.")
                                                                            : refusal(406, "x")});
                reply("DELETE /v2/users/session", R"({"api_client":{"token":"device-token"}})");
                ASSERT_EQ(pusher.trigger(kChannel, "message", kGuideMessage), 1);
                ASSERT_TRUE(runMainUntil([&] { return topAlert() != nullptr; }));
                ASSERT_TRUE(topAlert()->tapAction(0));
                break;
            }
            case Ending::anotherMember: signIn(2, "other-token"); break;
        }
        ASSERT_TRUE(runMainUntil([&] { return ending == Ending::anotherMember ? isLogin() : !isLogin(); }));
        settle();
    }

    static void signIn(int user, const std::string& token) {
        auto json = JSON::parse(R"({"api_client":{"token":")" + token + R"("},"user":{"id":)" +
                                std::to_string(user) + "}}");
        KOZAuthManager::updateLocalAuth(makeModel<KOZAuth>(json.value_or(JSON())));
    }

    bool onScreen(const std::shared_ptr<UIViewController>& chat) const {
        const auto stack = navigation->viewControllers();
        if (std::find(stack.begin(), stack.end(), chat) != stack.end()) return true;
        for (auto shown = navigation->presentedViewController(); shown; shown = shown->presentedViewController())
            if (shown == chat || shown == chat->navigationController()) return true;
        return false;
    }

    int filed(const KOZMessageDetailViewController& chat) const {
        int count = 0;
        for (const auto& [day, messages] : chat.messageDictionary) count += static_cast<int>(messages.size());
        return count;
    }

    std::vector<int> ended;
};

TEST_P(ChatSessionEnd, TheChannelEndsWithItsSessionAndTheNextMemberOpensItsOwn) {
    const auto& c = GetParam();
    openChat(c.presented);
    auto old = screen;
    ASSERT_TRUE(old->pusherClient->isConnected());
    const int connections = pusher.connectionsAccepted();
    const auto readMarks = [] {
        const auto all = apiServer().requests();
        return std::count_if(all.begin(), all.end(), [](const ApiTestServer::Request& r) {
            return r.method == "POST" && r.path == "/v2/messenger/rooms/r1/check";
        });
    };

    endSession(c.ending);
    EXPECT_EQ(ended, c.ending == Ending::clientRefused ? std::vector<int>{0} : std::vector<int>{})
        << "the refused client still ends the process";

    // The old channel closed, its address (which carries the token) gone, and
    // the chat off the screen as a log-out leaves it.
    ASSERT_TRUE(runMainUntil([&] { return pusher.openConnections() == 0; }));
    EXPECT_FALSE(old->pusherClient->isConnected());
    EXPECT_FALSE(old->pusherClient->authorizationURL());
    EXPECT_FALSE(onScreen(old));

    // Nothing of the member who left is filed or sent after: not an event
    // on its way as the session ended, not the channel's next one; coming
    // back to the front and the network's return connect nothing.
    const int shown = filed(*old);
    const auto marks = readMarks();
    const auto requests = apiServer().requests().size();
    EXPECT_EQ(pusher.trigger(kChannel, "message", kGuideMessage), 0);
    PusherEvent late{"message", kChannel,
                     JSON::parse(R"({"id":"live-2","content":"늦게","created_at":1545805960,"member_id":"m-guide"})")};
    old->processBinding_message(&late);
    PusherEvent check{"check", kChannel, JSON::parse(R"({"checked_at":1545809999,"member_id":"m-guide"})")};
    old->processBinding_check(&check);
    NotificationCenter::defaultCenter().post(UIApplicationDidBecomeActiveNotification);
    NotificationCenter::defaultCenter().post(kNotificationReachable);
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    settle();
    EXPECT_EQ(filed(*old), shown);
    EXPECT_NE(old->checkedTimeStamp, 1545809999);
    EXPECT_EQ(readMarks(), marks);
    EXPECT_EQ(apiServer().requests().size(), requests) << "the chat of the member who left asked nothing";
    EXPECT_EQ(pusher.connectionsAccepted(), connections);
    EXPECT_FALSE(old->pusherClient->authorizationURL());

    // The next member's chat authorises a channel of its own with its token.
    if (c.ending != Ending::anotherMember) signIn(2, "other-token");
    openChat(false);
    ASSERT_NE(screen, old);
    std::vector<std::string> tokens;
    for (const auto& request : apiServer().requests())
        if (request.path == "/v2/messenger/rooms/r1/pusher-auth") tokens.push_back(request.query.at("api_token"));
    ASSERT_FALSE(tokens.empty());
    EXPECT_EQ(tokens.back(), "other-token");
    EXPECT_EQ(pusher.openConnections(), 1);
    EXPECT_FALSE(old->pusherClient->isConnected());
    EXPECT_FALSE(old->pusherClient->authorizationURL());
    // Its events reach the new chat alone.
    const int before = filed(*screen);
    ASSERT_EQ(pusher.trigger(kChannel, "message", kGuideMessage), 1);
    ASSERT_TRUE(runMainUntil([&] { return filed(*screen) == before + 1; }));
    EXPECT_EQ(filed(*old), shown);
}

INSTANTIATE_TEST_SUITE_P(Endings, ChatSessionEnd, ::testing::ValuesIn(kSessionEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace chat_session_test
