// Where the chat's list stands as the thread grows, the composer grows and
// shrinks and the keyboard comes and goes: the latest message in sight
// above the composer, the first rows below the bar and the banner, and the
// bubbles already shown where they were. At the screen's width (375, and 320
// in the narrow-screen run).

#include "tests/traveler/features/messaging/ChatTestSupport.h"
#include "tests/support/FrameReading.h"

#include "platform/foundation/dates/Date.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/features/messaging/cells/KOZMessageDetailTableViewCells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_message_detail_scrolling_tests {

namespace {

constexpr const char* kSendPath = "POST /v2/messenger/rooms/r1/messages";
constexpr const char* kOneReservation =
    R"([{"id":11,"user_id":1,"status":"confirm","traveler_status_helper":{"status_title":"여행 준비 완료!"}}])";

ApiTestServer::Reply storedMessage(const std::string& content, double createdAt) {
    ApiTestServer::Reply reply;
    reply.body = R"({"result":{"status":200,"message":"","code":0},"data":{"message":{"id":"s-)" +
                 std::to_string(static_cast<long long>(createdAt)) + R"(","content":")" + content +
                 R"(","content_type":"talk","member_id":"m-user","room_id":"r1","created_at":)" +
                 std::to_string(static_cast<long long>(createdAt)) + "}}}";
    return reply;
}

using frame_reading::frameText;

class ChatScrolling : public chat_test::ChatScreenTest {
protected:
    // The room with `messages` of the guide and one reservation of the
    // traveller, so the banner lies over the list below the bar.
    void openThread(int messages) {
        openRoom(chat_test::detailJSON(chat_test::messagesJSON(messages, chat_test::kAfternoon), kOneReservation));
        table = screen->tableView.lock();
        composer = screen->textView.lock();
        ASSERT_TRUE(table && composer);
        ASSERT_FALSE(screen->reservationInformationView.lock()->isHidden());
        // The first display's scroll, a turn and 10 ms later.
        turn();
    }
    // Time moves on a little: the scrolls queued for later have run.
    void turn() {
        RunLoop::main().advance(1);
        settle();
    }
    void send(const std::string& text) {
        const double now = std::floor(Date::now().timeIntervalSince1970());
        apiServer().setReply(kSendPath, storedMessage(text, now));
        const auto before = chatRequestCount();
        composer->becomeFirstResponder();
        composer->simulateTyping(text);
        screen->sendButton.lock()->sendActions(UIControlEvents::touchUpInside);
        EXPECT_TRUE(waitForRequests(before + 1));
        turn();
    }

    static CGRect onScreen(const UIView& view) { return view.convert(view.bounds(), static_cast<const UIView*>(nullptr)); }
    // The composer area's top, on the screen.
    CGFloat composerTop() const { return onScreen(*composer->superview()).minY(); }
    CGFloat bannerBottom() const { return onScreen(*screen->reservationInformationView.lock()).maxY(); }
    IndexPath lastRow() const {
        const int section = table->numberOfSections() - 1;
        return IndexPath(table->numberOfRows(section) - 1, section);
    }
    // A row's top and bottom on the screen.
    std::pair<CGFloat, CGFloat> rowOnScreen(const IndexPath& path) const {
        const CGRect rect = table->convert(table->rectForRow(path), static_cast<const UIView*>(nullptr));
        return {rect.minY(), rect.maxY()};
    }

    ScopedManualClock time{chat_test::kAfternoon + 3600};
    std::shared_ptr<UITableView> table;
    std::shared_ptr<UITextView> composer;
};

