// Sending from the chat: the composer, the message being sent, its answer,
// failure, retry and delete, and the first message that opens a room, against
// the test API.

#include "tests/traveler/features/messaging/ChatTestSupport.h"

#include "tests/support/AllocationCount.h"
#include "tests/support/CaseTable.h"
#include "tests/support/HeldWrites.h"

#include "platform/foundation/dates/Date.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/features/messaging/KOZMessageDetailViewController.h"
#include "traveler/features/messaging/KOZUnsentMessages.h"
#include "traveler/features/messaging/cells/KOZMessageDetailTableViewCells.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/messaging/KOZMessage.h"
#include "traveler/models/messaging/KOZRoomDetail.h"
#include "traveler/request/endpoints/KOZRequestMessenger.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kMessagesPath = "POST /v2/messenger/rooms/r1/messages";
constexpr const char* kCreatePath = "POST /v2/messenger/rooms";

std::string roomDetailJSON(bool persisted, const std::string& messages) {
    return std::string(R"({"room": {"id": "r1", "persisted": )") + (persisted ? "true" : "false") +
           R"(, "guide_id": 42, "members": [{"id": "g1", "checked_at": 0, "user": {"id": 9, "username": "민수"}}]},)" +
           R"( "messages": )" + messages + R"(, "reservations": []})";
}

ApiTestServer::Reply answer(int status, const std::string& data) {
    ApiTestServer::Reply reply;
    reply.status = status;
    reply.body = R"({"result":{"status":)" + std::to_string(status) + R"(,"message":"","code":0},"data":)" + data + "}";
    return reply;
}

class ChatSendingTest : public chat_test::ChatScreenTest {
protected:
    // The chat opened on a loaded room, as the conversation list opens it.
    void open(bool persisted = true, const std::string& messages = "[]") {
        ChatScreenTest::open(
            [&](KOZMessageDetailViewController& chat) {
                chat.setRoomDetail(makeModel<KOZRoomDetail>(*JSON::parse(roomDetailJSON(persisted, messages))));
                if (!persisted) chat.guideID = 42;
            },
            0);
        composer = screen->textView.lock();
        ASSERT_TRUE(composer);
        ASSERT_EQ(composer->delegate(), std::static_pointer_cast<UITextViewDelegate>(screen));
        apiServer().reset();
    }

    void type(const std::string& text) {
        composer->becomeFirstResponder();
        composer->simulateTyping(text);
    }
    void send(const std::string& text) {
        type(text);
        screen->sendButton.lock()->sendActions(UIControlEvents::touchUpInside);
    }
    // The days as "key: a b! | key: c", a failed message marked "!".
    std::string days() const {
        std::string out;
        for (const auto& key : screen->sortedKeys) {
            out += (out.empty() ? "" : " | ") + std::string("day:");
            auto bucket = screen->messageDictionary.find(key);
            if (bucket == screen->messageDictionary.end()) continue;
            for (const auto& m : bucket->second) out += " " + m->content().value_or("?") + (m->isFail() ? "!" : "");
        }
        return out;
    }
    std::vector<ApiTestServer::Request> sent(const std::string& methodAndPath) const {
        std::vector<ApiTestServer::Request> found;
        for (const auto& request : chatRequests())
            if (request.method + " " + request.path == methodAndPath) found.push_back(request);
        return found;
    }
    std::shared_ptr<KOZMessageDetailUserTableViewCell> userRow(int row, int section) const {
        auto table = screen->tableView.lock();
        table->reloadData();
        return std::dynamic_pointer_cast<KOZMessageDetailUserTableViewCell>(table->cellForRow(IndexPath(row, section)));
    }
    static std::shared_ptr<KOZMessageProtocol> message(double createdAt, const std::string& content) {
        return makeModel<KOZMessage>(*JSON::parse(R"({"content": ")" + content + R"(", "created_at": )" +
                                                  std::to_string(createdAt) + R"(, "room_id": "r1"})"));
    }
    std::string serverMessage(const std::string& content, double createdAt) const {
        return R"({"message": {"id": "m-)" + content + R"(", "content": ")" + content + R"(", "content_type": "talk",)" +
               R"( "created_at": )" + std::to_string(createdAt) + R"(, "member_id": "u1", "room_id": "r1"}})";
    }

