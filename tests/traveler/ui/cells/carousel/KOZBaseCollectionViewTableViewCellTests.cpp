#include "tests/traveler/ui/cells/carousel/CarouselTestSupport.h"

#include "platform/ui/drawing/CALayer.h"
#include "tests/support/CaseTable.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/cells/carousel/KOZCollectionViewPhotoReviewThumbImageCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityGuideCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityLandmarksCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityThemeCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityThingsTodoCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZPlaceCarousels.h"
#include "traveler/ui/cells/carousel/KOZSmallCardCarousels.h"
#include "traveler/ui/cells/carousel/KOZSmallOffersCollectionViewCellModel.h"
#include "traveler/ui/cells/carousel/offer_list/KOZOfferListFilterButtonCellViewModel.h"
#include "traveler/ui/cells/carousel/offer_list/KOZOfferListGuideTourOptionButtonCellViewModel.h"
#include "traveler/ui/cells/places/KOZSmallProductCollectionViewCell.h"

#include <functional>

namespace {

using Offers = std::vector<std::shared_ptr<KOZOfferProtocol>>;

Offers offers(int count) {
    Offers list;
    for (int i = 1; i <= count; ++i) list.push_back(KOZOffer::make(i, "offer " + std::to_string(i)));
    return list;
}

struct IdentifierCase {
    const char* name;
    std::function<std::shared_ptr<KOZBaseCollectionViewTableViewCellProtocol>()> make;
    const char* identifier;
};

const IdentifierCase kIdentifiers[] = {
    {"offers_recommend",
     [] { return std::make_shared<KOZSmallOffersCollectionViewCellModel>(KOZSmallOffersCollectionViewCellModel::Identifier::recommend, Offers{}, false, nullptr); },
     "KOZBaseCollectionViewTableViewCellKOZSmallOffersCollectionViewCellModelrecommend"},
    {"offers_lodging",
     [] { return std::make_shared<KOZSmallOffersCollectionViewCellModel>(KOZSmallOffersCollectionViewCellModel::Identifier::lodging, Offers{}, false, nullptr); },
     "KOZBaseCollectionViewTableViewCellKOZSmallOffersCollectionViewCellModellodging"},
    {"offers_hotdeal",
     [] { return std::make_shared<KOZSmallOffersCollectionViewCellModel>(KOZSmallOffersCollectionViewCellModel::Identifier::hotdeal, Offers{}, false, nullptr); },
     "KOZBaseCollectionViewTableViewCellKOZSmallOffersCollectionViewCellModelhotdeal"},
    {"offers_type1", [] { return std::make_shared<KOZSmallOffersType1CollectionViewCellModel>(Offers{}); },
     "KOZBaseCollectionViewTableViewCellKOZSmallOffersType1CollectionViewCellModel"},
    {"hotels_type1", [] { return std::make_shared<KOZSmallHotelsType1CollectionViewCellModel>(KOZSmallHotelsType1CollectionViewCellModel::Hotels{}); },
     "KOZBaseCollectionViewTableViewCellKOZSmallHotelsType1CollectionViewCellModel"},
    {"hotels", [] { return std::make_shared<KOZSmallHotelsCollectionViewCellModel>(KOZSmallHotelsCollectionViewCellModel::Hotels{}, false, nullptr); },
     "KOZBaseCollectionViewTableViewCellKOZSmallHotelsCollectionViewCellModel"},
    {"popular_cities", [] { return std::make_shared<KOZCountryCityPopularOffersCellViewModel>(KOZCountryCityPopularOffersCellViewModel::Cities{}); },
     "KOZBaseCollectionViewTableViewCellKOZCountryCityPopularOffersCellViewModel"},
    {"photo_reviews", [] { return std::make_shared<KOZCollectionViewPhotoReviewThumbImageCellViewModel>(std::nullopt, "Japan", KOZCollectionViewPhotoReviewThumbImageCellViewModel::Reviews{}); },
     "KOZBaseCollectionViewTableViewCellKOZCollectionViewPhotoReviewThumbImageCellViewModel"},
    {"guides", [] { return std::make_shared<KOZCountryCityGuideCellViewModel>(KOZCountryCityGuideCellViewModel::Guides{}); },
     "KOZBaseCollectionViewTableViewCellKOZCountryCityGuideCellViewModel"},
    {"themes", [] { return std::make_shared<KOZCountryCityThemeCellViewModel>(KOZCountryCityThemeCellViewModel::Themes{}, nullptr); },
     "KOZBaseCollectionViewTableViewCellKOZCountryCityThemeCellViewModel"},
    {"landmarks", [] { return std::make_shared<KOZCountryCityLandmarksCellViewModel>(KOZCountryCityLandmarksCellViewModel::Landmarks{}, false, nullptr); },
     "KOZBaseCollectionViewTableViewCellKOZCountryCityLandmarksCellViewModel"},
    {"things_todo", [] { return std::make_shared<KOZCountryCityThingsTodoCellViewModel>(std::vector<KOZCountryCityThingsTodoCellViewModel::ThingsTodo>{}, nullptr); },
     "KOZBaseCollectionViewTableViewCellKOZCountryCityThingsTodoCellViewModel"},
    {"filter_chips", [] { return std::make_shared<KOZOfferListFilterButtonCellViewModel>(KOZOfferListFilterButtonCellViewModel::Items{}); },
     "KOZBaseCollectionViewTableViewCell"},
    {"guide_tour_options", [] { return std::make_shared<KOZOfferListGuideTourOptionButtonCellViewModel>(KOZOfferListGuideTourOptionButtonCellViewModel::Items{}); },
     "KOZBaseCollectionViewTableViewCell"},
};

class CarouselIdentifierTest : public CarouselTest, public WithCase<IdentifierCase> {};

}  // namespace

