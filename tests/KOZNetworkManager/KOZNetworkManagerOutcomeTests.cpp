/*
 * Follows a request to its end and checks which outcome the handler gets. Tables send canned
 * answers through a local server, feed failures straight into process(), and watch how the
 * invitation message changes around a completion. The closing tests cover time-outs and cancel(),
 * using a server path that never answers. Completions arrive through the main run loop, so tests
 * wait for them, while process() has to call its handler before it returns.
 */
#include "KOZNetworkManager/KOZNetworkManager.h"
#include "platform/net/HTTPSession.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "tests/KOZNetworkManager/NetworkTestSupport.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

#include <chrono>

namespace {

// ---- Envelopes through the wire --------------------------------------------

struct EnvelopeOutcomeCase {
    const char* name;
    // The status on the HTTP line, separate from the one inside the body's "result" object; the
    // rows mix the two to show which one decides.
    int httpStatus;
    const char* contentType;
    const char* body;
    const char* outcome;  // "ok" or the failure kind
    // Compared as text, so the key order matters: the expected strings have their keys sorted.
    const char* data;     // for "ok": compact JSON of the data
    // Expected "status" of the envelope; like code and reason below, it is compared only when the
    // outcome is resultError.
    std::int64_t errorCode = 0;
    std::int64_t code = 0;
    std::optional<std::string> reason = std::nullopt;
};

// The envelope's status decides: 200 and 299 succeed while 199 and 300 fail, even when the HTTP
// status says otherwise. Valid JSON without a usable "result" is a resultError with status 0 and
// code -1, but a body that is not JSON is unknown. On success "result" is added to data only when
// data is an object: {"id":7} gains a "result" key, while [1] and 5 come out as they were.
const EnvelopeOutcomeCase kEnvelopeCases[] = {
    {"Status200", 200, "application/json", R"({"result":{"status":200},"data":[1]})", "ok", "[1]"},
    {"Status299", 200, "application/json", R"({"result":{"status":299},"data":"t"})", "ok", R"("t")"},
    {"Status199", 200, "application/json", R"({"result":{"status":199,"message":"low","code":3}})", "resultError", "",
     199, 3, "low"},
    {"Status300", 200, "application/json", R"({"result":{"status":300}})", "resultError", "", 300, -1},
    {"Http500Envelope200Succeeds", 500, "application/json", R"({"result":{"status":200},"data":5})", "ok", "5"},
    {"Http500Envelope500Fails", 500, "application/json", R"({"result":{"status":500,"message":"boom"}})",
     "resultError", "", 500, -1, "boom"},
    {"Http200Envelope401Fails", 200, "application/json", R"({"result":{"status":401,"code":11}})", "resultError", "",
     401, 11},
    {"ResultFoldedIntoObjectData", 200, "application/json; charset=utf-8",
     R"({"result":{"status":200,"message":"m","code":1},"data":{"id":7}})", "ok",
     R"({"id":7,"result":{"code":1,"message":"m","status":200}})"},
    {"NoDataIsPresentNull", 200, "application/json", R"({"result":{"status":200}})", "ok", "null"},
    {"BodyListIsResultError", 200, "application/json", R"([1,2])", "resultError", "", 0, -1},
    {"NoResultIsResultError", 200, "application/json", R"({"data":{"id":1}})", "resultError", "", 0, -1},
    {"CodeAsTextReadsMinusOne", 200, "application/json", R"({"result":{"status":400,"code":"9"}})", "resultError", "",
     400, -1},
    {"NotJSONIsUnknown", 200, "application/json", "not json", "unknown", ""},
    {"HtmlPage502IsUnknown", 502, "text/html", "<html>bad gateway</html>", "unknown", ""},
    {"Empty413IsUnknown", 413, "application/json", "", "unknown", ""},
    {"FragmentBodyIsResultError", 200, "application/json", "3", "resultError", "", 0, -1},
};

class EnvelopeOutcomeTest : public NetworkManagerTest, public WithCase<EnvelopeOutcomeCase> {};

CASE_TEST(EnvelopeOutcomeTest, OutcomeOfOneAnswer) {
    const EnvelopeOutcomeCase& c = GetParam();
    // The reply has to be in place before the GET below, since the server may answer as soon as
    // the request arrives.
    server_->setReply({c.httpStatus, c.contentType, c.body});
    const std::string url = server_->url("/v2/things?x=1");
    KOZResult result = sendAndWait([&](KOZCompletionHandler h) { manager_->GET(url, std::nullopt, h); });
    ASSERT_EQ(describe(result), c.outcome);
    if (result) {
        // Success and a present value are separate checks: an envelope without "data" must still
        // deliver a value, namely JSON null.
        ASSERT_TRUE(result->has_value());
        EXPECT_EQ((*result)->rawString(), c.data);
        // The error is read only past this point, because a successful result has none.
        return;
    }
    const KOZError& error = result.error();
    if (error.kind() == KOZError::Kind::unknown) {
        // An answer came: a caller tells the server's refusal from a lost answer by it.
        EXPECT_EQ(error.statusCode(), std::optional<std::int64_t>(c.httpStatus));
        EXPECT_FALSE(error.nothingSent());
    }
    if (error.kind() == KOZError::Kind::resultError) {
        EXPECT_EQ(error.errorCode(), c.errorCode);
        EXPECT_EQ(error.code(), c.code);
        EXPECT_EQ(error.reason(), c.reason);
        // The failure URL is the full request URL, query included.
        EXPECT_EQ(error.failureURL(), url);
        ASSERT_TRUE(error.json());
        // The error carries the whole parsed body, not just its "result" part.
        EXPECT_EQ(*error.json(), JSON::parse(c.body).value());
    }
}

INSTANTIATE_CASES(Answers, EnvelopeOutcomeTest, kEnvelopeCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- Mapping of failures -----------------------------------------------------

struct ErrorCase {
    const char* name;
    // Holds either a session failure or a KOZError that is already finished, so the table covers
    // both the translation and the pass-through.
    KOZAnyError error;
    const char* kind;
    // Whether the failure says nothing of the request was sent.
    bool sentNothing = false;
};

// The session's failure of a transfer that sent no byte of its request.
HTTPError unsent(int code) {
    // The flag is set by hand because urlError alone leaves it clear: the rows that call urlError
    // directly expect sentNothing to be false.
    auto error = HTTPError::urlError(code, "unsent");
    error.nothingSent = true;
    return error;
}

// Kind and nothingSent are independent. cannotFindHost appears twice, with and without the flag,
// and is unknown both times; only sentNothing changes. Cancellation is the exception, where the
// flag is dropped. Only three URL codes have a kind of their own here, and the others fall to
// unknown.
const ErrorCase kErrorCases[] = {
    {"NotConnected", HTTPError::urlError(HTTPError::notConnectedToInternet, "offline"), "notReachable"},
    {"TimedOut", HTTPError::urlError(HTTPError::timedOut, "slow"), "timedOut"},
    {"Cancelled", HTTPError::urlError(HTTPError::cancelled, "cancelled"), "cancelled"},
    {"ConnectionLost", HTTPError::urlError(HTTPError::networkConnectionLost, "lost"), "unknown"},
    {"HostNotFound", HTTPError::urlError(HTTPError::cannotFindHost, "no host"), "unknown"},
    {"ContentType", HTTPError::clientError(HTTPError::ClientReason::unacceptableContentType, "type"), "unknown"},
    {"Parse", HTTPError::clientError(HTTPError::ClientReason::responseSerializationFailed, "parse"), "unknown"},
    {"Multipart", HTTPError::clientError(HTTPError::ClientReason::multipartEncodingFailed, "enc"), "unknown"},
    {"StatusCode",
     HTTPError::clientError(HTTPError::ClientReason::unacceptableStatusCode, "status 404", "http://h/x", 404),
     "httpError"},
    {"KOZUrlIsNil", KOZError::urlIsNil(), "urlIsNil"},
    {"KOZNotReachable", KOZError::notReachable(), "notReachable"},
    {"KOZResultError", KOZError::resultError(401, 2, "r", "u", JSON()), "resultError"},
    {"RefusedSentNothing", unsent(HTTPError::cannotConnectToHost), "unknown", true},
    {"HostNotFoundSentNothing", unsent(HTTPError::cannotFindHost), "unknown", true},
    {"NoRouteSentNothing", unsent(HTTPError::notConnectedToInternet), "notReachable", true},
    {"ConnectTimedOutSentNothing", unsent(HTTPError::timedOut), "timedOut", true},
    // A cancellation is a try that went its way: never told as unsent.
    {"CancelledUnsent", unsent(HTTPError::cancelled), "cancelled", false},
};

class ProcessErrorTest : public NetworkManagerTest, public WithCase<ErrorCase> {};

CASE_TEST(ProcessErrorTest, MapsOnceAndSynchronously) {
    const ErrorCase& c = GetParam();
    Outcomes outcomes;
    manager_->process(c.error, outcomes.handler());
    // No wait comes before this count, so a handler that was merely queued would fail here, as
    // would one called twice.
    ASSERT_EQ(outcomes.count(), 1u);
    EXPECT_EQ(describe(outcomes[0]), c.kind);
    const KOZError& error = outcomes[0].error();
    EXPECT_EQ(error.nothingSent(), c.sentNothing);
    // The HTTP status becomes errorCode, and the message and URL of the session's failure are
    // carried over as reason and failureURL.
    if (error.kind() == KOZError::Kind::httpError) {
        EXPECT_EQ(error.errorCode(), 404);
        EXPECT_EQ(error.reason(), "status 404");
        EXPECT_EQ(error.failureURL(), "http://h/x");
    }
    // A KOZError must come through with its own fields; these are the values given to resultError
    // in the table.
    if (error.kind() == KOZError::Kind::resultError) {
        EXPECT_EQ(error.errorCode(), 401);
        EXPECT_EQ(error.code(), 2);
        EXPECT_EQ(error.failureURL(), "u");
    }
}

INSTANTIATE_CASES(Errors, ProcessErrorTest, kErrorCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- The invitation message ----------------------------------------------------

struct InviteCase {
    const char* name;
    // Read only when get is false, because the test looks at get first; with both false the
    // request is a PUT.
    bool post;  // else PUT (a plain request either way)
    bool get = false;
    const char* pathAndQuery;
    const char* body;
    const char* expected;  // message after the answer; starts as "before"
};

// The message is stored only for a successful POST whose path is exactly /v2/invite_friends, with
// the query ignored. Any other success here empties it: a GET to the same path answering "M"
// leaves "". A failed answer changes nothing, so "before" survives. A matching POST without a
// message also gives "".
const InviteCase kInviteCases[] = {
    {"PostWithMessage", true, false, "/v2/invite_friends", R"({"result":{"status":200,"message":"M"}})", "M"},
    {"PostWithQueryStillMatches", true, false, "/v2/invite_friends?a=1", R"({"result":{"status":200,"message":"M"}})",
     "M"},
    {"PostWithoutMessageIsEmpty", true, false, "/v2/invite_friends", R"({"result":{"status":200}})", ""},
    {"GetToSamePathEmpties", false, true, "/v2/invite_friends", R"({"result":{"status":200,"message":"M"}})", ""},
    {"PutToSamePathEmpties", false, false, "/v2/invite_friends", R"({"result":{"status":200,"message":"M"}})", ""},
    {"OtherPathEmpties", true, false, "/v2/invite_friends/x", R"({"result":{"status":200,"message":"M"}})", ""},
    {"FailedInvitationLeavesIt", true, false, "/v2/invite_friends", R"({"result":{"status":400,"message":"M"}})",
     "before"},
};

class InviteMessageTest : public NetworkManagerTest, public WithCase<InviteCase> {};

CASE_TEST(InviteMessageTest, SetWhenTheHandlerRuns) {
    const InviteCase& c = GetParam();
    server_->setReply({200, "application/json", c.body});
    // A starting text that is not empty lets the test tell an emptied message from an untouched
    // one.
    manager_->setInviteFriendSuccessMessage("before");
    // Stays in place if the handler never runs, so it cannot be confused with an expected message.
    std::string seenInHandler = "<not called>";
    Outcomes outcomes;
    // The message is read inside the handler, not after the wait, which proves that it was updated
    // before the handler was called. The counting handler is copied into the lambda and runs last.
    auto handler = [&, inner = outcomes.handler()](const KOZResult& r) {
        seenInHandler = manager_->inviteFriendSuccessMessage();
        inner(r);
    };
    const std::string url = server_->url(c.pathAndQuery);
    if (c.get) {
        manager_->GET(url, std::nullopt, handler);
    } else if (c.post) {
        manager_->POST(url, Variant::Map{{"code", "abc"}}, std::nullopt, handler);
    } else {
        manager_->PUT(url, Variant::Map{{"code", "abc"}}, std::nullopt, handler);
    }
    // The handler refers to locals of this test, so the test must not go on before the answer has
    // arrived.
    ASSERT_TRUE(outcomes.waitFor(1));
    EXPECT_EQ(seenInHandler, c.expected);
}

INSTANTIATE_CASES(Answers, InviteMessageTest, kInviteCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- Time-outs and cancelling ------------------------------------------------------

TEST_F(NetworkManagerTest, BothTimeoutsAreFifteenSecondsByDefault) {
    const auto& configuration = manager_->networkManager()->configuration();
    EXPECT_EQ(configuration.timeoutIntervalForRequest, 15);
    EXPECT_EQ(configuration.timeoutIntervalForResource, 15);
}

TEST_F(NetworkManagerTest, ServerThatNeverAnswersTimesOut) {
    // timeout is a global that a manager takes over when it is created. It is lowered for one
    // construction and restored at once, so managers created later get the usual value.
    const std::int64_t saved = timeout;
    timeout = 1;
    auto quick = std::make_shared<KOZNetworkManager>();
    timeout = saved;
    // The new manager keeps 1 after the global is back, and the fixture's manager, created
    // earlier, still has 15.
    EXPECT_EQ(quick->networkManager()->configuration().timeoutIntervalForResource, 1);
    EXPECT_EQ(manager_->networkManager()->configuration().timeoutIntervalForResource, 15);

    Outcomes outcomes;
    const auto started = std::chrono::steady_clock::now();
    quick->GET(server_->url("/hang"), std::nullopt, outcomes.handler());
    ASSERT_TRUE(outcomes.waitFor(1, 8));
    EXPECT_EQ(describe(outcomes[0]), "timedOut");
    // Five seconds lies between this manager's limit of 1 and the default of 15, so a request
    // running on the default could not pass.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    // A timed-out request must leave the table just like an answered one.
    EXPECT_TRUE(quick->requestQueue().empty());
}

TEST_F(NetworkManagerTest, CancelEndsEveryTaskAsCancelled) {
    Outcomes plain, upload;
    manager_->GET(server_->url("/hang"), std::nullopt, plain.handler());
    // An ImageParameter, even an empty one, turns the POST into an upload, and uploads are never
    // entered in the tables. That is why the sizes below are 1 although two tasks are running.
    manager_->POST(server_->url("/hang"), Variant::Map{{"a", 1}}, KOZNetworkManager::ImageParameter{}, upload.handler());
    // Both requests must have reached the server first, so that cancel() meets running tasks and
    // not ones still being set up.
    ASSERT_TRUE(runMainUntil([&] { return server_->hangingCount() == 2; }));
    manager_->cancel();
    // The tables are left to the completions.
    EXPECT_EQ(manager_->requestQueue().size(), 1u);
    EXPECT_EQ(manager_->requestHandlerQueue().size(), 1u);
    ASSERT_TRUE(plain.waitFor(1));
    ASSERT_TRUE(upload.waitFor(1));
    EXPECT_EQ(describe(plain[0]), "cancelled");
    EXPECT_EQ(describe(upload[0]), "cancelled");
    EXPECT_TRUE(manager_->requestQueue().empty());
    // cancel() reports once. Losing the network is different: there a pending handler is called
    // twice.
    EXPECT_EQ(plain.count(), 1u);
}

TEST_F(NetworkManagerTest, CancelWithNothingRunningDoesNothing) {
    manager_->cancel();
    // Draining gives any stray completion the chance to run before the table is checked.
    RunLoop::main().drain();
    EXPECT_TRUE(manager_->requestQueue().empty());
    // A normal request afterwards shows that cancel() ends the tasks but leaves the session
    // usable.
    EXPECT_EQ(describe(sendAndWait([&](KOZCompletionHandler h) { manager_->GET(server_->url("/a"), std::nullopt, h); })),
              "ok");
}

}  // namespace
