// The chat's messages not sent: kept in the data folder per member, shown
// again with the room, known by the device's id of each, settled by the
// request layer, against the test API.

#include "tests/traveler/features/messaging/ChatSendingTestSupport.h"

#include "tests/support/CaseTable.h"
#include "tests/support/HeldWrites.h"

#include "platform/foundation/dates/Date.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UIButton.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/features/messaging/KOZMessageDetailViewController.h"
#include "traveler/features/messaging/KOZUnsentMessages.h"
#include "traveler/features/messaging/cells/KOZMessageDetailTableViewCells.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/messaging/KOZMessage.h"
#include "traveler/models/messaging/KOZRoomDetail.h"
#include "traveler/models/messaging/KOZRoomMember.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/models/account/KOZAuth.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/app/KOZSettledWritesTeller.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

using namespace chat_sending_test;

// A chat on room r1 opened again, as the list opens it, on the server's
// messages `messages`: what the traveller finds after leaving or a relaunch.
class ChatUnsentTest : public ChatSendingTest {
protected:
    void reopen(const std::string& messages = "[]") {
        navigation->popViewController(false);
        screen.reset();
        settle();
        open(true, messages);
    }
    static KOZUnsentMessages::Room kept() { return KOZUnsentMessages::load("r1"); }
    static void settled(const std::string& key, const std::string& outcome, Variant::Map more = {}) {
        more.emplace("key", Variant(key));
        more.emplace("outcome", Variant(outcome));
        more.emplace("method", Variant("POST"));
        more.emplace("path", Variant("/messenger/rooms/r1/messages"));
        more.emplace("subject", Variant("room r1"));
        NotificationCenter::defaultCenter().post(ext::NotificationName::writeSettled, nullptr, std::move(more));
        RunLoop::main().drain();
    }
    // A send of `text` in the open chat whose every answer is lost while the
    // server stores it: the message not known yet, kept under its write
    // key, which this gives back. The server's copy of it names its id.
    std::string loseASend(const std::string& text, const ApiTestServer::Reply& reply = answer(200, "{}")) {
        ShortClientTimeout quick;
        const std::size_t before = sent(kMessagesPath).size();
        HeldWrite server(kMessagesPath, reply, 1 + kCallerRetries);
        send(text);
        EXPECT_TRUE(runMainUntil([&] {
            return sent(kMessagesPath).size() == before + 1 + kCallerRetries && networkHasSettled();
        }));
        server.release();
        settle();
        apiServer().setResponder([](const ApiTestServer::Request&) -> std::optional<ApiTestServer::Reply> {
            return std::nullopt;
        });
        return server.keys().empty() ? std::string() : server.keys().front();
    }
    // The server's copy of the kept message `id` (the device's id of it).
    static std::string storedCopy(const std::string& id, const std::string& text, double createdAt) {
        return R"({"id": "s-)" + id + R"(", "client_message_id": ")" + id + R"(", "content": ")" + text +
               R"(", "content_type": "talk", "created_at": )" + std::to_string(createdAt) +
               R"(, "member_id": "u1", "room_id": "r1"})";
    }
    // An unsent message this device kept for r1 before the chat opened, as a
    // run before it left one.
    static double keepBeforeOpening(const std::string& content, std::optional<std::string> key, bool failed) {
        const double sentAt = std::floor(Date::now().timeIntervalSince1970()) - 120;
        KOZUnsentMessages::keep("r1", {sentAt, content, "client-1", std::move(key), failed});
        return sentAt;
    }
};

struct FailedSendCase {
    const char* name;
    ApiTestServer::Reply reply;
};

class ChatFailedSendTest : public ChatUnsentTest, public WithCase<FailedSendCase> {};

