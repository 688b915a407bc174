/*
 * Checks how the view model loads an offer's detail and reports its progress, and how a review
 * digest is derived from a detail. In the loading tests, handlers write state changes and outcomes
 * into one list, together with the number of table rows at that moment. Each test sets the
 * server's reply, makes the model, which starts loading at once, and runs the main loop before
 * comparing the list. The digest tests need no server: they parse JSON from a case table and
 * compare each field of the result.
 */
#include "traveler/features/offer_detail/KOZNewOfferDetailViewModel.h"

#include "tests/platform/foundation/PinnedDevice.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/features/offer_detail/OfferDetailPagesTestSupport.h"
#include "tests/traveler/features/offer_detail/OfferDetailViewModelTestSupport.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailSimpleReview.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/catalogue/KOZOfferDetail.h"
#include "traveler/request/core/KOZErrorData.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_new_offer_detail_view_model_tests {

namespace {

const char* const kDetailPath = "GET /v2/offers/101";
const char* const kDetail = R"({"offer": {"id": 101, "type": "hotdeal", "title": "투어"}, "recommend_offers": []})";

using State = KOZNewOfferDetailViewModel::State;

// These words end up in the events list, and waitForAnswer looks for "isLoading" among them, so
// the two must agree. The last return covers a value outside the enum.
const char* stateName(State state) {
    switch (state) {
        case State::notLoaded: return "notLoaded";
        case State::isLoading: return "isLoading";
        case State::loaded: return "loaded";
    }
    return "?";
}

// A view model over a table of registered rows, writing down what reaches
// its handlers, in order.
class OfferDetailViewModelTest : public RequestTest {
protected:
    // Success and failure note the row count at the time of the call. That is how the tests see
    // whether the table was rebuilt before the handler ran and not after it.
    KOZNewOfferDetailViewModel::Handlers recordingHandlers() {
        KOZNewOfferDetailViewModel::Handlers handlers;
        handlers.changeStateHandler = [this](State state) { events.push_back(stateName(state)); };
        handlers.success = [this](const std::shared_ptr<KOZOfferDetailProtocol>& detail) {
            events.push_back("success " + std::to_string(rowsNow()) + " rows");
            succeeded = detail;
        };
        handlers.failure = [this](const KOZErrorData&) { events.push_back("failure " + std::to_string(rowsNow()) + " rows"); };
        return handlers;
    }
    // Adds up the rows of all sections; gives 0 when the model is gone or the test hasn't stored
    // it in the fixture yet.
    int rowsNow() const {
        int rows = 0;
        if (auto held = model.lock())
            for (const auto& section : held->tableViewDataSource()->sections()) rows += static_cast<int>(section->items.size());
        return rows;
    }
    // Matches any offer path, not just the expected one, so a repeated or misdirected load also
    // shows up in the count.
    std::vector<ApiTestServer::Request> detailRequests() const {
        std::vector<ApiTestServer::Request> found;
        for (const auto& request : apiServer().requests())
            if (request.path.find("/offers/") != std::string::npos) found.push_back(request);
        return found;
    }
    // Ends at the first event after "isLoading". That may be "loaded", with success or failure
    // still to come, so callers settle before they compare the whole list.
    bool waitForAnswer() {
        return runMainUntil([&] { return !events.empty() && events.back() != "isLoading"; });
    }