    std::shared_ptr<UITextView> composer;
};

TEST_F(ChatSendingTest, ComposerMovesBetweenPlaceholderAndText) {
    open();
    auto button = screen->sendButton.lock();
    EXPECT_EQ(composer->text(), "메시지를 입력하세요.");
    EXPECT_FALSE(button->isEnabled());

    composer->becomeFirstResponder();
    EXPECT_EQ(composer->text(), "");
    EXPECT_EQ(composer->textColor, ColorName::gray500.color());
    EXPECT_TRUE(screen->isPlaceHolder);

    composer->simulateTyping("a");
    EXPECT_EQ(composer->text(), "a");
    EXPECT_EQ(composer->textColor, ColorName::gray800.color());
    EXPECT_EQ(button->backgroundColor(), ColorName::blue400.color());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(screen->isPlaceHolder);

    // Deleting the last character shows the placeholder at once.
    composer->deleteBackward();
    EXPECT_TRUE(screen->isPlaceHolder);
    EXPECT_EQ(composer->text(), "메시지를 입력하세요.");
    EXPECT_EQ(composer->textColor, ColorName::gray500.color());
    EXPECT_EQ(button->backgroundColor(), ColorName::gray300.color());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(screen->textViewHeightConstraint.lock()->constant(), 33);
    // Sending from the placeholder sends nothing.
    button->sendActions(UIControlEvents::touchUpInside);
    settle();
    EXPECT_TRUE(chatRequests().empty());
}

TEST_F(ChatSendingTest, ComposerGrowsWithItsLinesUpToEightyPointsThenScrolls) {
    open();
    auto height = screen->textViewHeightConstraint.lock();
    type("1");
    std::vector<CGFloat> applied{height->constant()};
    // Line by line until the fitted height passes 80.
    std::string text = "1";
    CGFloat fitted = 0;
    for (int line = 2; line < 12 && fitted <= 80; ++line) {
        type("\n" + std::to_string(line));
        text += "\n" + std::to_string(line);
        fitted = composer->sizeThatFits(CGSize{composer->frame().size.width, 1e9}).height;
        if (fitted <= 80) {
            EXPECT_EQ(height->constant(), fitted);
            EXPECT_FALSE(composer->isScrollEnabled);
            applied.push_back(fitted);
        }
    }
    ASSERT_GT(fitted, 80) << "the composer never grew past 80 points";
    ASSERT_GE(applied.size(), 2u);
    EXPECT_LT(applied.front(), applied.back());
    // Past 80 it keeps the last height and scrolls.
    EXPECT_EQ(height->constant(), applied.back());
    EXPECT_TRUE(composer->isScrollEnabled);
    // The composer and its area grew with it, its margins kept.
    EXPECT_EQ(composer->frame().size.height, applied.back());
    EXPECT_EQ(composer->superview()->frame().size.height, applied.back() + 16);
    // Removing the last line applies the fitted height again.
    const std::string shown = composer->text();
    const auto lastBreak = shown.rfind('\n');
    ASSERT_NE(lastBreak, std::string::npos) << shown;
    // The last line's digits, then its line break.
    for (auto left = shown.size() - lastBreak; left > 0; --left) composer->deleteBackward();
    EXPECT_EQ(composer->text(), shown.substr(0, lastBreak));
    EXPECT_LE(height->constant(), 80);
    EXPECT_EQ(height->constant(), composer->sizeThatFits(CGSize{composer->frame().size.width, 1e9}).height);
    EXPECT_FALSE(composer->isScrollEnabled);
}

