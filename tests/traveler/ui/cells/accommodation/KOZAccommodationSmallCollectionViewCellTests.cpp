/*
 * Shows the small accommodation tile in the card fixture's collection and checks its texts, score
 * badge, picture background and badge mask. The table test fills the tile with the complete first
 * row and then configures it with the row under test, so anything left over from the earlier hotel
 * would show. The other tests use the same fixture without a case and cover the label's text
 * attributes, a null model, the fixed mask size and waking without the badge label.
 */
#include "traveler/ui/cells/accommodation/KOZAccommodationSmallCollectionViewCell.h"
#include "tests/traveler/ui/cells/cards/CardTestSupport.h"

#include "platform/foundation/dates/Locale.h"
#include "platform/ui/drawing/CAShapeLayer.h"
#include "platform/ui/drawing/UIBezierPath.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/cells/contract/CellNib.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_accommodation_small_collection_view_cell_tests {

namespace {

using Model = KOZAccommodationSmallCollectionViewCellModel;

struct Case {
    const char* name;
    std::string json;
    std::string price;
    std::string badge;  // "hidden" or the text shown
};

// The score is rounded to tenths and a full ten loses its decimal: 9.96 shows "10", 9.94 shows
// "9.9" and 9 shows "9.0". In single precision 8.65 is about 8.6499996, hence "8.6". The badge is
// hidden when the score rounds to zero, as 0.04 does, or when there are no reviews. A price that
// cannot be read as a number shows as 0.
const Case kCases[] = {
    {"everything", R"({"hotel_name": "호텔", "min_price": 1234567, "review_score": 8.7, "review_count": 12,
                       "image_url": "https://h/1.jpg"})",
     "\u20A9 1,234,567", "8.7"},
    {"full score from 9.96", R"({"review_score": 9.96, "review_count": 1})", "\u20A9 0", "10"},
    {"tenths from 9.94", R"({"review_score": 9.94, "review_count": 1})", "\u20A9 0", "9.9"},
    {"a whole score", R"({"review_score": 9, "review_count": 1})", "\u20A9 0", "9.0"},
    {"single precision 8.65", R"({"review_score": 8.65, "review_count": 1})", "\u20A9 0", "8.6"},
    {"score rounding to zero", R"({"review_score": 0.04, "review_count": 30})", "\u20A9 0", "hidden"},
    {"no reviews", R"({"review_score": 9.5, "review_count": 0})", "\u20A9 0", "hidden"},
    {"numeric texts read as numbers", R"({"review_score": "9.5", "review_count": "3", "min_price": "x"})", "\u20A9 0",
     "9.5"},
    {"an object where numbers belong", R"({"review_score": {}, "review_count": [], "min_price": null})", "\u20A9 0",
     "hidden"},
};

class AccommodationSmallTileTest : public CardTest, public WithCase<Case> {
protected:
    void SetUp() override {
        CardTest::SetUp();
        // This must follow the base SetUp, which unregisters all nibs before it adds the
        // carousel's own.
        registerCellNib<KOZAccommodationSmallCollectionViewCell>();
        // The current locale is shared state, so it is fixed here to make formatted texts
        // independent of the machine, and cleared again in TearDown.
        Locale::setCurrent(Locale("ko_KR"));
    }
    void TearDown() override {
        Locale::setCurrent(std::nullopt);
        CardTest::TearDown();
    }
};

CASE_TEST(AccommodationSmallTileTest, ShowsNamePriceAndScoreOverTheTileBefore) {
    const auto& c = GetParam();
    // The first row shows a badge of "8.7" and a long price, so a case such as "no reviews" also
    // proves that configuring hides a badge that was visible.
    auto first = std::make_shared<Model>(cardHotel(kCases[0].json));
    auto tile = showCard<KOZAccommodationSmallCollectionViewCell>(first);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->model, first);
    auto item = std::make_shared<Model>(cardHotel(c.json));
    tile->configure(item);
    EXPECT_EQ(tile->model, item);
    auto badge = tile->hotelPointLabel.lock();
    // Visibility and text are folded into one string, so a hidden badge matches "hidden" whatever
    // text its label still holds.
    EXPECT_EQ(badge->isHidden() ? "hidden" : badge->text().value_or("<nil>"), c.badge);
    EXPECT_EQ(cardText(tile->priceLabel.lock()->attributedText()), c.price);
}

