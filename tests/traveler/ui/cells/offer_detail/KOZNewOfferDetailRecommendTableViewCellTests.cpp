#include "tests/traveler/ui/cells/offer_detail/OfferDetailRowTestSupport.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UICollectionView.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/cells/cards/KOZSmallCardCollectionViewCellModels.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailRecommendTableViewCell.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_new_offer_detail_recommend_table_view_cell_tests {

namespace {

using Recommend = KOZNewOfferDetailRecommendModel;
using Kind = Recommend::CellType;
using Position = Recommend::CellPosition;
using Offers = std::vector<std::shared_ptr<KOZOfferLeastProtocol>>;
using Hotels = std::vector<std::shared_ptr<KOZHotelProtocol>>;

Offers offers(std::initializer_list<int> ids) {
    Offers list;
    for (int id : ids)
        list.push_back(detailModel<KOZOffer>(R"({"id": )" + std::to_string(id) + R"(, "title": "상품 )" +
                                             std::to_string(id) + R"("})"));
    return list;
}
std::shared_ptr<KOZHotelProtocol> hotel(int id, const std::string& linkMember) {
    return detailModel<KOZHotel>(R"({"hotel_id": )" + std::to_string(id) + R"(, "hotel_name": "호텔")" +
                                 (linkMember.empty() ? "" : ", " + linkMember) + "}");
}

class RecommendRow : public OfferDetailRowTest {
protected:
    void SetUp() override {
        OfferDetailRowTest::SetUp();
        ext::register_<KOZNewOfferDetailRecommendTableViewCell>(*table);
    }
    std::shared_ptr<KOZNewOfferDetailRecommendTableViewCell> show(std::shared_ptr<Recommend> model) {
        auto cell = showRow<KOZNewOfferDetailRecommendTableViewCell>(std::move(model));
        if (cell) cell->collectionView.lock()->layoutIfNeeded();
        return cell;
    }
    // The row's handler, journaling the offer it is given.
    Recommend::DidSelectHandler selected() {
        return [this](std::shared_ptr<KOZOfferLeastProtocol> offer) {
            journal->note("selected " + std::to_string(offer->ID()));
        };
    }
};

TEST_F(RecommendRow, EachKindHasItsTitleCardsAndSpaceBelow) {
    struct Case {
        const char* name;
        Kind kind;
        const char* title;
        int cards;
        CGFloat bottomSpace;
    } cases[] = {
        {"viewed together", {Kind::offer{offers({1, 2, 3}), 40, Position::offerRecommend}},
         "이 상품을 본 여행자가 함께 본 상품", 3, 40},
        {"city hotels", {Kind::hotel{"japan", "tokyo", "도쿄", Hotels{hotel(1, ""), hotel(2, "")}, 24}}, "도쿄 추천 숙소", 2, 24},
        {"hotels of a nameless city", {Kind::hotel{std::nullopt, std::nullopt, std::nullopt, Hotels{hotel(1, "")}, 24}},
         " 추천 숙소", 1, 24},
        {"guide offers", {Kind::guideOffers{offers({4}), 30}}, "등록된 상품", 1, 30},
        {"guide with many reviews", {Kind::guideOffers{offers({4, 5}), 0}}, "등록된 상품", 2, 0},
        {"nothing viewed together", {Kind::offer{{}, 40, Position::offerRecommend}}, "이 상품을 본 여행자가 함께 본 상품", 0, 40},
    };
    for (const auto& c : cases) {  // every case reuses the cell of the one before
        SCOPED_TRACE(c.name);
        auto cell = show(std::make_shared<Recommend>(c.kind));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->titleLabel.lock()->text(), c.title);
        auto strip = cell->collectionView.lock();
        EXPECT_EQ(strip->numberOfSections(), 1);
        EXPECT_EQ(strip->numberOfItems(0), c.cards);
        EXPECT_EQ(cell->collectionViewBottomSpaceConstraint.lock()->constant(), c.bottomSpace);
        EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
        EXPECT_FALSE(strip->scrollsToTop);
    }
}

