#include "traveler/features/trips/documents/KOZTripConfirmationFormSubTitleTableViewCell.h"

#include "tests/traveler/features/trips/detail/ReservationDetailRowTestSupport.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/trips/documents/KOZTripConfirmationFormSubTitleWithDetailTableViewCell.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_trip_confirmation_form_sub_title_table_view_cell_tests {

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

namespace {

TEST_F(SubTitleRow, ACutDetailEndsInTheBlueMoreMarkerAndAnOpenedRowShowsItWhole) {
    std::string lines;
    for (int i = 1; i <= 8; ++i) lines += (i > 1 ? "\n" : "") + std::string("줄 ") + std::to_string(i);
    auto closed = std::make_shared<Model>(KOZReservationDetailRow::notUse,
                                          CellFormData(std::nullopt, "기타 안내", ColorName::gray800.color(), lines),
                                          false);
    auto cell = showRow<Cell>(closed);
    ASSERT_TRUE(cell);
    auto detail = cell->detailLabel.lock();
    ASSERT_TRUE(detail->truncationToken());
    const auto& token = *detail->truncationToken();
    EXPECT_EQ(token.string(), " + 더 보기");
    EXPECT_EQ(token.length(), 7);
    const auto attributes = token.attributes(0);
    ASSERT_TRUE(attributeValue<UIFont>(attributes, NSAttributedStringKey::font));
    EXPECT_EQ(*attributeValue<UIFont>(attributes, NSAttributedStringKey::font), ext::font::semiBold(12));
    EXPECT_EQ(*attributeValue<UIColor>(attributes, NSAttributedStringKey::foregroundColor), ColorName::blue500.color());
    EXPECT_TRUE(detail->isTruncated(335));  // eight lines under a six-line limit

    struct Case {
        const char* name;
        std::string text;
        bool open;
        bool cut;
    } cases[] = {
        {"six lines closed", "1\n2\n3\n4\n5\n6", false, false},
        {"eight lines closed", lines, false, true},
        {"eight lines open", lines, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto shown = showRow<Cell>(std::make_shared<Model>(
            KOZReservationDetailRow::notUse, CellFormData(std::nullopt, "t", ColorName::gray800.color(), c.text), c.open));
        EXPECT_EQ(shown->detailLabel.lock()->isTruncated(335), c.cut);
    }
    // Opening the row's model shows it whole the next time the row is made.
    closed->setOpen(true);
    EXPECT_EQ(showRow<Cell>(closed)->detailLabel.lock()->numberOfLines(), 999);
}

TEST(SubTitleWithDetailRow, ShowsItsThreeTextsAndClearsAbsentOnes) {
    KOZTripConfirmationFormSubTitleWithDetailTableViewCell cell;
    cell.buildInterface();
    cell.updateCell("제목", std::string("부제"), std::string("설명"));
    cell.updateCell("제목만");
    EXPECT_EQ(cell.titleLabel.lock()->text(), std::optional<std::string>("제목만"));
    EXPECT_FALSE(cell.subTitleLabel.lock()->text());
    EXPECT_FALSE(cell.detailLabel.lock()->text());
}

}  // namespace

}  // namespace koz_trip_confirmation_form_sub_title_table_view_cell_tests
