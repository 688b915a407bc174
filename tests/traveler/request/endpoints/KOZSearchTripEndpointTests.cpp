/*
 * Runs the search and trip endpoints against a test API server and checks the requests sent, the
 * models and failures handed back, and what the log shows. Search addresses come from templates
 * kept in state shared by the whole process, which a "/search/paths" answer updates and later
 * searches read. The fixture therefore writes the launch-time state back before each test and then
 * clears the server. Tests prepare a reply, make the call, wait for its completion and only then
 * look at the server's requests, the stored state or the captured log.
 */
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/CaseTable.h"
#include "tests/support/EndpointTables.h"
#include "tests/support/TestSupport.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/models/search/KOZHotelsSearch.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/models/trips/KOZReservations.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/models/search/KOZSearchForPath.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZReviewNew.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/request/endpoints/KOZRequestSearch.h"
#include "traveler/request/endpoints/KOZRequestTrips.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_search_trip_endpoint_tests {

namespace {

using Trips = KOZRequest::traveler::reservations;
using Search = KOZRequest::search;

std::string apiBase() { return firstReadBases().apiPure; }

// An answer whose templates equal the built-in ones, assembled at run time because it contains the
// server's base.
std::string builtInPaths() {
    const std::string b = apiBase();
    // Three kinds are given as answer templates, since those are what get written into the
    // fallbacks. "all" is given as a server fallback, the one kind for which that is taken. Moving
    // a kind to the other object could leave an earlier test's template in force.
    return R"({"paths_template":{"offers":")" + b + R"(/search/v/any/offers/q/:query/p/:page","reviews":")" + b +
           R"(/search/v/any/reviews/q/:query/p/:page","photo_reviews":")" + b +
           R"(/search/v/any/photo-reviews/q/:query/p/:page"},"fallback_paths_template":{"all":")" + b +
           R"(/search/v/any/all/q/:query"},"recommended_keyword":["가족과 가기 좋은 일본 온천","그랜드캐년 캠핑카","홍콩 디즈니랜드 입장권","프라하 가이드투어"]})";
}

// Request tests that start from the launch-time search state whatever earlier
// tests of this process stored: an answer that writes the built-in templates
// and keywords back, then a failure that drops the answer.
class SearchRequestTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        // The order matters: this answer overwrites fallbacks and keywords, and the failure after
        // it drops the stored answer but keeps what was written.
        askPaths(ApiTestServer::envelope(200, "", builtInPaths()));
        askPaths(ApiTestServer::envelope(404, "none"));
        // Forgets the two template requests above, so that tests can count requests from zero.
        apiServer().reset();
    }
    // Makes one template request with the given reply and waits until it has completed, so the
    // state is up to date on return.
    Outcome askPaths(ApiTestServer::Reply reply) {
        apiServer().setReply("GET /search/paths", std::move(reply));
        Outcome outcome;
        Search::pathTemplate(recordInto<KOZSearchForPathProtocol>(outcome));
        // An ASSERT is not possible here, because GoogleTest allows it only in functions that
        // return void.
        EXPECT_TRUE(waitFor(outcome));
        return outcome;
    }
};

// ---- What the server receives ------------------------------------------------------

std::function<void()> markDone(Outcome& o) {
    // For completions that carry no result: it can record that the call finished, but not whether
    // it succeeded. The outcome is captured by reference and must outlive the request.
    return [&o] {
        EXPECT_FALSE(o.done) << "completion called twice";
        o.done = true;
    };
}

// The length is stated because the text contains a zero byte: 8 bytes before it, the zero itself
// and 5 after it make 14. Without the length the string would end after 8.
const std::string kPhoto("\x89PNG\r\n\x1a\n\0bytes", 14);

