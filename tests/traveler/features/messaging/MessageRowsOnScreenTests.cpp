// The chat's message rows as the phone draws them in the chat's list: every
// text and control of the guide's and the traveller's rows inside the screen
// and inside its row, the time beside the text it belongs to, the read mark
// above that time, and a failed message's retry and delete buttons where a
// finger reaches them, each glyph of their words reaching its own button
// alone. At the screen's width (375, and 320 and 414 in the other runs).

#include "tests/traveler/features/messaging/ChatTestSupport.h"
#include "tests/support/FrameReading.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/features/messaging/cells/KOZMessageDetailTableViewCells.h"
#include "traveler/models/messaging/KOZRoomDetail.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace koz_message_rows_on_screen_tests {

namespace {

constexpr const char* kMessagesPath = "POST /v2/messenger/rooms/r1/messages";
// The guide read the room up to here: the traveller's messages before it show the read mark.
constexpr double kReadUpTo = chat_test::kAfternoon - 600;
constexpr const char* kManyLines =
    "가이드님 설명이 재미있었고 야경이 정말 멋졌어요. 다음 여행도 꼭 함께하고 싶습니다. 만나는 장소와 시간을 "
    "한 번 더 알려 주실 수 있을까요?";

std::string messageJSON(const std::string& member, const std::string& content, double createdAt) {
    return R"({"content": ")" + content + R"(", "content_type": "talk", "member_id": ")" + member +
           R"(", "room_id": "r1", "created_at": )" + std::to_string(static_cast<long long>(createdAt)) + "}";
}

// The room of the traveller (user 1) and the guide g1 (user 9): one line and
// many lines from each, the traveller's first two read, newest first.
std::string roomDetailJSON() {
    const double t = chat_test::kAfternoon;
    const std::vector<std::string> messages = {
        messageJSON("g1", kManyLines, t - 60),      messageJSON("u1", "줄 하나\\n줄 둘\\n줄 셋", t - 120),
        messageJSON("g1", "네", t - 900),           messageJSON("u1", kManyLines, t - 1000),
        messageJSON("u1", "안녕하세요", t - 1100),
    };
    std::string list;
    for (const auto& m : messages) list += (list.empty() ? "" : ",") + m;
    return R"({"room": {"id": "r1", "persisted": true, "guide_id": 42, "members": [)"
           R"({"id": "u1", "user": {"id": 1, "username": "나"}},)"
           R"({"id": "g1", "checked_at": )" +
           std::to_string(static_cast<long long>(kReadUpTo)) +
           R"(, "user": {"id": 9, "username": "민수"}}]}, "messages": [)" + list + R"(], "reservations": []})";
}

using frame_reading::frameText;
using frame_reading::onScreen;
using frame_reading::within;