// Not sent, whatever the server said: the row keeps the text with its
// failure mark across the room being opened again, in its place in time
// among the server's messages; its retry sends the same message (its id);
// its delete forgets it for good.
CASE_TEST(ChatFailedSendTest, AFailedMessageStaysWithItsTextAcrossAReopenUntilDeleted) {
    open();
    apiServer().setReply(kMessagesPath, GetParam().reply);
    send("안녕 한 번만");
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(days(), "day: 안녕 한 번만!");
    EXPECT_TRUE(screen->isPlaceHolder);
    const std::string firstID = sent(kMessagesPath).front().form.at("client_message_id");
    ASSERT_EQ(kept().size(), 1u);
    const double sentAt = kept().begin()->second.createdAt;
    EXPECT_TRUE(kept().begin()->second.failed);
    EXPECT_EQ(kept().begin()->second.content, "안녕 한 번만");

    // The guide wrote before and after it; the server never had it.
    const std::string messages = R"([{"id": "g-2", "content": "뒤", "created_at": )" + std::to_string(sentAt + 30) +
                                 R"(, "member_id": "g1"}, {"id": "g-1", "content": "앞", "created_at": )" +
                                 std::to_string(sentAt - 30) + R"(, "member_id": "g1"}])";
    reopen(messages);
    EXPECT_EQ(days(), "day: 앞 안녕 한 번만! 뒤");
    auto row = userRow(2, 0);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->failView.lock()->isHidden());

    apiServer().reset();
    apiServer().setReply(kMessagesPath, GetParam().reply);
    row->retryButton.lock()->sendActions(UIControlEvents::touchUpInside);
    ASSERT_TRUE(waitForRequests(1));
    const auto retried = sent(kMessagesPath);
    ASSERT_EQ(retried.size(), 1u);
    EXPECT_EQ(retried[0].form.at("content"), "안녕 한 번만");
    EXPECT_EQ(retried[0].form.at("client_message_id"), firstID) << "the same message";

    userRow(2, 0)->deleteButton.lock()->sendActions(UIControlEvents::touchUpInside);
    alert()->tapAction("삭제");
    settle();
    EXPECT_EQ(days(), "day: 앞 뒤");
    EXPECT_TRUE(kept().empty());
    reopen(messages);
    EXPECT_EQ(days(), "day: 앞 뒤");
}

INSTANTIATE_CASES(Answers, ChatFailedSendTest,
                  {FailedSendCase{"RefusedWithItsWords", answer(422, "null")},
                   FailedSendCase{"AnsweredWithoutTheMessage", answer(200, "{}")},
                   FailedSendCase{"RefusedUnread", ApiTestServer::Reply{413, ""}}},
                  [](const auto& info) { return std::string(info.param.name); });

// Every answer lost: the message shows as being sent, not removable, kept
// with its key; the request layer's "done" with the server's answer puts the
// server's copy in its row, once, and forgets it.
TEST_F(ChatUnsentTest, ASendLostOnEveryTryIsSettledByTheServersCopyOnce) {
    open();
    ShortClientTimeout quick;
    const double stored = std::floor(Date::now().timeIntervalSince1970()) + 2;
    HeldWrite server(kMessagesPath, answer(200, serverMessage("하나", stored)), 1 + kCallerRetries);
    send("하나");
    ASSERT_TRUE(runMainUntil([&] { return sent(kMessagesPath).size() == 1u + kCallerRetries &&
                                          networkHasSettled(); }));
    server.release();
    settle();
    EXPECT_EQ(days(), "day: 하나");
    ASSERT_EQ(kept().size(), 1u);
    const auto unsettled = kept().begin()->second;
    EXPECT_FALSE(unsettled.failed);
    ASSERT_EQ(unsettled.writeKey, server.keys().front());

    settled(*unsettled.writeKey, "done", {{"data", JSON::parse(serverMessage("하나", stored))->toVariant()}});
    EXPECT_EQ(days(), "day: 하나");
    EXPECT_EQ(screen->findMessage(stored)->json()["id"].stringValue(), "m-하나");
    EXPECT_TRUE(kept().empty());
    reopen(R"([{"id": "m-하나", "content": "하나", "created_at": )" + std::to_string(stored) + "}]");
    EXPECT_EQ(days(), "day: 하나") << "the room holds it once";
}

struct SettlementCase {
    const char* name;
    const char* outcome;
    // What shows once it is settled, a failed message marked "!".
    const char* days;
    // Asks the room for its newer messages.
    bool readsTheRoom;
    // Kept afterwards, failed, with its id.
    bool keptFailed;
};

