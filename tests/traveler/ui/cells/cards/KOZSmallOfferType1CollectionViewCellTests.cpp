#include "traveler/ui/cells/cards/KOZSmallOfferType1CollectionViewCell.h"
#include "tests/traveler/ui/cells/cards/CardTestSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/analytics/statistics/KOZStatisticsManager.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/extensions/foundation/KOZLog.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_small_offer_type1_collection_view_cell_tests {

using namespace auth_test;

namespace {

using Model = KOZSmallOfferType1CollectionViewCellModel;
using Subtitle = Model::SubtitleType;

std::shared_ptr<Model> card(const std::string& json, Subtitle subtitle = Subtitle::category,
                            Model::WishHandler handler = nullptr) {
    return std::make_shared<Model>(cardOffer(json), subtitle, std::move(handler));
}

TEST(KOZSmallOfferType1Model, PricesAndTheirFallbacks) {
    struct Case { const char* name; std::string json; std::string price; std::string original; };
    const Case cases[] = {
        {"both", R"({"main_price": {"present": "12,000원"}, "original_price": {"present": "15,000원"}})", "12,000원",
         "15,000원"},
        {"no main price", R"({"original_price": {"present": ""}})", "0원", "<nil>"},
        {"main price without text", R"({"main_price": {}, "original_price": {}})", "0원", "<nil>"},
        {"empty main text stays empty", R"({"main_price": {"present": ""}})", "", "<nil>"},
        {"wrong kinds", R"({"main_price": "12,000원", "original_price": 15000})", "0원", "<nil>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = card(c.json);
        EXPECT_EQ(cardText(model->price()), c.price);
        EXPECT_EQ(cardText(model->originalPrice()), c.original);
    }
    // The struck price: medium 11 with a line through it.
    const auto struck = card(cases[0].json)->originalPrice();
    ASSERT_TRUE(struck);
    const auto attributes = struck->attributes(0);
    const auto* font = attributeValue<UIFont>(attributes, NSAttributedStringKey::font);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->weight(), UIFont::Weight::medium);
    EXPECT_EQ(font->pointSize(), 11);
    EXPECT_TRUE(attributes.contains(NSAttributedStringKey::strikethroughStyle));
    const auto price = card(cases[0].json)->price();
    const auto priceAttributes = price->attributes(0);
    EXPECT_FALSE(priceAttributes.contains(NSAttributedStringKey::strikethroughStyle));
    EXPECT_EQ(attributeValue<UIFont>(priceAttributes, NSAttributedStringKey::font)->pointSize(), 13);
}

TEST(KOZSmallOfferType1Model, SubInformationBySubtitleType) {
    const std::string both = R"({"city_infos": [{"name": "Paris"}, {"name": "Lyon"}], "category_info": {"name": "Tour"}})";
    const std::string neither = R"({"city_infos": [], "category_info": null})";
    const std::string unnamedCity = R"({"city_infos": [{}], "category_info": {"name": "Tour"}})";
    struct Case { const char* name; std::string json; Subtitle type; std::optional<std::string> text; };
    const Case cases[] = {
        {"city", both, Subtitle::city, "Paris"},
        {"category", both, Subtitle::category, "Tour"},
        {"city first", both, Subtitle::categoryCity, "Paris \u00B7 Tour"},
        {"no city", neither, Subtitle::city, std::nullopt},
        {"no category", neither, Subtitle::category, std::nullopt},
        {"neither", neither, Subtitle::categoryCity, " \u00B7 "},
        {"unnamed city", unnamedCity, Subtitle::city, std::nullopt},
        {"unnamed city with category", unnamedCity, Subtitle::categoryCity, " \u00B7 Tour"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(card(c.json, c.type)->subInformation(), c.text);
    }
}

TEST(KOZSmallOfferType1Model, MarksPhotoTitleAndName) {
    const auto marked = card(R"({"id": 3, "title": "T", "ignore_wait_confirm": true, "price_guarantee": true,
                                 "photos": [{"urls": {"medium_square": "https://m/sq.jpg", "medium": "https://m/1.jpg"}}]})");
    EXPECT_FALSE(marked->isHiddenInstantBookingMarking());
    EXPECT_FALSE(marked->isHiddenPriceGuarantee());
    EXPECT_EQ(marked->image().url, "https://m/sq.jpg");
    EXPECT_FALSE(marked->image().cornerRadius);
    EXPECT_EQ(cardText(marked->title()), "T");
    EXPECT_FALSE(marked->wishButton().isHidden);
    EXPECT_EQ(marked->reuseIdentifier, "KOZSmallOfferType1CollectionViewCell");
    const auto plain = card(R"({"id": 3, "photos": [{"urls": {}}]})");
    EXPECT_TRUE(plain->isHiddenInstantBookingMarking());
    EXPECT_TRUE(plain->isHiddenPriceGuarantee());
    EXPECT_FALSE(plain->image().url);
    EXPECT_EQ(cardText(std::make_shared<Model>(nullptr)->price()), "0원");
}

// Records the first-generation analytics the wish service sends.
struct WishEvents : KOZStatisticsSender {
    int added = 0;
    void send(const KOZStatisticsManagerProtocol& value) override {
        if (auto event = dynamic_cast<const KOZStatistics::event*>(&value);
            event && std::holds_alternative<KOZStatistics::event::addToWishlist>(event->value))
            ++added;
    }
};

class OfferType1CardTest : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        events = std::make_shared<WishEvents>();
        KOZStatisticsManager::shared().senders = {events};
        token = NotificationCenter::defaultCenter().addObserver("WishResult", [this](const Notification& note) {
            wishResults.push_back(note.userInfo.empty() ? "-" : "offer " + note.userInfo.at("offerID").describe());
        });
    }
    void TearDown() override {
        NotificationCenter::defaultCenter().removeObserver(token);
        KOZStatisticsManager::resetForTesting();
        CardTest::TearDown();
    }
    std::shared_ptr<KOZSmallOfferType1CollectionViewCell> show(std::shared_ptr<Model> model) {
        return showCard<KOZSmallOfferType1CollectionViewCell>(std::move(model));
    }
    Model::WishHandler record() {
        return [this](const std::shared_ptr<KOZOfferLeastProtocol>& item, bool wished) {
            completed.emplace_back(item->ID(), wished);
        };
    }

    std::shared_ptr<WishEvents> events;
    NotificationToken token;
    std::vector<std::string> wishResults;
    std::vector<std::pair<std::int64_t, bool>> completed;
};

