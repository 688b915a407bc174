/*
 * Sends requests through an HTTPSession to the fixture's local server and checks both ends of the
 * exchange: what the server recorded, read with seen(), and what the caller received in the
 * DataResponse. Most tests build a session, start a request, block in await() and then compare.
 * Tables of cases feed the parameterized tests for parameter placement, reply validation and
 * unsupported URLs; the other tests each arrange one situation by hand. The transport tests use
 * server routes that stall, trickle or drop, or addresses that cannot be reached, and check which
 * error code comes back.
 */
#include "tests/platform/net/HTTPSessionTestSupport.h"
#include "tests/support/CaseTable.h"

#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace http_session_tests {

namespace {

// MARK: - Where parameters go

struct PlacementCase {
    const char* name;
    HTTPMethod method;
    const char* path;
    // An absent map and an empty one are separate cases with the same expected outcome for GET:
    // the target stays "/echo", with no "?" added.
    std::optional<Variant::Map> parameters;
    HTTPSession::ParameterPlacement placement;
    // The path and query as the server should receive them. It also serves, joined to the server's
    // base address, as the URL the response's request should report.
    const char* target;
    const char* body;
    const char* contentType;
};

// With methodDependent placement GET, HEAD and DELETE put the parameters in the query, while POST,
// PUT and PATCH put them in a form body and leave a query already in the path alone. The last two
// rows override that choice for POST and DELETE. The separator depends on the path: "/echo" gains
// "?a=1", "/echo?z=9" gains "&a=1", and "/echo?" gains "a=1" with no second "?".
const PlacementCase kPlacementCases[] = {
    {"GetInQuery", HTTPMethod::GET, "/echo", kParameters, HTTPSession::ParameterPlacement::methodDependent,
     "/echo?a=1&b=x%20y", "", "<none>"},
    {"GetAfterExistingQuery", HTTPMethod::GET, "/echo?z=9", kParameters,
     HTTPSession::ParameterPlacement::methodDependent, "/echo?z=9&a=1&b=x%20y", "", "<none>"},
    {"GetAfterEmptyQuery", HTTPMethod::GET, "/echo?", kParameters, HTTPSession::ParameterPlacement::methodDependent,
     "/echo?a=1&b=x%20y", "", "<none>"},
    {"GetWithoutParameters", HTTPMethod::GET, "/echo", std::nullopt, HTTPSession::ParameterPlacement::methodDependent,
     "/echo", "", "<none>"},
    {"GetWithEmptyMap", HTTPMethod::GET, "/echo", Variant::Map{}, HTTPSession::ParameterPlacement::methodDependent,
     "/echo", "", "<none>"},
    {"DeleteInQuery", HTTPMethod::DELETE, "/echo", kParameters, HTTPSession::ParameterPlacement::methodDependent,
     "/echo?a=1&b=x%20y", "", "<none>"},
    {"HeadInQuery", HTTPMethod::HEAD, "/echo", kParameters, HTTPSession::ParameterPlacement::methodDependent,
     "/echo?a=1&b=x%20y", "", "<none>"},
    {"PostInBody", HTTPMethod::POST, "/echo", kParameters, HTTPSession::ParameterPlacement::methodDependent, "/echo",
     "a=1&b=x%20y", "application/x-www-form-urlencoded"},
    {"PutInBody", HTTPMethod::PUT, "/echo?z=9", kParameters, HTTPSession::ParameterPlacement::methodDependent,
     "/echo?z=9", "a=1&b=x%20y", "application/x-www-form-urlencoded"},
    {"PatchInBody", HTTPMethod::PATCH, "/echo", kParameters, HTTPSession::ParameterPlacement::methodDependent, "/echo",
     "a=1&b=x%20y", "application/x-www-form-urlencoded"},
    {"PostWithoutParametersHasNoBody", HTTPMethod::POST, "/echo", std::nullopt,
     HTTPSession::ParameterPlacement::methodDependent, "/echo", "", "<none>"},
    {"PostWithQueryPlacement", HTTPMethod::POST, "/echo", kParameters, HTTPSession::ParameterPlacement::queryString,
     "/echo?a=1&b=x%20y", "", "<none>"},
    {"DeleteWithBodyPlacement", HTTPMethod::DELETE, "/echo", kParameters, HTTPSession::ParameterPlacement::httpBody,
     "/echo", "a=1&b=x%20y", "application/x-www-form-urlencoded"},
};

// Joins the fixture, which supplies the server and its record, with one row of the table. The test
// body counts on the record being empty when a case starts, because it expects exactly one entry
// afterwards.
class ParameterPlacement : public HTTPSessionTest, public WithCase<PlacementCase> {};

CASE_TEST(ParameterPlacement, ReachesTheServerWhereExpected) {
    const PlacementCase& c = GetParam();
    auto session = makeSession();
    auto request = session->request(url(server_.url(c.path)), c.method, c.parameters, {}, c.placement);
    // JSON parsing is off because the HEAD row's answer has no body, and an empty body fails to
    // parse (see the EmptyBody reply case).
    DataResponse response = await(request, /*json=*/false);
    ASSERT_TRUE(response.result) << response.result.error().description;
    ASSERT_TRUE(response.response);
    EXPECT_EQ(response.response->statusCode, 200);
    auto all = seen();
    // This must be an ASSERT: the lines below index all[0], which would be out of bounds if
    // nothing had arrived.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].method, httpMethodName(c.method));
    EXPECT_EQ(all[0].target, c.target);
    EXPECT_EQ(all[0].body, c.body);
    EXPECT_EQ(all[0].header("Content-Type"), c.contentType);
    // An "Expect: 100-continue" header would make the client wait for the server's leave before it
    // sends the body.
    EXPECT_EQ(all[0].header("Expect"), "<none>");
    ASSERT_TRUE(response.request);
    // The request handed back carries the final URL, with the parameters already in the query, and
    // not the URL passed in.
    EXPECT_EQ(response.request->url.absoluteString(), server_.url(c.target));
}

// The row's name becomes part of the test's name, so GoogleTest needs it to be unique within the
// table and made of letters and digits.
INSTANTIATE_CASES(Cases, ParameterPlacement, kPlacementCases,
                  [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

// MARK: - Headers

TEST_F(HTTPSessionTest, SendsTheGivenHeadersAndNoExpectForLargeBodies) {
    auto session = makeSession();
    HTTPHeaders headers{{"KOZ-API-Auth-Token", "t0k3n"}, {"KOZ-App-Version", "ios/traveler;4.2.1;iPhone;12.1"},
                        {"KOZ-Timezone-Offset", "9"},
                        // The test server refuses form bodies beyond 8 KiB.
                        {"Content-Type", "text/plain"}};
    // Two MiB in a single parameter, large enough to count as a large body for an HTTP client that
    // decides on "Expect" by size.
    Variant::Map big{{"text", std::string(2 * 1024 * 1024, 'a')}};
    DataResponse response = await(session->request(url(server_.url("/echo")), HTTPMethod::POST, big, headers));
    ASSERT_TRUE(response.result) << response.result.error().description;
    auto all = seen();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].header("KOZ-API-Auth-Token"), "t0k3n");
    EXPECT_EQ(all[0].header("KOZ-App-Version"), "ios/traveler;4.2.1;iPhone;12.1");
    EXPECT_EQ(all[0].header("KOZ-Timezone-Offset"), "9");
    EXPECT_EQ(all[0].header("Content-Type"), "text/plain");
    EXPECT_EQ(all[0].header("Expect"), "<none>");
    // The body is still form-encoded although its type says text/plain: "text=" makes 5 bytes, and
    // 2 * 1024 * 1024 = 2097152 letters follow unescaped, 2097157 in all.
    EXPECT_EQ(all[0].body.size(), 5 + 2 * 1024 * 1024u);
}

// The form type is only a default. A Content-Type from the caller replaces it whole, so the
// charset survives, while the parameters still go into the body.
TEST_F(HTTPSessionTest, AGivenContentTypeIsKeptForAFormBody) {
    auto session = makeSession();
    await(session->request(url(server_.url("/echo")), HTTPMethod::POST, kParameters,
                           {{"Content-Type", "application/x-www-form-urlencoded; charset=utf-8"}}));
    auto all = seen();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].header("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");
}