// Trailing columns may be left out, which means that no query, form or parts are expected. In the
// optional texts of the trip calls, nullopt leaves the key out, while an empty string is sent as
// an empty value.
const WireCase kWireCases[] = {
    // Search (complete addresses on the API host, no version)
    {"SearchPathsAsksTheUnversionedAddress",
     [](Outcome& o) { Search::pathTemplate(recordInto<KOZSearchForPathProtocol>(o)); }, "GET", "/search/paths"},
    {"SearchOffersFillsQueryAndPage",
     [](Outcome& o) { Search::get(Search::SearchType::offers("abc", 2), recordInto<KOZSearch>(o)); }, "GET",
     "/search/v/any/offers/q/abc/p/2"},
    {"SearchAllFillsQueryOnly", [](Outcome& o) { Search::get(Search::SearchType::all("abc"), recordInto<KOZSearch>(o)); },
     "GET", "/search/v/any/all/q/abc"},
    {"SearchReviews",
     [](Outcome& o) { Search::get(Search::SearchType::reviews("tokyo", 3), recordInto<KOZSearch>(o)); }, "GET",
     "/search/v/any/reviews/q/tokyo/p/3"},
    {"SearchPhotoReviews",
     [](Outcome& o) { Search::get(Search::SearchType::photoReviews("tokyo", 1), recordInto<KOZSearch>(o)); }, "GET",
     "/search/v/any/photo-reviews/q/tokyo/p/1"},
    {"SearchGenericSendsAddressAndParameters",
     [](Outcome& o) {
         // Takes a complete address instead of a search type, and the parameters travel as its
         // query.
         Search::get(apiBase() + "/search/x", KOZRequestParameters{{"k", "v"}}, recordInto<KOZSearch>(o));
     },
     "GET", "/search/x", {{"k", "v"}}},
    {"EvaluatePostsQueryAndScore", [](Outcome& o) { Search::evaluate("abc", 4, markDone(o)); }, "POST",
     "/v2/search/evaluate", {}, {{"query", "abc"}, {"score", "4"}}},
    {"HotelSearchSendsOnlyKeyWord",
     [](Outcome& o) { KOZRequest::accommodations::hotels::search::get("서울", recordInto<KOZHotelsSearch>(o)); },
     "GET", "/v2/accommodations/hotels/search", {{"key_word", "서울"}}},
    // Trips
    {"Ongoing", [](Outcome& o) { Trips::ongoing(recordInto<KOZReservationsOnGoingProtocol>(o)); }, "GET",
     "/v2/traveler/reservations/ongoing"},
    {"FinishHasNoSubPath", [](Outcome& o) { Trips::finish(recordInto<KOZReservationsFinishProtocol>(o)); }, "GET",
     "/v2/traveler/reservations/finish"},
    {"CanceledWithoutPageAsksPage1", [](Outcome& o) { Trips::cancel(recordInto<KOZReservationsProtocol>(o)); },
     "GET", "/v2/traveler/reservations", {{"page", "1"}, {"status", "cancel"}}},
    {"CanceledPage3", [](Outcome& o) { Trips::cancel(3, recordInto<KOZReservationsProtocol>(o)); }, "GET",
     "/v2/traveler/reservations", {{"page", "3"}, {"status", "cancel"}}},
    {"ReservationByID", [](Outcome& o) { Trips::ID(42, recordInto<KOZReservationProtocol>(o)); }, "GET",
     "/v2/traveler/reservations/42"},
    {"CancelWithAllTextsEmptyOneKept",
     [](Outcome& o) {
         // The texts are, in order, reason, reason_item, bank_code, account_number and
         // receiver_name. The empty second one must still arrive as "reason_item" with an empty
         // value.
         Trips::reservation::cancel(42, "plans changed", "", "004", "123-45", "홍길동",
                                    recordInto<KOZReservationProtocol>(o));
     },
     "PUT", "/v2/traveler/reservations/42/cancel", {},
     {{"account_number", "123-45"},
      {"bank_code", "004"},
      {"reason", "plans changed"},
      {"reason_item", ""},
      {"receiver_name", "홍길동"}}},
    {"CancelWithNothingSendsEmptyForm",
     [](Outcome& o) {
         // With no text at all the PUT still goes out, with an empty form.
         Trips::reservation::cancel(42, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                    recordInto<KOZReservationProtocol>(o));
     },
     "PUT", "/v2/traveler/reservations/42/cancel"},
    {"CancelRequestPostsGivenKeysOnly",
     [](Outcome& o) {
         // The first and last texts are given and the three between them are not, so a shift in
         // argument order would show up as a wrong key.
         Trips::reservation::cancelRequest(7, "r", std::nullopt, std::nullopt, std::nullopt, "n",
                                           recordInto<KOZReservationProtocol>(o));
     },
     "POST", "/v2/traveler/reservations/7/cancel-request", {}, {{"reason", "r"}, {"receiver_name", "n"}}},
    {"WaitInvoiceWithMessage",
     [](Outcome& o) { Trips::reservation::waitInvoice(7, "2인 추가", recordInto<KOZReservationProtocol>(o)); }, "PUT",
     "/v2/traveler/reservations/7/wait-invoice", {}, {{"message", "2인 추가"}}},
    {"WaitInvoiceWithoutMessageSendsEmptyForm",
     [](Outcome& o) { Trips::reservation::waitInvoice(7, std::nullopt, recordInto<KOZReservationProtocol>(o)); },
     "PUT", "/v2/traveler/reservations/7/wait-invoice"},
    {"SendInvoiceMail",
     [](Outcome& o) {
         Trips::reservation::sendInvoiceMail(7, "a@b.test", recordInto<KOZReservationProtocol>(o));
     },
     "POST", "/v2/traveler/reservations/7/send-invoice-mail", {}, {{"email", "a@b.test"}}},
    {"ReviewGet", [](Outcome& o) { Trips::review::get(9, recordInto<KOZReviewProtocol>(o)); }, "GET",
     "/v2/traveler/reservations/9/review"},
    {"ReviewRegisterNoPhotoDeleteSetLeavesOptionalKeysOut",
     [](Outcome& o) {
         // Without a photo the review goes out as a plain form. The absent keywords and comment
         // leave no key behind, but photo_destroy is sent, here as "true".
         Trips::review::register_(9, "좋아요", 5, std::nullopt, true, std::nullopt, std::nullopt,
                                  recordInto<KOZReviewProtocol>(o));
     },
     "POST", "/v2/traveler/reservations/9/review", {},
     {{"message", "좋아요"}, {"photo_destroy", "true"}, {"score", "5"}}},
    {"ReviewRegisterKeywordsAndCommentAsForm",
     [](Outcome& o) {
         // The keyword list becomes one "review_keywords[]" entry per word, in the order given.
         // photo_destroy is sent for false as well, not left out.
         Trips::review::register_(9, "m", 4, std::nullopt, false, std::vector<std::string>{"친절", "clean"}, "고마워요",
                                  recordInto<KOZReviewProtocol>(o));
     },
     "POST", "/v2/traveler/reservations/9/review", {},
     {{"comment_to_guide", "고마워요"},
      {"message", "m"},
      {"photo_destroy", "false"},
      {"review_keywords[]", "친절"},
      {"review_keywords[]", "clean"},
      {"score", "4"}}},
    {"ReviewRegisterWithPhotoIsMultipart",
     [](Outcome& o) {
         // A photo turns the request into multipart, so the form column is empty and the values
         // move to the parts column. A part reads: name, file name, content; only the photo has a
         // file name.
         Trips::review::register_(9, "m", 3, Data(kPhoto.begin(), kPhoto.end()), false,
                                  std::vector<std::string>{"a", "b"}, "c", recordInto<KOZReviewProtocol>(o));
     },
     "POST", "/v2/traveler/reservations/9/review", {}, {},
     // Images first, then the fields in ascending order, as sent.
     {{"photo", "photo.png", kPhoto},
      {"comment_to_guide", "", "c"},
      {"message", "", "m"},
      {"photo_destroy", "", "false"},
      {"review_keywords[]", "", "a"},
      {"review_keywords[]", "", "b"},
      {"score", "", "3"}}},
    {"ReviewDelete", [](Outcome& o) { Trips::review::delete_(9, recordInto<KOZReviewProtocol>(o)); }, "DELETE",
     "/v2/traveler/reservations/9/review"},
    {"NewReview", [](Outcome& o) { Trips::reviewNew::getNewReview(9, recordInto<KOZReviewNewProtocol>(o)); }, "GET",
     "/v2/traveler/reservations/9/review/new"},
};

