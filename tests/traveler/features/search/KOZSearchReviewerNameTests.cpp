#include "traveler/features/search/rows/KOZSearchReviewerName.h"

#include "platform/json/JSON.h"
#include "tests/support/CaseTable.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/search/KOZSearch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MaskCase {
    const char* name;
    std::string username;
    std::string shown;
};

class ReviewerNameMaskingTest : public CaseTest<MaskCase> {};

CASE_TEST(ReviewerNameMaskingTest, KeepsTheFirstCharacterAndOneStarPerFurtherCharacter) {
    EXPECT_EQ(maskedReviewerName(GetParam().username), GetParam().shown);
}

const MaskCase kMaskCases[] = {
    {"empty", "", ""},
    {"oneLetter", "A", "A"},
    {"twoLetters", "AB", "A*"},
    {"innerBlankCounts", "Ab Cd", "A****"},
    {"hangulSyllables", "홍길동", "홍**"},
    {"oneSyllable", "홍", "홍"},
    {"conjoiningJamoAreOneCharacter", "\u1112\u1169\u11BCA", "\u1112\u1169\u11BC*"},
    {"combiningMarkStaysWithItsLetter", "e\u0301e\u0301", "e\u0301*"},
    {"emojiFamilyIsOneCharacter", "\U0001F468\u200D\U0001F469\u200D\U0001F467b", "\U0001F468\u200D\U0001F469\u200D\U0001F467*"},
    {"leadingBlankIsNotTrimmed", " Kim", " ***"},
    {"blanksOnly", "   ", " **"},
    {"invalidBytesCountOneEach", "A\xff\xfe", "A**"},
    {"invalidFirstByteKept", "\xffZ", "\xff*"},
};

INSTANTIATE_CASES(Names, ReviewerNameMaskingTest, kMaskCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(ReviewerNameOfAHit, ReadsTheUsersNameAndGivesNothingWithoutOne) {
    struct Case {
        const char* name;
        const char* json;
        std::string shown;
    };
    const Case cases[] = {
        {"user with a name", R"({"user": {"username": "Abcd"}})", "A***"},
        {"no user", R"({"message": "좋아요"})", ""},
        {"user without a name", R"({"user": {"id": 3}})", ""},
        {"user that is no object", R"({"user": "Abcd"})", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto review = makeModel<KOZSearchReview>(*JSON::parse(c.json));
        ASSERT_TRUE(review);
        EXPECT_EQ(maskedReviewerName(*review), c.shown);
    }
}

}  // namespace
