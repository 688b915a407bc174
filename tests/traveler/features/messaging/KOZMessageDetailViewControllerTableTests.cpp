// The chat table: sections by day, rows by kind of message, the request for
// older messages at the top, and the guide's picture.

#include "tests/traveler/features/messaging/ChatTestSupport.h"

#include "platform/json/JSON.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/features/messaging/KOZMessageDetailViewController.h"
#include "traveler/features/messaging/cells/KOZMessageDetailTableViewCells.h"
#include "traveler/models/messaging/KOZRoomDetail.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/base/KOZViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Counts the requests for older messages instead of sending them.
class CountingChat : public KOZMessageDetailViewController {
public:
    // The base method is not called, so requests for newer messages are swallowed too, adding 0,
    // and no answer can change the paging state a test has set.
    void requestGetMessages(bool isNewer) override { olderPages += isNewer ? 0 : 1; }
    int olderPages = 0;
};

class ChatTableTest : public chat_test::ChatScreenTest {
protected:
    // Both `members` and `guideID` are pasted into the JSON as they are, so "null" gives a JSON
    // null and not a string. The ASSERT at the end returns from this helper only; the test itself
    // runs on.
    void open(const std::string& members, const std::string& messages, const std::string& guideID = "42") {
        chat = std::make_shared<CountingChat>();
        // The detail is set before the push, so the screen starts with its room and has no need to
        // load one.
        chat->setRoomDetail(makeModel<KOZRoomDetail>(*JSON::parse(
            R"({"room": {"id": "r1", "persisted": true, "guide_id": )" + guideID + R"(, "members": )" + members +
            R"(}, "messages": )" + messages + "}")));
        // `screen` and `chat` are the same object: the base fixture's helpers use the one, the
        // counter is read through the other.
        screen = chat;
        navigation->pushViewController(chat, false);
        settle();
        table = chat->tableView.lock();
        ASSERT_TRUE(table);
    }
    // Each row's kind, section by section: "date", "guide", "user", "notice".
    std::vector<std::vector<std::string>> rows() {
        // Asks the screen for every cell itself instead of reading the table's visible ones, so
        // rows scrolled out of view count as well. A null cell fails all four casts and shows as
        // "?".
        std::vector<std::vector<std::string>> out;
        for (int section = 0; section < screen->numberOfSections(*table); ++section) {
            out.emplace_back();
            for (int row = 0; row < screen->numberOfRowsInSection(*table, section); ++row) {
                auto cell = screen->cellForRowAt(*table, IndexPath(row, section));
                if (std::dynamic_pointer_cast<KOZMessageDetailDateTableViewCell>(cell)) out.back().push_back("date");
                else if (std::dynamic_pointer_cast<KOZMessageDetailGuideTableViewCell>(cell)) out.back().push_back("guide");
                else if (std::dynamic_pointer_cast<KOZMessageDetailUserTableViewCell>(cell)) out.back().push_back("user");
                else if (std::dynamic_pointer_cast<KOZMessageDetailSystemTableViewCell>(cell)) out.back().push_back("notice");
                else out.back().push_back("?");
            }
        }
        return out;
    }

    // The member id g1 is what a message's member_id must equal to be the guide's. The user id 9
    // differs from the room's guide_id 42 on purpose of the picture test below, which can then
    // tell which one is used.
    static constexpr const char* kGuide = R"([{"id": "g1", "user": {"id": 9, "username": "민수"}}])";

    std::shared_ptr<CountingChat> chat;
    std::shared_ptr<UITableView> table;
};