using SearchEndpointWireTest = WireTest<SearchRequestTest>;
// Built on SearchRequestTest because the search rows expect the built-in templates, which an
// earlier test in the same process may have replaced.
CASE_TEST(SearchEndpointWireTest, ServerSeesMethodPathAndParameters) { expectWire(GetParam()); }
INSTANTIATE_CASES(Endpoints, SearchEndpointWireTest, kWireCases, CaseName());

// The wire table compares a part's name, file name and content, so the content type is checked
// here.
TEST_F(SearchRequestTest, PhotoPartIsAPNGImage) {
    Outcome outcome;
    Trips::review::register_(9, "m", 3, Data(kPhoto.begin(), kPhoto.end()), false, std::nullopt, std::nullopt,
                             recordInto<KOZReviewProtocol>(outcome));
    ASSERT_TRUE(waitFor(outcome));
    auto requests = apiServer().requests();
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_FALSE(requests[0].parts.empty());
    // Without this flag the loop would pass when no part is named "photo", since the check inside
    // it would not run.
    bool found = false;
    for (const auto& part : requests[0].parts) {
        if (part.name != "photo") continue;
        found = true;
        EXPECT_EQ(part.contentType, "image/png");
    }
    EXPECT_TRUE(found);
}

// ---- Search addresses that must not be sent -----------------------------------------

