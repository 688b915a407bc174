/*
 * Checks how review models read JSON, field by field and as whole objects. Each getter in the big
 * table runs against the three texts of a fixture and is compared as text, so a changed fallback
 * shows up as one named row. Separate tests cover unwrapping of a review held under its own key,
 * lists that must tell absent from empty, and the JSON that KOZReviewNew::make writes.
 */
#include "traveler/models/common/KOZReview.h"

#include "tests/support/CaseTable.h"
#include "tests/traveler/models/ModelTestSupport.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZReviewNew.h"
#include "traveler/models/common/KOZReviews.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_review_tests {

using namespace modeltest;

namespace {

// The three texts line up with the last three columns of kCases: good values, no known key, wrong
// types. The second text still holds a member, because an empty object would build no model and no
// getter could be asked.
const Fixtures kReview = {
    R"({"id": 7, "message": "좋았어요", "score": 4.5, "reservation_id": 70, "offer_id": 700, "user_id": 7000,
        "type": "traveler", "created_at": 1700000000, "age_group": 30, "purpose": "family",
        "photo": {"offer_id": 700}, "reply": {"id": 8, "message": "감사합니다"}})",
    R"({"unrelated": 1})",
    R"({"id": "7", "message": 1, "score": "4.5", "reservation_id": [], "offer_id": null, "user_id": true,
        "type": {}, "created_at": "yesterday", "age_group": 2.9, "purpose": null, "photo": [],
        "reply": {}})",
};

// The {} among the reviews is dropped and {"review": {"id": 2}} is unwrapped, so reviews() yields
// ids 1 and 2. A pagination that is missing or empty falls back to page 1 with nothing else known,
// shown as 1/0/0/last.
const Fixtures kReviews = {
    R"({"reviews": [{"id": 1}, {}, {"review": {"id": 2}}], "photo_reviews": [{"id": 3}],
        "review_score_summaries": [{"score": 5, "count": 12}, {}], "istanbul_reviews": [{"title": "t"}],
        "pagination": {"current_page": 1, "total_pages": 2}})",
    R"({"unrelated": 1})",
    R"({"reviews": {"id": 1}, "photo_reviews": null, "review_score_summaries": {"score": 5},
        "istanbul_reviews": "x", "pagination": []})",
};

const Fixtures kIstanbul = {
    R"({"title": "Great", "created_at": "2019-05-01", "score": 5, "message": "m", "username": "u"})",
    R"({"unrelated": 1})",
    R"({"title": 3, "created_at": 1556668800, "score": "x", "message": [], "username": 9})",
};

const Fixtures kSummary = {
    R"({"score": 5, "count": 12})",
    R"({"unrelated": 1})",
    R"({"score": "5", "count": {}})",
};

// Elements of words are converted one at a time rather than dropped: null becomes "" and 3 becomes
// "3", so positions in the list are kept.
const Fixtures kKeyword = {
    R"({"words": ["가이드", null, 3], "offer_type": "tour"})",
    R"({"unrelated": 1})",
    R"({"words": "가이드", "offer_type": 2})",
};

const Fixtures kReviewNew = {
    R"({"reservation_id": 42, "begin_at": "2019-05-01", "review_keywords": [{"offer_type": "tour"}, {}],
        "reviewed_traverler": true})",
    R"({"unrelated": 1})",
    R"({"reservation_id": "42", "begin_at": 20190501, "review_keywords": {}, "reviewed_traverler": "yes"})",
};

// Wraps one getter as a reader whose result show() turns into text, so getters of different types
// fit in a single table. It is undefined right after the table to keep the short name out of other
// sources in the same batch.
#define READ(Model, getter) reading<Model>([](const Model& m) { return show(m.getter()); })

