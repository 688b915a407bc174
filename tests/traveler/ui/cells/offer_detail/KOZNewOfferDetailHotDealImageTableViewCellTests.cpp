#include "OfferDetailRowsTestSupport.h"

#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/models/catalogue/KOZOfferHotDeal.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailHotDealImageTableViewCell.h"

#include <cmath>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_new_offer_detail_hot_deal_image_table_view_cell_tests {

namespace {

using Model = KOZNewOfferDetailHotDealImageTableViewModel;
using Cell = KOZNewOfferDetailHotDealImageTableViewCell;
using Position = Model::HotDealImagePosition;

std::shared_ptr<KOZDescriptiveImageProtocol> picture(const std::string& json) {
    return makeModel<KOZDescriptiveImage>(JSON::parse(json).value_or(JSON()));
}

struct HeightCase {
    const char* name;
    std::string json;
    Position position;
    CGFloat height;
    CGFloat top, bottom;
    std::optional<std::string> url;
};

const std::string kPortrait =
    R"({"dimensions": [{"name": "original", "width": 750, "height": 1000}, {"width": 10, "height": 10}],
        "urls": {"small": "https://i/s.jpg", "medium": "https://i/m.jpg"}})";

const HeightCase kHeightCases[] = {
    {"FirstHasTenAbove", kPortrait, Position::first, 375.0 * 1000 / 750 + 10, 10, 0, "https://i/m.jpg"},
    {"MiddleHasNoMargins", kPortrait, Position::middle, 500, 0, 0, "https://i/m.jpg"},
    {"LastHasTenBelow", kPortrait, Position::last, 510, 0, 10, "https://i/m.jpg"},
    {"LandscapeUsesTheFirstSizeOnly", R"({"dimensions": [{"width": 1500, "height": 500}, {"width": 1, "height": 9}]})",
     Position::middle, 125, 0, 0, std::nullopt},
    {"NoSizesKeepOnlyTheMargins", R"({"urls": {"medium": "https://i/m.jpg"}})", Position::first, 10, 10, 0,
     "https://i/m.jpg"},
    {"ZeroWidthKeepsOnlyTheMargins", R"({"dimensions": [{"width": 0, "height": 800}]})", Position::last, 10, 0, 10,
     std::nullopt},
    {"ZeroHeightKeepsOnlyTheMargins", R"({"dimensions": [{"width": 800, "height": 0}]})", Position::middle, 0, 0, 0,
     std::nullopt},
    {"NegativeSizeKeepsOnlyTheMargins", R"({"dimensions": [{"width": -800, "height": 600}]})", Position::first, 10,
     10, 0, std::nullopt},
    {"ASmallAddressAloneLoadsNothing", R"({"dimensions": [{"width": 1, "height": 1}], "urls": {"small": "https://i/s"}})",
     Position::middle, 375, 0, 0, std::nullopt},
};

class DescriptiveImageHeight : public CellTest, public WithCase<HeightCase> {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ext::register_<Cell>(*table);
    }
};

CASE_TEST(DescriptiveImageHeight, TheRowIsTheScreenWidthAtThePicturesRatioPlusItsMargins) {
    const auto& c = GetParam();
    auto image = picture(c.json);
    ASSERT_NE(image, nullptr);
    auto row = std::make_shared<Model>(image, c.position);
    EXPECT_TRUE(std::isfinite(row->height));
    EXPECT_NEAR(row->height, c.height, 1e-9);
    EXPECT_EQ(row->imageUrl(), c.url);
    EXPECT_EQ(row->reuseIdentifier, "KOZNewOfferDetailHotDealImageTableViewCell");

    auto cell = showRow<Cell>(row);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    EXPECT_EQ(cell->topMarginConstraint.lock()->constant(), c.top);
    EXPECT_EQ(cell->botomMarginConstraint.lock()->constant(), c.bottom);
    EXPECT_EQ(cell->hotdealImageView.lock()->backgroundColor(), ColorName::gray100.color());
    EXPECT_EQ(fetched, c.url ? std::vector<std::string>{*c.url} : std::vector<std::string>{});
    // The height is fixed when the model is made, whatever arrives later.
    EXPECT_NEAR(cell->model()->height, c.height, 1e-9);
}

INSTANTIATE_CASES(Cases, DescriptiveImageHeight, kHeightCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(DescriptiveImagePosition, FirstMiddleAndLastFollowTheListPlace) {
    struct Case {
        std::size_t index, count;
        Position position;
    } cases[] = {
        {0, 1, Position::first}, {0, 2, Position::first}, {1, 2, Position::last},
        {0, 3, Position::first}, {1, 3, Position::middle}, {2, 3, Position::last},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Model::position(c.index, c.count), c.position) << c.index << " of " << c.count;
    }
}

TEST_F(DescriptiveImageHeight, AReusedCellTakesTheNewPicturesAddressAndMargins) {
    auto first = std::make_shared<Model>(picture(kPortrait), Position::first);
    auto cell = showRow<Cell>(first);
    ASSERT_NE(cell, nullptr);
    auto last = std::make_shared<Model>(picture(R"({"dimensions": [{"width": 2, "height": 1}]})"), Position::last);
    ASSERT_EQ(showRow<Cell>(last), cell);
    EXPECT_EQ(cell->topMarginConstraint.lock()->constant(), 0);
    EXPECT_EQ(cell->botomMarginConstraint.lock()->constant(), 10);
    EXPECT_EQ(cell->hotdealImageView.lock()->image(), nullptr);
    EXPECT_EQ(fetched, std::vector<std::string>{"https://i/m.jpg"});
}

}  // namespace

}  // namespace koz_new_offer_detail_hot_deal_image_table_view_cell_tests
