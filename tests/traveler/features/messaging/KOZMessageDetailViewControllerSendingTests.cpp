// Sending from the chat: the composer, the message being sent, its answer,
// failure, retry and delete, and the first message that opens a room, against
// the test API.

#include "tests/traveler/features/messaging/ChatSendingTestSupport.h"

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

using namespace chat_sending_test;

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
// stores the message only then: the outbox asks again with the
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
    // Its first try lost, the outbox sends it again, as its timer would.
    ASSERT_TRUE(runMainUntil([&] { return sent(kMessagesPath).size() == 1 && networkHasSettled(); }));
    netManager().settleUnsettledWrites();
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
    HeldWrite server(kMessagesPath, answer(200, serverMessage("하나", 5000)), 1 + kCallerRetries);
    send("하나");
    ASSERT_TRUE(runMainUntil([&] { return sent(kMessagesPath).size() == 1u + kCallerRetries &&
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

}  // namespace
