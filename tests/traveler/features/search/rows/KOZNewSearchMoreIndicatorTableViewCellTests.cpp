#include "traveler/features/search/rows/KOZNewSearchMoreIndicatorTableViewCell.h"

#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "tests/traveler/features/search/SearchRowsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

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

// While its list's page failed the row says so in the spinner's place and
// asks nothing, however often it is produced; once the list may ask again it
// spins and asks.
TEST_F(SearchMoreIndicatorRowTest, AFailedPageIsSaidInTheSpinnersPlaceAndAsksNothing) {
    int asked = 0;
    bool failed = true;
    auto model = std::make_shared<KOZNewSearchMoreIndicatorTableViewCellModel>([&] { ++asked; }, [&] { return failed; });
    auto cell = showRow<KOZNewSearchMoreIndicatorTableViewCell>(model);
    ASSERT_TRUE(cell);
    cell->layoutIfNeeded();
    auto words = cell->failureLabel.lock();
    ASSERT_TRUE(words);
    EXPECT_FALSE(words->isHidden());
    EXPECT_EQ(words->text(), std::optional<std::string>(kLoadMoreFailureText));
    EXPECT_GT(words->bounds().size.width, 0);
    EXPECT_TRUE(cell->indicator.lock()->isHidden());
    table->reloadData();
    EXPECT_EQ(asked, 0);

    failed = false;
    auto again = produce<KOZNewSearchMoreIndicatorTableViewCell>(*model);
    ASSERT_TRUE(again);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(again->failureLabel.lock()->isHidden());
    EXPECT_FALSE(again->indicator.lock()->isHidden());
}

TEST_F(SearchMoreIndicatorRowTest, AModelWithoutHandlerStillSpins) {
    auto cell = showRow<KOZNewSearchMoreIndicatorTableViewCell>(
        std::make_shared<KOZNewSearchMoreIndicatorTableViewCellModel>(nullptr));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->indicator.lock()->isAnimating());
}

}  // namespace
