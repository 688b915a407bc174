#include "OfferDetailRowsTestSupport.h"

#include "platform/ui/images/UIImage.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailCategoriesTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailCategoryCollectionViewCell.h"

#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_new_offer_detail_categories_table_view_cell_tests {

namespace {

using Model = KOZNewOfferDetailCategoriesModel;
using Cell = KOZNewOfferDetailCategoriesTableViewCell;

std::shared_ptr<Model> chipsOf(const std::string& members) {
    return std::make_shared<Model>(detailOffer("{\"id\": 5" + members + "}"));
}

// "image|title|content" per chip, joined by " / ".
std::string chipLine(const Model& model) {
    std::string line;
    for (const auto& chip : model.categories()) {
        if (!line.empty()) line += " / ";
        line += (chip->image() ? chip->image()->name() : std::string("<none>")) + "|" + chip->title() + "|" +
                chip->content();
    }
    return line;
}

class ChipsRow : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        for (const char* name : {"ic_sum_info_guidetour", "ic_sum_info_deliveryvoucher", "ic_sum_info_mobile",
                                 "ic_sum_info_print", "ic_sum_info_meetingtime", "ic_sum_info_duration",
                                 "ic_sum_info_language"})
            UIImage::registerAsset(name, {24, 24});
        ext::register_<Cell>(*table);
    }

    // The row's cell with its collection `width` points wide, bound to the model.
    std::shared_ptr<Cell> show(const std::shared_ptr<Model>& model, CGFloat width = 320) {
        auto cell = showRow<Cell>(model);
        if (!cell) return nullptr;
        auto collection = cell->collectionView.lock();
        collection->setFrame(CGRect{0, 0, width, collection->frame().size.height});
        cell->configureWithModel(model);
        collection->layoutIfNeeded();
        return cell;
    }
    static CGFloat collectionHeight(const Cell& cell) { return cell.collectionViewHeightConstraint.lock()->constant(); }
};

TEST_F(ChipsRow, TheOfferGivesItsChipsInOrderAsATable) {
    struct Case {
        const char* name;
        std::string members;
        const char* chips;
        CGFloat height;  // the model's row height
    } cases[] = {
        {"bare tour: one empty guide chip", R"(, "type": "tour")", "ic_sum_info_guidetour|가이드 투어|", 78},
        {"unknown type is a tour", R"(, "type": "walk", "scale": "소규모")", "ic_sum_info_guidetour|가이드 투어|소규모",
         78},
        {"everything, whole hour loses its minutes",
         R"(, "type": "tour", "scale": "최대 8명", "meeting_time": "10시 00분", "duration": "3시간",
            "languages": [{"name": "A", "code": "a"}, {"name": "B", "code": "b"}])",
         "ic_sum_info_guidetour|가이드 투어|최대 8명 / ic_sum_info_meetingtime|만나는 시간|10시 / "
         "ic_sum_info_duration|소요 시간|3시간 / ic_sum_info_language|언어|A, B",
         UITableViewAutomaticDimension},
        {"minutes that are not zero stay, every zero minutes goes",
         R"(, "meeting_time": "09시 30분, 14시 00분, 18시 00분")",
         "ic_sum_info_guidetour|가이드 투어| / ic_sum_info_meetingtime|만나는 시간|09시 30분, 14시, 18시",
         UITableViewAutomaticDimension},
        {"empty meeting time still a chip", R"(, "meeting_time": "")",
         "ic_sum_info_guidetour|가이드 투어| / ic_sum_info_meetingtime|만나는 시간|", UITableViewAutomaticDimension},
        {"empty duration and no languages give nothing", R"(, "duration": "", "languages": [])",
         "ic_sum_info_guidetour|가이드 투어|", 78},
        {"delivery ticket", R"(, "type": "deliveryticket")", "ic_sum_info_deliveryvoucher|상품 유형|배송 티켓", 78},
        {"delivery voucher", R"(, "type": "DeliveryTicket", "voucher": true)",
         "ic_sum_info_deliveryvoucher|상품 유형|바우처", 78},
        {"e-ticket", R"(, "type": "eticket")", "ic_sum_info_mobile|상품 유형|e-티켓", 78},
        {"e-voucher", R"(, "type": "eticket", "voucher": true)", "ic_sum_info_print|상품 유형|e-바우처", 78},
        {"lodging has an empty kind chip", R"(, "type": "lodging")", "||", 78},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = chipsOf(c.members);
        EXPECT_EQ(chipLine(*model), c.chips);
        EXPECT_EQ(model->height, c.height);
        EXPECT_EQ(model->reuseIdentifier, "KOZNewOfferDetailCategoriesTableViewCell");
    }
}