TEST_F(OfferType1CardTest, ConfigureShowsEverythingAndReplacesAllOfIt) {
    ScopedKOZLogCapture log;
    KOZWishManager::wishedOfferIDs().set({7});
    auto cell = show(card(R"({"id": 7, "title": "T", "main_price": {"present": "9,000원"},
                             "original_price": {"present": "10,000원"}, "ignore_wait_confirm": true,
                             "price_guarantee": true, "city_infos": [{"name": "Paris"}]})",
                          Subtitle::city));
    ASSERT_TRUE(cell);
    auto original = cell->originalPriceLabel.lock();
    auto gap = cell->priceLabelConstraintLeft.lock();
    auto heart = cell->wishButton.lock();
    ASSERT_TRUE(original && gap && heart);
    EXPECT_EQ(cardText(original->attributedText()), "10,000원");
    EXPECT_EQ(gap->constant(), 2);
    EXPECT_EQ(cardText(cell->priceLabel.lock()->attributedText()), "9,000원");
    EXPECT_EQ(cell->subInformationLabel.lock()->text(), "Paris");
    EXPECT_FALSE(cell->instantBookingImageView.lock()->isHidden());
    EXPECT_FALSE(cell->priceGuaranteeLabel.lock()->isHidden());
    EXPECT_TRUE(heart->isSelected());
    EXPECT_FALSE(heart->isHidden());

    // The same cell for an offer with less: nothing of the first stays.
    cell->configure(card(R"({"id": 8, "original_price": {"present": ""}})", Subtitle::city));
    EXPECT_FALSE(original->attributedText());
    EXPECT_EQ(gap->constant(), 0);
    EXPECT_EQ(cardText(cell->priceLabel.lock()->attributedText()), "0원");
    EXPECT_FALSE(cell->subInformationLabel.lock()->text());
    EXPECT_TRUE(cell->instantBookingImageView.lock()->isHidden());
    EXPECT_TRUE(cell->priceGuaranteeLabel.lock()->isHidden());
    EXPECT_FALSE(heart->isSelected());
    EXPECT_EQ(log.lines(), (std::vector<std::string>{R"(["priceLabelConstraintLeft.constant : 2.0"])",
                                                     R"(["priceLabelConstraintLeft.constant : 0.0"])"}));

    // Content that supplies nothing hides the marks and the heart; none
    // changes nothing.
    struct Nothing : KOZSmallOfferType1CollectionViewCellProtocol {};
    cell->configure(std::make_shared<Nothing>());
    EXPECT_TRUE(heart->isHidden());
    EXPECT_TRUE(cell->instantBookingImageView.lock()->isHidden());
    cell->configure(nullptr);
    EXPECT_TRUE(heart->isHidden());
    KOZWishManager::wishedOfferIDs().set({});
}

