// The canceled trips' cards as they are laid out: as tall as their texts,
// and the same wherever the list was scrolled. At the screen's width (375,
// and 320 in the narrow-screen run).

#include "traveler/features/trips/KOZTravelerCanceledTripViewController.h"

#include "tests/support/FrameReading.h"
#include "tests/traveler/features/trips/PastTripsTestSupport.h"

#include "platform/ui/lists/UITableView.h"
#include "traveler/features/trips/rows/KOZCanceledTripTableViewCell.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_canceled_trip_cards_tests {

namespace {

constexpr const char* kListPath = "/v2/traveler/reservations";

// One reservation as the server sends it. The texts are pasted into the JSON as they are, so a
// title or reason must not contain a quote or a backslash.
std::string card(int id, const std::string& type, const std::string& title, const std::string& reason) {
    return R"({"id":)" + std::to_string(id) + R"(,"status":"cancel","type":")" + type +
           R"(","begin_at":"2027-01-19","end_at":"2027-01-21","number_of_people":2,"offer":{"title":")" + title +
           R"("},"payment":{"price":{"present":"₩ 56,000"}},"traveler_status_helper":{"status_name":"취소 완료",)" +
           R"("status_message":")" + reason + R"("}})";
}

// Joins the cards with commas, none before the first, and says that this is page 1 of 1, so the
// list has no further page to load.
std::string page(const std::vector<std::string>& cards) {
    std::string out;
    for (const auto& one : cards) out += (out.empty() ? "" : ",") + one;
    return R"({"reservations":[)" + out + R"(],"pagination":{"current_page":1,"total_pages":1}})";
}

class CanceledTripCards : public past_trips_test::TripListScreenTest {
protected:
    void TearDown() override {
        screen.reset();
        TripListScreenTest::TearDown();
    }
    // The reply is set before the screen is shown, so that the first request already finds it. The
    // layout pass at the end gives the cells their frames before a test reads them.
    void open(const std::vector<std::string>& cards) {
        reply(kListPath, page(cards));
        screen = std::make_shared<KOZTravelerCanceledTripViewController>();
        show(screen);
        ASSERT_TRUE(waitForRequests(1));
        table = screen->tableView.lock();
        ASSERT_TRUE(table);
        table->layoutIfNeeded();
    }
    std::shared_ptr<KOZCanceledTripTableViewCell> cardAt(int row) const {
        return std::dynamic_pointer_cast<KOZCanceledTripTableViewCell>(table->cellForRow(IndexPath(row, 0)));
    }
    // Each row in sight: its frame in the list and every view's in it.
    std::map<int, std::string> rowsInSight() const {
        std::map<int, std::string> rows;
        for (const auto& cell : table->visibleCells()) {
            const auto path = table->indexPath(*cell);
            if (!path) continue;
            // The text holds both the row's place in the list and the frames inside it, so a
            // shifted row and a changed layout each make it differ.
            rows[path->row] = frame_reading::frameText(cell->frame()) + " " + frame_reading::framesUnder(*cell);
        }
        return rows;
    }
    void scrollTo(CGFloat y) {
        table->setContentOffset(CGPoint{0, y});
        // Lays the list out at the new offset at once, so that the rows read next belong to it.
        table->layoutIfNeeded();
    }

    std::shared_ptr<KOZTravelerCanceledTripViewController> screen;
    std::shared_ptr<UITableView> table;
};