TEST_F(ChatTableTest, EachDayIsASectionOfItsTitleAndItsMessagesByKind) {
    // Two days; the newest first, as the server lists them.
    open(kGuide, R"([
        {"content": "d", "created_at": 1556863620, "content_type": "other", "member_id": "u1"},
        {"content": "c", "created_at": 1556863610, "content_type": "ADMIN"},
        {"content": "b", "created_at": 1556863600, "member_id": "g1"},
        {"content": "a", "created_at": 1556770000, "content_type": "SyStEm"},
        {"content": "z", "created_at": 1556769000, "content_type": "talk", "member_id": ""}])");
    // Read from the bottom of the list: z has an empty member_id and is the user's, a is a notice
    // whatever the case of its type; then b is the guide's by g1, c a notice, d the user's. Both
    // days and messages are turned to oldest first.
    EXPECT_EQ(rows(), (std::vector<std::vector<std::string>>{{"date", "user", "notice"},
                                                             {"date", "guide", "notice", "user"}}));
    auto title = std::dynamic_pointer_cast<KOZMessageDetailDateTableViewCell>(
        screen->cellForRowAt(*table, IndexPath(0, 0)));
    ASSERT_TRUE(title);
    // Keys run from the oldest day up, so sortedKeys[0] belongs to section 0.
    EXPECT_EQ(title->dateString(), KOZMessageDetailViewController::keyToKoreanDateString(screen->sortedKeys[0]));
}

// The message carries the same g1 as above, but with an empty member list there is nothing to
// match it with, so it falls back to the user's kind.
TEST_F(ChatTableTest, GuidesMessagesAreTheUsersWhileNoGuideIsKnown) {
    open("[]", R"([{"content": "b", "created_at": 1556863600, "member_id": "g1"}])");
    EXPECT_EQ(rows(), (std::vector<std::vector<std::string>>{{"date", "user"}}));
}

TEST_F(ChatTableTest, TheTopRowAsksForOlderMessagesOnlyWhenAllowed) {
    struct Case {
        const char* name;
        bool loading, more, enabled;
        int requests;
    };
    // After the first case each one spoils exactly one of the three conditions, so a request there
    // points to the condition that was ignored.
    const std::vector<Case> cases{
        {"allowed", false, true, true, 1},
        {"while loading", true, true, true, 0},
        {"no more history", false, false, true, 0},
        {"paused by a reload", false, true, false, 0},
    };
    // The two times lie on different days, which gives the second section that the (0, 1) lookup
    // below needs.
    open(kGuide, R"([{"content": "a", "created_at": 1556770000}, {"content": "b", "created_at": 1556690000}])");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drawing the table in open() or in the case before may already have counted a request.
        chat->olderPages = 0;
        screen->isLoading = c.loading;
        // The counters of the older pages: a page 2 exists, or none.
        screen->paging().follow(1, c.more ? 2 : 1);
        screen->moreCellEnabled = c.enabled;
        (void)screen->cellForRowAt(*table, IndexPath(0, 0));
        // Other rows never ask.
        (void)screen->cellForRowAt(*table, IndexPath(1, 0));
        (void)screen->cellForRowAt(*table, IndexPath(0, 1));
        // Checked after all three rows: in the allowed case the single request also shows that the
        // other two rows added none.
        EXPECT_EQ(chat->olderPages, c.requests);
    }
}

TEST_F(ChatTableTest, TheGuidesPictureOpensTheGuidesPage) {
    // Shared, since the route outlives the test.
    auto opened = std::make_shared<std::vector<std::string>>();
    navigator().register_("koz://guides/<int:id>", [opened](const URLConvertible& url, const URLMatchValues&,
                                                       const std::any&) -> std::shared_ptr<UIViewController> {
        opened->push_back(url.urlStringValue());
        return std::make_shared<KOZViewController>();
    });
    open(kGuide, R"([{"content": "b", "created_at": 1556863600, "member_id": "g1"}])");
    auto row = std::dynamic_pointer_cast<KOZMessageDetailGuideTableViewCell>(
        screen->cellForRowAt(*table, IndexPath(1, 0)));
    ASSERT_TRUE(row);
    row->tapped();
    // 42 is the room's guide_id; the member's own user id would have given 9.
    EXPECT_EQ(*opened, (std::vector<std::string>{"koz://guides/42"}));

    // Without a guide id nothing opens.
    navigation->popViewController(false);
    open(kGuide, R"([{"content": "b", "created_at": 1556863600, "member_id": "g1"}])", "null");
    // Called on the screen directly, so the result does not depend on a cell passing the tap on.
    screen->tappedGuide();
    // Still the one entry from the first half.
    EXPECT_EQ(opened->size(), 1u);
}

}  // namespace
