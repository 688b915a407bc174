#include "traveler/features/trips/detail/KOZReservationDetailBasicTableViewCell.h"

#include "tests/traveler/features/trips/detail/ReservationDetailRowTestSupport.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_reservation_detail_basic_table_view_cell_tests {

namespace {

using Cell = KOZReservationDetailBasicTableViewCell;
using Model = KOZReservationDetailBasicTableViewCellModel;

class BasicRow : public ReservationDetailRowTest {};

// Every case is shown in the cell of the case before, so each must rewrite
// all the cell shows.
TEST_F(BasicRow, EveryRowRewritesAllTheCellShows) {
    UIImage::registerAsset("ic_price", {20, 20});
    struct Case {
        const char* name;
        CellFormData data;
        const char* image;  // nullptr: none
        std::string detail;
        UITableViewCellAccessoryType accessory;
        UITableViewCellSelectionStyle selection;
    } cases[] = {
        {"icon, blue detail and disclosure",
         CellFormData("ic_price", "결제금액", ColorName::gray800.color(), "₩ 10,000", ColorName::blue500.color(), true),
         "ic_price", "₩ 10,000", UITableViewCellAccessoryType::disclosureIndicator,
         UITableViewCellSelectionStyle::default_},
        {"title alone after a full row", CellFormData(std::nullopt, "주문 정보"), nullptr, "<none>",
         UITableViewCellAccessoryType::none, UITableViewCellSelectionStyle::none},
        {"asset that does not exist", CellFormData("ic_missing", "예약번호", ColorName::gray600.color(), "R-1"),
         nullptr, "R-1", UITableViewCellAccessoryType::none, UITableViewCellSelectionStyle::none},
    };
    std::shared_ptr<Cell> first;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = showRow<Cell>(std::make_shared<Model>(KOZReservationDetailRow::price, c.data));
        ASSERT_TRUE(cell);
        if (!first) first = cell;
        EXPECT_EQ(cell, first);
        auto image = cell->imageView()->image();
        EXPECT_EQ(image ? image->name().c_str() : "<none>", std::string(c.image ? c.image : "<none>"));
        EXPECT_EQ(cell->textLabel()->text().value_or("<none>"), c.data.title);
        EXPECT_EQ(cell->textLabel()->textColor(), c.data.titleTextColor);
        EXPECT_EQ(cell->detailTextLabel()->text().value_or("<none>"), c.detail);
        EXPECT_EQ(cell->detailTextLabel()->textColor(), c.data.detailTextColor);
        EXPECT_EQ(cell->textLabel()->font(), ext::font::medium(14));
        EXPECT_EQ(cell->detailTextLabel()->font(), ext::font::medium(14));
        EXPECT_EQ(cell->accessoryType, c.accessory);
        EXPECT_EQ(cell->selectionStyle, c.selection);
    }
}

TEST_F(BasicRow, NoModelChangesNothing) {
    auto cell =
        showRow<Cell>(std::make_shared<Model>(KOZReservationDetailRow::number, CellFormData(std::nullopt, "예약번호")));
    cell->setModel(std::nullopt);
    ASSERT_TRUE(cell->model());
    EXPECT_EQ(cell->model()->row(), KOZReservationDetailRow::number);
    EXPECT_EQ(cell->textLabel()->text().value_or("<none>"), "예약번호");
}

TEST_F(BasicRow, TheModelAnswersBothProtocolsWithWhatItWasGiven) {
    const Model model(KOZReservationDetailRow::extraRequired,
                      CellFormData("ic_options", "구매자 정보", ColorName::gray800.color(), std::nullopt,
                                   ColorName::gray800.color(), true));
    const KOZReservationDetailItemModelProtocol& item = model;
    const KOZReservationDetailRowModelProtocol& row = model;
    EXPECT_EQ(item.cellFormData().title, "구매자 정보");
    EXPECT_TRUE(item.cellFormData().disclosureIndicator);
    EXPECT_EQ(row.row(), KOZReservationDetailRow::extraRequired);
    EXPECT_EQ(model.reuseIdentifier, "KOZReservationDetailBasicTableViewCell");
    EXPECT_FALSE(model.selected);
}

}  // namespace

}  // namespace koz_reservation_detail_basic_table_view_cell_tests