TEST_F(OfferType1CardTest, HeartWhenLoggedOutOpensSignInAndStaysAsItWas) {
    auto cell = show(card(R"({"id": 5})", Subtitle::category, record()));
    auto heart = cell->wishButton.lock();
    ASSERT_TRUE(heart->simulateTap());
    EXPECT_TRUE(heart->isUserInteractionEnabled());
    EXPECT_FALSE(heart->isSelected());
    EXPECT_EQ(opened_, (std::vector<std::string>{"signin"}));
    EXPECT_TRUE(apiServer().requests().empty());
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(wishResults.empty());
}

TEST_F(OfferType1CardTest, HeartAddsThenRemovesWithToastCallbackAndTwoResults) {
    logIn();
    auto cell = show(card(R"({"id": 5})", Subtitle::category, record()));
    auto heart = cell->wishButton.lock();
    ASSERT_TRUE(heart->simulateTap());
    EXPECT_FALSE(heart->isUserInteractionEnabled());
    ASSERT_TRUE(runMainUntil([&] { return !completed.empty(); }));
    EXPECT_TRUE(heart->isSelected());
    EXPECT_TRUE(heart->isUserInteractionEnabled());
    EXPECT_EQ(completed, (std::vector<std::pair<std::int64_t, bool>>{{5, true}}));
    EXPECT_EQ(toastText(), "위시리스트에 추가되었습니다.");
    // The service's own result first, then the card's without information.
    EXPECT_EQ(wishResults, (std::vector<std::string>{"offer 5", "-"}));
    EXPECT_EQ(events->added, 1);

    ToastCenter::default_().cancelAll();
    cell = show(card(R"({"id": 5})", Subtitle::category, record()));
    heart = cell->wishButton.lock();
    EXPECT_TRUE(heart->isSelected());
    ASSERT_TRUE(heart->simulateTap());
    ASSERT_TRUE(runMainUntil([&] { return completed.size() == 2; }));
    EXPECT_FALSE(heart->isSelected());
    EXPECT_EQ(completed.back(), (std::pair<std::int64_t, bool>{5, false}));
    EXPECT_EQ(toastText(), "위시리스트에서 제외되었습니다.");
    EXPECT_EQ(wishResults.size(), 4u);
    EXPECT_EQ(wishResults.back(), "-");
    EXPECT_EQ(events->added, 1);
}

TEST_F(OfferType1CardTest, FailedOrBusyWishPutsTheHeartBackQuietly) {
    logIn();
    apiServer().setReply("POST /v2/wishlists", ApiTestServer::envelope(500, "fail"));
    auto cell = show(card(R"({"id": 5})", Subtitle::category, record()));
    auto heart = cell->wishButton.lock();
    ASSERT_TRUE(heart->simulateTap());
    ASSERT_TRUE(runMainUntil([&] { return heart->isUserInteractionEnabled(); }));
    EXPECT_FALSE(heart->isSelected());
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(wishResults.empty());
    EXPECT_NE(toastText(), "위시리스트에 추가되었습니다.");

    // This offer's wish on its way, asked on another heart: it shows as
    // asked, and the tap is refused at once.
    apiServer().reset();
    KOZWishManager::add(cardOffer(R"({"id": 5})"));
    ASSERT_TRUE(KOZWishManager::isPending(5));
    EXPECT_TRUE(heart->isSelected());
    ASSERT_TRUE(heart->simulateTap());
    EXPECT_TRUE(heart->isUserInteractionEnabled());
    EXPECT_TRUE(completed.empty());
    settle();
    EXPECT_TRUE(heart->isSelected());
    EXPECT_EQ(apiServer().requests().size(), 1u) << "the other heart's request alone";
}

TEST_F(OfferType1CardTest, ConfigureGivesTheHeartItsTouchesBack) {
    logIn();
    auto cell = show(card(R"({"id": 5})"));
    auto heart = cell->wishButton.lock();
    heart->simulateTap();
    EXPECT_FALSE(heart->isUserInteractionEnabled());
    cell->configure(card(R"({"id": 6})"));
    EXPECT_TRUE(heart->isUserInteractionEnabled());
    settle();
}

}  // namespace

}  // namespace koz_small_offer_type1_collection_view_cell_tests