struct RefusedCase {
    const char* name;
    // A function and not a plain string, so that the API base is asked for when the test runs and
    // not while the table is being set up. An empty optional stands for a missing address.
    std::function<std::optional<std::string>()> address;
};

// Each row differs from the API origin in one respect: host, scheme, port or a user part in front
// of the host. In the last of these the text before "@" is only a user name, and the real host is
// the API's.
const RefusedCase kRefusedCases[] = {
    {"OtherHost", [] { return std::optional<std::string>("https://evil.test/search"); }},
    {"PlainHttpOnTheAPIHost",
     [] { return std::optional<std::string>("http://" + apiBase().substr(std::string("https://").size()) + "/s"); }},
    {"OtherPortOnTheAPIHost", [] { return std::optional<std::string>("https://127.0.0.1:1/search"); }},
    {"UserPartBeforeTheAPIHost",
     [] { return std::optional<std::string>("https://evil.test@" + apiBase().substr(8) + "/search"); }},
    {"NoAddress", [] { return std::optional<std::string>(); }},
};

class RefusedSearchTest : public SearchRequestTest, public WithCase<RefusedCase> {};

CASE_TEST(RefusedSearchTest, RefusedInsideTheCallAndNothingSent) {
    // With a token set, a request that did get out would have credentials to carry along.
    netManager().set("tok-SECRET");
    Outcome outcome;
    Search::get(GetParam().address(), std::nullopt, recordInto<KOZSearch>(outcome));
    expectRefusedInsideTheCall(outcome);
    // Gives work still under way time to finish; an empty request list right after the call would
    // prove little.
    settleRequestsForTesting();
    EXPECT_TRUE(apiServer().requests().empty());
}

INSTANTIATE_CASES(Addresses, RefusedSearchTest, kRefusedCases,
                  CaseName());

// ---- The template answer drives later searches ---------------------------------------