TEST_F(ChatScrolling, EarlierBubblesKeepTheirFramesAsMessagesFollowAtScreenWidth) {
    openThread(1);
    const std::vector<std::string> texts = {
        "만나는 장소가 어디인가요?", "안녕하세요", "하나", "둘",
        "가이드님 설명이 재미있었고 야경이 정말 멋졌어요. 다음 여행도 꼭 함께하고 싶습니다."};
    // Each sent bubble's frame in the list, as first read.
    std::map<std::string, std::string> first;
    for (std::size_t sent = 0; sent < texts.size(); ++sent) {
        send(texts[sent]);
        SCOPED_TRACE("after sending " + texts[sent]);
        int seen = 0;
        for (int section = 0; section < table->numberOfSections(); ++section) {
            for (int row = 1; row < table->numberOfRows(section); ++row) {
                auto cell = table->cellForRow(IndexPath(row, section));
                ASSERT_TRUE(cell) << "row " << section << "." << row << " is out of sight";
                auto mine = std::dynamic_pointer_cast<KOZMessageDetailUserTableViewCell>(cell);
                if (!mine) continue;
                auto label = mine->messageLabel.lock();
                const std::string text = label->text().value_or("");
                const std::string frame = frameText(label->convert(label->bounds(), table.get()));
                const auto known = first.emplace(text, frame);
                EXPECT_EQ(known.first->second, frame) << text;
                ++seen;
            }
        }
        EXPECT_EQ(seen, static_cast<int>(sent + 1));
    }
}

// One step of the traveller's and where the list then rests: at its top
// (the first row just below the banner) or at its end (the last message
// ending on the composer).
enum class Rest { top, end };
enum class Step { open, keyboardUp, composerGrown, sent, composerEmptied, keyboardDown };

const char* stepName(Step step) {
    switch (step) {
        case Step::open: return "open";
        case Step::keyboardUp: return "keyboard up";
        case Step::composerGrown: return "composer grown";
        case Step::sent: return "sent";
        case Step::composerEmptied: return "composer emptied";
        case Step::keyboardDown: return "keyboard down";
    }
    return "?";
}

TEST_F(ChatScrolling, TheLatestMessageStaysAboveTheComposerAndTheFirstBelowTheBannerAtScreenWidth) {
    const std::vector<Step> steps = {Step::open, Step::keyboardUp, Step::composerGrown, Step::composerEmptied,
                                     Step::composerGrown, Step::sent, Step::keyboardDown};
    struct Case {
        const char* name;
        int messages;
        // Where the list rests after each step above, in order.
        std::vector<Rest> rests;
    };
    using enum Rest;
    const std::vector<Case> cases = {
        {"a short thread fits whatever the keyboard", 1, {top, top, top, top, top, top, top}},
        {"a middle one fits only without the keyboard", 6,
         {top, end, end, end, end, end, top}},
        {"a long one runs past the room", 20, {end, end, end, end, end, end, end}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        openThread(c.messages);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            switch (steps[i]) {
                case Step::open: break;
                case Step::keyboardUp:
                    composer->becomeFirstResponder();
                    // It leaves 400 points above it on either screen.
                    UIApplication::shared().simulateKeyboardShow(
                        CGRect{0, 400, UIWindow::screenBounds().size.width, UIWindow::screenBounds().size.height - 400},
                        0.25);
                    break;
                case Step::composerGrown: composer->simulateTyping("첫째 줄\n둘째 줄\n셋째 줄"); break;
                case Step::composerEmptied:
                    while (!screen->isPlaceHolder) composer->deleteBackward();
                    break;
                case Step::sent:
                    apiServer().setReply(kSendPath, storedMessage("첫째 줄\\n둘째 줄\\n셋째 줄", Date::now().timeIntervalSince1970()));
                    screen->sendButton.lock()->sendActions(UIControlEvents::touchUpInside);
                    break;
                case Step::keyboardDown: UIApplication::shared().simulateKeyboardHide(0.25); break;
            }
            turn();
            SCOPED_TRACE(stepName(steps[i]));
            if (steps[i] == Step::composerGrown) {
                ASSERT_GT(composer->frame().size.height, screen->defaultTextViewHeight);
            }
            const auto [firstTop, firstBottom] = rowOnScreen(IndexPath(0, 0));
            const auto [lastTop, lastBottom] = rowOnScreen(lastRow());
            // The latest message is in sight: below the banner, above the composer.
            EXPECT_LE(lastBottom, composerTop());
            EXPECT_GT(lastBottom, bannerBottom());
            if (c.rests[i] == Rest::top) {
                EXPECT_EQ(firstTop, bannerBottom());
            } else {
                EXPECT_EQ(lastBottom, composerTop());
                EXPECT_LT(firstTop, bannerBottom());
            }
        }
        navigation->popViewController(false);
        settle();
    }
}

}  // namespace

}  // namespace koz_message_detail_scrolling_tests