INSTANTIATE_CASES(Rows, AccommodationSmallTileTest, kCases,
                  [](const testing::TestParamInfo<Case>& info) {
                      // Test names may hold only letters, digits and underscores, so "full score
                      // from 9.96" becomes "full_score_from_9_96". The cast is needed because
                      // isalnum is undefined for negative char values.
                      std::string name;
                      for (const char* p = info.param.name; *p; ++p)
                          name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                      return name;
                  });

TEST_F(AccommodationSmallTileTest, TextsKeepTheLabelsLookAndAMissingPictureLeavesTheGreyBackground) {
    auto tile = showCard<KOZAccommodationSmallCollectionViewCell>(
        std::make_shared<Model>(cardHotel(R"({"hotel_name": "그랜드 호텔", "min_price": 0})")));
    ASSERT_TRUE(tile);
    auto name = tile->offerTitleLabel.lock();
    const auto shown = name->attributedText();
    EXPECT_EQ(cardText(shown), "그랜드 호텔");
    // The attributes are read at the first character. The font size must equal the label's own,
    // which shows that the attributed text keeps the label's size.
    const auto attributes = shown->attributes(0);
    const auto* font = attributeValue<UIFont>(attributes, NSAttributedStringKey::font);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->pointSize(), name->font().pointSize());
    const auto* kern = attributeValue<double>(attributes, NSAttributedStringKey::kern);
    ASSERT_TRUE(kern);
    // Compared as floats, because -0.2 has different nearest values in single and double
    // precision.
    EXPECT_FLOAT_EQ(static_cast<float>(*kern), -0.2f);
    EXPECT_EQ(cardText(tile->priceLabel.lock()->attributedText()), "\u20A9 0");
    auto picture = tile->imageView.lock();
    EXPECT_FALSE(picture->image());
    EXPECT_EQ(picture->backgroundColor(), ColorName::gray100.color());
    // A null model leaves the tile as it was.
    const auto kept = tile->model;
    tile->configure(nullptr);
    EXPECT_EQ(tile->model, kept);
}

TEST_F(AccommodationSmallTileTest, TheBadgeMaskKeepsTheSizeTheLabelWokeWith) {
    auto tile = showCard<KOZAccommodationSmallCollectionViewCell>(std::make_shared<Model>(cardHotel("{}")));
    auto badge = tile->hotelPointLabel.lock();
    // Reads the mask's path anew at each call. A missing mask or path gives an empty rectangle,
    // which the width check below rules out, so the final comparison cannot pass on two empty
    // results.
    auto maskBounds = [&badge] {
        auto shape = std::dynamic_pointer_cast<CAShapeLayer>(badge->layer().mask);
        return shape && shape->path ? shape->path->bounds() : CGRect{};
    };
    const auto woke = maskBounds();
    EXPECT_EQ(woke, badge->bounds());
    EXPECT_GT(woke.size.width, 0);
    // The label grows to 80 by 40 and the tile is configured again; the mask must still have the
    // bounds it got on waking.
    badge->setFrame(CGRect{0, 0, 80, 40});
    tile->configure(std::make_shared<Model>(cardHotel(R"({"review_score": 8, "review_count": 1})")));
    EXPECT_EQ(maskBounds(), woke);
}

TEST_F(AccommodationSmallTileTest, WakingWithoutTheBadgeStopsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child sets up the tile's data folder and test server again, and
    // dies before it removes them.
    const ScopedChildTemporaryFolder childFolders;
    EXPECT_DEATH(
        {
            auto tile = std::make_shared<KOZAccommodationSmallCollectionViewCell>();
            tile->buildInterface();
            tile->hotelPointLabel.lock()->removeFromSuperview();
            tile->awakeFromNib();
        },
        "KOZAccommodationSmallCollectionViewCell.hotelPointLabel is not connected");
}

}  // namespace

}  // namespace koz_accommodation_small_collection_view_cell_tests
