#include "traveler/features/accommodation/home_rows/KOZAccommodationLoaderTableViewCell.h"

#include "platform/ui/controllers/UINib.h"
#include "platform/ui/drawing/CAGradientLayer.h"
#include "platform/ui/lists/UITableView.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/accommodation/KOZAccommodationNibs.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/kit/loader/Loader.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct LoaderCase {
    const char* name;
    std::function<std::shared_ptr<TableViewCellModel>()> make;
    std::string cellClass;
};

class AccommodationLoaderRowTest : public CaseTest<LoaderCase> {
protected:
    void SetUp() override {
        registerAccommodationNibs();
        table = std::make_shared<UITableView>(CGRect{0, 0, 375, 800});
        ext::register_<KOZAccommodationLoaderTableViewCell>(*table);
        ext::register_<KOZHotelCollectionViewCellLoaderTableViewCell>(*table);
        ext::register_<KOZOfferCollectionViewCellLoaderTableViewCell>(*table);
    }
    void TearDown() override { UINib::unregisterAll(); }

    std::shared_ptr<UITableView> table;
};

std::size_t gradientsIn(const UIView& view) {
    std::size_t count = 0;
    for (const auto& layer : view.layer().sublayers())
        if (std::dynamic_pointer_cast<CAGradientLayer>(layer)) ++count;
    return count;
}

// Each loader row hands out its own cell, shimmering from the moment it
// woke, with no data and no highlight; the same cell reused keeps its one
// shimmer.
CASE_TEST(AccommodationLoaderRowTest, ShowsItsShimmeringBlocksWithoutDataAndKeepsOneShimmerWhenReused) {
    const auto& c = GetParam();
    auto model = c.make();
    EXPECT_EQ(model->reuseIdentifier, c.cellClass);
    EXPECT_FALSE(model->selected);

    auto cell = std::dynamic_pointer_cast<KOZAccommodationLoaderRowCell>(model->cellForTableView(*table, IndexPath(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(ext::runtimeClassName(*cell), c.cellClass);
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    auto loader = cell->loaderView.lock();
    ASSERT_TRUE(loader);
    EXPECT_FALSE(loader->subviews().empty());
    ASSERT_TRUE(ext::ld_getGradient(*loader));
    EXPECT_FALSE(ext::ld_getGradient(*loader)->animationKeys().empty());
    EXPECT_EQ(gradientsIn(*loader), 1u);

    // Shown by a table and reloaded: the table hands the same cell out again.
    auto rows = TableViewDataSource::make(table);
    rows->addSection(0)->append(model);
    rows->reloadData();
    auto shown = std::dynamic_pointer_cast<KOZAccommodationLoaderRowCell>(table->cellForRow(IndexPath(0, 0)));
    ASSERT_TRUE(shown);
    rows->reloadData();
    EXPECT_EQ(table->cellForRow(IndexPath(0, 0)), shown);
    auto shownLoader = shown->loaderView.lock();
    ASSERT_TRUE(shownLoader);
    EXPECT_EQ(gradientsIn(*shownLoader), 1u);
}

const LoaderCase kLoaderCases[] = {
    {"home", [] { return std::make_shared<KOZAccommodationLoaderTableViewCellModel>(); },
     "KOZAccommodationLoaderTableViewCell"},
    {"hotelCarousel", [] { return std::make_shared<KOZHotelCollectionViewCellLoaderTableViewCellModel>(); },
     "KOZHotelCollectionViewCellLoaderTableViewCell"},
    {"offerCarousel", [] { return std::make_shared<KOZOfferCollectionViewCellLoaderTableViewCellModel>(); },
     "KOZOfferCollectionViewCellLoaderTableViewCell"},
};

INSTANTIATE_CASES(Rows, AccommodationLoaderRowTest, kLoaderCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