TEST_F(CanceledTripCards, ACardIsAsTallAsItsLinesAtScreenWidth) {
    open({card(1, "deliveryticketreservation", "도쿄 스카이트리 입장권", "여행자 요청으로 취소되었습니다."),
          card(2, "lodgingreservation", "도쿄 우에노 한인민박", "결제 기한이 지나 취소되었습니다."),
          card(3, "tourreservation", "도쿄 타워 야경", "여행자 요청으로 취소되었습니다.")});
    struct Expected {
        int row;
        const char* kind;
        // The two columns' lines, 14 points with 15 between them.
        CGFloat columns;
    } cases[] = {{0, "three lines: wish date, travellers, amount", 81},
                 {1, "four lines: check-in, check-out, traveller, amount", 113},
                 {2, "three lines: trip date, travellers, amount", 81}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto cell = cardAt(c.row);
        ASSERT_TRUE(cell);
        auto titles = cell->contentsTitleLabel.lock();
        auto values = cell->contentsLabel.lock();
        auto reason = cell->cancelReasonLabel.lock();
        auto outer = cell->outerView.lock();
        EXPECT_EQ(titles->frame().size.height, c.columns);
        EXPECT_EQ(values->frame().size.height, c.columns);
        // Every line shows: nothing of a column is cut.
        for (const auto& label : {titles, values}) {
            // Asks each label for the height it needs at its own width with practically no limit;
            // a smaller frame would cut a line.
            EXPECT_EQ(label->frame().size.height, label->sizeThatFits(CGSize{label->frame().size.width, 1e6}).height);
        }
        // The reason follows the rows, the card ends after it, the row after the card.
        EXPECT_GE(reason->frame().minY(), titles->frame().maxY());
        EXPECT_GT(reason->frame().size.height, 0);
        // The card ends 12 points below the reason, and the row 10 points below the card.
        EXPECT_EQ(outer->bounds().size.height, reason->frame().maxY() + 12);
        EXPECT_EQ(cell->frame().size.height, outer->frame().maxY() + 10);
    }
}

TEST_F(CanceledTripCards, ScrolledToTheEndAndBackEveryCardReadsAsFirstReadAtScreenWidth) {
    std::vector<std::string> cards;
    const char* titles[] = {"도쿄 스카이트리 입장권", "도쿄 우에노 한인민박 2박 3일 조식 포함 패키지, 공항 픽업과 시내 교통권까지",
                            "도쿄 타워 야경"};
    const char* types[] = {"deliveryticketreservation", "lodgingreservation", "tourreservation"};
    // The title moves on by one after every three cards: rows 0 to 2 take titles 0, 1, 2, rows 3
    // to 5 take 1, 2, 0, and rows 6 to 8 take 2, 0, 1. So each type meets each title once, while
    // long and short reasons alternate. Reused cells thus keep getting texts of other heights.
    for (int i = 0; i < 9; ++i)
        cards.push_back(card(100 + i, types[i % 3], titles[(i + i / 3) % 3],
                             i % 2 ? "결제 기한이 지나 취소되었습니다."
                                   : "여행자 요청으로 취소되었습니다. 환불은 결제하신 수단으로 영업일 기준 3일 안에 "
                                     "돌아갑니다."));
    open(cards);
    // Half the visible height, so neighbouring stops overlap and rows are read at more than one
    // offset.
    const CGFloat step = table->bounds().size.height / 2;
    std::map<int, std::string> first;
    const auto read = [&](const char* way) {
        for (const auto& [row, frames] : rowsInSight()) {
            // emplace leaves an existing entry alone, so the first reading of a row stays the
            // measure for all later ones. On that first reading the row is compared with itself.
            const auto known = first.emplace(row, frames);
            EXPECT_EQ(known.first->second, frames) << "row " << row << " " << way;
        }
    };
    read("at the top");
    // The content height is read anew at each step, since it may change while rows are being
    // measured.
    for (CGFloat y = table->contentOffset().y; y < table->contentSize().height; y += step) {
        scrollTo(y);
        read("going down");
    }
    // Rows count from 0, so 8 is the last of the nine cards.
    ASSERT_TRUE(first.contains(8)) << "the walk never reached the last card";
    // Taken once the walk down is over, to be compared after the way back.
    const CGFloat height = table->contentSize().height;
    for (CGFloat y = table->contentOffset().y; y > -table->adjustedContentInset().top; y -= step) {
        scrollTo(y);
        read("going up");
    }
    // The walk up stops short of the top, as its steps need not land on it, so the exact top is
    // set and read separately.
    scrollTo(-table->adjustedContentInset().top);
    read("back at the top");
    // One entry for each card, so none was skipped on the way.
    EXPECT_EQ(first.size(), cards.size());
    EXPECT_EQ(table->contentSize().height, height) << "the content grew or shrank on the way back";
}

}  // namespace

}  // namespace koz_canceled_trip_cards_tests
