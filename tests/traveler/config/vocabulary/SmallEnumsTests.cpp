/*
 * Pins the fixed vocabulary of ratings, sign-up types and SNS providers. Two tables feed
 * parameterised cases, which compare an enum value's raw value and texts with its row and then
 * parse the raw value back, so both directions must agree. Plain tests cover the raw values that
 * must parse to nothing and the lookup of a logo among the registered image assets. That asset
 * registry is shared static state, so the logo test fills it first and empties it at the end.
 */
#include "traveler/config/vocabulary/KOZRating.h"
#include "traveler/config/vocabulary/SNSProvider.h"
#include "traveler/config/vocabulary/SignUpType.h"

#include "platform/ui/images/UIImage.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

namespace {

struct RatingCase {
    const char* name;
    KOZRating rating;
    // One less than the number in the name, so rating5 is 4. ratingNone holds -1, a raw value that
    // parses back to ratingNone and is not a failed parse.
    int raw;
    std::string_view label;
};

const RatingCase kRatingCases[] = {
    {"ratingNone", KOZRating::ratingNone, -1, ""},
    {"rating1", KOZRating::rating1, 0, "별로였어요"},
    {"rating2", KOZRating::rating2, 1, "그저그랬어요"},
    {"rating3", KOZRating::rating3, 2, "괜찮았어요"},
    {"rating4", KOZRating::rating4, 3, "좋았어요"},
    {"rating5", KOZRating::rating5, 4, "최고였어요!"},
};

class KOZRatingTest : public CaseTest<RatingCase> {};

CASE_TEST(KOZRatingTest, ScoreIndexAndLabel) {
    const RatingCase& c = GetParam();
    EXPECT_EQ(c.rating.rawValue(), c.raw);
    EXPECT_EQ(c.rating.koreanTranslator(), c.label);
    EXPECT_EQ(KOZRating::fromRawValue(c.raw), c.rating);
}

INSTANTIATE_CASES(AllRatings, KOZRatingTest, kRatingCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(KOZRatingRangeTest, ScoresOutsideTheScaleParseToNothing) {
    // -2 and 5 lie just outside the valid range of -1 to 4, so a bound that is off by one at
    // either end shows here.
    for (int raw : {-2, 5, 100, -100}) {
        EXPECT_FALSE(KOZRating::fromRawValue(raw).has_value()) << raw;
    }
}

struct SignUpCase {
    const char* name;
    SignUpType type;
    std::string_view raw;
    std::string_view title;
    std::string_view signupTitle;
    // The asset's name, which is fixed whether or not such an image is registered.
    std::string_view logo;
};

const SignUpCase kSignUpCases[] = {
    {"facebook", SignUpType::facebook, "facebook", "페이스북", "페이스북으로 회원가입", "fb_logo"},
    {"naver", SignUpType::naver, "naver", "네이버", "네이버로 회원가입", "naver_logo"},
    {"email", SignUpType::email, "email", "이메일", "이메일로 회원가입", "ic_signup_email"},
};

class SignUpTypeTest : public CaseTest<SignUpCase> {};

CASE_TEST(SignUpTypeTest, TextsLogoAndRawValue) {
    const SignUpCase& c = GetParam();
    EXPECT_EQ(c.type.rawValue(), c.raw);
    EXPECT_EQ(c.type.title(), c.title);
    EXPECT_EQ(c.type.signupTitle(), c.signupTitle);
    EXPECT_EQ(c.type.logoImageName(), c.logo);
    EXPECT_EQ(SignUpType::fromRawValue(c.raw), c.type);
}

INSTANTIATE_CASES(AllSignUpTypes, SignUpTypeTest, kSignUpCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(SignUpTypeLogoTest, LogoIsTheBundleAssetOfThatName) {
    UIImage::registerAsset("naver_logo", CGSize{24, 24});
    auto logo = SignUpType::naver.logoImage();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->name(), "naver_logo");
    EXPECT_EQ(SignUpType::email.logoImage(), nullptr);  // not registered
    // Without this, naver_logo would stay registered for tests that run later in the same process.
    UIImage::removeAllAssets();
}

TEST(RawValueParsingTest, UnknownOrMiscasedTextsParseToNothing) {
    EXPECT_FALSE(SignUpType::fromRawValue("Email").has_value());
    EXPECT_FALSE(SignUpType::fromRawValue("kakao").has_value());
    EXPECT_FALSE(SNSProvider::fromRawValue("Facebook").has_value());
    // "email" is a raw value of SignUpType but not of SNSProvider, so the two parsers must not
    // share one list.
    EXPECT_FALSE(SNSProvider::fromRawValue("email").has_value());
    EXPECT_EQ(SNSProvider::fromRawValue("facebook"), SNSProvider::facebook);
    EXPECT_EQ(SNSProvider::fromRawValue("naver"), SNSProvider::naver);
    EXPECT_EQ(SNSProvider::naver.rawValue(), "naver");
}

}  // namespace
