#include "traveler/features/trips/detail/KOZReservationDetailPurchaseListTableViewCell.h"

#include "tests/traveler/features/trips/detail/ReservationDetailRowTestSupport.h"
#include "traveler/extensions/ui/ColorName.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_reservation_detail_purchase_list_table_view_cell_tests {

namespace {

using Cell = KOZReservationDetailPurchaseListTableViewCell;
using Model = KOZReservationDetailPurchaseListTableViewCellModel;

class PurchaseRow : public ReservationDetailRowTest {};

TEST_F(PurchaseRow, ShowsTheTextsAndThePriceColourOnly) {
    auto cell = showRow<Cell>(std::make_shared<Model>(KOZReservationDetailRow::options,
                                                      CellFormData("ic_price", "성인 X 2", ColorName::red500.color(),
                                                                   "₩ 55,000 X 2", ColorName::gray500.color(), true)));
    ASSERT_TRUE(cell);
    const UIColor laidOutTitle = ColorName::gray800.color();
    EXPECT_EQ(cell->titleLabel.lock()->text().value_or("<none>"), "성인 X 2");
    EXPECT_EQ(cell->detailLabel.lock()->text().value_or("<none>"), "₩ 55,000 X 2");
    EXPECT_EQ(cell->detailLabel.lock()->textColor(), ColorName::gray500.color());
    // The data's title colour, icon and disclosure are not this row's.
    EXPECT_EQ(cell->titleLabel.lock()->textColor(), laidOutTitle);
    EXPECT_EQ(cell->accessoryType, UITableViewCellAccessoryType::none);
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);

    // Reused for an item without a price, nothing of the first stays.
    auto again = showRow<Cell>(std::make_shared<Model>(
        KOZReservationDetailRow::options,
        CellFormData(std::nullopt, "객실", ColorName::gray800.color(), std::nullopt, ColorName::blue500.color())));
    EXPECT_EQ(again, cell);
    EXPECT_EQ(cell->titleLabel.lock()->text().value_or("<none>"), "객실");
    EXPECT_EQ(cell->detailLabel.lock()->text().value_or("<none>"), "<none>");
    EXPECT_EQ(cell->detailLabel.lock()->textColor(), ColorName::blue500.color());
    EXPECT_EQ(cell->model()->row(), KOZReservationDetailRow::options);
    EXPECT_EQ(cell->model()->reuseIdentifier, "KOZReservationDetailPurchaseListTableViewCell");
}

}  // namespace

}  // namespace koz_reservation_detail_purchase_list_table_view_cell_tests