TEST_F(SearchRequestTest, ServerTemplatesOnTheAPIHostAreUsedOthersFallBack) {
    const std::string b = apiBase();
    // One answer with three kinds of template: offers on the API origin, reviews on another host,
    // and all on the API host but over plain http. Only the first may be used.
    const Outcome stored = askPaths(ApiTestServer::envelope(
        200, "",
        R"({"paths_template":{"offers":")" + b +
            R"(/v3/offers/:query?page=:page","reviews":"https://evil.test/r/:query/:page","all":"http://)" +
            b.substr(8) + R"(/a/:query"},"recommended_keyword":["x"]})"));
    ASSERT_TRUE(stored.success);
    // Refusing two of the templates does not discard the rest of the answer: its keywords are in
    // force.
    EXPECT_EQ(recommendedKeywords(), std::vector<std::string>{"x"});
    // Drops the template request from the record, so that the three searches below are the only
    // ones counted.
    apiServer().reset();
    netManager().set("tok-1");

    // Paths are listed without their query: offers("q", 5) fills the template to
    // "/v3/offers/q?page=5", and the page is checked separately at the end. In
    // "/search/v/any/reviews/q/q/p/1" the first q belongs to the template and the second is the
    // query.
    const std::pair<Search::SearchType, std::string> asks[] = {
        {Search::SearchType::offers("q", 5), "/v3/offers/q"},
        {Search::SearchType::reviews("q", 1), "/search/v/any/reviews/q/q/p/1"},
        {Search::SearchType::all("q"), "/search/v/any/all/q/q"},
    };
    for (const auto& [searchType, path] : asks) {
        Outcome outcome;
        Search::get(searchType, recordInto<KOZSearch>(outcome));
        // Waiting for each search before starting the next keeps the server's order equal to the
        // order of the table, which the comparison by index relies on.
        ASSERT_TRUE(waitFor(outcome)) << path;
    }
    auto requests = apiServer().requests();
    ASSERT_EQ(requests.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(requests[i].path, asks[i].second);
        // The token goes along with searches on the server's template and on the fallbacks alike.
        EXPECT_EQ(requests[i].headers["koz-api-auth-token"], "tok-1");
    }
    EXPECT_EQ(requests[0].query, (std::map<std::string, std::string>{{"page", "5"}}));
}

TEST_F(SearchRequestTest, AnswerIsStoredBeforeTheCompletionRunsAndAFailureDropsIt) {
    const std::string offers = apiBase() + "/o/:query/:page";
    apiServer().setReply("GET /search/paths",
                         ApiTestServer::envelope(200, "", R"({"paths_template":{"offers":")" + offers + R"("}})"));
    Outcome outcome;
    // Stays empty until the completion runs, so a completion that never came cannot be mistaken
    // for one that saw the old template.
    std::optional<std::string> seenInCompletion;
    // Written out in place of recordInto because the shared state has to be read during the
    // completion; afterwards it would be too late to tell which came first.
    Search::pathTemplate([&](const KOZRequestResult<KOZSearchForPathProtocol>& result) {
        outcome.done = true;
        // Success here needs a model as well: a result that holds a null pointer does not count.
        outcome.success = result.has_value() && *result;
        seenInCompletion = searchPaths().offers;
    });
    ASSERT_TRUE(waitFor(outcome));
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(seenInCompletion, offers);
    EXPECT_TRUE(searchPathState().lastestSearchPaths());

    // The second request fails. The stored answer must be gone, while its offers template remains
    // usable from the fallbacks.
    const Outcome failed = askPaths(ApiTestServer::envelope(404, "gone"));
    EXPECT_TRUE(failed.failure);
    EXPECT_FALSE(searchPathState().lastestSearchPaths());
    // The answer's offers template stays as the fallback; keywords unchanged
    // by the failure (the answer had none, so they are empty).
    EXPECT_EQ(searchPaths().offers, offers);
    EXPECT_TRUE(recommendedKeywords().empty());
}

// The endpoint's own GET records its answer as the template request does,
// so no road to "/search/paths" leaves the state behind the server.
TEST_F(SearchRequestTest, PathsGetStoresItsAnswerAndItsFailure) {
    const std::string offers = apiBase() + "/own/:query/:page";
    apiServer().setReply("GET /search/paths",
                         ApiTestServer::envelope(200, "", R"({"paths_template":{"offers":")" + offers + R"("}})"));
    Outcome stored;
    // Both optional arguments are left empty, so the call asks the same address as pathTemplate
    // and gets the reply prepared above.
    Search::paths::get(std::nullopt, std::nullopt, recordInto<KOZSearchForPathProtocol>(stored));
    ASSERT_TRUE(waitFor(stored));
    EXPECT_TRUE(stored.success);
    EXPECT_TRUE(searchPathState().lastestSearchPaths());
    EXPECT_EQ(searchPaths().offers, offers);
    EXPECT_TRUE(recommendedKeywords().empty());

    // Replaces the reply for the same method and path, so the next request fails after the first
    // has stored its answer.
    apiServer().setReply("GET /search/paths", ApiTestServer::envelope(404, "gone"));
    Outcome failed;
    Search::paths::get(std::nullopt, std::nullopt, recordInto<KOZSearchForPathProtocol>(failed));
    ASSERT_TRUE(waitFor(failed));
    EXPECT_TRUE(failed.failure);
    EXPECT_FALSE(searchPathState().lastestSearchPaths());
}

