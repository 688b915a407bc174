// The legacy search's computed sizes and its action names.
#include "traveler/features/search/KOZSearchViewController.h"

#include "platform/ui/text/TextMeasurer.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Screen = KOZSearchViewController;

struct GridCase {
    const char* name;
    int count;
    CGFloat height;
};

const GridCase kGrids[] = {
    {"OneLineOfOne", 1, 48}, {"OneFullLine", 3, 48}, {"TwoLines", 4, 104}, {"TwoFullLines", 6, 104},
    {"ThreeLines", 7, 160},
};

class LegacySearchGridTest : public CaseTest<GridCase> {};

CASE_TEST(LegacySearchGridTest, ThePopularCitiesGridIsAsHighAsItsLinesOfThree) {
    EXPECT_EQ(Screen::PopularLocations::CollectionView::height(GetParam().count), GetParam().height);
}

INSTANTIATE_CASES(Counts, LegacySearchGridTest, kGrids,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(LegacySearchLayoutTest, AChipIsAWholeThirdOfTheWidthBetweenTheMargins) {
    EXPECT_EQ(Screen::PopularLocations::CollectionViewCell::itemSize(320), (CGSize{90, 48}));
    EXPECT_EQ(Screen::PopularLocations::CollectionViewCell::itemSize(375), (CGSize{109, 48}));
    EXPECT_EQ(Screen::PopularLocations::CollectionViewCell::itemSize(414), (CGSize{122, 48}));
}

TEST(LegacySearchLayoutTest, StripItemsAreTheirMeasuredTextWithTheirSideInsets) {
    using Cell = Screen::SuggestQueries::CollectionViewCell;
    const auto query = Cell::Font::query().apply("오사카 맛집");
    const CGFloat measured =
        TextMeasurer::boundingRect(query, CGSize{std::numeric_limits<CGFloat>::max(), 47.5}).size.width;
    ASSERT_GT(measured, 0);
    EXPECT_EQ(Cell::itemSize(query), (CGSize{measured + 20, 47.5}));
    EXPECT_EQ(Cell::titleSize(query), (CGSize{measured + 6, 47.5}));
    EXPECT_EQ(Cell::separatorSize, (CGSize{1, 47.5}));
}

TEST(LegacySearchLayoutTest, ActionNamesReadBackAndNothingElseIsAnAction) {
    for (const auto action : {Screen::Action::nearby, Screen::Action::recentlySearchText, Screen::Action::offer})
        EXPECT_EQ(Screen::action(Screen::rawValue(action)), action);
    EXPECT_EQ(Screen::rawValue(Screen::Action::recentlySearchText), "recentlySearchText");
    EXPECT_FALSE(Screen::action("Nearby"));
    EXPECT_FALSE(Screen::action(""));
}

TEST(LegacySearchLayoutTest, TheClearButtonHasNoBorder) {
    const auto layer = Screen::RecentlySearching::Button::layer();
    EXPECT_EQ(layer.borderWidth, 0);
    EXPECT_EQ(layer.cornerRadius, 0);
    EXPECT_FALSE(layer.borderColor);
}

}  // namespace