// A key costs what it types, however long the text it lands on: what the
// composer's typing allocates (the view's edit, the delegate's judging, the
// composer's new height) for 200 keys at the end of 40,000 syllables is
// about what it allocates at the end of 4,000, where a copy of the whole
// text at every key would make it several times as much.
TEST_F(ChatSendingTest, AKeyTypedOntoALongTextCostsWhatItDoesOnAShortOne) {
    open();
    auto typedOnto = [&](std::size_t syllables) {
        return koz_test::bytesOfKeysOnto(
            syllables,
            [&](const std::string& text) {
                type("가");
                composer->setText(text);
            },
            [&] {
                type("다");
                RunLoop::main().drain();
            });
    };
    const std::size_t onShort = typedOnto(4000);
    const std::size_t onLong = typedOnto(40000);
    EXPECT_LT(onLong, onShort * 3 / 2) << "200 keys took " << onShort << " bytes onto 4,000 syllables, " << onLong
                                       << " onto 40,000";
    EXPECT_EQ(text::graphemeCount(composer->text()), 40220u);
}

TEST_F(ChatSendingTest, SentTextShowsAtOnceAndTheServersCopyTakesItsPlace) {
    open(true, R"([{"content": "안녕하세요", "created_at": 1000, "member_id": "g1"}])");
    // The server's clock, a little after the device's.
    const double stored = std::floor(Date::now().timeIntervalSince1970()) + 2;
    apiServer().setReply(kMessagesPath, answer(200, serverMessage("네", stored)));
    send("  네\n ");
    // Shown before the answer, at the end of today, the composer reset.
    EXPECT_EQ(days(), "day: 안녕하세요 | day:   네\n ");
    EXPECT_TRUE(screen->isPlaceHolder);
    EXPECT_NE(screen->lastMessageDate, stored);
    ASSERT_TRUE(waitForRequests(1));
    const auto posted = sent(kMessagesPath);
    ASSERT_EQ(posted.size(), 1u);
    // Sent as typed: no trimming, no content type; named by the device's id of it.
    auto form = posted[0].form;
    ASSERT_EQ(form.count("client_message_id"), 1u);
    EXPECT_EQ(form.at("client_message_id").size(), 36u) << "a UUID";
    form.erase("client_message_id");
    EXPECT_EQ(form, (std::map<std::string, std::string>{{"content", "  네\n "}}));
    EXPECT_EQ(days(), "day: 안녕하세요 | day: 네");
    // The server's time flags the next request for newer messages.
    EXPECT_EQ(screen->lastMessageDate, stored);
}

TEST_F(ChatSendingTest, AnAnswerAlreadyBroughtByANewerPageIsNotShownTwice) {
    open();
    const double stored = std::floor(Date::now().timeIntervalSince1970()) + 2;
    apiServer().setReply(kMessagesPath, answer(200, serverMessage("네", stored)));
    send("네");
    // The newer messages arrive (the network came back) before the send's answer.
    (void)screen->updateMessages({makeModel<KOZMessage>(*JSON::parse(serverMessage("네", stored)))}, true);
    EXPECT_EQ(days(), "day: 네 네");
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(days(), "day: 네");
    EXPECT_EQ(screen->lastMessageDate, stored);
}

TEST_F(ChatSendingTest, FailedSendIsMarkedAndARetryReplacesItWhereverItHasMoved) {
    open();
    apiServer().setReply(kMessagesPath, answer(200, "{}"));
    send("하나");
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(days(), "day: 하나!");
    EXPECT_FALSE(alert());
    auto row = userRow(1, 0);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->failView.lock()->isHidden());

    // Two touches of retry before an answer send once.
    apiServer().reset();
    apiServer().setReply(kMessagesPath, answer(200, "{}"));
    row->retryButton.lock()->sendActions(UIControlEvents::touchUpInside);
    row->retryButton.lock()->sendActions(UIControlEvents::touchUpInside);
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(sent(kMessagesPath).size(), 1u);
    // A failed retry leaves it failed.
    EXPECT_EQ(days(), "day: 하나!");

    // An older day arrives in front while the retry is under way: the answer
    // still finds the retried message, not what now lies at its old place.
    apiServer().reset();
    apiServer().setReply(kMessagesPath, answer(200, serverMessage("하나", 5000)));
    row = userRow(1, 0);
    row->retryButton.lock()->sendActions(UIControlEvents::touchUpInside);
    (void)screen->updateMessages({message(1000, "옛날")});
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(days(), "day: 옛날 | day: 하나");
    EXPECT_FALSE(screen->findMessage(5000)->isFail());
}