// A request made whole by its caller goes out byte for byte: the body's
// escapes are not decoded, nothing is added to the query.
TEST_F(HTTPSessionTest, AGivenRequestIsSentAsItIs) {
    auto session = makeSession();
    // The body holds both kinds of escape that a decode and re-encode would alter: "%EA%B0%80" and
    // a bare "+".
    HTTPRequest request{url(server_.url("/echo?a=1")), HTTPMethod::POST, {}, dataFromString("code=%EA%B0%80&x=1+2")};
    DataResponse response = await(session->request(std::move(request)));
    ASSERT_TRUE(response.result) << response.result.error().description;
    auto all = seen();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].method, "POST");
    EXPECT_EQ(all[0].target, "/echo?a=1");
    EXPECT_EQ(all[0].body, "code=%EA%B0%80&x=1+2");
}

// One session's requests one after another go out on the same reused
// transfer handle: none may carry the method, body, headers or redirect
// choice of the one before.
TEST_F(HTTPSessionTest, EachRequestOnAReusedHandleCarriesNothingOfTheOneBefore) {
    // One request and its expected trace. The steps run in table order, and each is judged against
    // what the step before it could have left behind.
    struct Step {
        HTTPMethod method;
        const char* path;
        const char* body;
        HTTPHeaders headers;
        int status;
        // What the server's recording route saw (none for an answered
        // redirect): the method, the path, the body, the marker header.
        const char* seenMethod;
        // This and the two fields below are read only when seenMethod is set; the step that ends
        // in a 302 leaves all four null.
        const char* seenTarget;
        const char* seenBody;
        const char* seenMarker;
    };
    // The order matters: steps that set a body or a marker alternate with steps that set neither.
    // The GET after the POST would show a leftover "a=1" or "post", the DELETE after the PUT a
    // leftover "b=2", and the GET after the HEAD a wrong method. The last two rows ask for the
    // same path and differ only in the header, so the 200 shows that the earlier refusal to
    // redirect did not stick.
    const Step steps[] = {
        {HTTPMethod::POST, "/echo", "a=1", {{"X-Marker", "post"}, {"Content-Type", "text/plain"}}, 200, "POST",
         "/echo", "a=1", "post"},
        {HTTPMethod::GET, "/echo", "", {}, 200, "GET", "/echo", "", "<none>"},
        {HTTPMethod::PUT, "/echo", "b=2", {{"X-Marker", "put"}}, 200, "PUT", "/echo", "b=2", "put"},
        {HTTPMethod::DELETE, "/echo", "", {}, 200, "DELETE", "/echo", "", "<none>"},
        {HTTPMethod::HEAD, "/echo", "", {{"X-Marker", "head"}}, 200, "HEAD", "/echo", "", "head"},
        {HTTPMethod::GET, "/echo", "", {}, 200, "GET", "/echo", "", "<none>"},
        // With headers of its own not followed, without followed.
        {HTTPMethod::GET, "/redirect", "", {{"X-Marker", "kept"}}, 302, nullptr, nullptr, nullptr, nullptr},
        {HTTPMethod::GET, "/redirect", "", {}, 200, "GET", "/echo", "", "<none>"},
    };
    // Created once, outside the loop; a new session for each step would leave no earlier request
    // to inherit from.
    auto session = makeSession();
    for (const Step& step : steps) {
        // The server's record grows across the steps, so each step compares it with its size just
        // before the request.
        const auto before = seen().size();
        HTTPRequest request{url(server_.url(step.path)), step.method, step.headers, dataFromString(step.body)};
        DataResponse response = await(session->request(std::move(request)), /*json=*/false);
        ASSERT_TRUE(response.response) << step.path;
        EXPECT_EQ(response.response->statusCode, step.status) << step.path;
        const auto all = seen();
        // An answered redirect never reaches the recording route, so the record must not have
        // grown, and there is no entry to compare.
        if (!step.seenMethod) {
            EXPECT_EQ(all.size(), before) << step.path;
            continue;
        }
        // Without this check back() could be the entry of an earlier step, and a request that
        // never arrived might pass on old data.
        ASSERT_GT(all.size(), before) << step.seenMethod << " " << step.path;
        const Seen& last = all.back();
        EXPECT_EQ(last.method, step.seenMethod);
        EXPECT_EQ(last.target, step.seenTarget) << step.seenMethod << " " << step.path;
        EXPECT_EQ(last.body, step.seenBody) << step.seenMethod << " " << step.path;
        EXPECT_EQ(last.header("X-Marker"), step.seenMarker) << step.seenMethod << " " << step.path;
        // Only the POST step gives a Content-Type. For the PUT both sides are true: its body "b=2"
        // must go out with no type, neither the POST's text/plain nor a default form type.
        EXPECT_EQ(last.header("Content-Type") == "<none>", step.method != HTTPMethod::POST) << step.seenMethod;
    }
}

