/*
 * Loads the chat's message rows from their nibs one at a time, outside a table, and checks what
 * they show and what their buttons and picture do. The fixture pins the zone to Seoul, so that
 * times read the same on any machine, and swaps the image loader's fetch for a recorder. A test
 * gets its row by nib identifier, builds a message or member from JSON, hands it to the row and
 * reads the labels. Several tests configure one row again and again, since a reused row must not
 * keep what an earlier message left on it.
 */
#include "platform/foundation/dates/TimeZone.h"
#include "platform/json/JSON.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TouchInjection.h"
#include "traveler/features/messaging/cells/KOZMessageDetailTableViewCells.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/messaging/KOZMessage.h"
#include "traveler/models/messaging/KOZRoomMember.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// 2019-05-03 15:07:00 in Seoul.
constexpr double kAfternoon = 1556863620;

// The parse result is dereferenced without a check, so the text passed in must be well-formed
// JSON.
std::shared_ptr<KOZMessageProtocol> chatMessage(const std::string& json) {
    return makeModel<KOZMessage>(*JSON::parse(json));
}

std::shared_ptr<KOZRoomMemberProtocol> roomMember(const std::string& json) {
    return makeModel<KOZRoomMember>(*JSON::parse(json));
}

// The rows as the chat table gets them from their nibs, in Seoul's zone,
// remote images recorded and never fetched.
class MessageDetailRowsTest : public ::testing::Test {
protected:
    // Registrations are cleared first, so the rows come from the nibs registered here. The zone is
    // saved before it is replaced, because TearDown puts that value back.
    void SetUp() override {
        UINib::unregisterAll();
        registerMessageDetailRowNibs();
        savedZone = TimeZone::current();
        TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
        // The completion is never called, so no picture ever arrives; a test sees only which
        // address was asked for, in order.
        ImageLoader::shared().setFetch([this](const URL& url, std::size_t, ImageLoader::FetchCompletion) {
            fetched.push_back(url.absoluteString());
            return ImageLoader::Cancel{};
        });
    }
    // The fetch recorder captures this fixture and the loader is shared, so it has to be taken out
    // before the fixture is destroyed.
    void TearDown() override {
        TimeZone::setCurrent(savedZone);
        ImageLoader::shared().setFetch(nullptr);
        UIImage::removeAllAssets();
        UINib::unregisterAll();
    }
    // The cast gives null when the nib's object is of another class, so callers assert the row
    // before they use it.
    template <class Cell>
    static std::shared_ptr<Cell> row(const char* identifier) {
        return std::dynamic_pointer_cast<Cell>(UINib::loadNibNamed(identifier));
    }

    ScopedManualClock clock;
    TimeZone savedZone = TimeZone::current();
    std::vector<std::string> fetched;
};

TEST_F(MessageDetailRowsTest, UserRowShowsTimeFailureAreaAndReadLabelForItsMessage) {
    struct Case {
        const char* name;
        double createdAt;
        bool failed;
        double checkedTimeStamp;
        bool timeShown, failShown, readShown;
    };
    // A message counts as read when it was created strictly before the read time: 1556863620
    // against 1556863621 shows the label, against 1556863620 or 0 it does not. The failed case
    // comes last, after rows that showed the time, so the row has to hide it again.
    const std::vector<Case> cases{
        {"read a second before the read time", kAfternoon, false, kAfternoon + 1, true, false, true},
        {"created at the read time is unread", kAfternoon, false, kAfternoon, true, false, false},
        {"nothing read yet", kAfternoon, false, 0, true, false, false},
        {"failed: failure area instead of the time", kAfternoon, true, 0, false, true, false},
    };
    auto cell = row<KOZMessageDetailUserTableViewCell>(kKOZMessageDetailUserTableViewCell);
    ASSERT_TRUE(cell);
    // One reused row through every case, so each configuration must undo the last.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The content carries a leading space and an escaped line break, which the row must trim.
        // std::to_string writes the time with six decimals, 1556863620.000000, so created_at is
        // read as a fractional number.
        auto message = chatMessage(R"({"content": " 안녕하세요\n", "created_at": )" + std::to_string(c.createdAt) + "}");
        message->setIsFail(c.failed);
        cell->updateCell(c.checkedTimeStamp, message);
        EXPECT_EQ(cell->message(), message);
        EXPECT_EQ(cell->messageLabel.lock()->text(), "안녕하세요");
        // Checked in the failed case too: the time's text is set even while its label is hidden.
        EXPECT_EQ(cell->timeLabel.lock()->text(), "오후 03:07");
        EXPECT_EQ(!cell->timeLabel.lock()->isHidden(), c.timeShown);
        EXPECT_EQ(!cell->failView.lock()->isHidden(), c.failShown);
        EXPECT_EQ(!cell->checkLabel.lock()->isHidden(), c.readShown);
    }
}

TEST_F(MessageDetailRowsTest, MessageRowsSetTheirTextWhateverTheLabelHeld) {
    auto user = row<KOZMessageDetailUserTableViewCell>(kKOZMessageDetailUserTableViewCell);
    auto guide = row<KOZMessageDetailGuideTableViewCell>(kKOZMessageDetailGuideTableViewCell);
    ASSERT_TRUE(user && guide);
    const std::vector<std::shared_ptr<UILabel>> labels{user->messageLabel.lock(), guide->messageLabel.lock()};
    // Puts one message on both rows, so the two classes are held to the same rule about text. The
    // read time 0 keeps the user's row unread.
    auto configure = [&](const std::shared_ptr<KOZMessageProtocol>& message) {
        user->updateCell(0, message);
        guide->setMessage(message);
    };
    // A fresh label holds no text: the first message still shows.
    configure(chatMessage(R"({"content": "첫 메시지", "created_at": 1})"));
    for (const auto& label : labels) EXPECT_EQ(label->text(), "첫 메시지");
    // A message without text leaves nothing of the earlier one on a reused row.
    configure(chatMessage(R"({"created_at": 2})"));
    // Either no text or an empty text will do here; what matters is that the first message is
    // gone.
    for (const auto& label : labels) EXPECT_EQ(label->text().value_or(""), "");
    configure(chatMessage(R"({"content": "  \n", "created_at": 3})"));
    for (const auto& label : labels) EXPECT_EQ(label->text().value_or(""), "");
    configure(chatMessage(R"({"content": "다음", "created_at": 4})"));
    for (const auto& label : labels) EXPECT_EQ(label->text(), "다음");
}

