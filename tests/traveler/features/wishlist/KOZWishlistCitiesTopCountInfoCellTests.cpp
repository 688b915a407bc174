/*
 * Checks the row that sums up the wished cities and offers, its button and its label measuring.
 * show() takes a cell from a real table through the model, so the label text, the button title and
 * the tap handler all come from the model under test. One test then changes the model, and later
 * swaps it for another, to see which handler a tap runs.
 */
#include "traveler/features/wishlist/KOZWishlistCitiesTopCountInfoCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/wishlist/KOZWishlistNibs.h"

#include <gtest/gtest.h>

namespace {

struct CountCase {
    const char* name;
    KOZWishlistCitiesTopCountInfoCellModel model;
    const char* text;
};

// The city part appears for counts above zero: 3 and 12 give both parts, while 0 and 12 give the
// same text as a model made with 12 alone. Numbers are printed plainly, so 1234 has no comma.
const CountCase kCountCases[] = {
    {"cities_and_offers", KOZWishlistCitiesTopCountInfoCellModel(3, 12, "도시별로 보기"), "3개의 도시 · 총 12개의 상품"},
    {"no_grouping_separator", KOZWishlistCitiesTopCountInfoCellModel(2, 1234, ""), "2개의 도시 · 총 1234개의 상품"},
    {"zero_cities", KOZWishlistCitiesTopCountInfoCellModel(0, 12, ""), "12개의 상품"},
    {"without_city_count", KOZWishlistCitiesTopCountInfoCellModel(12), "12개의 상품"},
    {"nothing", KOZWishlistCitiesTopCountInfoCellModel(0), "0개의 상품"},
};

class WishedCitiesCountRowTest : public CaseTest<CountCase> {
protected:
    void SetUp() override {
        registerWishlistNibs();
        ext::register_<KOZWishlistCitiesTopCountInfoCell>(*table);
    }
    std::shared_ptr<KOZWishlistCitiesTopCountInfoCell> show(KOZWishlistCitiesTopCountInfoCellModel& model) {
        return std::dynamic_pointer_cast<KOZWishlistCitiesTopCountInfoCell>(
            model.cellForTableView(*table, IndexPath(0, 0)));
    }
    std::shared_ptr<UITableView> table = std::make_shared<UITableView>(CGRect{0, 0, 375, 600});
};

CASE_TEST(WishedCitiesCountRowTest, TheLabelCountsCitiesOnlyAboveZero) {
    // A copy, because the parameter is const and show() takes the model by non-const reference.
    auto model = GetParam().model;
    auto cell = show(model);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->infoLabel.lock()->text().value_or(""), GetParam().text);
    EXPECT_EQ(cell->rightButton.lock()->title(UIControlState::normal).value_or("<none>"), model.rightInfoString());
    EXPECT_EQ(model.reuseIdentifier, "KOZWishlistCitiesTopCountInfoCell");
}

INSTANTIATE_CASES(Counts, WishedCitiesCountRowTest, kCountCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(WishedCitiesCountRowTest, TheButtonRunsTheHandlerOfTheModelLastShown) {
    int first = 0;
    int second = 0;
    KOZWishlistCitiesTopCountInfoCellModel withHandler(3, 12, "도시별로 보기", [&] { ++first; });
    auto cell = show(withHandler);
    EXPECT_FALSE(cell->isShowBottomLine());
    ASSERT_TRUE(cell->selectedBackgroundView);
    EXPECT_EQ(cell->selectedBackgroundView->backgroundColor(), std::optional<UIColor>(ColorName::gray60.color()));
    cell->rightButton.lock()->simulateTap();
    EXPECT_EQ(first, 1);

    withHandler.rightInfoHandler = [&] { ++second; };
    cell->rightButton.lock()->simulateTap();
    // Both counters are folded into one number: two runs of the first handler give 2, while a run
    // of the replacement would have given 1 + 10 = 11.
    EXPECT_EQ(first + 10 * second, 2) << "the cell keeps its own copy";

    KOZWishlistCitiesTopCountInfoCellModel without(5);
    // Showing a model without a handler must also drop the one kept from before, or the next tap
    // would raise the sum to 3.
    cell->configureWithModel(without);
    cell->rightButton.lock()->simulateTap();
    EXPECT_EQ(first + 10 * second, 2) << "a model without a handler: nothing";
    EXPECT_EQ(cell->infoLabel.lock()->text().value_or(""), "5개의 상품");
    EXPECT_EQ(cell->rightButton.lock()->title(UIControlState::normal).value_or("<none>"), "");
}

TEST_F(WishedCitiesCountRowTest, ALabelSizedForTextGrowsWithItsLines) {
    const auto font = ext::font::regular(14);
    const auto one = KOZWishlistCitiesTopCountInfoCell::labelSizeWithString("가", font, 200, 1);
    // The line limit of 0 lets the text take both of its lines. Heights are compared with each
    // other and not with fixed numbers, so the test does not depend on the metrics of the font.
    const auto two = KOZWishlistCitiesTopCountInfoCell::labelSizeWithString("가\n나", font, 200, 0);
    EXPECT_EQ(one.origin, (CGPoint{0, 0}));
    EXPECT_GT(one.size.height, 0);
    EXPECT_GT(two.size.height, one.size.height);
}

}  // namespace