    std::vector<std::string> events;
    std::shared_ptr<KOZOfferDetailProtocol> succeeded;
    // Weak, so that the fixture doesn't keep the model alive; the test's local pointer alone
    // decides how long it lives.
    std::weak_ptr<KOZNewOfferDetailViewModel> model;
};

TEST_F(OfferDetailViewModelTest, AnIdLoadsItsDetailOnceWithTheExactPathAndBuildsBeforeSuccess) {
    apiServer().setReply(kDetailPath, ApiTestServer::envelope(200, "", kDetail));
    auto held = KOZNewOfferDetailViewModel::make(101, offerDetailTable(), recordingHandlers());
    // Has to be stored before the main loop runs, or the success event would report 0 rows.
    model = held;
    EXPECT_EQ(held->state(), State::isLoading);
    EXPECT_TRUE(held->tableViewDataSource()->sections().empty()) << "nothing is shown before the answer";
    ASSERT_TRUE(waitForAnswer());
    settle();

    // Taken after settling, so a second request for the same offer would have had time to appear.
    const auto sent = detailRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].path, "/v2/offers/101");
    EXPECT_TRUE(sent[0].query.empty());
    // the card's six rows, then block + review event and block + recommendations
    EXPECT_EQ(events, (std::vector<std::string>{"isLoading", "loaded", "success 10 rows"}));
    EXPECT_EQ(held->state(), State::loaded);
    ASSERT_TRUE(succeeded);
    ASSERT_TRUE(held->offer());
    EXPECT_EQ(held->offer()->title(), "투어");
}

TEST_F(OfferDetailViewModelTest, ACardShowsAtOnceAndIsReplacedOnlyBySuccess) {
    struct Case {
        const char* name;
        ApiTestServer::Reply reply;
        std::vector<std::string> events;
        int rowsAfter;
    };
    // The state ends at "loaded" in all three cases, even after a failure. The cases differ in the
    // handler that is called, if any, and in whether the card's 6 rows give way to the detail's
    // 10.
    const std::vector<Case> cases{
        {"success rebuilds from the detail", ApiTestServer::envelope(200, "", kDetail),
         {"isLoading", "loaded", "success 10 rows"}, 10},
        {"failure keeps the card's rows", ApiTestServer::envelope(404, "없는 상품입니다."),
         {"isLoading", "loaded", "failure 6 rows"}, 6},
        {"an answer without an offer changes nothing", ApiTestServer::envelope(200, "", R"({"reviews": []})"),
         {"isLoading", "loaded"}, 6},
    };
    const auto card = offerDetailPagesModel<KOZOffer>(R"({"id": 101, "type": "hotdeal", "title": "카드"})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both logs start empty for each case. An old "loaded" or "success" entry would end the
        // wait too early, and old requests would raise the count checked at the end.
        apiServer().reset();
        events.clear();
        apiServer().setReply(kDetailPath, c.reply);
        auto held = KOZNewOfferDetailViewModel::make(card, offerDetailTable(), recordingHandlers());
        model = held;
        // Checked before the main loop runs, so these rows can only come from the card.
        EXPECT_EQ(rowsNow(), 6) << "title, sl; sl, how-to-use; block, cancellation policy";
        ASSERT_TRUE(waitForAnswer());
        settle();
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(rowsNow(), c.rowsAfter);
        EXPECT_EQ(detailRequests().size(), 1u);
    }
}

TEST_F(OfferDetailViewModelTest, AModelGoneBeforeTheAnswerHearsNothing) {
    apiServer().setReply(kDetailPath, ApiTestServer::envelope(200, "", kDetail));
    auto held = KOZNewOfferDetailViewModel::make(101, offerDetailTable(), recordingHandlers());
    // Making the model has already reported "isLoading"; dropping it here leaves the answer
    // without a receiver.
    held.reset();
    // Waits on the server's log instead of the events, because no further event is expected.
    ASSERT_TRUE(runMainUntil([&] { return !detailRequests().empty(); }));
    settle();
    EXPECT_EQ(events, (std::vector<std::string>{"isLoading"}));
}

// The review digest the review block shows, from a detail.
struct ReviewCase {
    const char* name;
    const char* detail;
    // The text reviewName builds: the kind first, then the values that kind carries, such as
    // "kozuna 4.5 1,234".
    const char* review;  // kozuna, istanbul or disable
    // The score of the review shown, not the offer's average, to one decimal: 3.25 gives 3.3. It
    // is 0 when the review has none.
    double score;
    // An own reviewer is masked after the first character and empty without a user; an outside
    // name is kept whole and becomes "***" when missing.
    const char* reviewer;
    // Own reviews join age group, purpose and date, and a missing purpose leaves its gap. Outside
    // reviews show only the date, or nothing if it can't be read.
    const char* description;
    const char* message;
    const char* more;
};