class ChatSettlementTest : public ChatUnsentTest, public WithCase<SettlementCase> {};

// A relaunch with a message not known yet: it shows at once as being sent,
// with no failure mark, no delete and no retry, until the request layer
// settles its key.
CASE_TEST(ChatSettlementTest, AMessageKeptUnsettledShowsAsBeingSentUntilItsKeySettles) {
    open();
    const std::string key = loseASend("다시 볼까요");
    ASSERT_EQ(kept().size(), 1u);
    const std::string client = kept().begin()->first;
    const double sentAt = kept().begin()->second.createdAt;
    reopen();
    // The server's copy, should it have one.
    reply("GET /v2/messenger/rooms/r1/messages",
          R"({"messages": [)" + storedCopy(client, "다시 볼까요", sentAt + 1) + "]}");
    EXPECT_EQ(days(), "day: 다시 볼까요");
    auto row = userRow(1, 0);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->failView.lock()->isHidden());
    // Not the traveller's to drop while its outcome is not known.
    screen->deleteMessage(*row);
    alert()->tapAction("삭제");
    settle();
    EXPECT_EQ(days(), "day: 다시 볼까요");
    ASSERT_EQ(kept().size(), 1u);
    // Nor to send again beside the write the request layer holds.
    screen->retryMessage(*userRow(1, 0));
    settle();
    EXPECT_EQ(sent(kMessagesPath).size(), 0u) << "a second write of a message on its way";

    settled("another-key", GetParam().outcome);
    EXPECT_EQ(kept().begin()->second.writeKey, key) << "another write's settlement";
    settled(key, GetParam().outcome);
    if (GetParam().readsTheRoom) {
        ASSERT_TRUE(waitForRequests(1));
    }
    settle();
    EXPECT_EQ(days(), GetParam().days);
    // The request layer may send the write again under its key; the chat sends no other.
    for (const auto& again : sent(kMessagesPath)) EXPECT_EQ(again.header("idempotency-key"), key);
    EXPECT_TRUE(KOZWriteSettlement::wasTold(key)) << "the chat showing the room told it";
    if (!GetParam().keptFailed) {
        EXPECT_TRUE(kept().empty());
        return;
    }
    ASSERT_EQ(kept().size(), 1u);
    const auto after = kept().begin()->second;
    EXPECT_TRUE(after.failed);
    EXPECT_EQ(after.writeKey, std::nullopt);
    EXPECT_EQ(after.clientMessageID, client);
    EXPECT_FALSE(userRow(1, 0)->failView.lock()->isHidden());
}

INSTANTIATE_CASES(Outcomes, ChatSettlementTest,
                  {SettlementCase{"DoneWithoutTheCopyReadsTheRoom", "done", "day: 다시 볼까요", true, false},
                   SettlementCase{"RefusedIsFailed", "refused", "day: 다시 볼까요!", false, true},
                   SettlementCase{"NotDoneIsFailed", "notDone", "day: 다시 볼까요!", false, true},
                   SettlementCase{"AnUnexpectedOutcomeIsNotDone", "unheardOf", "day: 다시 볼까요!", false, true}},
                  [](const auto& info) { return std::string(info.param.name); });

// A message whose answers were lost, its room left and opened again, then
// the network answering: the outbox sends it again under its key and its
// outcome is said once, whichever chat of the room sent it.
TEST_F(ChatUnsentTest, AMessageSettledAfterItsRoomWasOpenedAgainIsToldOnce) {
    tellSettledWritesNobodyTold();
    open();
    const std::string key = loseASend("하나");
    ASSERT_FALSE(key.empty());
    reopen();
    ToastCenter::default_().cancelAll();
    const double stored = std::floor(Date::now().timeIntervalSince1970()) + 2;
    apiServer().setReply(kMessagesPath, answer(200, serverMessage("하나", stored)));
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    ASSERT_TRUE(runMainUntil([&] { return kept().empty() && networkHasSettled(); }));
    settle();
    RunLoop::main().drain();
    RunLoop::main().drain();
    std::vector<std::string> said;
    for (const auto& operation : ToastCenter::default_().queue().operations())
        if (auto toast = std::dynamic_pointer_cast<Toast>(operation)) said.push_back(toast->text().value_or(""));
    EXPECT_EQ(std::ranges::count(said, std::string("메시지가 전송되었습니다.")), 1) << testing::PrintToString(said);
    EXPECT_EQ(days(), "day: 하나");
    EXPECT_TRUE(KOZWriteSettlement::wasTold(key));
}

