#include "tests/traveler/ui/cells/carousel/CarouselTestSupport.h"

#include "tests/support/CaseTable.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZTheme.h"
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

#include <cmath>
#include <functional>

namespace {

template <class T>
std::vector<std::shared_ptr<T>> many(int count, const std::function<std::string(int)>& json) {
    std::vector<std::shared_ptr<T>> list;
    for (int i = 1; i <= count; ++i) list.push_back(model<T>(json(i)));
    return list;
}

template <class P, class T>
std::vector<std::shared_ptr<P>> as(const std::vector<std::shared_ptr<T>>& list) {
    return {list.begin(), list.end()};
}

std::string idJson(int i) { return R"({"id": )" + std::to_string(i) + R"(, "name": "짧은", "title": "t"})"; }

// One row of the table: the model, then what it gives on a 375 and on a 320
// point screen (the same unless the row follows the screen).
struct GeometryCase {
    const char* name;
    std::function<std::shared_ptr<KOZBaseCollectionViewTableViewCellProtocol>()> make;
    CGFloat rowHeight375, rowHeight320;
    CGSize item375, item320;  // the first item; zero when the strip is empty
    CGFloat spacing;          // between the first two items along the strip; -1 when not asked
    CGFloat contentWidth375, contentWidth320;
};

const GeometryCase kGeometry[] = {
    {"offers", [] { return std::make_shared<KOZSmallOffersCollectionViewCellModel>(KOZSmallOffersCollectionViewCellModel::Identifier::recommend, as<KOZOfferProtocol>(many<KOZOffer>(3, idJson)), false, nullptr); },
     201, 201, {160, 201}, {160, 201}, 8, 528, 528},
    {"offers_type1_placeholders", [] { return std::make_shared<KOZSmallOffersType1CollectionViewCellModel>(KOZSmallOffersType1CollectionViewCellModel::Offers{}); },
     239, 239, {160, 213}, {160, 213}, 8, 528, 528},
    {"offers_type1_margin_top_0", [] { return std::make_shared<KOZSmallOffersType1CollectionViewCellModel>(KOZSmallOffersType1CollectionViewCellModel::Offers{}, KOZSmallOffersType1CollectionViewCellModel::SubtitleType::category, UIEdgeInsets{0, 0, 10, 0}); },
     223, 223, {160, 213}, {160, 213}, 8, 528, 528},
    {"hotels_type1_placeholders", [] { return std::make_shared<KOZSmallHotelsType1CollectionViewCellModel>(KOZSmallHotelsType1CollectionViewCellModel::Hotels{}); },
     218, 218, {160, 192}, {160, 192}, 8, 528, 528},
    {"hotels_three", [] { return std::make_shared<KOZSmallHotelsCollectionViewCellModel>(many<KOZHotel>(3, idJson), false, nullptr); },
     184, 184, {160, 184}, {160, 184}, 8, 528, 528},
    {"hotels_one", [] { return std::make_shared<KOZSmallHotelsCollectionViewCellModel>(many<KOZHotel>(1, idJson), false, nullptr); },
     184, 184, {160, 184}, {160, 184}, -1, 192, 192},
    {"popular_cities", [] { return std::make_shared<KOZCountryCityPopularOffersCellViewModel>(KOZCountryCityPopularOffersCellViewModel::Cities{}); },
     80, 80, {}, {}, -1, 0, 0},
    {"photo_reviews_seven", [] { return std::make_shared<KOZCollectionViewPhotoReviewThumbImageCellViewModel>(std::nullopt, "Japan", as<KOZReviewProtocol>(many<KOZReview>(7, idJson))); },
     376, 321, {373.0 / 3, 373.0 / 3}, {106, 106}, 1, 375, 320},
    {"guides_one_line", [] { return std::make_shared<KOZCountryCityGuideCellViewModel>(as<KOZGuideProtocol>(many<KOZGuide>(3, idJson))); },
     102, 102, {86, 91}, {86, 91}, 10, 310, 310},
    {"themes_four", [] { return std::make_shared<KOZCountryCityThemeCellViewModel>(as<KOZThemeProtocol>(many<KOZTheme>(4, idJson)), nullptr); },
     235, 235, {250, 235}, {250, 235}, 8, 1056, 1056},
    {"landmarks_one_line", [] { return std::make_shared<KOZCountryCityLandmarksCellViewModel>(as<KOZLandmarkProtocol>(many<KOZLandmark>(2, idJson)), false, nullptr); },
     106, 106, {120, 106}, {120, 106}, 8, 280, 280},
    {"things_todo_four", [] { using T = KOZCountryCityThingsTodoCellViewModel::ThingsTodo; return std::make_shared<KOZCountryCityThingsTodoCellViewModel>(std::vector<T>{T::landmarks, T::tourTicket, T::hotdeal, T::accommodations}, nullptr); },
     80, 80, {82.75, 80}, {69, 80}, 1, 334, 279},
    {"filter_chips_empty", [] { return std::make_shared<KOZOfferListFilterButtonCellViewModel>(KOZOfferListFilterButtonCellViewModel::Items{}); },
     46, 46, {}, {}, -1, 30, 30},
    {"guide_tour_options_empty", [] { return std::make_shared<KOZOfferListGuideTourOptionButtonCellViewModel>(KOZOfferListGuideTourOptionButtonCellViewModel::Items{}); },
     46, 46, {}, {}, -1, 30, 30},
};

class CarouselGeometryTest : public CarouselTest, public WithCase<GeometryCase> {};

void expectNear(CGFloat actual, CGFloat expected) { EXPECT_NEAR(actual, expected, 0.01); }

}  // namespace

// Every row at the screen width the program runs at (375, or 320 when
// KOZ_SCREEN_WIDTH says so): the row's height from its constraints, the
// first item's size, the gap along the strip and the strip's content width.
CASE_TEST(CarouselGeometryTest, AtScreenWidth) {
    const auto& c = GetParam();
    if (!screenIs(375) && !screenIs(320)) GTEST_SKIP() << "runs at 375 or 320 points";
    const bool wide = screenIs(375);
    auto cell = showCarousel(c.make());
    ASSERT_TRUE(cell);
    auto view = strip(cell);
    view->layoutIfNeeded();
    expectNear(rowHeight(cell), wide ? c.rowHeight375 : c.rowHeight320);
    const auto frames = itemFrames(view);
    const CGSize item = wide ? c.item375 : c.item320;
    if (item.width == 0) {
        EXPECT_TRUE(frames.empty());
    } else {
        ASSERT_FALSE(frames.empty());
        expectNear(frames[0].size.width, item.width);
        expectNear(frames[0].size.height, item.height);
    }
    if (c.spacing >= 0 && frames.size() > 1) {
        const bool vertical = frames[1].origin.y > frames[0].origin.y;
        if (!vertical) expectNear(frames[1].origin.x - frames[0].maxX(), c.spacing);
    }
    expectNear(view->collectionViewLayout()->collectionViewContentSize().width,
               wide ? c.contentWidth375 : c.contentWidth320);
}

INSTANTIATE_CASES(Rows, CarouselGeometryTest, kGeometry,
                  [](const auto& info) { return std::string(info.param.name); });
