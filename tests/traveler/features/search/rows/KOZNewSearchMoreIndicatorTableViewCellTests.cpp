#include "traveler/features/search/rows/KOZNewSearchMoreIndicatorTableViewCell.h"

#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "tests/traveler/features/search/SearchRowsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using SearchMoreIndicatorRowTest = SearchRowTest;

TEST_F(SearchMoreIndicatorRowTest, EveryProductionOfTheCellAsksForMoreAndSpins) {
    int asked = 0;
    auto model = std::make_shared<KOZNewSearchMoreIndicatorTableViewCellModel>([&] { ++asked; });
    auto cell = showRow<KOZNewSearchMoreIndicatorTableViewCell>(model);
    ASSERT_TRUE(cell);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(cell->indicator.lock()->isAnimating());
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);

    // A reload while the row shows, and the table producing it again.
    table->reloadData();
    EXPECT_EQ(asked, 2);
    auto again = produce<KOZNewSearchMoreIndicatorTableViewCell>(*model);
    ASSERT_TRUE(again);
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(again->indicator.lock()->isAnimating());

    // Selecting it does nothing the row would notice.
    EXPECT_TRUE(table->userSelectRow(IndexPath(0, 0)));
    EXPECT_EQ(asked, 3);
}

TEST_F(SearchMoreIndicatorRowTest, AModelWithoutHandlerStillSpins) {
    auto cell = showRow<KOZNewSearchMoreIndicatorTableViewCell>(
        std::make_shared<KOZNewSearchMoreIndicatorTableViewCellModel>(nullptr));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->indicator.lock()->isAnimating());
}

}  // namespace