// Settled while no chat shows the room: what is kept follows, so the room
// opened later shows what the request layer learnt.
TEST_F(ChatUnsentTest, AWriteSettledWithNoChatOpenUpdatesWhatIsKept) {
    KOZMessageDetailViewController::registerStoryboard();
    keepBeforeOpening("하나", "key-1", false);
    settled("key-1", "refused", {{"message", Variant("보낼 수 없습니다.")}});
    ASSERT_EQ(kept().size(), 1u);
    EXPECT_TRUE(kept().begin()->second.failed);
    keepBeforeOpening("하나", "key-2", false);
    settled("key-2", "done");
    EXPECT_TRUE(kept().empty());
}

// Another member signed in on the same phone finds none of the first
// member's unsent words in the same room, and they wait, untouched, for that
// member's next sign-in.
TEST_F(ChatUnsentTest, AnotherMemberSignedInFindsNoneOfTheFirstMembersUnsentWords) {
    signInForTesting(makeModel<KOZUser>(*JSON::parse(R"({"id": 7, "username": "여행자"})")));
    keepBeforeOpening("첫 회원의 말", std::nullopt, true);
    ASSERT_EQ(kept().size(), 1u);
    signInForTesting(makeModel<KOZUser>(*JSON::parse(R"({"id": 8, "username": "다른 회원"})")));
    EXPECT_TRUE(kept().empty());
    keepBeforeOpening("다른 회원의 말", std::nullopt, true);
    KOZUnsentMessages::forget("r1", kept().begin()->first);
    EXPECT_TRUE(kept().empty());
    signInForTesting(makeModel<KOZUser>(*JSON::parse(R"({"id": 7, "username": "여행자"})")));
    ASSERT_EQ(kept().size(), 1u);
    EXPECT_EQ(kept().begin()->second.content, "첫 회원의 말");
}

// Words an earlier version kept under the member's bare id ("-" for nobody)
// are still that member's, and nobody's stay the device's.
TEST_F(ChatUnsentTest, WordsKeptUnderABareMemberIdStayThatMembers) {
    struct Key final : StringRepresentable {
        std::string stringValue() const override { return "KOZUnsentChatMessages"; }
    };
    const auto room = [](const char* content, const char* id) {
        return Variant(Variant::Map{{"r1", Variant(Variant::List{Variant(Variant::Map{
                                               {"created_at", Variant(1000.0)},
                                               {"content", Variant(content)},
                                               {"client_message_id", Variant(id)},
                                               {"failed", Variant(true)}})})}});
    };
    KOZUserDefault::setValue(Key(), Variant(Variant::Map{{"7", room("회원의 말", "c-7")}, {"-", room("기기의 말", "c-0")}}));
    signInForTesting(makeModel<KOZUser>(*JSON::parse(R"({"id": 7, "username": "여행자"})")));
    ASSERT_EQ(kept().size(), 1u);
    EXPECT_EQ(kept().begin()->second.content, "회원의 말");
    signInForTesting(nullptr);
    ASSERT_EQ(kept().size(), 1u);
    EXPECT_EQ(kept().begin()->second.content, "기기의 말");
}

// Once the network answers again a failed message is not sent by itself:
// the room reads its newer messages, after the server's latest, not after
// the failed message's own time.
TEST_F(ChatUnsentTest, TheNetworkAnsweringAgainReadsTheRoomAndResendsNothing) {
    open(true, R"([{"id": "g-1", "content": "앞", "created_at": 1000, "member_id": "g1"}])");
    apiServer().setReply(kMessagesPath, answer(422, "null"));
    send("하나");
    ASSERT_TRUE(waitForRequests(1));
    apiServer().reset();
    reply("GET /v2/messenger/rooms/r1/messages", R"({"messages": []})");
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(requestsSince(0), (std::vector<std::string>{"GET /v2/messenger/rooms/r1/messages?flag_time=1000&newer=true"}));
    EXPECT_EQ(days().substr(days().rfind("day:")), "day: 하나!");
}

