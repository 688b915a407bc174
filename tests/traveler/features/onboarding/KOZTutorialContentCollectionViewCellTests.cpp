/*
 * Checks two sides of the tutorial cell: how its layout constants scale with the device class, and
 * how a row picks the screenshot and the marker. The scaling cases write known constants into a
 * new cell, call scaleLayout and read the same constraints back. The row test runs updateCell
 * several times on one cell, so each step also shows what is left over from the step before.
 */
#include "traveler/features/onboarding/KOZTutorialContentCollectionViewCell.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/IndexPath.h"
#include "platform/ui/views/UIImageView.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

namespace {

// The layout constants after scaling, by device class.
struct ScaleCase {
    const char* name;
    double deviceClass;
    CGFloat width, firstLeading, firstTop, secondLeading, thirdLeading, thirdTop;
};

class TutorialContentScale : public CaseTest<ScaleCase> {};

CASE_TEST(TutorialContentScale, ShrinksOnlyTheNarrowScreens) {
    const ScaleCase& c = GetParam();
    auto cell = KOZTutorialContentCollectionViewCell::make(CGRect{0, 0, 375, 400});
    // Start from the interface's constants whatever the screen the test runs on.
    cell->phoneImageViewWidthConstraint->setConstant(120);
    cell->pointImageView1LeadingConstraint->setConstant(30);
    cell->pointImageView1TopConstraint->setConstant(60);
    cell->pointImageView2LeadingConstraint->setConstant(45);
    cell->pointImageView3LeadingConstraint->setConstant(60);
    cell->pointImageView3TopConstraint->setConstant(180);
    cell->scaleLayout(c.deviceClass);
    EXPECT_NEAR(cell->phoneImageViewWidthConstraint->constant(), c.width, 1e-9);
    EXPECT_NEAR(cell->pointImageView1LeadingConstraint->constant(), c.firstLeading, 1e-9);
    EXPECT_NEAR(cell->pointImageView1TopConstraint->constant(), c.firstTop, 1e-9);
    EXPECT_NEAR(cell->pointImageView2LeadingConstraint->constant(), c.secondLeading, 1e-9);
    EXPECT_NEAR(cell->pointImageView3LeadingConstraint->constant(), c.thirdLeading, 1e-9);
    EXPECT_NEAR(cell->pointImageView3TopConstraint->constant(), c.thirdTop, 1e-9);
}

// Width, first top and second leading follow deviceClass / 6: at class 5, 120 becomes 100 and 45
// becomes 37.5. The other three lose a further 10 at class 5. First leading goes from 30 to 25 and
// then 15, third top from 180 to 150 and then 140.
INSTANTIATE_CASES(Onboarding, TutorialContentScale,
                  {ScaleCase{"Class6Keeps", 6.0, 120, 30, 60, 45, 60, 180},
                   ScaleCase{"Class5", 5.0, 100, 15, 50, 37.5, 40, 140},
                   ScaleCase{"Class4", 4.0, 80, 10, 40, 30, 20, 100}},
                  [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

TEST(TutorialContentCellTest, TheRowPicksTheScreenshotAndTheOnlyVisibleMarker) {
    UIImage::registerAsset("app_screen02", CGSize{100, 200});
    auto cell = KOZTutorialContentCollectionViewCell::make(CGRect{0, 0, 375, 400});
    EXPECT_EQ(kKOZTutorialContentCollectionViewCell(), "KOZTutorialContentCollectionViewCell");
    ASSERT_EQ(cell->pointImageViews.size(), 3u);

    // The first argument is the row, counted from zero, so row 1 finds the asset registered as
    // app_screen02.
    cell->updateCell(IndexPath(1, 0));
    EXPECT_TRUE(cell->pointImageViews[0]->isHidden());
    EXPECT_FALSE(cell->pointImageViews[1]->isHidden());
    EXPECT_TRUE(cell->pointImageViews[2]->isHidden());
    ASSERT_TRUE(cell->phoneImageView.lock()->image());

    cell->updateCell(IndexPath(0, 0));  // no asset: no screenshot, the markers still switch
    // Row 1 had set an image, so its absence here shows that a missing asset clears the old
    // screenshot instead of leaving it under the wrong marker.
    EXPECT_FALSE(cell->phoneImageView.lock()->image());
    EXPECT_FALSE(cell->pointImageViews[0]->isHidden());
    EXPECT_TRUE(cell->pointImageViews[1]->isHidden());

    cell->updateCell(IndexPath(3, 0));  // no such page: nothing changes
    cell->updateCell(IndexPath(-1, 0));
    EXPECT_FALSE(cell->pointImageViews[0]->isHidden());
    UIImage::removeAllAssets();
}

}  // namespace