// MARK: - Validation and parsing

struct ReplyCase {
    const char* name;
    int status;
    // No value means that the server is not told any type, which is how the missing-type case is
    // made.
    std::optional<std::string> contentType;
    std::string body;
    bool validateType;
    bool validateStatus;
    HTTPError::ClientReason reason;  // none: success
    std::optional<JSON> json;        // expected value on success
};

// Besides plain successes the rows fix some less obvious rules. A 500 passes when only the type is
// checked, and a type matches whatever its letter case and despite a charset parameter. A bare
// number, text or null counts as JSON, but an empty body does not. When type and status are both
// wrong, as with 404 and text/html, the type is the reason reported.
const ReplyCase kReplyCases[] = {
    {"JsonWithCharset", 200, "application/json; charset=utf-8", "{\"a\":1}", true, false, HTTPError::ClientReason::none,
     JSON::object({{"a", 1}})},
    {"JsonTypeInUpperCase", 200, "Application/JSON", "[1]", true, false, HTTPError::ClientReason::none,
     JSON::array({1})},
    {"HtmlRejected", 200, "text/html", "{}", true, false, HTTPError::ClientReason::unacceptableContentType, std::nullopt},
    {"MissingTypeRejected", 200, std::nullopt, "{}", true, false, HTTPError::ClientReason::unacceptableContentType,
     std::nullopt},
    {"HtmlAcceptedWithoutValidation", 200, "text/html", "true", false, false, HTTPError::ClientReason::none, JSON(true)},
    {"ServerErrorWithJsonPassesTypeCheck", 500, "application/json", "{\"s\":500}", true, false,
     HTTPError::ClientReason::none, JSON::object({{"s", 500}})},
    {"NotFoundFailsStatusCheck", 404, "application/json", "{}", true, true,
     HTTPError::ClientReason::unacceptableStatusCode, std::nullopt},
    {"TypeCheckedBeforeStatus", 404, "text/html", "{}", true, true, HTTPError::ClientReason::unacceptableContentType,
     std::nullopt},
    {"FragmentNumber", 200, "application/json", "3", true, true, HTTPError::ClientReason::none, JSON(3)},
    {"FragmentText", 200, "application/json", "\"x\"", true, false, HTTPError::ClientReason::none, JSON("x")},
    {"FragmentNull", 200, "application/json", "null", true, false, HTTPError::ClientReason::none, JSON()},
    {"EmptyBody", 200, "application/json", "", true, false, HTTPError::ClientReason::responseSerializationFailed,
     std::nullopt},
    {"NotJson", 200, "application/json", "<html></html>", true, false,
     HTTPError::ClientReason::responseSerializationFailed, std::nullopt},
};

