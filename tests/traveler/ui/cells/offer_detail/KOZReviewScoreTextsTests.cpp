#include "traveler/ui/cells/offer_detail/KOZReviewScoreTexts.h"

#include "tests/traveler/ui/cells/offer_detail/OfferDetailRowTestSupport.h"

#include "platform/ui/text/UIFont.h"
#include "traveler/extensions/ui/ColorName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(ReviewScoreTexts, ScoresRoundToOneDecimalHalvesAwayFromZero) {
    struct Case {
        const char* name;
        double score;
        double rounded;
        const char* text;
    } cases[] = {
        {"half up", 4.25, 4.3, "4.3"},
        {"up to a whole", 4.96, 5.0, "5.0"},
        {"whole", 5, 5.0, "5.0"},
        {"zero", 0, 0, "0.0"},
        {"partner half", 4.45, 4.5, "4.5"},
        {"below half", 4.249, 4.2, "4.2"},
        {"negative half away from zero", -0.25, -0.3, "-0.3"},
        {"negative zero", -0.04, 0, "0.0"},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0, "0.0"},
        {"infinite", std::numeric_limits<double>::infinity(), 0, "0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(koz_review_text::roundedScore(c.score), c.rounded);
        EXPECT_FALSE(std::signbit(koz_review_text::roundedScore(c.score)) && c.rounded == 0);
        EXPECT_EQ(koz_review_text::scoreText(c.score), c.text);
    }
    // A huge score is printed whole, never cut.
    EXPECT_EQ(koz_review_text::scoreText(1e20), "100000000000000000000.0");
}

TEST(ReviewScoreTexts, CountsAreGroupedAndEachRowKeepsItsOwnBlank) {
    ScopedKoreanLocale korean;
    struct Case {
        const char* name;
        std::int64_t count;
        const char* simple;
        const char* spaced;
    } cases[] = {
        {"thousands", 1234, "후기 1,234개", "후기 1,234 개"},
        {"single digit", 7, "후기 7개", "후기 7 개"},
        {"none", 0, "후기 0개", "후기 0 개"},
        {"millions", 1234567, "후기 1,234,567개", "후기 1,234,567 개"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(koz_review_text::reviewCountText(c.count), c.simple);
        EXPECT_EQ(koz_review_text::spacedReviewCountText(c.count), c.spaced);
    }
}

TEST(ReviewScoreTexts, StyledTextsCarryTheSummaryLook) {
    ScopedKoreanLocale korean;
    const auto score = koz_review_text::averageScoreString(4.25);
    EXPECT_EQ(score.string(), "4.3");
    const auto count = koz_review_text::totalReviewCountString(1234);
    EXPECT_EQ(count.string(), "후기 1,234개");
    struct Style {
        const NSAttributedString& text;
        CGFloat size;
        UIFont::Weight weight;
    };
    for (const Style& style : {Style{score, 40, UIFont::Weight::bold}, Style{count, 12, UIFont::Weight::regular}}) {
        SCOPED_TRACE(style.text.string());
        const auto attributes = style.text.attributes(0);
        const auto font = attributeValue<UIFont>(attributes, NSAttributedStringKey::font);
        ASSERT_TRUE(font);
        EXPECT_DOUBLE_EQ(font->pointSize(), style.size);
        EXPECT_EQ(font->weight(), style.weight);
        const auto colour = attributeValue<UIColor>(attributes, NSAttributedStringKey::foregroundColor);
        ASSERT_TRUE(colour);
        EXPECT_EQ(*colour, ColorName::gray800.color());
    }
}

}  // namespace