// An own review wins if one is listed. The count alone isn't enough: 3 counted with an empty list
// falls back to the outside reviews, and if those aren't listed either the digest is disabled.
// Without an offer it is disabled even though a review is there. The creation time is a number in
// own reviews and a string of digits in outside ones.
const std::vector<ReviewCase> kReviewCases{
    {"own review, rounded and grouped",
     R"({"offer": {"score": 4.46, "reviews_count": 1234}, "reviews": [{"score": 4.0, "age_group": 20,
         "purpose": "여행", "message": "  좋았어요\n", "user": {"username": "김철수"}}]})",
     "kozuna 4.5 1,234", 4.0, "김**", "20대 · 여행", "좋았어요", "후기 1,234개 전체보기"},
    {"own review without purpose, dated, without user",
     R"({"offer": {"score": 5, "reviews_count": 1}, "reviews": [{"age_group": 30, "created_at": 1600000000}]})",
     "kozuna 5.0 1", 0, "", "30대 ·  · 2020-09-13", "", "후기 1개 전체보기"},
    {"own reviews counted but not listed fall back to outside ones",
     R"({"offer": {"reviews_count": 3, "istanbul_reviews_count": 2, "guide": {"name": "하나투어"}},
         "reviews": [], "istanbul_reviews": [{"title": "멋진 투어", "score": 3.25, "username": "John Smith",
         "created_at": "1600000000", "message": "great\n"}]})",
     "istanbul 하나투어 멋진 투어", 3.3, "John Smith", "2020-09-13", "great", "하나투어 후기 전체보기"},
    {"outside review without name, guide or readable date",
     R"({"offer": {"istanbul_reviews_count": 1}, "istanbul_reviews": [{"created_at": "어제"}]})",
     "istanbul  ", 0, "***", "", "", " 후기 전체보기"},
    {"outside reviews counted but not listed",
     R"({"offer": {"istanbul_reviews_count": 1}})", "disable", 0, "", "", "", ""},
    {"no offer", R"({"reviews": [{"message": "x"}]})", "disable", 0, "", "", "", ""},
};

// On a Korean phone: grouping by thousands, dates in Seoul.
class SimpleReviewTest : public PinnedKoreanDevice, public WithCase<ReviewCase> {};

// Flattens the variant into one line that can be compared. The average is printed with one
// decimal, so 5 reads "5.0", while the total is already text with its grouping. An outside review
// without guide and title keeps both separating spaces, hence "istanbul" followed by two blanks in
// the table.
std::string reviewName(const SimpleReview::Review& review) {
    if (const auto* own = std::get_if<SimpleReview::kozuna>(&review)) {
        char score[16];
        std::snprintf(score, sizeof score, "%.1f", own->averageScore);
        return std::string("kozuna ") + score + " " + own->totalCount;
    }
    if (const auto* outside = std::get_if<SimpleReview::istanbul>(&review))
        return "istanbul " + outside->guideName + " " + outside->title;
    return "disable";
}

CASE_TEST(SimpleReviewTest, DigestAndCaption) {
    const auto& c = GetParam();
    // The parsed detail is a temporary that this statement lets go of, so the digest must carry
    // its own values for the checks below.
    const SimpleReview digest(*offerDetailPagesModel<KOZOfferDetail>(c.detail));
    EXPECT_EQ(reviewName(digest.review), c.review);
    EXPECT_DOUBLE_EQ(digest.score, c.score);
    EXPECT_EQ(digest.reviewer, c.reviewer);
    EXPECT_EQ(digest.description, c.description);
    EXPECT_EQ(digest.message, c.message);
    EXPECT_EQ(digest.moreReviewString(), c.more);
}

INSTANTIATE_CASES(Details, SimpleReviewTest, kReviewCases, [](const auto& info) {
    std::string name;
    // std::isalnum needs a value in the range of unsigned char, which the cast guarantees. Commas
    // and spaces become underscores, and the resulting names must stay distinct.
    for (char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

}  // namespace

}  // namespace koz_new_offer_detail_view_model_tests