// The rows are read once the list has come to rest: on the manual clock a
// day after the thread, so each send is dated a second after the last, in a
// day of its own, and the list's scroll to its end, put off by the chat,
// runs before the rows are walked, never while a row is read.
class MessageRowsOnScreen : public chat_test::ChatScreenTest {
protected:
    MessageRowsOnScreen() : ChatScreenTest(ManualTime{chat_test::kAfternoon + chat_test::kDay}) {}
    void SetUp() override {
        ChatScreenTest::SetUp();
        open([](KOZMessageDetailViewController& chat) {
            chat.setRoomDetail(makeModel<KOZRoomDetail>(*JSON::parse(roomDetailJSON())));
        }, 0);
        turn();
        table = screen->tableView.lock();
        ASSERT_TRUE(table);
        apiServer().reset();
    }
    // Time moves on a second: what the chat put off has run.
    void turn() {
        RunLoop::main().advance(1);
        settle();
    }
    // Sends `text` and waits for the answer: the server's empty answer fails it.
    void sendFailing(const std::string& text) {
        auto composer = screen->textView.lock();
        apiServer().setReply(kMessagesPath, ApiTestServer::envelope(200, "", "{}"));
        composer->becomeFirstResponder();
        composer->simulateTyping(text);
        screen->sendButton.lock()->sendActions(UIControlEvents::touchUpInside);
        ASSERT_TRUE(waitForRequests(1));
        composer->resignFirstResponder();
        turn();
    }
    // What of `view` lies outside the screen or its row, if anything.
    static std::string misplaced(const char* what, const UIView& view, const UIView& row) {
        const CGRect frame = onScreen(view);
        std::string faults;
        if (!within(frame, UIWindow::screenBounds())) faults += std::string(what) + " past the screen; ";
        if (!within(frame, onScreen(row))) faults += std::string(what) + " outside its row; ";
        return faults.empty() ? "" : faults + what + " at " + frameText(frame) + "\n";
    }
    // A finger on the centre of `control` reaches it.
    bool reached(const UIView& control) const {
        const CGRect frame = onScreen(control);
        auto hit = window->hitTest(CGPoint{frame.midX(), frame.midY()});
        return hit.get() == &control;
    }
    // A finger on the centre of each glyph of `button`'s title, drawn
    // centred on the button, reaches that button and no other view; the
    // faults, one line each glyph.
    std::string glyphsReachOnly(UIButton& button) const {
        auto title = button.titleLabel();
        const std::string text = title->text().value_or("");
        UILabel measure;
        measure.setFont(title->font());
        const auto widthOf = [&](const std::string& part) {
            measure.setText(part);
            return measure.sizeThatFits({}).width;
        };
        const CGRect frame = onScreen(button);
        const CGFloat start = frame.midX() - widthOf(text) / 2;
        std::string faults;
        for (std::size_t at = 0; at < text.size();) {
            std::size_t next = at + 1;
            while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
            const CGFloat centre = start + (widthOf(text.substr(0, at)) + widthOf(text.substr(0, next))) / 2;
            auto hit = window->hitTest(CGPoint{centre, frame.midY()});
            if (hit.get() != &button)
                faults += "\"" + text.substr(at, next - at) + "\" of " + text + " reaches " +
                          (hit ? std::string(typeid(*hit).name()) + " " + hit->accessibilityIdentifier()
                               : std::string("nothing")) +
                          "\n";
            at = next;
        }
        return faults;
    }
    // Every message row of the thread, each brought to the middle of the
    // list first, as a finger scrolls it into sight.
    struct Seen {
        int guide = 0, user = 0, read = 0, failed = 0;
    };
    Seen checkEveryRow(std::string& faults) {
        Seen seen;
        for (int section = 0; section < table->numberOfSections(); ++section)
            for (int row = 1; row < table->numberOfRows(section); ++row) {
                table->scrollToRow(IndexPath(row, section), UITableViewScrollPosition::middle, false);
                settle();
                checkRow(table->cellForRow(IndexPath(row, section)), seen, faults);
            }
        return seen;
    }
    void checkRow(const std::shared_ptr<UITableViewCell>& cell, Seen& seen, std::string& faults) const {
        if (auto guide = std::dynamic_pointer_cast<KOZMessageDetailGuideTableViewCell>(cell)) {
            ++seen.guide;
            auto text = guide->messageLabel.lock();
            auto time = guide->timeLabel.lock();
            std::string row = misplaced("text", *text, *guide) + misplaced("time", *time, *guide);
            if (onScreen(*time).minX() < onScreen(*text).maxX()) row += "time not right of its text\n";
            if (onScreen(*time).maxY() != onScreen(*text).maxY()) row += "time not at its text's bottom\n";
            if (!row.empty()) faults += "guide's \"" + text->text().value_or("") + "\": " + row;
            return;
        }
        auto user = std::dynamic_pointer_cast<KOZMessageDetailUserTableViewCell>(cell);
        if (!user) return;
        ++seen.user;
        auto text = user->messageLabel.lock();
        auto time = user->timeLabel.lock();
        auto checkLabel = user->checkLabel.lock();
        auto fail = user->failView.lock();
        const CGRect textFrame = onScreen(*text);
        std::string row = misplaced("text", *text, *user);
        if (!time->isHidden()) {
            row += misplaced("time", *time, *user);
            if (onScreen(*time).maxX() > textFrame.minX()) row += "time not left of its text\n";
            if (onScreen(*time).maxY() != textFrame.maxY()) row += "time not at its text's bottom\n";
        }
        if (!checkLabel->isHidden()) {
            ++seen.read;
            row += misplaced("read mark", *checkLabel, *user);
            if (onScreen(*checkLabel).maxY() > onScreen(*time).minY() + 0.5) row += "read mark not above the time\n";
        }
        if (!fail->isHidden()) {
            ++seen.failed;
            row += misplaced("failure area", *fail, *user);
            if (onScreen(*fail).maxX() > textFrame.minX()) row += "failure area not left of its text\n";
            for (const auto& button : {user->retryButton.lock(), user->deleteButton.lock()}) {
                const std::string title = button->title(UIControlState::normal).value_or("");
                row += misplaced(title.c_str(), *button, *user);
                if (!reached(*button)) row += title + " not reached by a finger\n";
                row += glyphsReachOnly(*button);
            }
            const CGRect retry = onScreen(*user->retryButton.lock());
            const CGRect remove = onScreen(*user->deleteButton.lock());
            if (retry.maxX() > remove.minX()) row += "재전송 and 삭제 overlap\n";
        }
        if (!row.empty()) faults += "user's \"" + text->text().value_or("") + "\": " + row;
    }

    std::shared_ptr<UITableView> table;
};

TEST_F(MessageRowsOnScreen, EveryTextAndButtonOfTheMessageRowsStaysInsideTheScreenAtScreenWidth) {
    struct Case {
        const char* name;
        // Sent and failed before the rows are read; none: the thread as loaded.
        const char* failedSend;
        int guide, user, read, failed;
    };
    const std::vector<Case> cases = {
        {"the thread as loaded", nullptr, 2, 3, 2, 0},
        {"a failed send of one line", "하나", 2, 4, 2, 1},
        {"a failed send of many lines", kManyLines, 2, 5, 2, 2},
        {"a failed send of typed lines", "첫째 줄\n둘째 줄\n셋째 줄", 2, 6, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.failedSend) sendFailing(c.failedSend);
        std::string faults;
        const Seen seen = checkEveryRow(faults);
        EXPECT_EQ(faults, "");
        EXPECT_EQ(seen.guide, c.guide);
        EXPECT_EQ(seen.user, c.user);
        EXPECT_EQ(seen.read, c.read);
        EXPECT_EQ(seen.failed, c.failed);
    }
}

}  // namespace

}  // namespace koz_message_rows_on_screen_tests
