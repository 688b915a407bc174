// The reservation detail's rows as the phone draws them at the screen's
// width (375, and 320 in the narrow-screen run): every text of every row
// inside the screen and its row, and an order line's item and amount whole,
// side by side, however long the item's name or the amount.

#include "traveler/features/trips/detail/KOZReservationDetailViewController.h"

#include "tests/traveler/features/trips/PastTripsTestSupport.h"
#include "tests/support/FrameReading.h"

#include "platform/foundation/dates/Locale.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/features/trips/detail/KOZReservationDetailPurchaseListTableViewCell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_reservation_detail_rows_on_screen_tests {

namespace {

constexpr const char* kDetailPath = "/v2/traveler/reservations/501";

std::string detail(const std::string& type, const std::string& more) {
    return R"({"id": 501, "code": "KZ20270501", "type": ")" + type +
           R"(", "status": "wait_payment", "begin_at": "2027-03-02", "end_at": "2027-03-04", "number_of_people": 2,
               "age": "30", "purpose": "가족 여행",
               "offer": {"id": 101, "title": "교토 골목 투어", "type": "guide_tour", "guide": {"id": 301, "name": "사토"}},
               "payment": {"id": 9, "price": {"present": "₩ 174,000", "krw_amount": 174000}}, )" +
           more + "}";
}

using frame_reading::frameText;
using frame_reading::onScreen;
using frame_reading::within;

// The labels with a text shown inside `view`: not hidden, and not left
// wholly outside by a view above that clips (an action area collapsed to
// no height), whose part on the screen is `room`.
void shownLabels(const std::shared_ptr<UIView>& view, CGRect room, std::vector<std::shared_ptr<UILabel>>& found) {
    if (!view || view->isHidden()) return;
    const CGRect frame = onScreen(*view);
    if (frame.maxX() <= room.minX() || frame.minX() >= room.maxX() || frame.maxY() <= room.minY() ||
        frame.minY() >= room.maxY())
        return;
    if (auto label = std::dynamic_pointer_cast<UILabel>(view); label && !label->text().value_or("").empty())
        found.push_back(label);
    if (view->clipsToBounds()) {
        const CGFloat x = std::max(room.minX(), frame.minX()), y = std::max(room.minY(), frame.minY());
        room = {x, y, std::min(room.maxX(), frame.maxX()) - x, std::min(room.maxY(), frame.maxY()) - y};
    }
    for (const auto& sub : view->subviews()) shownLabels(sub, room, found);
}

class ReservationRowsOnScreen : public past_trips_test::TripListScreenTest {
protected:
    void SetUp() override {
        TripListScreenTest::SetUp();
        KOZReservationDetailViewController::registerStoryboard();
    }
    void TearDown() override {
        screen.reset();
        TripListScreenTest::TearDown();
    }
    void open(const std::string& data) {
        reply(kDetailPath, data);
        screen = std::make_shared<KOZReservationDetailViewController>();
        screen->reservationID = 501;
        show(screen);
        ASSERT_TRUE(waitForRequests(1));
        settle();
    }
    // Every row brought into sight in turn: what of it lies outside the
    // screen or the row, and each order line's texts as "item | amount".
    std::string faults, orderLines;
    void readEveryRow() {
        auto table = screen->tableView();
        ASSERT_TRUE(table);
        for (int section = 0; section < table->numberOfSections(); ++section)
            for (int row = 0; row < table->numberOfRows(section); ++row) {
                table->scrollToRow(IndexPath(row, section), UITableViewScrollPosition::middle, false);
                settle();
                if (auto cell = table->cellForRow(IndexPath(row, section))) read(*cell);
            }
    }
    void read(UITableViewCell& cell) {
        std::vector<std::shared_ptr<UILabel>> labels;
        shownLabels(cell.contentView(), CGRect{-1e6, -1e6, 2e6, 2e6}, labels);
        for (const auto& label : labels) {
            const CGRect frame = onScreen(*label);
            const std::string text = label->text().value_or("");
            if (!within(frame, UIWindow::screenBounds())) faults += "\"" + text + "\" past the screen at " + frameText(frame) + "\n";
            if (!within(frame, onScreen(cell))) faults += "\"" + text + "\" outside its row at " + frameText(frame) + "\n";
        }
        auto order = dynamic_cast<KOZReservationDetailPurchaseListTableViewCell*>(&cell);
        if (!order) return;
        auto title = order->titleLabel.lock();
        auto amount = order->detailLabel.lock();
        const CGRect titleFrame = onScreen(*title), amountFrame = onScreen(*amount);
        const std::string name = title->text().value_or("");
        orderLines += name + " | " + amount->text().value_or("") + "\n";
        // Whole: as wide as its one line, and the item as tall as its lines.
        if (amountFrame.size.width + 0.5 < amount->intrinsicContentSize().width)
            faults += "the amount of " + name + " is cut at " + frameText(amountFrame) + "\n";
        if (titleFrame.size.height + 0.5 < title->sizeThatFits(CGSize{titleFrame.size.width, 1e6}).height)
            faults += "the item " + name + " is cut at " + frameText(titleFrame) + "\n";
        if (titleFrame.maxX() > amountFrame.minX()) faults += "the item " + name + " runs into its amount\n";
    }

    std::shared_ptr<KOZReservationDetailViewController> screen;
    // Amounts are grouped as a Korean phone groups them.
    struct KoreanLocale {
        KoreanLocale() { Locale::setCurrent(Locale("ko_KR")); }
        ~KoreanLocale() { Locale::setCurrent(std::nullopt); }
    } korean;
};

TEST_F(ReservationRowsOnScreen, EveryTextStaysInsideItsRowAndAnOrderLineShowsItsItemAndAmountWholeAtScreenWidth) {
    struct Case {
        const char* name;
        std::string data;
        const char* orderLines;
    };
    const std::vector<Case> cases = {
        {"a ticket's orders",
         detail("DeliveryTicketReservation",
                R"("orders": [{"title": "성인", "quantity": 2, "price": {"krw_amount": 32000}},
                              {"title": "유니버설 스튜디오 재팬 익스프레스 패스 4 스탠다드", "quantity": 1,
                               "price": {"krw_amount": 110000}},
                              {"title": "오사카 주유 패스 1일권", "quantity": 1,
                               "price": {"krw_amount": 30000, "present": "¥ 3,300", "currency_code": "JPY"}}])"),
         "성인 | ₩ 32,000 X 2\n"
         "유니버설 스튜디오 재팬 익스프레스 패스 4 스탠다드 | ₩ 110,000 X 1\n"
         "오사카 주유 패스 1일권 | ₩ 30,000 (¥ 3,300) X 1\n"},
        {"a stay's price groups",
         detail("LodgingReservation",
                R"("price_grouped_orders": [{"title": "디럭스 트윈", "quantity": 2, "total_price": {"present": "₩ 240,000"}},
                                            {"title": "조식", "quantity": 2}])"),
         "디럭스 트윈 X 2 | ₩ 240,000\n"
         "조식 X 2 | ₩ 0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        faults.clear();
        orderLines.clear();
        open(c.data);
        readEveryRow();
        EXPECT_EQ(faults, "");
        EXPECT_EQ(orderLines, c.orderLines);
        screen.reset();
        window.close();
        navigation.reset();
        settle();
    }
}

}  // namespace

}  // namespace koz_reservation_detail_rows_on_screen_tests