// The first send's answer is held past the client's time-out, and the server
// stores the message only then: the request layer asks again at once with the
// send's key and the id the device made for the message, so the server
// answers with the copy it stored rather than storing a second, and the row
// shows the message sent, never failed. The room holds one, the chat shows one.
TEST_F(ChatSendingTest, ASendWhoseAnswerWasLostIsAnsweredWithTheCopyStoredTheFirstTime) {
    open();
    ShortClientTimeout quick;
    struct HeldRoom {
        std::mutex lock;
        std::condition_variable changed;
        bool released = false;
        int asked = 0;
        // What the server stored, by the device's id of each message.
        std::map<std::string, std::string> stored;
    };
    auto room = std::make_shared<HeldRoom>();
    // However the test ends, the held answer is let go.
    struct Release {
        std::shared_ptr<HeldRoom> room;
        ~Release() {
            std::lock_guard guard(room->lock);
            room->released = true;
            room->changed.notify_all();
        }
    } release{room};
    const std::string stored = serverMessage("하나", 5000);
    apiServer().setResponder([room, stored](const ApiTestServer::Request& request) -> std::optional<ApiTestServer::Reply> {
        if (request.method + " " + request.path != kMessagesPath) return std::nullopt;
        const auto id = request.form.find("client_message_id");
        std::unique_lock guard(room->lock);
        if (id != request.form.end() && !id->second.empty()) room->stored.try_emplace(id->second, stored);
        else room->stored.emplace("#" + std::to_string(room->stored.size()), stored);
        if (++room->asked == 1) room->changed.wait_for(guard, std::chrono::seconds(10), [&] { return room->released; });
        return answer(200, stored);
    });
    send("하나");
    ASSERT_TRUE(runMainUntil([&] { return sent(kMessagesPath).size() == 2 && days() == "day: 하나"; })) << days();
    ASSERT_TRUE(runMainUntil([&] { return !screen->messageDictionary.empty() && days() == "day: 하나" &&
                                          screen->messageDictionary.begin()->second.front()->createdAt() == 5000; }))
        << "the stored copy takes the sent message's place";
    const auto sends = sent(kMessagesPath);
    ASSERT_EQ(sends.size(), 2u);
    ASSERT_TRUE(sends[0].form.contains("client_message_id"));
    EXPECT_FALSE(sends[0].form.at("client_message_id").empty());
    EXPECT_EQ(sends[1].form.at("client_message_id"), sends[0].form.at("client_message_id"));
    EXPECT_EQ(sends[1].header("idempotency-key"), sends[0].header("idempotency-key"));
    EXPECT_EQ(sends[1].form.at("content"), "하나");
    std::lock_guard guard(room->lock);
    EXPECT_EQ(room->stored.size(), 1u) << "the retry was stored a second time";
}

// Every answer of the send lost: the message is not said failed (no retry
// mark), the traveller is told it is not known yet, and a send of it again
// carries the same id and key.
TEST_F(ChatSendingTest, ASendLostOnEveryTryIsNotSaidFailed) {
    open();
    ShortClientTimeout quick;
    HeldWrite server(kMessagesPath, answer(200, serverMessage("하나", 5000)), 1 + KOZNetManager::kWriteRetries);
    send("하나");
    ASSERT_TRUE(runMainUntil([&] { return sent(kMessagesPath).size() == 1u + KOZNetManager::kWriteRetries &&
                                          networkHasSettled(); }));
    server.release();
    settle();
    EXPECT_EQ(days(), "day: 하나") << "not marked failed";
    EXPECT_EQ(server.done(), 1);
    for (const auto& key : server.keys()) EXPECT_EQ(key, server.keys().front());
}