TEST_F(SearchRequestTest, AnswerWithoutDataDropsTheStoredAnswer) {
    // Setup ends with a failure and therefore with no stored answer. One has to be stored first,
    // or the check at the end would hold from the start.
    askPaths(ApiTestServer::envelope(200, "", builtInPaths()));
    ASSERT_TRUE(searchPathState().lastestSearchPaths());
    // The body is written out by hand: it has a "result" with status 200 but no data. The call
    // succeeds without a model, and for the stored answer that has the same effect as a failure.
    const Outcome empty = askPaths(ApiTestServer::Reply{200, R"({"result":{"status":200,"message":"","code":0}})"});
    EXPECT_TRUE(empty.success);
    EXPECT_FALSE(empty.hasModel);
    EXPECT_FALSE(searchPathState().lastestSearchPaths());
}

// ---- Completions --------------------------------------------------------------------------

class EvaluateTest : public SearchRequestTest, public WithCase<int> {};

CASE_TEST(EvaluateTest, CompletionRunsOnceWhateverTheAnswer) {
    apiServer().setReply("POST /v2/search/evaluate", ApiTestServer::envelope(GetParam(), "m"));
    int calls = 0;
    Search::evaluate("abc", 5, [&] { ++calls; });
    // Returns at the first completion. The step after it lets remaining work finish, so that a
    // second completion would be counted before the final check.
    ASSERT_TRUE(runMainUntil([&] { return calls > 0; }));
    settleRequestsForTesting();
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_CASES(Statuses, EvaluateTest, {200, 422, 500},
                  [](const auto& info) { return "Status" + std::to_string(info.param); });

TEST_F(SearchRequestTest, AnswersReachTheCallerAsTheirModels) {
    // The reply is registered without a query, although the call adds page and status to the
    // address. The empty middle entry has no id and is dropped, so 2 of 3 reservations remain.
    apiServer().setReply("GET /v2/traveler/reservations",
                         ApiTestServer::envelope(200, "", R"({"reservations":[{"id":1},{},{"id":3}],
                                                               "pagination":{"current_page":2,"total_pages":4}})"));
    apiServer().setReply("GET /v2/traveler/reservations/9/review",
                         ApiTestServer::envelope(200, "", R"({"review":{"id":77}})"));
    Outcome listOutcome, reviewOutcome;
    // recordInto fills these through its second argument, which lets the test look at the model as
    // well as the outcome.
    std::shared_ptr<KOZReservationsProtocol> list;
    std::shared_ptr<KOZReviewProtocol> review;
    // Both requests are started before either is waited for, so each answer has to find its own
    // caller.
    Trips::cancel(2, recordInto<KOZReservationsProtocol>(listOutcome, &list));
    Trips::review::get(9, recordInto<KOZReviewProtocol>(reviewOutcome, &review));
    ASSERT_TRUE(waitFor(listOutcome));
    ASSERT_TRUE(waitFor(reviewOutcome));
    // Checked with ASSERT because the lines below dereference the pointer.
    ASSERT_TRUE(list);
    EXPECT_EQ(list->reservations().size(), 2u);
    EXPECT_EQ(list->pagination()->currentPage(), 2);
    ASSERT_TRUE(review);
    EXPECT_EQ(review->ID(), 77);
}

TEST_F(SearchRequestTest, FailureReachesTheTripCaller) {
    // The status and message set here must reach the caller unchanged, as the failure's own.
    apiServer().setReply("PUT /v2/traveler/reservations/5/cancel", ApiTestServer::envelope(422, "취소 불가"));
    Outcome outcome;
    Trips::reservation::cancel(5, "r", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                               recordInto<KOZReservationProtocol>(outcome));
    ASSERT_TRUE(waitFor(outcome));
    expectFailure(outcome, 422, "취소 불가");
}

// ---- Secrets ----------------------------------------------------------------------------

TEST_F(SearchRequestTest, RefundAccountAndMailAddressNeverReachTheLog) {
    // Has to exist before the calls, so that the lines they write are captured.
    ScopedKOZLogCapture log;
    Outcome cancelled, mailed;
    // The values that must stay out of the log contain the word SECRET, so one search finds any of
    // them. The second text is the single letter "i", whose length of 1 is looked for below.
    Trips::reservation::cancelRequest(5, "r", "i", "BANK-SECRET", "ACCOUNT-SECRET", "HOLDER-SECRET",
                                      recordInto<KOZReservationProtocol>(cancelled));
    Trips::reservation::sendInvoiceMail(5, "mail-SECRET@example.test", recordInto<KOZReservationProtocol>(mailed));
    ASSERT_TRUE(waitFor(cancelled));
    ASSERT_TRUE(waitFor(mailed));
    // Both requests must have been sent, or a log without the values would mean nothing.
    ASSERT_EQ(apiServer().requests().size(), 2u);
    bool parametersLogged = false;
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
        // A masked value shows as stars and its length: "i" sent as reason_item is logged as
        // "reason_item=****(1)". Finding it proves that parameters are logged at all; an empty log
        // would pass the other check too.
        if (line.find("reason_item=****(1)") != std::string::npos) parametersLogged = true;
    }
    // The parameter lines are written, every value of no harmless key as its length.
    EXPECT_TRUE(parametersLogged);
}

}  // namespace

