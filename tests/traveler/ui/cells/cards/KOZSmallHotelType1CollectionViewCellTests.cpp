#include "traveler/ui/cells/cards/KOZSmallHotelType1CollectionViewCell.h"
#include "tests/traveler/ui/cells/cards/CardTestSupport.h"

#include "platform/foundation/dates/Locale.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_small_hotel_type1_collection_view_cell_tests {

namespace {

using Model = KOZSmallHotelType1CollectionViewCellModel;

std::shared_ptr<Model> hotelCard(const std::string& json) { return std::make_shared<Model>(cardHotel(json)); }

TEST(KOZSmallHotelType1Model, ScoreBadgeText) {
    struct Case { const char* name; const char* json; const char* point; };
    const Case cases[] = {
        {"tenths", R"({"review_score": 8.66, "review_count": 12})", "8.7"},
        {"whole", R"({"review_score": 9, "review_count": 12})", "9.0"},
        {"rounds to ten", R"({"review_score": 9.96, "review_count": 1})", "10"},
        {"ten", R"({"review_score": 10, "review_count": 1})", "10"},
        {"no reviews", R"({"review_score": 8.7, "review_count": 0})", ""},
        {"rounds to zero", R"({"review_score": 0.04, "review_count": 5})", ""},
        {"nothing", "{}", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hotelCard(c.json)->hotelPoint(), c.point);
    }
    EXPECT_EQ(std::make_shared<Model>(nullptr)->hotelPoint(), "");
}

TEST(KOZSmallHotelType1Model, PriceTitleAndPhoto) {
    Locale::setCurrent(Locale("ko_KR"));
    struct Case { const char* name; const char* json; const char* price; };
    const Case cases[] = {{"grouped", R"({"min_price": 123456})", "\u20A9 123,456"},
                          {"none", "{}", "\u20A9 0"},
                          {"wrong kind", R"({"min_price": "cheap"})", "\u20A9 0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cardText(hotelCard(c.json)->price()), c.price);
    }
    Locale::setCurrent(std::nullopt);
    const auto model = hotelCard(R"({"hotel_name": "A very long hotel name", "image_url": "https://h/1.jpg"})");
    EXPECT_EQ(model->image().url, "https://h/1.jpg");
    EXPECT_FALSE(hotelCard("{}")->image().url);
    const auto title = model->title();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->string(), "A very long hotel name");
    const auto titleAttributes = title->attributes(0);
    EXPECT_EQ(attributeValue<UIFont>(titleAttributes, NSAttributedStringKey::font)->weight(), UIFont::Weight::semibold);
    const auto priceAttributes = model->price()->attributes(0);
    const auto* font = attributeValue<UIFont>(priceAttributes, NSAttributedStringKey::font);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->weight(), UIFont::Weight::medium);
    EXPECT_EQ(font->pointSize(), 13);
    EXPECT_EQ(model->reuseIdentifier, "KOZSmallHotelType1CollectionViewCell");
}

using HotelType1CardTest = CardTest;

// Each configure rewrites the badge both ways; none changes nothing.
TEST_F(HotelType1CardTest, BadgeFollowsEveryModel) {
    auto cell = showCard<KOZSmallHotelType1CollectionViewCell>(
        hotelCard(R"({"hotel_name": "Inn", "review_score": 8.66, "review_count": 12})"));
    ASSERT_TRUE(cell);
    auto badge = cell->hotelPointLabel.lock();
    EXPECT_FALSE(badge->isHidden());
    EXPECT_EQ(badge->text(), "8.7");
    EXPECT_EQ(cardText(cell->productTitleLabel.lock()->attributedText()), "Inn");
    EXPECT_TRUE(badge->layer().mask);

    cell->configure(hotelCard(R"({"hotel_name": "Lodge", "review_score": 9.1, "review_count": 0})"));
    EXPECT_TRUE(badge->isHidden());
    EXPECT_EQ(badge->text(), "");
    EXPECT_EQ(cardText(cell->productTitleLabel.lock()->attributedText()), "Lodge");

    cell->configure(hotelCard(R"({"review_score": 9, "review_count": 3})"));
    EXPECT_FALSE(badge->isHidden());
    EXPECT_EQ(badge->text(), "9.0");
    cell->configure(nullptr);
    EXPECT_EQ(badge->text(), "9.0");
}

}  // namespace

}  // namespace koz_small_hotel_type1_collection_view_cell_tests
