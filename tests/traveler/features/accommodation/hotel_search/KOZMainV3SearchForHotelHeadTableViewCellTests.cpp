#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelHeadTableViewCell.h"

#include "platform/ui/controllers/UINib.h"
#include "platform/ui/views/UILabel.h"
#include "tests/traveler/models/ModelTestSupport.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/accommodation/KOZAccommodationNibs.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelLocationTableViewCell.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelResultsViewController.h"
#include "traveler/models/search/KOZHotelsSearch.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <gtest/gtest.h>

namespace {

using HeadModel = KOZMainV3SearchForHotelHeadTableViewCellModel;
using Row = KOZMainV3SearchForHotelLocationTableViewCellModel;

class DestinationListPiecesTest : public testing::Test {
protected:
    void SetUp() override {
        registerAccommodationNibs();
        ext::register_<KOZMainV3SearchForHotelHeadTableViewCell>(*table);
        ext::register_<KOZMainV3SearchForHotelLocationTableViewCell>(*table);
    }
    void TearDown() override { UINib::unregisterAll(); }

    // Each row of the first section as "name|label|url|type|kind", absent as "-".
    static std::vector<std::string> rows(const TableViewDataSource& dataSource) {
        std::vector<std::string> out;
        if (dataSource.sections().empty()) return out;
        for (const auto& item : dataSource.sections().front()->items) {
            auto row = std::dynamic_pointer_cast<Row>(item);
            if (!row) {
                out.push_back("?");
                continue;
            }
            const auto& hotel = row->hotel;
            out.push_back(hotel.name + "|" + hotel.label.value_or("-") + "|" + hotel.patternUrl.value_or("-") + "|" +
                          hotel.type + "|" + std::to_string(static_cast<int>(row->searchItemType)));
        }
        return out;
    }

    std::shared_ptr<UITableView> table = std::make_shared<UITableView>(CGRect{0, 0, 375, 600});
};

TEST_F(DestinationListPiecesTest, HeadKindsReadTheirTitlesBothWays) {
    EXPECT_EQ(HeadModel(MainV3SearchForHotelItemType::recently).title(), "최근 확인한 여행지");
    EXPECT_EQ(HeadModel(MainV3SearchForHotelItemType::populars).title(), "인기 여행지");
    EXPECT_EQ(HeadModel::fromRawValue("최근 확인한 여행지"), MainV3SearchForHotelItemType::recently);
    EXPECT_EQ(HeadModel::fromRawValue("인기 여행지"), MainV3SearchForHotelItemType::populars);
    EXPECT_EQ(HeadModel::fromRawValue("인기 여행지 "), std::nullopt);
    EXPECT_EQ(HeadModel::fromRawValue(""), std::nullopt);
    HeadModel head(MainV3SearchForHotelItemType::recently);
    EXPECT_EQ(head.reuseIdentifier, "KOZMainV3SearchForHotelHeadTableViewCell");
    EXPECT_FALSE(head.selected);
}

TEST_F(DestinationListPiecesTest, AHeadCellShowsItsTitleWithoutHighlightAndKeepsItWhenTheModelGoes) {
    auto dataSource = TableViewDataSource::make(table);
    dataSource->addSection(std::make_shared<TableViewSection>(
        0, std::vector<std::shared_ptr<TableViewCellModel>>{
               std::make_shared<HeadModel>(MainV3SearchForHotelItemType::populars)}));
    dataSource->reloadData();
    auto cell = std::dynamic_pointer_cast<KOZMainV3SearchForHotelHeadTableViewCell>(table->cellForRow(IndexPath(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    EXPECT_EQ(cell->titleLabel.lock()->text(), "인기 여행지");
    cell->setModel(std::nullopt);
    EXPECT_EQ(cell->titleLabel.lock()->text(), "인기 여행지");
    cell->configureWithModel(HeadModel(MainV3SearchForHotelItemType::recently));
    EXPECT_EQ(cell->titleLabel.lock()->text(), "최근 확인한 여행지");
}

TEST_F(DestinationListPiecesTest, ResultsAreOneSectionOfHitsInOrderAndANewAnswerReplacesThem) {
    KOZMainV3SearchForHotelResultsViewControllerModel model(table);
    EXPECT_TRUE(model.dataSource->sections().empty());
    const int reloads = table->reloadDataCount();
    model.setEmpty();
    EXPECT_TRUE(model.dataSource->sections().empty());
    EXPECT_EQ(table->reloadDataCount(), reloads + 1);

    model.updateData(makeModel<KOZHotelsSearch>(modeltest::parse(R"({"hotel_queries": [
        {"name": "오사카", "label": "일본", "url": "https://partner.example/s?{:checkin}", "type": "city"},
        {"label": "이름 없음"},
        {"name": "간사이 공항", "type": "airport"}]})")));
    ASSERT_EQ(model.dataSource->sections().size(), 1u);
    EXPECT_EQ(model.dataSource->sections().front()->sortOrder, 0);
    EXPECT_EQ(rows(*model.dataSource), (std::vector<std::string>{
                                           "오사카|일본|https://partner.example/s?{:checkin}|city|0",
                                           "|이름 없음|-|location|0",
                                           "간사이 공항|-|-|airport|0",
                                       }));

    model.updateData(makeModel<KOZHotelsSearch>(modeltest::parse(R"({"hotel_queries": [{"name": "교토"}]})")));
    EXPECT_EQ(rows(*model.dataSource), std::vector<std::string>{"교토|-|-|location|0"});

    model.updateData(makeModel<KOZHotelsSearch>(modeltest::parse(R"({"hotel_queries": []})")));
    EXPECT_TRUE(model.dataSource->sections().empty());
}

}  // namespace