// A second message is its own: each send names a message of its own.
TEST_F(ChatSendingTest, EachMessageSentNamesItselfByAnIdOfItsOwn) {
    open();
    apiServer().setReply(kMessagesPath, answer(200, "{}"));
    send("하나");
    send("둘");
    ASSERT_TRUE(waitForRequests(2));
    const auto sends = sent(kMessagesPath);
    ASSERT_EQ(sends.size(), 2u);
    EXPECT_NE(sends[0].form.at("client_message_id"), sends[1].form.at("client_message_id"));
}

// A long message the server refuses unread (its own answer for a body too
// large, no envelope): the row keeps the whole text beside its failure mark,
// and retry sends that text again as typed.
TEST_F(ChatSendingTest, AMessageRefusedUnreadKeepsItsWholeTextOnItsFailedRowForRetry) {
    open();
    std::string text;
    for (int i = 0; i < 2000; ++i) text += i % 100 == 50 ? " " : "긴";
    apiServer().setReply(kMessagesPath, ApiTestServer::Reply{413, ""});
    send(text);
    ASSERT_TRUE(waitForRequests(1));
    ASSERT_EQ(sent(kMessagesPath).size(), 1u);
    // Compared whole, not printed: two thousand syllables would bury the report.
    EXPECT_TRUE(sent(kMessagesPath).front().form.at("content") == text);
    EXPECT_FALSE(alert());
    auto row = userRow(1, 0);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->messageLabel.lock()->text() == text);
    EXPECT_FALSE(row->failView.lock()->isHidden());
    EXPECT_TRUE(row->timeLabel.lock()->isHidden());

    apiServer().reset();
    apiServer().setReply(kMessagesPath, ApiTestServer::Reply{413, ""});
    row->retryButton.lock()->sendActions(UIControlEvents::touchUpInside);
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_TRUE(sent(kMessagesPath).front().form.at("content") == text);
    row = userRow(1, 0);
    EXPECT_TRUE(row->messageLabel.lock()->text() == text);
    EXPECT_FALSE(row->failView.lock()->isHidden());
}

TEST_F(ChatSendingTest, DeleteAsksFirstAndRemovesOnlyTheTouchedMessageLocally) {
    open();
    apiServer().setReply(kMessagesPath, answer(200, "{}"));
    send("하나");
    send("둘");
    ASSERT_TRUE(waitForRequests(2));
    apiServer().reset();
    EXPECT_EQ(days(), "day: 하나! 둘!");

    auto row = userRow(1, 0);
    ASSERT_TRUE(row);
    row->deleteButton.lock()->sendActions(UIControlEvents::touchUpInside);
    auto shown = alert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title(), "안내");
    EXPECT_EQ(shown->message(), "전송되지 않은 메시지입니다.\n삭제하시겠습니까?");
    ASSERT_EQ(shown->actions().size(), 2u);
    EXPECT_EQ(shown->actions()[0]->title(), "취소");
    EXPECT_EQ(shown->actions()[0]->style(), UIAlertActionStyle::cancel);
    EXPECT_EQ(shown->actions()[1]->title(), "삭제");
    EXPECT_EQ(shown->actions()[1]->style(), UIAlertActionStyle::default_);
    shown->tapAction("취소");
    settle();
    EXPECT_EQ(days(), "day: 하나! 둘!");

    row = userRow(1, 0);
    row->deleteButton.lock()->sendActions(UIControlEvents::touchUpInside);
    alert()->tapAction("삭제");
    settle();
    EXPECT_EQ(days(), "day: 둘!");
    row = userRow(1, 0);
    row->deleteButton.lock()->sendActions(UIControlEvents::touchUpInside);
    alert()->tapAction("삭제");
    settle();
    // The day keeps its title row.
    EXPECT_EQ(days(), "day:");
    EXPECT_EQ(screen->tableView.lock()->numberOfRows(0), 1);
    EXPECT_TRUE(chatRequests().empty());
}

