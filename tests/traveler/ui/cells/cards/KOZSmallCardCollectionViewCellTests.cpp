#include "traveler/auth/KOZAuthScreens.h"
#include "tests/traveler/ui/cells/cards/CardTestSupport.h"

#include "platform/foundation/dates/Locale.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/cells/cards/KOZSmallCardCollectionViewCellModels.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_small_card_collection_view_cell_tests {

using namespace auth_test;

namespace {

std::shared_ptr<KOZOfferLeastProtocol> offer(const std::string& json) { return cardOffer(json); }
std::shared_ptr<KOZHotelProtocol> hotel(const std::string& json) { return cardHotel(json); }
std::string text(const std::optional<NSAttributedString>& value) { return cardText(value); }

TEST(KOZSmallCardModels, OfferTexts) {
    struct Case { const char* name; std::string json; std::string price; std::optional<std::string> city; bool instant; };
    const std::vector<Case> cases{
        {"present price and city",
         R"({"id": 1, "title": "T", "main_price": {"present": "₩ 12,000"}, "city_infos": [{"name": "도쿄"}, {"name": "오사카"}], "ignore_wait_confirm": true})",
         "₩ 12,000", "도쿄", true},
        {"no main price", R"({"id": 1})", "\u20A9 0", std::nullopt, false},
        {"main price without present", R"({"id": 1, "main_price": {}})", "\u20A9 0", std::nullopt, false},
        {"empty present stays empty", R"({"id": 1, "main_price": {"present": ""}, "city_infos": [{}]})", "",
         std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KOZSmallCardCollectionViewCellOfferModel model(offer(c.json));
        EXPECT_EQ(text(model.price()), c.price);
        EXPECT_FALSE(model.additionInformation().isHidden);
        EXPECT_EQ(model.additionInformation().value, c.city);
        EXPECT_EQ(model.isHiddenInstantBookingMarking(), !c.instant);
        EXPECT_FALSE(model.hotelPoint().point);
        // Recommended offers never show the line, whatever the cities.
        EXPECT_TRUE(KOZSmallCardCollectionViewCellRecommendedOfferModel(offer(c.json)).additionInformation().isHidden);
    }
    KOZSmallCardCollectionViewCellOfferModel titled(
        offer(R"({"id": 1, "title": "서울 투어", "photos": [{"urls": {"medium": "https://m/1.jpg"}}]})"));
    EXPECT_EQ(text(titled.title()), "서울 투어");
    EXPECT_EQ(titled.image().url, "https://m/1.jpg");
    EXPECT_EQ(titled.reuseIdentifier, "KOZSmallCardCollectionViewCell");
}

TEST(KOZSmallCardModels, NearbyDistance) {
    struct Case { double km; const char* text; };
    for (const Case& c : {Case{3, "3.0km"}, Case{1.234, "1.23km"}, Case{1.235, "1.24km"}, Case{12.345, "12.35km"},
                          Case{0.004, "0.0km"}, Case{1.005, "1.0km"}}) {
        SCOPED_TRACE(c.km);
        EXPECT_EQ(KOZSmallCardCollectionViewCellNearbyOfferProtocol::distanceText(c.km), c.text);
    }
    KOZSmallCardCollectionViewCellNearbyOfferModel near(offer(R"({"id": 1, "distance": "1.234"})"));
    EXPECT_EQ(near.additionInformation().value, "1.23km");
    EXPECT_FALSE(near.additionInformation().isHidden);
    for (const char* json : {R"({"id": 1})", R"({"id": 1, "distance": "far"})"}) {
        KOZSmallCardCollectionViewCellNearbyOfferModel none(offer(json));
        EXPECT_TRUE(none.additionInformation().isHidden) << json;
    }
}

TEST(KOZSmallCardModels, HotelScoreTitleAndPrice) {
    struct Case { const char* json; const char* point; };
    for (const Case& c : {Case{R"({"review_score": 10, "review_count": 3})", "10"},
                          Case{R"({"review_score": 9.96, "review_count": 3})", "10"},
                          Case{R"({"review_score": 9.94, "review_count": 3})", "9.9"},
                          Case{R"({"review_score": 9, "review_count": 3})", "9.0"},
                          Case{R"({"review_score": 8.66, "review_count": 3})", "8.7"},
                          Case{R"({"review_score": 8.65, "review_count": 3})", "8.6"},
                          Case{R"({"review_score": 0.04, "review_count": 3})", ""},
                          Case{R"({"review_score": 8.7, "review_count": 0})", ""}, Case{"{}", ""}}) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(KOZSmallCardCollectionViewCellHotelModel(hotel(c.json)).hotelPoint().point, c.point);
    }
    Locale::setCurrent(Locale("ko_KR"));
    KOZSmallCardCollectionViewCellHotelModel record(
        hotel(R"({"hotel_name": "호텔", "min_price": 123456, "image_url": "https://h/1.jpg"})"));
    EXPECT_EQ(text(record.price()), "\u20A9 123,456");
    EXPECT_EQ(text(record.title()), "호텔");
    EXPECT_EQ(record.image().url, "https://h/1.jpg");
    EXPECT_TRUE(record.wishButton().isHidden);
    EXPECT_TRUE(record.isHiddenInstantBookingMarking());
    EXPECT_TRUE(record.additionInformation().isHidden);
    EXPECT_EQ(text(KOZSmallCardCollectionViewCellHotelModel(hotel("{}")).price()), "\u20A9 0");
    Locale::setCurrent(std::nullopt);
    KOZSmallCardCollectionViewCellHotelV2Model v2(hotel(R"({"hotel_name": "호텔"})"));
    EXPECT_TRUE(v2.border);
    const auto title = v2.title();
    ASSERT_TRUE(title);
    auto font = title->attribute(NSAttributedStringKey::font, 0);
    ASSERT_TRUE(font);
    EXPECT_EQ(std::get<UIFont>(*font).weight(), UIFont::Weight::semibold);
}

// A shown small card and the wish service against the local API server.
class SmallCardTest : public CardTest {
protected:
    std::shared_ptr<KOZSmallCardCollectionViewCell> show(std::shared_ptr<CollectionViewCellModel> model) {
        return showCard<KOZSmallCardCollectionViewCell>(std::move(model));
    }

    std::vector<std::pair<std::int64_t, bool>> completed;
    KOZSmallCardCollectionViewCellProtocol::WishHandler record() {
        return [this](std::shared_ptr<KOZOfferLeastProtocol> item, bool wished) { completed.emplace_back(item->ID(), wished); };
    }
};

TEST_F(SmallCardTest, AnEmptyContentHidesEverythingAndNilChangesNothing) {
    struct Nothing : KOZSmallCardCollectionViewCellProtocol {};
    auto cell = show(std::make_shared<KOZSmallCardCollectionViewCellHotelModel>(hotel(R"({"review_score": 8.7, "review_count": 2})")));
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->hotelPointLabel.lock()->isHidden());
    EXPECT_EQ(cell->hotelPointLabel.lock()->text(), "8.7");
    EXPECT_TRUE(cell->wishButton.lock()->isHidden());

    cell->configure(nullptr);
    EXPECT_EQ(cell->hotelPointLabel.lock()->text(), "8.7");
    cell->configure(std::make_shared<Nothing>());
    EXPECT_TRUE(cell->hotelPointLabel.lock()->isHidden());
    EXPECT_TRUE(cell->instantBookingImageView.lock()->isHidden());
    EXPECT_TRUE(cell->additionInformationView.lock()->isHidden());
    EXPECT_TRUE(cell->wishButton.lock()->isHidden());
    EXPECT_FALSE(cell->offerTitleLabel.lock()->attributedText());
}

TEST_F(SmallCardTest, HeartWhenLoggedOutOpensSignInAndStaysAsItWas) {
    int signins = 0;
    KOZAuthScreens::shared().presentSignin = [&signins] { ++signins; };
    auto cell = show(std::make_shared<KOZSmallCardCollectionViewCellOfferModel>(offer(R"({"id": 5})"), record()));
    auto heart = cell->wishButton.lock();
    ASSERT_TRUE(heart->simulateTap());
    EXPECT_TRUE(heart->isUserInteractionEnabled());
    EXPECT_FALSE(heart->isSelected());
    EXPECT_TRUE(apiServer().requests().empty());
    EXPECT_EQ(signins, 1);
}

TEST_F(SmallCardTest, HeartAddsAndRemovesWithToastAndCallback) {
    logIn();
    auto cell = show(std::make_shared<KOZSmallCardCollectionViewCellOfferModel>(offer(R"({"id": 5})"), record()));
    auto heart = cell->wishButton.lock();
    EXPECT_FALSE(heart->isSelected());
    ASSERT_TRUE(heart->simulateTap());
    EXPECT_FALSE(heart->isUserInteractionEnabled());
    EXPECT_FALSE(heart->simulateTap() && apiServer().requests().size() > 1);  // a second tap is not received
    ASSERT_TRUE(runMainUntil([&] { return !completed.empty(); }));
    EXPECT_TRUE(heart->isSelected());
    EXPECT_TRUE(heart->isUserInteractionEnabled());
    EXPECT_EQ(completed, (std::vector<std::pair<std::int64_t, bool>>{{5, true}}));
    EXPECT_EQ(toastText(), "위시리스트에 추가되었습니다.");
    EXPECT_EQ(only("POST", "/v2/wishlists").formItems,
              (std::vector<std::pair<std::string, std::string>>{{"offer_ids[]", "5"}}));

    // The wished id now shows on a new configure; a tap removes it.
    ToastCenter::default_().cancelAll();
    cell = show(std::make_shared<KOZSmallCardCollectionViewCellOfferModel>(offer(R"({"id": 5})"), record()));
    heart = cell->wishButton.lock();
    EXPECT_TRUE(heart->isSelected());
    ASSERT_TRUE(heart->simulateTap());
    ASSERT_TRUE(runMainUntil([&] { return completed.size() == 2; }));
    EXPECT_FALSE(heart->isSelected());
    EXPECT_EQ(completed.back(), (std::pair<std::int64_t, bool>{5, false}));
    EXPECT_EQ(toastText(), "위시리스트에서 제외되었습니다.");
}

TEST_F(SmallCardTest, FailedOrBusyWishRestoresTheHeartWithoutToast) {
    logIn();
    apiServer().setReply("POST /v2/wishlists", ApiTestServer::envelope(500, "fail"));
    auto cell = show(std::make_shared<KOZSmallCardCollectionViewCellOfferModel>(offer(R"({"id": 5})"), record()));
    auto heart = cell->wishButton.lock();
    ASSERT_TRUE(heart->simulateTap());
    ASSERT_TRUE(runMainUntil([&] { return heart->isUserInteractionEnabled(); }));
    EXPECT_FALSE(heart->isSelected());
    EXPECT_TRUE(completed.empty());
    EXPECT_NE(toastText(), "위시리스트에 추가되었습니다.");

    // This offer's wish on its way, asked on another heart: it shows as
    // asked, and the tap is refused at once.
    apiServer().reset();
    KOZWishManager::add(offer(R"({"id": 5})"));
    ASSERT_TRUE(KOZWishManager::isPending(5));
    EXPECT_TRUE(heart->isSelected());
    ASSERT_TRUE(heart->simulateTap());
    EXPECT_TRUE(heart->isUserInteractionEnabled());
    EXPECT_TRUE(completed.empty());
    settle();
    EXPECT_TRUE(heart->isSelected());
    EXPECT_EQ(apiServer().requests().size(), 1u) << "the other heart's request alone";
}

TEST_F(SmallCardTest, ConfigureGivesTheHeartItsTouchesBack) {
    logIn();
    auto cell = show(std::make_shared<KOZSmallCardCollectionViewCellOfferModel>(offer(R"({"id": 5})"), record()));
    auto heart = cell->wishButton.lock();
    heart->simulateTap();
    EXPECT_FALSE(heart->isUserInteractionEnabled());
    cell->configure(std::make_shared<KOZSmallCardCollectionViewCellOfferModel>(offer(R"({"id": 6})")));
    EXPECT_TRUE(heart->isUserInteractionEnabled());
    settle();
}

}  // namespace

}  // namespace koz_small_card_collection_view_cell_tests