class Replies : public HTTPSessionTest, public WithCase<ReplyCase> {};

// The reply route builds its answer from the query, so each row writes its own status, type and
// body into the request and then reads them back as the server's answer.
CASE_TEST(Replies, AreValidatedThenParsed) {
    const ReplyCase& c = GetParam();
    Variant::Map query{{"status", c.status}, {"body", c.body}};
    if (c.contentType) query["type"] = *c.contentType;
    auto session = makeSession();
    auto request = session->request(url(server_.url("/reply")), HTTPMethod::GET, query, {});
    // The checks are attached after the request is created but before await() collects the answer.
    // A row with neither check goes straight to parsing, which is why text/html with the body
    // "true" succeeds.
    if (c.validateType) request->validate({"application/json"});
    if (c.validateStatus) request->validateStatus();
    DataResponse response = await(request);
    ASSERT_TRUE(response.response);
    EXPECT_EQ(response.response->statusCode, c.status);
    // Checked ahead of the split between success and failure: a reply that is rejected or cannot
    // be parsed still hands over its body.
    EXPECT_EQ(stringFromData(response.data), c.body);
    if (c.reason == HTTPError::ClientReason::none) {
        ASSERT_TRUE(response.result) << response.result.error().description;
        EXPECT_EQ(*response.result, *c.json) << response.result->rawString();
        // The checks below read error(), which applies only to a failed result.
        return;
    }
    ASSERT_FALSE(response.result);
    const HTTPError& error = response.result.error();
    EXPECT_EQ(error.domain, HTTPError::Domain::client);
    EXPECT_EQ(error.reason, c.reason);
    // The URL in the error is that of the request as built, including the query made from the
    // parameters.
    EXPECT_EQ(error.failingURL, request->request()->url.absoluteString());
    EXPECT_FALSE(error.description.empty());
    // The error carries a status code only when the status is the reason. The 404 with text/html
    // is rejected for its type and so has none, although the response itself still says 404.
    if (c.reason == HTTPError::ClientReason::unacceptableStatusCode) {
        EXPECT_EQ(error.statusCode, c.status);
    } else {
        EXPECT_FALSE(error.statusCode);
    }
}

