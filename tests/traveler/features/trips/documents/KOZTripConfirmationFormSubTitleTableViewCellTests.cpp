#include "traveler/features/trips/documents/KOZTripConfirmationFormSubTitleTableViewCell.h"

#include "tests/traveler/features/trips/detail/ReservationDetailRowTestSupport.h"
#include "traveler/extensions/ui/ColorName.h"

namespace {

using Cell = KOZTripConfirmationFormSubTitleTableViewCell;
using Model = KOZTripConfirmationFormSubTitleTableViewCellModel;

class SubTitleRow : public ReservationDetailRowTest {};

TEST_F(SubTitleRow, ShowsTitleAboveDetailCutUnlessOpen) {
    struct Case {
        const char* name;
        KOZReservationDetailRow row;
        CellFormData data;
        bool open;
        int lines;
        UITableViewCellAccessoryType accessory;
        UITableViewCellSelectionStyle selection;
    } cases[] = {
        {"open cancel row with disclosure", KOZReservationDetailRow::cancel,
         CellFormData(std::nullopt, "취소하기", ColorName::gray800.color(), "약관을 확인해주세요!",
                      ColorName::gray800.color(), true),
         true, 999, UITableViewCellAccessoryType::disclosureIndicator, UITableViewCellSelectionStyle::default_},
        {"closed row without disclosure after an open one", KOZReservationDetailRow::cancelDisable,
         CellFormData(std::nullopt, "취소 불가", ColorName::gray600.color(), "불가능합니다.",
                      ColorName::gray500.color()),
         false, 6, UITableViewCellAccessoryType::none, UITableViewCellSelectionStyle::none},
        {"no detail", KOZReservationDetailRow::notUse, CellFormData(std::nullopt, "여행 일정"), false, 6,
         UITableViewCellAccessoryType::none, UITableViewCellSelectionStyle::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = std::make_shared<Model>(c.row, c.data, c.open);
        auto cell = showRow<Cell>(model);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->model(), model);
        EXPECT_EQ(cell->titleLabel.lock()->text().value_or("<none>"), c.data.title);
        EXPECT_EQ(cell->titleLabel.lock()->textColor(), c.data.titleTextColor);
        EXPECT_EQ(cell->detailLabel.lock()->text(), c.data.detail);
        EXPECT_EQ(cell->detailLabel.lock()->textColor(), c.data.detailTextColor);
        EXPECT_EQ(cell->detailLabel.lock()->numberOfLines(), c.lines);
        EXPECT_EQ(cell->accessoryType, c.accessory);
        EXPECT_EQ(cell->selectionStyle, c.selection);
        EXPECT_EQ(model->row(), c.row);
        EXPECT_EQ(model->reuseIdentifier, "KOZTripConfirmationFormSubTitleTableViewCell");
        EXPECT_FALSE(model->selected);
    }
}

}  // namespace