TEST_F(MessageDetailRowsTest, DateAndSystemRowsShowTheirTexts) {
    auto date = row<KOZMessageDetailDateTableViewCell>(kKOZMessageDetailDateTableViewCell);
    auto notice = row<KOZMessageDetailSystemTableViewCell>(kKOZMessageDetailSystemTableViewCell);
    ASSERT_TRUE(date && notice);
    // The date row shows its string as given, spaces included, while the system row below trims
    // spaces and line breaks at both ends.
    date->setDateString(" 오늘 ");
    EXPECT_EQ(date->dateLabel.lock()->text(), " 오늘 ");
    notice->setMessage("\n 가이드가 대화방을 나갔습니다. ");
    EXPECT_EQ(notice->messageLabel.lock()->text(), "가이드가 대화방을 나갔습니다.");
    notice->setMessage(std::nullopt);
    EXPECT_EQ(notice->messageLabel.lock()->text().value_or(""), "");
}

TEST_F(MessageDetailRowsTest, RetryAndDeleteButtonsHandTheRowToTheirHandlers) {
    auto cell = row<KOZMessageDetailUserTableViewCell>(kKOZMessageDetailUserTableViewCell);
    ASSERT_TRUE(cell);
    auto failed = chatMessage(R"({"content": "a", "created_at": 5})");
    failed->setIsFail(true);
    cell->updateCell(0, failed);
    EXPECT_EQ(cell->retryButton.lock()->accessibilityIdentifier(), "chat.retry");
    EXPECT_EQ(cell->deleteButton.lock()->accessibilityIdentifier(), "chat.delete");
    // Without handlers the buttons do nothing.
    EXPECT_TRUE(cell->retryButton.lock()->simulateTap());
    std::vector<std::string> calls;
    // The handler gets the row itself, and comparing addresses proves it is the one that was
    // tapped. The row's pointer is captured by reference: a copy stored in the row's own handler
    // would keep the row alive for good.
    cell->retryHandler = [&](KOZMessageDetailUserTableViewCell& touched) {
        calls.push_back(&touched == cell.get() ? "retry" : "retry of another row");
    };
    cell->deleteHandler = [&](KOZMessageDetailUserTableViewCell& touched) {
        calls.push_back(&touched == cell.get() ? "delete" : "delete of another row");
    };
    cell->retryButton.lock()->simulateTap();
    cell->deleteButton.lock()->simulateTap();
    EXPECT_EQ(calls, (std::vector<std::string>{"retry", "delete"}));
}

TEST_F(MessageDetailRowsTest, GuideRowLoadsTheGuidesThumbAndOpensTheGuideOnATapOfThePicture) {
    auto cell = row<KOZMessageDetailGuideTableViewCell>(kKOZMessageDetailGuideTableViewCell);
    ASSERT_TRUE(cell);
    cell->setGuideMember(roomMember(
        R"({"id": "g1", "user": {"profile_image": {"urls": {"thumb": "https://img.example/g1.jpg"}}}})"));
    EXPECT_EQ(fetched, (std::vector<std::string>{"https://img.example/g1.jpg"}));
    // This member has no picture, so the count of fetches must stay at one.
    cell->setGuideMember(roomMember(R"({"id": "g2", "user": {}})"));
    EXPECT_EQ(fetched.size(), 1u);
    // 1556841900 is 21720 seconds, or 6 hours 2 minutes, before 15:07, which gives 09:05 in the
    // morning.
    cell->setMessage(chatMessage(R"({"content": "네", "created_at": 1556841900})"));
    EXPECT_EQ(cell->timeLabel.lock()->text(), "오전 09:05");

    int taps = 0;
    // Tapped before a handler is set, which must do no harm; the final count of one therefore
    // belongs to the second tap alone.
    TouchInjector::tap(cell->guideProfileImageView.lock(), {10, 10});
    cell->tappedGuideHandler = [&] { ++taps; };
    TouchInjector::tap(cell->guideProfileImageView.lock(), {10, 10});
    EXPECT_EQ(taps, 1);
}

// Run again by CTest on a 320-point screen.
TEST_F(MessageDetailRowsTest, TimeSpacingOfBothMessageRowsFollowsTheScreenAtScreenWidth) {
    auto user = row<KOZMessageDetailUserTableViewCell>(kKOZMessageDetailUserTableViewCell);
    auto guide = row<KOZMessageDetailGuideTableViewCell>(kKOZMessageDetailGuideTableViewCell);
    ASSERT_TRUE(user && guide);
    // The bound is inclusive: a 320-point screen gets 15 points of spacing, a 375-point one gets
    // 6.
    const bool narrow = UIWindow::screenBounds().size.width <= 320;
    EXPECT_EQ(user->timeLabelLeadingSpaceConstraint.lock()->constant(), narrow ? 15 : 6);
    EXPECT_EQ(guide->timeLabelTrailingSpaceConstraint.lock()->constant(), narrow ? 15 : 6);
}

}  // namespace