INSTANTIATE_CASES(Cases, Replies, kReplyCases,
                  [](const testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

// Excessive nesting is reported through the ordinary parse failure reason, and the limit of 512
// levels appears in the description so that it can be told from plain malformed text.
TEST_F(HTTPSessionTest, AnAnswerNestedTooDeeplyIsAnUnreadableAnswerThatSaysWhy) {
    auto session = makeSession();
    DataResponse response = await(session->request(url(server_.url("/deep")), HTTPMethod::GET, std::nullopt, {}));
    ASSERT_FALSE(response.result);
    EXPECT_EQ(response.result.error().reason, HTTPError::ClientReason::responseSerializationFailed);
    EXPECT_EQ(response.result.error().description,
              "JSON could not be serialized because the body is nested deeper than 512 levels.");
    EXPECT_EQ(response.data.size(), 200'000u) << "the body itself is still handed over";
}

// With JSON parsing off, a body that is not JSON still counts as success; the result then holds a
// null value, and the content has to be read from data.
TEST_F(HTTPSessionTest, ResponseDataHandsOverTheRawBodyAndHeaders) {
    auto session = makeSession();
    Variant::Map query{{"type", "text/plain"}, {"body", "plain text"}};
    DataResponse response = await(session->request(url(server_.url("/reply")), HTTPMethod::GET, query, {}), false);
    ASSERT_TRUE(response.result);
    EXPECT_TRUE(response.result->isNull());
    EXPECT_EQ(stringFromData(response.data), "plain text");
    ASSERT_TRUE(response.response);
    EXPECT_EQ(response.response->mimeType(), "text/plain");
    // "plain text" is 10 characters long.
    EXPECT_EQ(response.response->headers.value("content-length"), "10");
}

// A request without headers of its own follows the redirect to "/echo", and the response's URL is
// where it ended, not where it began.
TEST_F(HTTPSessionTest, FollowsRedirectsAndReportsTheFinalURL) {
    auto session = makeSession();
    DataResponse response = await(session->request(url(server_.url("/redirect")), HTTPMethod::GET, std::nullopt, {}));
    ASSERT_TRUE(response.result) << response.result.error().description;
    ASSERT_TRUE(response.response);
    EXPECT_EQ(response.response->url.absoluteString(), server_.url("/echo"));

    // A redirect that never settles ends in an error of its own rather than in a timeout.
    DataResponse looping = await(session->request(url(server_.url("/loop")), HTTPMethod::GET, std::nullopt, {}));
    EXPECT_EQ(errorCode(looping), HTTPError::httpTooManyRedirects);
}

// Any header given by the caller turns redirects off for that request: the 302 itself is the
// answer, its URL is unchanged, and the token is not sent on to the redirect's target.
TEST_F(HTTPSessionTest, RequestWithItsOwnHeadersIsNotRedirected) {
    auto session = makeSession();
    DataResponse response = await(session->request(url(server_.url("/redirect")), HTTPMethod::GET, std::nullopt,
                                                    HTTPHeaders{{"KOZ-API-Auth-Token", "secret"}}));
    ASSERT_TRUE(response.response);
    EXPECT_EQ(response.response->statusCode, 302);
    EXPECT_EQ(response.response->url.absoluteString(), server_.url("/redirect"));
}

// MARK: - Transport failures

TEST_F(HTTPSessionTest, StallLongerThanTheRequestTimeoutTimesOut) {
    auto session = makeSession(configured([](auto& c) { c.timeoutIntervalForRequest = 0.5; }));
    auto started = std::chrono::steady_clock::now();
    DataResponse response = await(session->request(url(server_.url("/slow")), HTTPMethod::GET, std::nullopt, {}));
    auto elapsed = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(errorCode(response), HTTPError::timedOut);
    // The request went out before the wait began: the server may have acted on it.
    EXPECT_FALSE(response.result.error().nothingSent);
    EXPECT_EQ(response.result.error().failingURL, server_.url("/slow"));
    // The lower bound sits 50 ms under the 0.5 s timeout to allow for timer slack; the upper one
    // leaves a second for a busy machine while still showing that the timeout ended the wait.
    EXPECT_GE(elapsed, 450ms);
    EXPECT_LT(elapsed, 1500ms);
}

// The request timeout limits the silence between arriving bytes, so each piece of the trickle
// starts it anew. The resource timeout limits the whole transfer and is not renewed.
TEST_F(HTTPSessionTest, SteadyTrickleOutlivesRequestTimeoutButNotResourceTimeout) {
    auto session = makeSession(configured([](auto& c) {
        c.timeoutIntervalForRequest = 0.3;
        c.timeoutIntervalForResource = 0.8;
    }));
    auto started = std::chrono::steady_clock::now();
    DataResponse response = await(session->request(url(server_.url("/trickle")), HTTPMethod::GET, std::nullopt, {}));
    auto elapsed = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(errorCode(response), HTTPError::timedOut);
    // Both timeouts give the same error code, so only the elapsed time tells them apart: at least
    // 750 ms rules out the 0.3 s limit and leaves the 0.8 s one.
    EXPECT_GE(elapsed, 750ms);
    EXPECT_LT(elapsed, 2000ms);
}

// The request had gone out before the connection broke, so nothingSent must be false: a caller
// cannot assume that the server did not act on it.
TEST_F(HTTPSessionTest, ConnectionDroppedMidAnswerIsConnectionLost) {
    auto session = makeSession();
    DataResponse response = await(session->request(url(server_.url("/drop")), HTTPMethod::GET, std::nullopt, {}));
    EXPECT_EQ(errorCode(response), HTTPError::networkConnectionLost);
    EXPECT_FALSE(response.result.error().nothingSent);
}

TEST_F(HTTPSessionTest, BodyBeyondTheLimitFails) {
    // The body "[1,2,3,4,5]" is 11 bytes against a limit of 4, so a valid JSON answer fails on its
    // size alone.
    auto session = makeSession(configured([](auto& c) { c.maximumBodyBytes = 4; }));
    Variant::Map query{{"type", "application/json"}, {"body", "[1,2,3,4,5]"}};
    DataResponse response = await(session->request(url(server_.url("/reply")), HTTPMethod::GET, query, {}));
    EXPECT_EQ(errorCode(response), HTTPError::dataLengthExceedsMaximum);
}

TEST_F(HTTPSessionTest, ConnectionRefusedCannotConnect) {
    int port = 0;
    {
        // Starting a server and letting it go at the end of this block yields a port that was just
        // free and has no listener any more. The port has to be read before the block closes.
        LocalHTTPServer closed;
        ASSERT_TRUE(closed.start());
        port = closed.port();
    }
    auto session = makeSession();
    std::string address = "http://127.0.0.1:" + std::to_string(port) + "/echo";
    DataResponse response = await(session->request(url(address), HTTPMethod::GET, std::nullopt, {}));
    EXPECT_EQ(errorCode(response), HTTPError::cannotConnectToHost);
    EXPECT_TRUE(response.result.error().nothingSent) << "a refused connection carried nothing";
    EXPECT_EQ(response.result.error().domain, HTTPError::Domain::url);
    EXPECT_EQ(response.result.error().failingURL, address);
    // No HTTP answer ever began, so there is no response object, only the error.
    EXPECT_FALSE(response.response);
}

TEST_F(HTTPSessionTest, NetworkUnreachableIsNotConnected) {
    // Linux refuses a TCP connection to a multicast group with ENETUNREACH,
    // the same answer as when no route leads anywhere.
    auto session = makeSession();
    DataResponse response = await(session->request(url("http://224.0.0.1:9/"), HTTPMethod::GET, std::nullopt, {}));
    EXPECT_EQ(errorCode(response), HTTPError::notConnectedToInternet);
    EXPECT_TRUE(response.result.error().nothingSent);
}

// The fixture's server speaks plain HTTP on this port. The TCP connection therefore succeeds and
// the failure comes from the handshake, which must not be reported as a failure to connect.
TEST_F(HTTPSessionTest, TLSHandshakeWithAPlainServerFailsSecurely) {
    auto session = makeSession();
    std::string address = "https://127.0.0.1:" + std::to_string(server_.port()) + "/echo";
    DataResponse response = await(session->request(url(address), HTTPMethod::GET, std::nullopt, {}));
    EXPECT_EQ(errorCode(response), HTTPError::secureConnectionFailed);
}

TEST_F(HTTPSessionTest, UnknownHostCannotBeFound) {
    // Longer than the resolver's five seconds before it asks again, and
    // within the wait for the answer: a look-up whose first query is lost (a
    // busy machine, other programs' look-ups) still ends as not found rather
    // than as timed out.
    auto session = makeSession(configured([](auto& c) { c.timeoutIntervalForRequest = 9; }));
    // The top-level domain "invalid" is reserved and never resolves, so the outcome does not
    // depend on which names exist.
    DataResponse response =
        await(session->request(url("http://no-such-host.invalid/"), HTTPMethod::GET, std::nullopt, {}));
    EXPECT_EQ(errorCode(response), HTTPError::cannotFindHost);
}

struct UnsupportedCase {
    const char* name;
    const char* url;
};

// URLs the session cannot send: two without a scheme, two with a scheme other than HTTP, and one
// with the http scheme but no host.
const UnsupportedCase kUnsupportedCases[] = {
    {"RelativeWord", "offers"},
    {"RelativePath", "/v2/offers?page=1"},
    {"Ftp", "ftp://127.0.0.1/file"},
    {"File", "file:///etc/hostname"},
    {"HttpWithoutHost", "http:offers"},
};

class UnsupportedURLs : public HTTPSessionTest, public WithCase<UnsupportedCase> {};

// A URL that cannot be sent must look to the caller like any other failed request: there is a task
// at once, and the error arrives later through the handler.
CASE_TEST(UnsupportedURLs, FailWithATaskAndOneLateHandlerCall) {
    auto session = makeSession();
    auto request = session->request(url(GetParam().url), HTTPMethod::GET, std::nullopt, {});
    ASSERT_TRUE(request->task());
    auto received = attach(request);
    // The handler must not run inside attach(), even though the failure could be known by then;
    // callers may rely on finishing their own setup first.
    EXPECT_EQ(received->calls, 0);
    ASSERT_TRUE(runMainUntil([&] { return received->calls > 0; }));
    // Runs whatever is still queued on the main loop, so that a second handler call would show up
    // in the count below.
    RunLoop::main().drain();
    EXPECT_EQ(received->calls, 1);
    EXPECT_EQ(errorCode(*received->response), HTTPError::unsupportedURL);
    EXPECT_EQ(request->task()->state(), HTTPTask::State::completed);
}

INSTANTIATE_CASES(Cases, UnsupportedURLs, kUnsupportedCases,
                  [](const testing::TestParamInfo<UnsupportedCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace http_session_tests