// With wrong types, number getters convert what they can: "4.5" gives 4.5, 2.9 is cut to 2, true
// gives 1, and [] or null gives 0. Text differs by getter: title() turns 3 into "3", while
// message() gives none for 1. Expected objects are written with their keys in alphabetical order,
// so a summary shows count before score.
const FieldCase kCases[] = {
    {"KOZReview_ID", &kReview, READ(KOZReview, ID), "7", "0", "7"},
    {"KOZReview_message", &kReview, READ(KOZReview, message), R"("좋았어요")", "none", "none"},
    {"KOZReview_score", &kReview, READ(KOZReview, score), "4.5", "0", "4.5"},
    {"KOZReview_reservationID", &kReview, READ(KOZReview, reservationID), "70", "0", "0"},
    {"KOZReview_offerID", &kReview, READ(KOZReview, offerID), "700", "0", "0"},
    {"KOZReview_userID", &kReview, READ(KOZReview, userID), "7000", "0", "1"},
    {"KOZReview_type", &kReview, READ(KOZReview, type), R"("traveler")", "none", "none"},
    {"KOZReview_createdAt", &kReview, READ(KOZReview, createdAt), "1700000000", "none", "none"},
    {"KOZReview_ageGroup", &kReview, READ(KOZReview, ageGroup), "30", "0", "2"},
    {"KOZReview_purpose", &kReview, READ(KOZReview, purpose), R"("family")", R"("")", R"("")"},
    {"KOZReview_photo", &kReview, READ(KOZReview, photo), R"({"offer_id":700})", "none", "none"},
    {"KOZReview_reply", &kReview, READ(KOZReview, reply), R"({"id":8,"message":"감사합니다"})", "none", "none"},

    {"KOZReviews_reviews", &kReviews, READ(KOZReviews, reviews), R"([{"id":1},{"id":2}])", "[]", "[]"},
    {"KOZReviews_photoReviews", &kReviews, READ(KOZReviews, photoReviews), R"([{"id":3}])", "[]", "[]"},
    {"KOZReviews_reviewScoreSummaries", &kReviews, READ(KOZReviews, reviewScoreSummaries),
     R"([{"count":12,"score":5}])", "none", "none"},
    {"KOZReviews_istanbulReviews", &kReviews, READ(KOZReviews, istanbulReviews), R"([{"title":"t"}])", "none",
     "none"},
    {"KOZReviews_pagination", &kReviews, READ(KOZReviews, pagination), "1/2/0/more", "1/0/0/last", "1/0/0/last"},

    {"KOZIstanbulReview_title", &kIstanbul, READ(KOZIstanbulReview, title), R"("Great")", R"("")", R"("3")"},
    {"KOZIstanbulReview_createdAt", &kIstanbul, READ(KOZIstanbulReview, createdAt), R"("2019-05-01")", "none",
     "none"},
    {"KOZIstanbulReview_score", &kIstanbul, READ(KOZIstanbulReview, score), "5", "0", "0"},
    {"KOZIstanbulReview_message", &kIstanbul, READ(KOZIstanbulReview, message), R"("m")", "none", "none"},
    {"KOZIstanbulReview_username", &kIstanbul, READ(KOZIstanbulReview, username), R"("u")", "none", "none"},

    {"KOZReviewScoreSummary_score", &kSummary, READ(KOZReviewScoreSummary, score), "5", "0", "5"},
    {"KOZReviewScoreSummary_count", &kSummary, READ(KOZReviewScoreSummary, count), "12", "0", "0"},

    {"KOZReviewKeyword_words", &kKeyword, READ(KOZReviewKeyword, words), R"(["가이드","","3"])", "none", "none"},
    {"KOZReviewKeyword_offerType", &kKeyword, READ(KOZReviewKeyword, offerType), R"("tour")", "none", "none"},

    {"KOZReviewNew_reservationID", &kReviewNew, READ(KOZReviewNew, reservationID), "42", "0", "42"},
    {"KOZReviewNew_beginAt", &kReviewNew, READ(KOZReviewNew, beginAt), R"("2019-05-01")", "none", "none"},
    {"KOZReviewNew_reviewKeywords", &kReviewNew, READ(KOZReviewNew, reviewKeywords), R"([{"offer_type":"tour"}])",
     "none", "none"},
    {"KOZReviewNew_reviewedTraverler", &kReviewNew, READ(KOZReviewNew, reviewedTraverler), "true", "false",
     "true"},
};
#undef READ

class ReviewFields : public CaseTest<FieldCase> {};

CASE_TEST(ReviewFields, ReadsTheKeyOrItsDefault) { checkField(GetParam()); }

INSTANTIATE_CASES(Getters, ReviewFields, kCases,
                  [](const auto& info) { return std::string(info.param.name); });

