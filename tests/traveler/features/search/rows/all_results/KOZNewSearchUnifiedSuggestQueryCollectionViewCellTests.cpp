/*
 * Shows one related-query chip after another in the same collection item and checks that each
 * displays its query exactly as given.
 */
#include "tests/traveler/features/search/SearchRowsTestSupport.h"

#include "platform/ui/views/UILabel.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSuggestQueryCollectionViewCell.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Chip = KOZNewSearchUnifiedSuggestQueryCollectionViewCell;
using ChipModel = KOZNewSearchUnifiedSuggestQueryCollectionViewCellModel;

using RelatedQueryChipTest = SearchRowTest;

TEST_F(RelatedQueryChipTest, AChipShowsItsLatestQueryUnchanged) {
    ext::register_<Chip>(*collection);
    // Outer and repeated blanks, an empty query, and a long one with a character entity: none may
    // be trimmed, folded, shortened or decoded.
    const std::vector<std::string> queries{
        "오사카 맛집",
        "  오사카   야경 ",
        "",
        "유니버설 스튜디오 재팬 익스프레스 패스 7 + 해리포터 입장 보장 (오전 입장) &amp; 조식",
    };
    std::shared_ptr<Chip> first;
    for (const auto& query : queries) {
        SCOPED_TRACE(query);
        auto chip = showItem<Chip>(std::make_shared<ChipModel>(query));
        ASSERT_TRUE(chip);
        if (!first) first = chip;
        EXPECT_EQ(chip, first) << "the one item is handed out again";
        // The text is optional, so the empty query must give an empty text and not a missing one.
        EXPECT_EQ(chip->queryLabel.lock()->text(), query);
        ASSERT_TRUE(chip->model);
        EXPECT_EQ(chip->model->query, query);
        EXPECT_EQ(chip->model->reuseIdentifier, "KOZNewSearchUnifiedSuggestQueryCollectionViewCell");
        EXPECT_FALSE(chip->model->selected);
    }
}

}  // namespace
