#include "traveler/features/trips/rows/KOZHomeInduceEpilogueTableViewCell.h"

#include "tests/traveler/features/trips/PastTripsTestSupport.h"

#include "platform/ui/drawing/CALayer.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_home_induce_epilogue_table_view_cell_tests {

namespace {

using namespace past_trips_test;

TEST(ReviewBannerCellTest, EveryCloseTapCallsTheOwnersHandlerAndNoModelOrHandlerNothing) {
    auto cell = std::make_shared<KOZHomeInduceEpilogueTableViewCell>();
    cell->buildInterface();
    cell->awakeFromNib();
    EXPECT_FALSE(cell->isShowBottomLine());
    auto& shadow = cell->bottomView.lock()->layer();
    EXPECT_EQ(shadow.shadowOffset, (CGSize{0, 2}));
    EXPECT_EQ(shadow.shadowOpacity, 1);

    tap(cell, "reviewBanner.close");
    cell->configureWithModel(std::make_shared<KOZHomeInduceEpilogueModel>(nullptr));
    tap(cell, "reviewBanner.close");

    int closed = 0;
    cell->configureWithModel(std::make_shared<KOZHomeInduceEpilogueModel>([&] { ++closed; }));
    tap(cell, "reviewBanner.close");
    tap(cell, "reviewBanner.close");
    EXPECT_EQ(closed, 2);
}

}  // namespace

}  // namespace koz_home_induce_epilogue_table_view_cell_tests