// Every kind dequeues its own registration of the one cell class (the chip
// rows share the bare one); the two-class registration of a screen gives
// exactly the model's identifier, and a fresh model starts refreshed with
// no data source.
CASE_TEST(CarouselIdentifierTest, ReuseIdentifierAndRegistration) {
    auto carousel = GetParam().make();
    EXPECT_EQ(carousel->reuseIdentifier, GetParam().identifier);
    EXPECT_TRUE(carousel->refreshed);
    EXPECT_FALSE(carousel->selected);
    EXPECT_FALSE(carousel->dataSource);
    auto cell = showCarousel(carousel);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->model, carousel);
    EXPECT_TRUE(carousel->dataSource);
    EXPECT_FALSE(carousel->refreshed);
}

INSTANTIATE_CASES(Kinds, CarouselIdentifierTest, kIdentifiers,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarouselTest, TwoClassRegistrationGivesTheModelsIdentifier) {
    EXPECT_EQ((ext::reuseIdentifier<KOZBaseCollectionViewTableViewCell, KOZCountryCityGuideCellViewModel>()),
              carouselIdentifier<KOZCountryCityGuideCellViewModel>());
    ext::register_<KOZBaseCollectionViewTableViewCell, KOZCountryCityGuideCellViewModel>(*table);
    auto guides = std::make_shared<KOZCountryCityGuideCellViewModel>(KOZCountryCityGuideCellViewModel::Guides{});
    EXPECT_TRUE(showRow<KOZBaseCollectionViewTableViewCell>(guides));
}

TEST_F(CarouselTest, ConfigurationBuildsAFreshDataSourceAndMovesAFreshStripToItsStart) {
    auto row = std::make_shared<KOZCountryCityThemeCellViewModel>(KOZCountryCityThemeCellViewModel::Themes{}, nullptr);
    auto cell = showCarousel(row);
    ASSERT_TRUE(cell);
    auto first = row->dataSource;
    EXPECT_EQ(strip(cell)->dataSource(), first);
    EXPECT_EQ(strip(cell)->delegate(), row);
    EXPECT_EQ(strip(cell)->superview()->backgroundColor(), UIColor::white());
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);

    cell->configureWithModel(row);
    EXPECT_NE(row->dataSource, first);
    EXPECT_EQ(row->dataSource->sections().size(), 1u);
}

TEST_F(CarouselTest, ReusedCellKeepsItsOffsetHeldInsideTheNewContent) {
    auto wide = std::make_shared<KOZSmallOffersCollectionViewCellModel>(
        KOZSmallOffersCollectionViewCellModel::Identifier::recommend, offers(10), false, nullptr);
    auto cell = showCarousel(wide);
    ASSERT_TRUE(cell);
    strip(cell)->setContentOffset(CGPoint{500, 0});

    // Same model again: no refresh, the offset stays.
    cell->configureWithModel(wide);
    EXPECT_EQ(strip(cell)->contentOffset().x, 500);

    // A model already shown elsewhere with a short strip: the offset is held
    // to the end of the content, never past it.
    auto narrow = std::make_shared<KOZSmallOffersCollectionViewCellModel>(
        KOZSmallOffersCollectionViewCellModel::Identifier::recommend, offers(3), false, nullptr);
    narrow->refreshed = false;
    cell->configureWithModel(narrow);
    const CGFloat end = std::max<CGFloat>(0, 528 - strip(cell)->bounds().size.width);
    EXPECT_EQ(strip(cell)->contentOffset().x, end);
    EXPECT_TRUE(strip(cell)->isScrollEnabled);

    // A refreshed model starts at zero.
    strip(cell)->setContentOffset(CGPoint{100, 0});
    cell->configureWithModel(std::make_shared<KOZSmallOffersCollectionViewCellModel>(
        KOZSmallOffersCollectionViewCellModel::Identifier::recommend, offers(10), false, nullptr));
    EXPECT_EQ(strip(cell)->contentOffset().x, 0);
}