// KOZThemeTests.cpp has an UnwrapCase and a kUnwrapCases too. Outside koz_review_tests the two
// pairs would clash as soon as both sources land in one batch.
struct UnwrapCase {
    const char* name;
    const char* json;
    const char* kept;  // nullptr: no review is built
};

// An inner object is taken only when it is not empty. For {"review": {}, "id": 7} the outer object
// stays, its empty review member included, and the id still reads 7.
const UnwrapCase kUnwrapCases[] = {
    {"wrapped", R"({"review": {"id": 7, "score": 4.5}})", R"({"id": 7, "score": 4.5})"},
    {"bare", R"({"id": 7, "score": 4.5})", R"({"id": 7, "score": 4.5})"},
    {"empty_inner_keeps_outer", R"({"review": {}, "id": 7})", R"({"review": {}, "id": 7})"},
    {"empty", "{}", nullptr},
    {"null", "null", nullptr},
};

class KOZReviewUnwrap : public CaseTest<UnwrapCase> {};

CASE_TEST(KOZReviewUnwrap, ReadsWrappedAndBareAlike) {
    const UnwrapCase& c = GetParam();
    auto review = makeModel<KOZReview>(parse(c.json));
    ASSERT_EQ(review != nullptr, c.kept != nullptr);
    if (review) {
        EXPECT_EQ(review->json(), parse(c.kept));
        EXPECT_EQ(review->ID(), 7);
    }
    // The nested reads take the same road.
    class Holder : public KOZResponse, public virtual UseReview {};
    // The holder has members in every row, so it builds even when the review inside is {} or null.
    // A missing review can then come only from the nested read.
    auto holder = makeModel<Holder>(JSON::object({{"review", parse(c.json)}, {"x", 1}}));
    ASSERT_TRUE(holder);
    auto nested = holder->review();
    ASSERT_EQ(nested != nullptr, c.kept != nullptr);
    if (nested) {
        EXPECT_EQ(nested->json(), parse(c.kept));
    }
}

INSTANTIATE_CASES(Values, KOZReviewUnwrap, kUnwrapCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(KOZReview, NoValueBuildsNoReview) { EXPECT_FALSE(makeModel<KOZReview>(std::optional<JSON>())); }

// [] and [{}] both give a list that is present but empty: in the second, the only element fails to
// build and is dropped. A missing key gives no list at all, as the rows of kCases show.
TEST(KOZReviews, OptionalListsTellAbsentFromEmpty) {
    auto reviews = makeModel<KOZReviews>(parse(R"({"istanbul_reviews": [], "review_score_summaries": [{}]})"));
    ASSERT_TRUE(reviews);
    ASSERT_TRUE(reviews->istanbulReviews().has_value());
    EXPECT_TRUE(reviews->istanbulReviews()->empty());
    ASSERT_TRUE(reviews->reviewScoreSummaries().has_value());
    EXPECT_TRUE(reviews->reviewScoreSummaries()->empty());

    auto form = makeModel<KOZReviewNew>(parse(R"({"review_keywords": []})"));
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->reviewKeywords().has_value());
    EXPECT_TRUE(form->reviewKeywords()->empty());
}

TEST(KOZReviewNew, MakeLeavesOutWhatIsNotGiven) {
    auto bare = KOZReviewNew::make(42, std::nullopt, nullptr, nullptr);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->json(), parse(R"({"id": 42})"));
    EXPECT_EQ(bare->beginAt(), std::nullopt);
    EXPECT_EQ(bare->reviewKeywords(), std::nullopt);
    EXPECT_FALSE(bare->reviewedTraverler());

    // The whole JSON of each model is stored under its own key, title included, and not just the
    // id.
    auto offer = makeModel<KOZResponse>(parse(R"({"id": 5, "title": "Tour"})"));
    auto guide = makeModel<KOZResponse>(parse(R"({"id": 6})"));
    auto full = KOZReviewNew::make(42, "2019-05-01", offer, guide);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->json(),
              parse(R"({"id": 42, "begin_at": "2019-05-01", "offer": {"id": 5, "title": "Tour"}, "guide": {"id": 6}})"));
    EXPECT_EQ(full->beginAt(), "2019-05-01");
    // The form's own id is kept but is not the reservation id.
    EXPECT_EQ(full->reservationID(), 0);
}

}  // namespace

}  // namespace koz_review_tests