namespace {

// The query rides in the search address's path: the request lines and a
// failure's address show it as its length, on success and on failure alike.
TEST_F(SearchRequestTest, TheSearchQueryReachesTheLogMasked) {
    const std::string encoded = "%EC%98%A4%EC%82%AC%EC%B9%B4";  // 오사카
    struct Case {
        const char* name;
        Search::SearchType searchType;
        // The decoded path, as the server reports it; it is also the key under which the reply is
        // registered.
        std::string path;
        int status;
    };
    // One answered search and two failing ones, because a failure may log the address again
    // through its error.
    const Case cases[] = {
        {"all, answered", Search::SearchType::all(encoded), "/search/v/any/all/q/오사카", 200},
        {"offers page, failed", Search::SearchType::offers(encoded, 2), "/search/v/any/offers/q/오사카/p/2", 500},
        {"reviews page, refused", Search::SearchType::reviews(encoded, 1), "/search/v/any/reviews/q/오사카/p/1", 422},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous round's request, so that the count of 1 below holds for each case.
        apiServer().reset();
        apiServer().setReply("GET " + c.path, ApiTestServer::envelope(c.status, c.status == 200 ? "" : "실패", "{}"));
        // Created anew in each round, so that a masked line from one case cannot satisfy the check
        // of the next.
        ScopedKOZLogCapture log;
        Outcome outcome;
        Search::get(c.searchType, recordInto<KOZSearch>(outcome));
        // Waits for completion only and does not check for success, since two of the cases are
        // meant to fail.
        ASSERT_TRUE(waitFor(outcome));
        ASSERT_EQ(apiServer().requests().size(), 1u);
        EXPECT_EQ(apiServer().requests()[0].path, c.path) << "the server still gets the query itself";
        bool addressLogged = false;
        for (const std::string& line : log.lines()) {
            // The query is searched for in both forms, since a line could show the address either
            // decoded or as it was sent.
            EXPECT_EQ(line.find("오사카"), std::string::npos) << line;
            EXPECT_EQ(line.find(encoded), std::string::npos) << line;
            if (line.find("/q/****(" + std::to_string(encoded.size()) + ")") != std::string::npos) addressLogged = true;
        }
        // Some line must show the masked address; the absence of the query alone would also hold
        // if no address were logged.
        EXPECT_TRUE(addressLogged);
    }
}

}  // namespace

}  // namespace koz_search_trip_endpoint_tests
