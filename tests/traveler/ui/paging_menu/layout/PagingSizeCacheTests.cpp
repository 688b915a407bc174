#include "traveler/ui/paging_menu/layout/PagingSizeCache.h"

#include "platform/ui/UIApplication.h"
#include "tests/traveler/ui/paging_menu/PagingTestItems.h"
#include "traveler/ui/paging_menu/options/PagingOptions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PagingSizeCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        cache.widthForPagingItem = [this](const AnyPagingItem& i, bool selected) -> std::optional<CGFloat> {
            asked += name(i) + (selected ? "s " : " ");
            if (i.as<PagingIndexItem>()->index() == 9) return std::nullopt;
            return answer + (selected ? 20 : 0);
        };
    }
    std::shared_ptr<PagingOptions> options = std::make_shared<PagingOptions>();
    PagingSizeCache cache{options};
    std::string asked;
    CGFloat answer = 100;
};

TEST_F(PagingSizeCacheTest, WithoutAFunctionBothWidthsAreTheEstimate) {
    PagingSizeCache plain(options);
    EXPECT_EQ(plain.itemWidth(item(1)), 150);
    EXPECT_EQ(plain.itemWidthSelected(item(1)), 150);
    options->menuItemSize = PagingMenuItemSize::fixed(90, 40);
    EXPECT_EQ(plain.itemWidth(item(1)), 90);
}

TEST_F(PagingSizeCacheTest, AnswersAreCachedPerLookAndKeptUntilCleared) {
    EXPECT_EQ(cache.itemWidth(item(1)), 100);
    EXPECT_EQ(cache.itemWidthSelected(item(1)), 120);
    answer = 60;
    EXPECT_EQ(cache.itemWidth(item(1)), 100);
    EXPECT_EQ(cache.itemWidthSelected(item(1)), 120);
    EXPECT_EQ(asked, "1 1s ");
    NotificationCenter::defaultCenter().post(UIApplicationDidReceiveMemoryWarningNotification);
    EXPECT_EQ(cache.itemWidth(item(1)), 60);
    answer = 30;
    NotificationCenter::defaultCenter().post(UIApplicationDidEnterBackgroundNotification);
    EXPECT_EQ(cache.itemWidthSelected(item(1)), 50);
    EXPECT_EQ(asked, "1 1s 1 1s ");
}

TEST_F(PagingSizeCacheTest, AnAbsentAnswerGivesTheEstimateAndIsAskedAgain) {
    EXPECT_EQ(cache.itemWidth(item(9)), 150);
    EXPECT_EQ(cache.itemWidth(item(9)), 150);
    EXPECT_EQ(asked, "9 9 ");
}

TEST_F(PagingSizeCacheTest, EqualItemsShareAnEntryAndTheFlagSurvivesAClear) {
    cache.implementsWidthDelegate = true;
    cache.itemWidth(PagingIndexItem(2, "x"));
    cache.itemWidth(PagingIndexItem(2, "x"));
    cache.clear();
    EXPECT_TRUE(cache.implementsWidthDelegate);
    EXPECT_EQ(asked, "2 ");
}

}  // namespace