// The first message to a guide with every answer lost: the text is back in
// the composer; the request layer's "done" with the room it made shows the
// room and empties the composer, so the text is not sent a second time.
TEST_F(ChatUnsentTest, ARoomCreationLostOnEveryTryKeepsTheTextUntilItsKeySettles) {
    open(false);
    ShortClientTimeout quick;
    const std::string room = roomDetailJSON(true, R"([{"id": "m-1", "content": "안녕하세요", "created_at": 2000}])");
    HeldWrite server(kCreatePath, answer(200, room), 1 + kCallerRetries);
    send("안녕하세요");
    ASSERT_TRUE(runMainUntil([&] { return sent(kCreatePath).size() == 1u + kCallerRetries &&
                                          networkHasSettled(); }));
    server.release();
    settle();
    EXPECT_EQ(composer->text(), "안녕하세요");
    EXPECT_FALSE(screen->isPlaceHolder);
    EXPECT_EQ(days(), "");
    const auto key = server.keys().front();
    settled(key, "done", {{"data", JSON::parse(room)->toVariant()}});
    EXPECT_TRUE(screen->isPlaceHolder);
    EXPECT_EQ(days(), "day: 안녕하세요");
    EXPECT_TRUE(screen->room()->persisted());
}

// The application gone to the background and the chat closed while its send
// is on its way: the message is kept, the room opened again shows it being
// sent, and the answer, when it comes, takes its row there.
// A message kept as on its way by a run that ended shows failed.
TEST_F(ChatUnsentTest, ASendsAnswerAfterItsChatClosedReachesTheRoomOpenedAgain) {
    open();
    const double stored = std::floor(Date::now().timeIntervalSince1970()) + 2;
    HeldWrite server(kMessagesPath, answer(200, serverMessage("하나", stored)), 1);
    send("하나");
    ASSERT_TRUE(runMainUntil([&] { return sent(kMessagesPath).size() == 1u; }));
    EXPECT_TRUE(kept().empty()) << "a message on its way is written only should it be cut off";
    // The phone may end an application in the background.
    UIApplication::shared().simulateState(UIApplicationState::background);
    ASSERT_EQ(kept().size(), 1u);
    EXPECT_FALSE(kept().begin()->second.failed);
    // No settling while the answer is held: it would wait for the send.
    navigation->popViewController(false);
    screen.reset();
    RunLoop::main().drain();
    screen = std::make_shared<KOZMessageDetailViewController>();
    screen->setRoomDetail(makeModel<KOZRoomDetail>(*JSON::parse(roomDetailJSON(true, "[]"))));
    navigation->pushViewController(screen, false);
    RunLoop::main().drain();
    EXPECT_EQ(days(), "day: 하나") << "being sent, not failed";
    server.release();
    ASSERT_TRUE(runMainUntil([&] { return kept().empty(); }));
    EXPECT_EQ(days(), "day: 하나");
    ASSERT_TRUE(screen->findMessage(stored));
    EXPECT_EQ(screen->findMessage(stored)->json()["id"].stringValue(), "m-하나");

    keepBeforeOpening("둘", std::nullopt, false);
    reopen();
    EXPECT_EQ(days(), "day: 둘!");
    EXPECT_TRUE(kept().begin()->second.failed);
}

// ---- Known by the device's id of each -------------------------------------------

struct ServerCopyCase {
    const char* name;
    // Where the server's copy of the message comes to the chat.
    enum class Via { roomOpenedAgain, listOpensItAgain, newerPageAsTheNetworkAnswers, liveChannel } via;
    // The write was refused before the copy came (it was stored all the same).
    bool saidFailedFirst;
};

class ChatServerCopyTest : public ChatUnsentTest, public WithCase<ServerCopyCase> {};

