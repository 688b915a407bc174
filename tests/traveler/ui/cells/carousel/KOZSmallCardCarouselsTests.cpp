#include "tests/traveler/ui/cells/carousel/CarouselTestSupport.h"

#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/cells/cards/KOZSmallHotelType1CollectionViewCell.h"
#include "traveler/ui/cells/cards/KOZSmallLoadCollectionViewCell.h"
#include "traveler/ui/cells/carousel/KOZSmallCardCarousels.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_small_card_carousels_tests {

namespace {

using OfferRow = KOZSmallOffersType1CollectionViewCellModel;

OfferRow::Offers offers(int count) {
    OfferRow::Offers list;
    for (int i = 1; i <= count; ++i) list.push_back(KOZOffer::make(i));
    return list;
}

// The reuse identifier of every item in the strip's section.
std::vector<std::string> itemKinds(const KOZBaseCollectionViewTableViewCellProtocol& row) {
    std::vector<std::string> kinds;
    for (const auto& item : row.dataSource->section(0)->items) kinds.push_back(item->reuseIdentifier);
    return kinds;
}

}  // namespace

TEST_F(CarouselTest, TypeOneOffersShowThreePlaceholdersUntilUpdated) {
    std::vector<std::int64_t> tapped;
    auto row = std::make_shared<OfferRow>(OfferRow::Offers{}, OfferRow::SubtitleType::city, UIEdgeInsets{16, 0, 10, 0},
                                          false, nullptr,
                                          [&](const std::shared_ptr<KOZOfferProtocol>& offer) { tapped.push_back(offer->ID()); });
    auto cell = showCarousel(row);
    const std::vector<std::string> placeholders(3, "KOZSmallOfferLoadCollectionViewCell");
    EXPECT_EQ(itemKinds(*row), placeholders);
    strip(cell)->userSelectItem(IndexPath(1, 0));
    EXPECT_TRUE(tapped.empty());

    strip(cell)->setContentOffset(CGPoint{200, 0});
    row->update(offers(5), OfferRow::SubtitleType::categoryCity, false, nullptr,
                [&](const std::shared_ptr<KOZOfferProtocol>& offer) { tapped.push_back(offer->ID()); });
    EXPECT_TRUE(row->refreshed);
    cell->configureWithModel(row);
    EXPECT_FALSE(row->refreshed);
    EXPECT_EQ(strip(cell)->contentOffset().x, 0);
    ASSERT_EQ(row->dataSource->section(0)->items.size(), 5u);
    for (const auto& item : row->dataSource->section(0)->items) {
        auto card = std::dynamic_pointer_cast<KOZSmallOfferType1CollectionViewCellModel>(item);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->subtitleType, OfferRow::SubtitleType::categoryCity);
    }
    strip(cell)->userSelectItem(IndexPath(4, 0));
    EXPECT_EQ(tapped, (std::vector<std::int64_t>{5}));

    row->update(OfferRow::Offers{});
    cell->configureWithModel(row);
    EXPECT_EQ(itemKinds(*row), placeholders);
}

TEST_F(CarouselTest, TypeOneHotelsShowPlaceholdersAndHandTapsOn) {
    std::vector<std::int64_t> tapped;
    auto row = std::make_shared<KOZSmallHotelsType1CollectionViewCellModel>(
        KOZSmallHotelsType1CollectionViewCellModel::Hotels{}, false,
        [&](const std::shared_ptr<KOZHotelProtocol>& hotel) { tapped.push_back(hotel->hotelID()); });
    auto cell = showCarousel(row);
    EXPECT_EQ(itemKinds(*row), std::vector<std::string>(3, "KOZSmallHotelLoadCollectionViewCell"));
    auto placeholder = std::dynamic_pointer_cast<KOZSmallHotelLoadCollectionViewCell>(strip(cell)->cellForItem(IndexPath(0, 0)));
    ASSERT_TRUE(placeholder);
    EXPECT_TRUE(placeholder->loaderView.lock());

    row->update({model<KOZHotel>(R"({"hotel_id": 9, "hotel_name": "Inn"})")}, false,
                [&](const std::shared_ptr<KOZHotelProtocol>& hotel) { tapped.push_back(hotel->hotelID()); });
    cell->configureWithModel(row);
    EXPECT_EQ(itemKinds(*row), std::vector<std::string>{"KOZSmallHotelType1CollectionViewCell"});
    strip(cell)->userSelectItem(IndexPath(0, 0));
    EXPECT_EQ(tapped, (std::vector<std::int64_t>{9}));
}

// A card's finished wish change reaches the owner's handler of the moment;
// only an addition writes the debug line, handler or not.
TEST_F(CarouselTest, TypeOneWishResultsAndTheirLogLine) {
    struct Case {
        const char* name;
        bool withHandler;
        bool wished;
        std::size_t heard;
        std::size_t lines;
    };
    const Case cases[] = {{"added", true, true, 1, 1}, {"removed", true, false, 1, 0}, {"added_without_handler", false, true, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::int64_t, bool>> heard;
        auto row = std::make_shared<OfferRow>(offers(2));
        auto cell = showCarousel(row);
        if (c.withHandler)
            row->update(offers(2), OfferRow::SubtitleType::category, false, nullptr, nullptr,
                        [&](const std::shared_ptr<KOZOfferLeastProtocol>& offer, bool wished) { heard.emplace_back(offer->ID(), wished); });
        auto card = std::dynamic_pointer_cast<KOZSmallOfferType1CollectionViewCell>(strip(cell)->cellForItem(IndexPath(1, 0)));
        ASSERT_TRUE(card);
        ScopedKOZLogCapture log;
        card->wishActionCompleted(c.wished);
        EXPECT_EQ(heard.size(), c.heard);
        if (c.heard) {
            EXPECT_EQ(heard[0], std::make_pair(std::int64_t{2}, c.wished));
        }
        EXPECT_EQ(log.lines(), std::vector<std::string>(c.lines, R"(["KOZStatisticsData test log  555"])"));
    }
}

}  // namespace koz_small_card_carousels_tests
