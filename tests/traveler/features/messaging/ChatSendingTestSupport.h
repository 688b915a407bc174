/*
 * Opens a chat screen on a prepared room and gives tests short ways to type, send, read the rows
 * and list the requests made. JSON builders make the room, the replies and the messages, while the
 * fixture drives the real text view and button. A test calls open() first, as the other steps use
 * the screen and composer it sets up.
 */
#pragma once

// The chat opened on a loaded room as the conversation list opens it, for
// the tests of sending: typing, sending, the rows' days, the requests sent.

#include "tests/traveler/features/messaging/ChatTestSupport.h"

#include "platform/json/JSON.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/features/messaging/KOZMessageDetailViewController.h"
#include "traveler/features/messaging/cells/KOZMessageDetailTableViewCells.h"
#include "traveler/models/messaging/KOZMessage.h"
#include "traveler/models/messaging/KOZRoomDetail.h"

#include <memory>
#include <string>
#include <vector>

namespace chat_sending_test {

inline constexpr const char* kMessagesPath = "POST /v2/messenger/rooms/r1/messages";
inline constexpr const char* kCreatePath = "POST /v2/messenger/rooms";

// The messages argument is a whole JSON array, put in as it stands.
inline std::string roomDetailJSON(bool persisted, const std::string& messages) {
    return std::string(R"({"room": {"id": "r1", "persisted": )") + (persisted ? "true" : "false") +
           R"(, "guide_id": 42, "members": [{"id": "g1", "checked_at": 0, "user": {"id": 9, "username": "민수"}}]},)" +
           R"( "messages": )" + messages + R"(, "reservations": []})";
}

// Sets the HTTP status and the one inside the body to the same value. The data goes in raw, so it
// must be valid JSON, such as serverMessage() gives.
inline ApiTestServer::Reply answer(int status, const std::string& data) {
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
        // A failed ASSERT leaves only open(), not the calling test. The delegate check matters
        // because typing reaches the screen through it. The server is reset last, so a test sets
        // its replies after open().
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
        // Prints the fixed word "day:" instead of the key, which keeps dates out of expected
        // texts: "day: a b! | day: c". A key without a bucket still prints a bare "day:", so a
        // mismatch between the two containers shows.
        for (const auto& key : screen->sortedKeys) {
            out += (out.empty() ? "" : " | ") + std::string("day:");
            auto bucket = screen->messageDictionary.find(key);
            if (bucket == screen->messageDictionary.end()) continue;
            for (const auto& m : bucket->second) out += " " + m->content().value_or("?") + (m->isFail() ? "!" : "");
        }
        return out;
    }
    std::vector<ApiTestServer::Request> sent(const std::string& methodAndPath) const {
        // Compares the whole text, as kCreatePath is also the beginning of kMessagesPath.
        std::vector<ApiTestServer::Request> found;
        for (const auto& request : chatRequests())
            if (request.method + " " + request.path == methodAndPath) found.push_back(request);
        return found;
    }
    std::shared_ptr<KOZMessageDetailUserTableViewCell> userRow(int row, int section) const {
        auto table = screen->tableView.lock();
        // Reloads first so that the cell reflects the current messages; another kind of cell gives
        // null.
        table->reloadData();
        return std::dynamic_pointer_cast<KOZMessageDetailUserTableViewCell>(table->cellForRow(IndexPath(row, section)));
    }
    static std::shared_ptr<KOZMessageProtocol> message(double createdAt, const std::string& content) {
        return makeModel<KOZMessage>(*JSON::parse(R"({"content": ")" + content + R"(", "created_at": )" +
                                                  std::to_string(createdAt) + R"(, "room_id": "r1"})"));
    }
    std::string serverMessage(const std::string& content, double createdAt) const {
        // The id is derived from the content, "hi" giving "m-hi", so use distinct contents for
        // distinct messages, without quotes or backslashes.
        return R"({"message": {"id": "m-)" + content + R"(", "content": ")" + content + R"(", "content_type": "talk",)" +
               R"( "created_at": )" + std::to_string(createdAt) + R"(, "member_id": "u1", "room_id": "r1"}})";
    }

    std::shared_ptr<UITextView> composer;
};

}  // namespace chat_sending_test
