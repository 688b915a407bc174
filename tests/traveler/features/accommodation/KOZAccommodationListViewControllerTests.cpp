#include "traveler/features/accommodation/KOZAccommodationListViewController.h"

#include "platform/ui/controllers/UINib.h"
#include "platform/ui/lists/UICollectionView.h"
#include "tests/support/ApiTestEnvironment.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/accommodation/KOZAccommodationListViewModel.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"

namespace {

class AccommodationListScreenTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        registerCellNibs();
        registerCarouselCellNibs();
    }
    void TearDown() override { UINib::unregisterAll(); }
};

TEST_F(AccommodationListScreenTest, LoadsThePlaceTellsItsOwnerAndSizesItemsByKind) {
    apiServer().setReply("GET /v2/hotels", ApiTestServer::envelope(200, "", R"({"offers_parent": {
        "country_info": {"key_name": "japan", "name": "일본"}, "city_info": {"key_name": "osaka", "name": "오사카"}},
        "banners": [{"id": 1, "link_for_ios": "koz://offers/1"}], "hotels": [{"hotel_name": "호텔"}],
        "offers": [{"id": 3, "title": "민박"}]})"));
    auto screen = std::make_shared<KOZAccommodationListViewController>();
    screen->viewParam = KOZAccommodationListViewParam{KOZCountry::make("japan"), nullptr, std::nullopt};
    std::vector<std::string> told;
    screen->requestCompleteHandler = [&](const std::shared_ptr<KOZCountry>& country, const std::shared_ptr<KOZCity>& city) {
        told.push_back(country->keyName() + "/" + (city ? city->keyName() : "-"));
    };
    screen->loadViewIfNeeded();
    EXPECT_EQ(screen->state, RequestState::isLoading);
    ASSERT_TRUE(runMainUntil([&] { return screen->state == RequestState::loaded; }));
    EXPECT_EQ(told, std::vector<std::string>{"japan/osaka"});
    EXPECT_EQ(sortedQuery(apiServer().requests().at(0)), "country=japan");

    auto& collection = *screen->collectionView;
    auto& layout = *collection.collectionViewLayout();
    const CGFloat width = SCREEN_WIDTH();
    struct Case { const char* name; IndexPath at; CGSize size; };
    const Case cases[] = {
        {"title", IndexPath(0, 0), CGSize{width, 64}},
        {"banner", IndexPath(0, 1), CGSize{width, 80 * width / 375}},
        {"hotel tile", IndexPath(0, 2), CGSize{(width - 48) / 2, 186}},
        {"more", IndexPath(0, 3), CGSize{width, 48}},
        {"guesthouse tile", IndexPath(0, 6), CGSize{(width - 48) / 2, 212}},
        {"nothing there", IndexPath(5, 6), CGSize{0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(screen->sizeForItemAt(collection, layout, c.at), std::optional(c.size));
    }
    EXPECT_EQ(screen->insetForSectionAt(collection, layout, 2), std::optional(UIEdgeInsets{16, 16, 0, 16}));
    EXPECT_EQ(screen->insetForSectionAt(collection, layout, 3), std::optional(UIEdgeInsets{16, 0, 16, 0}));
    EXPECT_EQ(screen->insetForSectionAt(collection, layout, 1), std::optional(UIEdgeInsets{}));
    EXPECT_EQ(screen->minimumLineSpacingForSectionAt(collection, layout, 3), std::optional<CGFloat>(16));
    EXPECT_EQ(screen->minimumLineSpacingForSectionAt(collection, layout, 4), std::optional<CGFloat>(0));
}

}  // namespace