TEST_F(RecommendRow, CardsFollowTheKind) {
    auto viewed = std::make_shared<Recommend>(Kind{Kind::offer{offers({1}), 40, Position::offerRecommend}});
    auto guide = std::make_shared<Recommend>(Kind{Kind::guideOffers{offers({1}), 30}});
    auto hotels = std::make_shared<Recommend>(Kind{Kind::hotel{{}, {}, {}, Hotels{hotel(1, "")}, 24}});
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZSmallCardCollectionViewCellRecommendedOfferModel>(viewed->cardModels()[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZSmallCardCollectionViewCellOfferModel>(guide->cardModels()[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZSmallCardCollectionViewCellHotelModel>(hotels->cardModels()[0]));
}

TEST_F(RecommendRow, AnOfferCardsWishReachesTheRowsHandler) {
    std::vector<std::pair<std::int64_t, bool>> wished;
    auto model = std::make_shared<Recommend>(
        Kind{Kind::offer{offers({7}), 40, Position::offerRecommend}}, nullptr,
        [&](std::shared_ptr<KOZOfferLeastProtocol> offer, bool onList) { wished.emplace_back(offer->ID(), onList); });
    auto card = std::dynamic_pointer_cast<KOZSmallCardCollectionViewCellRecommendedOfferModel>(model->cardModels()[0]);
    ASSERT_TRUE(card);
    card->wishActionCompleteHandler()(card->offer(), true);
    card->wishActionCompleteHandler()(card->offer(), false);
    EXPECT_EQ(wished, (std::vector<std::pair<std::int64_t, bool>>{{7, true}, {7, false}}));
    // Without a row handler a wish change reaches nobody.
    auto quiet = std::make_shared<Recommend>(Kind{Kind::offer{offers({7}), 40, Position::offerRecommend}});
    auto quietCard = std::dynamic_pointer_cast<KOZSmallCardCollectionViewCellRecommendedOfferModel>(quiet->cardModels()[0]);
    quietCard->wishActionCompleteHandler()(quietCard->offer(), true);
}

TEST_F(RecommendRow, AnOfferTapPostsItsChannelsClickBeforeTheHandler) {
    struct Case {
        const char* name;
        Kind kind;
        bool handler;
        std::vector<std::string> lines;
    } cases[] = {
        {"viewed together", {Kind::offer{offers({1, 2}), 40, Position::offerRecommend}}, true,
         {"click click_offer 2", "selected 2"}},
        {"wish list", {Kind::offer{offers({1, 2}), 40, Position::wishlist}}, true,
         {"click wishlist offer 2 wishlist_recommend", "selected 2"}},
        {"no channel", {Kind::offer{offers({1, 2}), 40, Position::none}}, true, {"selected 2"}},
        {"offer list", {Kind::offer{offers({1, 2}), 40, Position::offerList}}, true, {"selected 2"}},
        {"without a handler", {Kind::offer{offers({1, 2}), 40, Position::offerRecommend}}, false, {"click click_offer 2"}},
        {"guide offers", {Kind::guideOffers{offers({1, 2}), 30}}, true, {"click click_offer 2", "selected 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal->forget();
        auto cell = show(std::make_shared<Recommend>(c.kind, c.handler ? selected() : nullptr));
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->collectionView.lock()->userSelectItem(IndexPath(1, 0)));
        EXPECT_EQ(journalLines(), c.lines);
        // A position past the list, as a stale tap could give, does nothing.
        journal->forget();
        cell->didSelectItemAt(*cell->collectionView.lock(), IndexPath(2, 0));
        EXPECT_TRUE(journalLines().empty());
    }
}

TEST_F(RecommendRow, AHotelTapPostsThenPresentsItsWebPageAndAHotelWithoutOneDoesNothing) {
    journalScreens("koz://web", "present");
    struct Case {
        const char* name;
        Kind::hotel kind;
        std::vector<std::string> lines;
        Variant::Map parameters;
    } cases[] = {
        {"named city", {"japan", "tokyo", "도쿄", Hotels{hotel(31, R"("link_url": "https://hotel.example/31?d=1")")}, 24},
         {"event select_hotel", "present koz://web?url=https://hotel.example/31?d=1 titled 도쿄"},
         {{"firebase_screen", Variant("offer_detail")}, {"section_name", Variant("popular_hotel")},
          {"hotel_id", Variant(std::int64_t{31})}, {"country_name", Variant("japan")}, {"city_name", Variant("tokyo")}}},
        {"city without names", {std::nullopt, std::nullopt, std::nullopt,
                                Hotels{hotel(32, R"("link_url": "https://hotel.example/32")")}, 24},
         {"event select_hotel", "present koz://web?url=https://hotel.example/32 titled 코주나"},
         {{"firebase_screen", Variant("offer_detail")}, {"section_name", Variant("popular_hotel")},
          {"hotel_id", Variant(std::int64_t{32})}}},
        {"no link", {"japan", "tokyo", "도쿄", Hotels{hotel(33, "")}, 24}, {}, {}},
        {"script link", {"japan", "tokyo", "도쿄", Hotels{hotel(34, R"x("link_url": "javascript:alert(1)")x")}, 24}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FIRAnalytics::resetForTesting();
        journal->forget();
        bool called = false;
        auto cell = show(std::make_shared<Recommend>(
            Kind{c.kind}, [&](std::shared_ptr<KOZOfferLeastProtocol>) { called = true; }));
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->collectionView.lock()->userSelectItem(IndexPath(0, 0)));
        EXPECT_EQ(journalLines(), c.lines);
        EXPECT_FALSE(called);
        if (!c.lines.empty()) {
            EXPECT_EQ(FIRAnalytics::loggedEvents()[0].parameters, c.parameters);
        }
    }
}

TEST_F(RecommendRow, ANewModelRebuildsAReusedRowAndTheSameModelAddsNothing) {
    auto first = std::make_shared<Recommend>(Kind{Kind::offer{offers({1, 2}), 40, Position::offerRecommend}}, selected());
    auto cell = show(first);
    ASSERT_TRUE(cell);
    cell->configureWithModel(first);
    auto strip = cell->collectionView.lock();
    EXPECT_EQ(strip->numberOfSections(), 1);
    EXPECT_EQ(strip->numberOfItems(0), 2);

    auto second = std::make_shared<Recommend>(Kind{Kind::guideOffers{offers({9}), 0}}, selected());
    ASSERT_EQ(show(second), cell);
    EXPECT_EQ(cell->titleLabel.lock()->text(), "등록된 상품");
    EXPECT_EQ(strip->numberOfItems(0), 1);
    EXPECT_EQ(cell->collectionViewBottomSpaceConstraint.lock()->constant(), 0);
    strip->userSelectItem(IndexPath(0, 0));
    EXPECT_EQ(journalLines(), (std::vector<std::string>{"click click_offer 9", "selected 9"}));
}

}  // namespace

}  // namespace koz_new_offer_detail_recommend_table_view_cell_tests