// A message whose answer was lost after the server stored it: wherever the
// server's copy comes (the room opened again, a page of newer messages, the
// live channel), it is known by the device's id of the message, whatever
// its time, and takes the kept copy's place: the room shows it once, the
// server's, never failed beside it, nor when its write is settled later,
// nor after a relaunch.
CASE_TEST(ChatServerCopyTest, TheServersCopyOfALostMessageShowsItOnce) {
    using Via = ServerCopyCase::Via;
    open();
    const std::string key = loseASend("한 번만");
    ASSERT_EQ(kept().size(), 1u);
    const std::string client = kept().begin()->first;
    EXPECT_EQ(client, sent(kMessagesPath).front().form.at("client_message_id"));
    // The server's clock is not the device's.
    const double stored = std::floor(kept().begin()->second.createdAt) + 3;
    const std::string copy = storedCopy(client, "한 번만", stored);
    if (GetParam().saidFailedFirst) {
        settled(key, "refused");
        EXPECT_EQ(days(), "day: 한 번만!");
    }
    switch (GetParam().via) {
    case Via::roomOpenedAgain:
        navigation->popViewController(false);
        screen.reset();
        settle();
        apiServer().reset();
        openRoom(chat_test::detailJSON("[" + copy + "]"));
        break;
    case Via::listOpensItAgain:
        reopen("[" + copy + "]");
        break;
    case Via::newerPageAsTheNetworkAnswers: {
        // The room's newer messages, read as the network answers again, come
        // before the request layer settles the write itself: the answer of
        // this read is the first after the loss, and the heal it sets off
        // sends the write again only once this read's completion has run.
        reply("GET /v2/messenger/rooms/r1/messages", R"({"messages": [)" + copy + "]}");
        const std::size_t reads = sent("GET /v2/messenger/rooms/r1/messages").size();
        screen->requestGetMessages(true);
        ASSERT_TRUE(runMainUntil([&] { return sent("GET /v2/messenger/rooms/r1/messages").size() > reads; }));
        ASSERT_TRUE(runMainUntil([&] { return networkHasSettled(); }));
        break;
    }
    case Via::liveChannel: {
        screen->userMember = makeModel<KOZRoomMember>(*JSON::parse(R"({"id": "u1"})"));
        const PusherEvent event{"message", "private-r1", JSON::parse(copy)};
        screen->processBinding_message(&event);
        break;
    }
    }
    settle();
    EXPECT_EQ(days(), "day: 한 번만");
    ASSERT_TRUE(screen->findMessage(stored));
    EXPECT_EQ(screen->findMessage(stored)->json()["id"].stringValue(), "s-" + client) << "the server's copy";
    EXPECT_TRUE(kept().empty());
    // Its write settled later, whatever the request layer learnt, leaves the server's copy alone.
    settled(key, "notDone");
    EXPECT_EQ(days(), "day: 한 번만");
    EXPECT_TRUE(kept().empty());
    reopen("[" + copy + "]");
    EXPECT_EQ(days(), "day: 한 번만") << "after a relaunch";
}

INSTANTIATE_CASES(Sources, ChatServerCopyTest,
                  {ServerCopyCase{"RoomOpenedAgain", ServerCopyCase::Via::roomOpenedAgain, false},
                   ServerCopyCase{"ListOpensItAgain", ServerCopyCase::Via::listOpensItAgain, false},
                   ServerCopyCase{"NewerPageAsTheNetworkAnswers",
                                  ServerCopyCase::Via::newerPageAsTheNetworkAnswers, false},
                   ServerCopyCase{"LiveChannel", ServerCopyCase::Via::liveChannel, false},
                   ServerCopyCase{"RoomOpenedAgainAfterItWasSaidFailed", ServerCopyCase::Via::roomOpenedAgain,
                                  true}},
                  [](const auto& info) { return std::string(info.param.name); });

