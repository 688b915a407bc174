/*
 * Drives the sheet that picks a sort order: how tall its table is, which row is marked, and in
 * what order a tap marks, reports and closes. `open` loads the view, hands over the orders,
 * presents the sheet and lets a little time pass; the tests then act on the table and read `rows`,
 * `reports` and `shownWhenReported`. Closing is checked after the clock has been advanced, and the
 * reports add up over all sheets opened in one test.
 */
#include "tests/support/ScreenWindow.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/cells/support/KOZOffersListOrderingViewController.h"

#include <gtest/gtest.h>

namespace {

using Order = Parameters::OfferList::OrderType;

class SortSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIImage::registerAsset("ic_check", CGSize{24, 24});
        root = std::make_shared<UIViewController>();
        window.show(root);
    }
    // Work still queued on the main run loop is run before the assets are emptied, so it is not
    // left over for the next test.
    void TearDown() override {
        RunLoop::main().drain();
        UIImage::removeAllAssets();
    }
    // The view is loaded before the orders are set, so the table height cannot be settled at load
    // time alone; it has to follow `orderingTypes` when the sheet appears.
    void open(std::vector<Order> orders, std::optional<Order> current) {
        sheet = std::make_shared<KOZOffersListOrderingViewController>();
        (void)sheet->view();
        sheet->orderingTypes = std::move(orders);
        sheet->currentSortingType = current;
        sheet->completeHandler = [this](Order order) {
            reports.emplace_back(order.rawValue());
            // Compared with the sheet itself, not just with null, at the moment of the report.
            shownWhenReported.push_back(root->presentedViewController() == sheet);
        };
        root->present(sheet, false);
        RunLoop::main().advance(0.1);
        table()->reloadData();
    }
    std::shared_ptr<UITableView> table() { return sheet->tableView.lock(); }
    // Each row as "label" plus "*" for the blue, checked one.
    std::string rows() {
        std::string out;
        for (int i = 0; i < table()->numberOfRows(0); ++i) {
            auto cell = table()->cellForRow(IndexPath(i, 0));
            // Rows the table has no cell for are skipped, so the text covers just the rows that
            // were produced.
            if (!cell) continue;
            const bool blue = cell->textLabel()->textColor() == ColorName::blue500.color();
            const bool checked = cell->accessoryView() != nullptr;
            // Colour and check must go together, which lets the star below stand for both.
            EXPECT_EQ(blue, checked);
            if (!blue) {
                EXPECT_EQ(cell->textLabel()->textColor(), ColorName::gray600.color());
            }
            EXPECT_EQ(cell->textLabel()->font(), ext::font::medium(16));
            out += (out.empty() ? "" : " ") + cell->textLabel()->text().value_or("") + (checked ? "*" : "");
        }
        return out;
    }

    ScreenWindow window;
    std::shared_ptr<UIViewController> root;
    std::shared_ptr<KOZOffersListOrderingViewController> sheet;
    std::vector<std::string> reports;
    std::vector<bool> shownWhenReported;
    ScopedManualClock clock;
};

TEST_F(SortSheetTest, TheTableFitsItsRowsAtEachAppearance) {
    struct Case {
        std::vector<Order> orders;
        CGFloat height;
    };
    // The height is 20 plus 49 per row: 0 rows give 20, 2 give 118, 4 give 216 and 5 give 265.
    const Case cases[] = {{{}, 20}, {{Order::offers, Order::cities}, 118},
                          {{Order::popular, Order::reviews, Order::price, Order::recent}, 216},
                          {{Order::distance, Order::popular, Order::reviews, Order::price, Order::recent}, 265}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orders.size());
        open(c.orders, Order::popular);
        EXPECT_EQ(sheet->tableViewHeightConstraint.lock()->constant(), c.height);
        EXPECT_EQ(table()->rowHeight, 49);
        EXPECT_EQ(table()->contentInset().top, 10);
        sheet->dismiss(false);
        RunLoop::main().advance(1);
    }
}

TEST_F(SortSheetTest, ATapMarksReportsAndThenCloses) {
    open({Order::popular, Order::reviews, Order::price, Order::recent}, Order::distance);
    EXPECT_EQ(rows(), "인기순* 후기순 가격순 신상품순");  // not offered: the first row
    EXPECT_TRUE(table()->userSelectRow(IndexPath(2, 0)));
    EXPECT_EQ(rows(), "인기순 후기순 가격순* 신상품순");
    EXPECT_EQ(reports, std::vector<std::string>{"price"});
    EXPECT_EQ(shownWhenReported, std::vector<bool>{true});
    RunLoop::main().advance(0.5);
    EXPECT_FALSE(root->presentedViewController());

    // The marked order again is reported again; a tap outside reports nothing.
    open({Order::popular, Order::reviews}, Order::reviews);
    table()->userSelectRow(IndexPath(1, 0));
    RunLoop::main().advance(1);
    open({Order::popular, Order::reviews}, Order::reviews);
    // The recognizer is looked up on the sheet's direct subviews, as the test holds no handle to
    // the view that carries it; each tap recognizer found there is fired.
    for (const auto& view : sheet->view()->subviews())
        for (const auto& gesture : view->gestureRecognizers())
            if (auto tap = std::dynamic_pointer_cast<UITapGestureRecognizer>(gesture)) tap->fire();
    RunLoop::main().advance(1);
    EXPECT_FALSE(root->presentedViewController());
    // Three sheets feed this list: the first gave "price", the second "reviews" and the third
    // nothing.
    EXPECT_EQ(reports, (std::vector<std::string>{"price", "reviews"}));
}

}  // namespace
