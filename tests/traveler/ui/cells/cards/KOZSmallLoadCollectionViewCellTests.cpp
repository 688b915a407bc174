#include "traveler/ui/cells/cards/KOZSmallLoadCollectionViewCell.h"
#include "tests/traveler/ui/cells/cards/CardTestSupport.h"

#include "platform/ui/drawing/CAGradientLayer.h"
#include "traveler/ui/kit/loader/Loader.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::size_t gradients(const UIView& view) {
    std::size_t count = 0;
    for (const auto& layer : view.layer().sublayers())
        if (std::dynamic_pointer_cast<CAGradientLayer>(layer)) ++count;
    return count;
}

using PlaceholderTest = CardTest;

// Three placeholders of each kind shimmer once each, through reloads that
// hand the same cells out again.
TEST_F(PlaceholderTest, EachKindShimmersOnceAndKeepsItThroughReuse) {
    ext::register_<KOZSmallOfferLoadCollectionViewCell>(*collection);
    ext::register_<KOZSmallHotelLoadCollectionViewCell>(*collection);
    data->section(0)->items = {std::make_shared<KOZSmallOfferLoadCollectionViewCellModel>(),
                               std::make_shared<KOZSmallOfferLoadCollectionViewCellModel>(),
                               std::make_shared<KOZSmallOfferLoadCollectionViewCellModel>(),
                               std::make_shared<KOZSmallHotelLoadCollectionViewCellModel>(),
                               std::make_shared<KOZSmallHotelLoadCollectionViewCellModel>(),
                               std::make_shared<KOZSmallHotelLoadCollectionViewCellModel>()};
    std::set<const UICollectionViewCell*> firstCells;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        collection->reloadData();
        collection->layoutIfNeeded();
        for (int item = 0; item < 6; ++item) {
            auto cell = collection->cellForItem(IndexPath(item, 0));
            if (round == 0) firstCells.insert(cell.get());
            else EXPECT_TRUE(firstCells.contains(cell.get())) << "item " << item << " is a reused cell";
            const bool offerKind = item < 3;
            EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<KOZSmallOfferLoadCollectionViewCell>(cell)), offerKind);
            EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<KOZSmallHotelLoadCollectionViewCell>(cell)), !offerKind);
            auto placeholder = std::dynamic_pointer_cast<KOZSmallLoadCollectionViewCell>(cell);
            ASSERT_TRUE(placeholder);
            auto loader = placeholder->loaderView.lock();
            ASSERT_TRUE(loader);
            EXPECT_EQ(gradients(*loader), 1u) << "item " << item;
            EXPECT_TRUE(ext::ld_getCutoutView(*loader));
        }
    }
    EXPECT_EQ(KOZSmallOfferLoadCollectionViewCellModel().reuseIdentifier, "KOZSmallOfferLoadCollectionViewCell");
    EXPECT_EQ(KOZSmallHotelLoadCollectionViewCellModel().reuseIdentifier, "KOZSmallHotelLoadCollectionViewCell");
}

}  // namespace