TEST_F(ChatSendingTest, FirstMessageOpensTheRoomOneCreationAtATime) {
    open(false);
    screen->preMessage = "[문의] 서울 야경 투어";
    apiServer().setReply(kCreatePath, answer(200, "{}"));
    send("안녕하세요");
    // A second send while the first creation runs keeps its text.
    type(" 또");
    screen->sendButton.lock()->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(composer->text(), " 또");
    ASSERT_TRUE(waitForRequests(1));
    auto created = sent(kCreatePath);
    ASSERT_EQ(created.size(), 1u);
    auto form = created[0].form;
    const std::string firstID = form["client_message_id"];
    EXPECT_EQ(firstID.size(), 36u) << "the device's id of the first message, a UUID";
    form.erase("client_message_id");
    EXPECT_EQ(form, (std::map<std::string, std::string>{{"content", "[문의] 서울 야경 투어\n안녕하세요"}, {"guide_id", "42"}}));
    // The failed creation gives the text back, in front of what was typed since.
    EXPECT_EQ(composer->text(), "안녕하세요\n 또");
    EXPECT_FALSE(screen->isPlaceHolder);
    EXPECT_TRUE(screen->sendButton.lock()->isEnabled());
    EXPECT_FALSE(screen->isLoading);
    EXPECT_EQ(screen->preMessage, "[문의] 서울 야경 투어");
    EXPECT_EQ(days(), "");

    apiServer().reset();
    apiServer().setReply(kCreatePath,
                         answer(200, roomDetailJSON(true, R"([{"content": "안녕하세요", "created_at": 2000}])")));
    screen->sendButton.lock()->sendActions(UIControlEvents::touchUpInside);
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(sent(kCreatePath)[0].form.at("content"), "[문의] 서울 야경 투어\n안녕하세요\n 또");
    EXPECT_NE(sent(kCreatePath)[0].form.at("client_message_id"), firstID) << "another content is another message";
    EXPECT_EQ(screen->preMessage, std::nullopt);
    EXPECT_EQ(days(), "day: 안녕하세요");
    EXPECT_FALSE(screen->isLoading);

    // The room now exists: the next message goes to its messages.
    apiServer().reset();
    send("다음");
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(requestsSince(0), (std::vector<std::string>{kMessagesPath}));
}

// A creation whose answer was lost may have made the room: the text it gives
// back, sent again as it was, names the same first message, so the server
// answers with the room it made rather than writing the message twice.
TEST_F(ChatSendingTest, AFirstMessageSentAgainAsItWasNamesTheSameMessage) {
    open(false);
    apiServer().setReply(kCreatePath, ApiTestServer::Reply{504, ""});
    send("안녕하세요");
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(composer->text(), "안녕하세요");
    screen->sendButton.lock()->sendActions(UIControlEvents::touchUpInside);
    ASSERT_TRUE(waitForRequests(2));
    const auto created = sent(kCreatePath);
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[1].form.at("content"), "안녕하세요");
    EXPECT_EQ(created[1].form.at("client_message_id"), created[0].form.at("client_message_id"));
}

TEST_F(ChatSendingTest, SendWithoutRoomOrGuideSendsNothing) {
    screen = std::make_shared<KOZMessageDetailViewController>();
    screen->requestPostMessageForCreateRoom("안녕");
    screen->requestPostMessages("안녕", true, IndexPath(5, 3));
    settle();
    EXPECT_TRUE(chatRequests().empty());
    EXPECT_FALSE(screen->isLoading);
}