// Another member signs in while a send is on its way: its answer, dropped
// for the member signed in now, leaves the message the sender's, kept
// under the sender; the other member's room shows none of it, and the
// sender's, opened again once they sign in, shows the server's copy once.
TEST_F(ChatUnsentTest, ASendAnsweredAfterAnAccountSwitchStaysTheSendersAndShowsOnce) {
    open();
    HeldWrite server(kMessagesPath, answer(200, serverMessage("바꾸기 전", 5000)), 1);
    send("바꾸기 전");
    ASSERT_TRUE(runMainUntil([&] { return sent(kMessagesPath).size() == 1u; }));
    const std::string client = sent(kMessagesPath).front().form.at("client_message_id");
    const auto firstKey = sent(kMessagesPath).front().header("idempotency-key");
    const std::string copy = storedCopy(client, "바꾸기 전", 5000);
    // No settling while the answer is held: it would wait for the send.
    navigation->popViewController(false);
    screen.reset();
    RunLoop::main().drain();
    const auto signIn = [](const char* token, int user) {
        KOZAuthManager::updateLocalAuth(makeModel<KOZAuth>(*JSON::parse(
            std::string(R"({"api_client":{"token":")") + token + R"("},"user":{"id":)" + std::to_string(user) + "}}")));
        RunLoop::main().drain();
    };
    signIn("other-token", 2);
    server.release();
    ASSERT_TRUE(runMainUntil([&] { return networkHasSettled() && !KOZUnsentMessages::isSending("r1", client); }));
    settle();
    EXPECT_TRUE(kept().empty()) << "the member signed in now holds none of the sender's words";
    ASSERT_EQ(KOZUnsentMessages::load("r1", "member:1").size(), 1u);
    EXPECT_EQ(KOZUnsentMessages::load("r1", "member:1").begin()->second.content, "바꾸기 전");
    open();
    EXPECT_EQ(days(), "");

    // Signed in again, the sender's outbox sends the write again under its
    // key, and the copy it answers, naming the message, ends what is kept.
    // The server holds the message: sent again under its key, it answers that copy.
    apiServer().setResponder([copy](const ApiTestServer::Request& request) -> std::optional<ApiTestServer::Reply> {
        if (request.method + " " + request.path != kMessagesPath) return std::nullopt;
        return answer(200, R"({"message": )" + copy + "}");
    });
    signIn("user-token", 1);
    ASSERT_TRUE(runMainUntil([&] { return networkHasSettled() && kept().empty(); }));
    ASSERT_FALSE(sent(kMessagesPath).empty());
    EXPECT_EQ(sent(kMessagesPath).back().header("idempotency-key"), firstKey) << "the write sent again keeps its key";
    EXPECT_EQ(sent(kMessagesPath).back().form.at("client_message_id"), client);
    reopen("[" + copy + "]");
    EXPECT_EQ(days(), "day: 바꾸기 전");
    EXPECT_FALSE(screen->findMessage(5000)->isFail());
    EXPECT_TRUE(kept().empty());
}

// A forced log-out (the token removed) with a message not known yet: the
// message stays the member's, and once they sign in again it is not on its
// way for good: the request layer refuses it (or no longer holds its
// write) and the member can delete it.
TEST_F(ChatUnsentTest, AMessageKeptAsTheTokenIsRemovedCanBeDeletedOnceSignedInAgain) {
    open();
    const std::string key = loseASend("지울 말", answer(422, "null"));
    ASSERT_EQ(kept().size(), 1u);
    EXPECT_EQ(kept().begin()->second.writeKey, key);
    navigation->popViewController(false);
    screen.reset();
    settle();
    KOZAuthManager::logoutProcess();
    settle();
    ASSERT_EQ(KOZUnsentMessages::load("r1", "member:1").size(), 1u) << "the member's words stay theirs";
    // The server refuses the message when it is sent again.
    apiServer().setReply(kMessagesPath, answer(422, "null"));
    KOZAuthManager::updateLocalAuth(
        makeModel<KOZAuth>(*JSON::parse(R"({"api_client":{"token":"user-token"},"user":{"id":1}})")));
    ASSERT_TRUE(runMainUntil([&] { return networkHasSettled(); }));
    settle();
    open();
    ASSERT_TRUE(runMainUntil([&] { return days() == "day: 지울 말!"; })) << days();
    userRow(1, 0)->deleteButton.lock()->sendActions(UIControlEvents::touchUpInside);
    alert()->tapAction("삭제");
    settle();
    EXPECT_EQ(days(), "day:");
    EXPECT_TRUE(kept().empty());
    reopen();
    EXPECT_EQ(days(), "");
}

}  // namespace