TEST_F(CarouselTest, BottomLineFollowsTheModelsSeparator) {
    struct Case {
        const char* name;
        std::shared_ptr<KOZSeparatorView> separator;
        bool shown;
        CGRect frame;
    };
    const Case cases[] = {
        {"none", nullptr, false, CGRect{}},
        {"shown", std::make_shared<KOZSeparatorView>(CGRect{16, 0, 343, 1}, ColorName::gray200.color(), true), true,
         CGRect{16, 0, 343, 1}},
        {"shown_without_frame", std::make_shared<KOZSeparatorView>(std::nullopt, std::nullopt, true), true, CGRect{}},
        {"hidden", std::make_shared<KOZSeparatorView>(CGRect{16, 0, 343, 1}, ColorName::gray200.color(), false), false,
         CGRect{16, 0, 343, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto hotels = std::make_shared<KOZSmallHotelsCollectionViewCellModel>(KOZSmallHotelsCollectionViewCellModel::Hotels{},
                                                                              false, nullptr);
        hotels->setBottomSeparatorView(c.separator);
        auto cell = showCarousel(hotels);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->isShowBottomLine(), c.shown);
        EXPECT_EQ(cell->bottomSeparatorFrame, c.frame);
        if (c.separator && !c.separator->color) {
            EXPECT_FALSE(cell->bottomBorder->backgroundColor());
        }
    }
}

// The type-1 rows turn the line on after configuring, unless their
// separator asks for none.
TEST_F(CarouselTest, TypeOneRowsShowTheirLineUnlessTheSeparatorHidesIt) {
    auto plain = std::make_shared<KOZSmallOffersType1CollectionViewCellModel>(Offers{});
    EXPECT_TRUE(showCarousel(plain)->isShowBottomLine());
    auto hidden = std::make_shared<KOZSmallOffersType1CollectionViewCellModel>(
        Offers{}, KOZSmallOffersType1CollectionViewCellModel::SubtitleType::category, UIEdgeInsets{16, 0, 10, 0}, false,
        std::make_shared<KOZSeparatorView>(CGRect{0, 0, 375, 1}, ColorName::gray200.color(), false));
    EXPECT_FALSE(showCarousel(hidden)->isShowBottomLine());
}

TEST_F(CarouselTest, OfferCarouselShowsAHiddenCellAgainAndHandsTapsOn) {
    std::vector<std::int64_t> tapped;
    auto row = std::make_shared<KOZSmallOffersCollectionViewCellModel>(
        KOZSmallOffersCollectionViewCellModel::Identifier::lodging, offers(3), false,
        [&](const std::shared_ptr<KOZOfferProtocol>& offer) { tapped.push_back(offer->ID()); });
    auto cell = showCarousel(row);
    cell->setHidden(true);
    table->reloadData();
    EXPECT_FALSE(table->cellForRow(IndexPath(0, 0))->isHidden());
    strip(cell)->userSelectItem(IndexPath(2, 0));
    row->didSelectItemAt(*strip(cell), IndexPath(7, 0));
    EXPECT_EQ(tapped, (std::vector<std::int64_t>{3}));
}

TEST_F(CarouselTest, OfferCarouselWishResultsReachTheHandlerAndTheLog) {
    std::vector<std::pair<std::int64_t, bool>> heard;
    auto row = std::make_shared<KOZSmallOffersCollectionViewCellModel>(
        KOZSmallOffersCollectionViewCellModel::Identifier::recommend, offers(2), false, nullptr,
        [&](const std::shared_ptr<KOZOfferLeastProtocol>& offer, bool wished) { heard.emplace_back(offer->ID(), wished); });
    auto cell = showCarousel(row);
    auto tile = std::dynamic_pointer_cast<KOZSmallProductCollectionViewCell>(strip(cell)->cellForItem(IndexPath(1, 0)));
    ASSERT_TRUE(tile);
    // The handler the tile calls after a wish change of its offer.
    auto item = std::dynamic_pointer_cast<const KOZSmallProductCollectionViewCellOfferModel>(tile->model());
    ASSERT_TRUE(item && item->wishActionCompleteHandler());
    ScopedKOZLogCapture log;
    item->wishActionCompleteHandler()(item->offer(), true);
    item->wishActionCompleteHandler()(item->offer(), false);
    EXPECT_EQ(heard, (std::vector<std::pair<std::int64_t, bool>>{{2, true}, {2, false}}));
    EXPECT_EQ(log.lines(), std::vector<std::string>(2, R"(["KOZStatisticsData test log 5555"])"));

    // The carousel gone: the tile still logs, nobody hears.
    tile.reset();
    cell->configureWithModel(nullptr);
    tableData->removeAllSections();
    std::weak_ptr<KOZSmallOffersCollectionViewCellModel> gone = row;
    row.reset();
    ASSERT_TRUE(gone.expired());
    heard.clear();
    item->wishActionCompleteHandler()(item->offer(), true);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(CarouselTest, PopularCitiesRowIsAnEmptyStrip) {
    auto row = std::make_shared<KOZCountryCityPopularOffersCellViewModel>(
        KOZCountryCityPopularOffersCellViewModel::Cities{model<KOZCity>(R"({"key_name":"tokyo","offers":[{"id":1}]})")});
    auto cell = showCarousel(row);
    EXPECT_EQ(strip(cell)->numberOfItems(0), 0);
    EXPECT_EQ(rowHeight(cell), 80);
    EXPECT_FALSE(cell->isShowBottomLine());
    strip(cell)->userSelectItem(IndexPath(0, 0));
}