// ---- Messages not sent: kept, shown again, settled ---------------------------------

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
    const double sentAt = kept().begin()->first;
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
    HeldWrite server(kMessagesPath, answer(200, serverMessage("하나", stored)), 1 + KOZNetManager::kWriteRetries);
    send("하나");
    ASSERT_TRUE(runMainUntil([&] { return sent(kMessagesPath).size() == 1u + KOZNetManager::kWriteRetries &&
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
// with no failure mark and no delete, until the request layer settles its key.
CASE_TEST(ChatSettlementTest, AMessageKeptUnsettledShowsAsBeingSentUntilItsKeySettles) {
    const double sentAt = keepBeforeOpening("다시 볼까요", "key-1", false);
    open();
    // The server's copy, should it have one.
    reply("GET /v2/messenger/rooms/r1/messages", R"({"messages": [{"id": "m-9", "content": "다시 볼까요",)"
                                                 R"( "created_at": )" + std::to_string(sentAt + 1) + "}]}");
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

    settled("another-key", GetParam().outcome);
    EXPECT_EQ(kept().begin()->second.writeKey, "key-1") << "another write's settlement";
    settled("key-1", GetParam().outcome);
    if (GetParam().readsTheRoom) {
        ASSERT_TRUE(waitForRequests(1));
    }
    settle();
    EXPECT_EQ(days(), GetParam().days);
    EXPECT_EQ(sent(kMessagesPath).size(), 0u) << "nothing is sent again by the chat";
    if (!GetParam().keptFailed) {
        EXPECT_TRUE(kept().empty());
        return;
    }
    ASSERT_EQ(kept().size(), 1u);
    const auto after = kept().begin()->second;
    EXPECT_TRUE(after.failed);
    EXPECT_EQ(after.writeKey, std::nullopt);
    EXPECT_EQ(after.clientMessageID, "client-1");
    EXPECT_FALSE(userRow(1, 0)->failView.lock()->isHidden());
}

INSTANTIATE_CASES(Outcomes, ChatSettlementTest,
                  {SettlementCase{"DoneWithoutTheCopyReadsTheRoom", "done", "day: 다시 볼까요", true, false},
                   SettlementCase{"RefusedIsFailed", "refused", "day: 다시 볼까요!", false, true},
                   SettlementCase{"SupersededReadsTheRoomAndIsFailed", "superseded",
                                  "day: 다시 볼까요! 다시 볼까요", true, true}},
                  [](const auto& info) { return std::string(info.param.name); });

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
    setLoginUser(makeModel<KOZUser>(*JSON::parse(R"({"id": 7, "username": "여행자"})")));
    keepBeforeOpening("첫 회원의 말", std::nullopt, true);
    ASSERT_EQ(kept().size(), 1u);
    setLoginUser(makeModel<KOZUser>(*JSON::parse(R"({"id": 8, "username": "다른 회원"})")));
    EXPECT_TRUE(kept().empty());
    keepBeforeOpening("다른 회원의 말", std::nullopt, true);
    KOZUnsentMessages::forget("r1", kept().begin()->first);
    EXPECT_TRUE(kept().empty());
    setLoginUser(makeModel<KOZUser>(*JSON::parse(R"({"id": 7, "username": "여행자"})")));
    ASSERT_EQ(kept().size(), 1u);
    EXPECT_EQ(kept().begin()->second.content, "첫 회원의 말");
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
    HeldWrite server(kCreatePath, answer(200, room), 1 + KOZNetManager::kWriteRetries);
    send("안녕하세요");
    ASSERT_TRUE(runMainUntil([&] { return sent(kCreatePath).size() == 1u + KOZNetManager::kWriteRetries &&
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
    navigation->popViewController(false);
    screen.reset();
    settle();
    ChatScreenTest::open(
        [](KOZMessageDetailViewController& chat) {
            chat.setRoomDetail(makeModel<KOZRoomDetail>(*JSON::parse(roomDetailJSON(true, "[]"))));
        },
        0);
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

}  // namespace