TEST_F(ChipsRow, SeveralChipsShareTheWidthAndTheLongestContentSetsTheHeight) {
    // 12-point text: Hangul advances 12 points, other characters 6; lines
    // are 15 points. Four chips on 320 points are 80 wide and measure their
    // content in 70.
    struct Case {
        const char* name;
        const char* duration;
        CGFloat height;
    } cases[] = {
        {"everything on one line", "3시간", 94},
        {"72 points: fits 80 but not the measured 70", "가나다라마바", 94 + 15},
        {"three lines", "가나다라마바사아자차카", 94 + 2 * 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = chipsOf(std::string(R"(, "scale": "소규모", "meeting_time": "10시", "languages": [{"name": "EN"}],)") +
                             " \"duration\": \"" + c.duration + "\"");
        ASSERT_EQ(model->categories().size(), 4u);
        auto cell = show(model);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(collectionHeight(*cell), c.height);
        auto collection = cell->collectionView.lock();
        EXPECT_EQ(collection->frame().size.height, c.height);
        ASSERT_EQ(collection->visibleCells().size(), 4u);
        for (int i = 0; i < 4; ++i) {
            auto chip = std::dynamic_pointer_cast<KOZNewOfferDetailCategoriesCollectionViewCell>(
                collection->cellForItem(IndexPath(i, 0)));
            ASSERT_NE(chip, nullptr);
            EXPECT_EQ(chip->frame(), (CGRect{80.0 * i, 0, 80, c.height}));
            EXPECT_FALSE(chip->titleLabel.lock()->isHidden());
        }
        auto durationChip = std::dynamic_pointer_cast<KOZNewOfferDetailCategoriesCollectionViewCell>(
            collection->cellForItem(IndexPath(2, 0)));
        EXPECT_EQ(durationChip->titleLabel.lock()->text(), "소요 시간");
        EXPECT_EQ(durationChip->contentLabel.lock()->text(), c.duration);
        EXPECT_EQ(durationChip->imageView.lock()->image()->name(), "ic_sum_info_duration");
    }
}

TEST_F(ChipsRow, AReusedCellSwitchesBetweenTheSingleAndTheSideBySideLayout) {
    auto four = chipsOf(R"(, "scale": "소규모", "meeting_time": "10시", "duration": "가나다라마바사아자차카",
                           "languages": [{"name": "EN"}])");
    auto one = chipsOf(R"(, "type": "eticket")");
    auto cell = show(four);
    ASSERT_NE(cell, nullptr);
    auto collection = cell->collectionView.lock();
    EXPECT_EQ(collectionHeight(*cell), 124);

    ASSERT_EQ(show(one), cell);
    EXPECT_EQ(cell->model(), one);
    EXPECT_EQ(collectionHeight(*cell), 78);
    ASSERT_EQ(collection->visibleCells().size(), 1u);
    auto single = std::dynamic_pointer_cast<KOZNewOfferDetailSingleCategoryCollectionViewCell>(
        collection->cellForItem(IndexPath(0, 0)));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->contentLabel.lock()->text(), "e-티켓");
    EXPECT_EQ(single->imageView.lock()->image()->name(), "ic_sum_info_mobile");
    EXPECT_EQ(single->frame(), (CGRect{0, 0, 320, 78}));

    ASSERT_EQ(show(four), cell);
    EXPECT_EQ(collectionHeight(*cell), 124);
    EXPECT_EQ(collection->visibleCells().size(), 4u);
    EXPECT_NE(std::dynamic_pointer_cast<KOZNewOfferDetailCategoriesCollectionViewCell>(
                  collection->cellForItem(IndexPath(3, 0))),
              nullptr);
}

}  // namespace

}  // namespace koz_new_offer_detail_categories_table_view_cell_tests
