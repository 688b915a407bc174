#include "platform/net/HTTPSession.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "tests/support/LocalHTTPServer.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace http_session_tests {

// The resolver's compatibility header, pulled in by httplib, defines DELETE.
#undef DELETE

namespace {

using namespace std::chrono_literals;

// A configuration with some members changed.
HTTPSessionConfiguration configured(const std::function<void(HTTPSessionConfiguration&)>& change) {
    HTTPSessionConfiguration configuration;
    change(configuration);
    return configuration;
}

URL url(const std::string& text) {
    auto parsed = URL::fromString(text);
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(*URL::fromString("http://invalid.invalid/"));
}

// What the server saw of one request.
struct Seen {
    std::string method;
    std::string target;
    std::string body;
    httplib::Headers headers;

    std::string header(const std::string& name) const {
        auto found = headers.find(name);
        return found == headers.end() ? std::string("<none>") : found->second;
    }
};

// The outcome of one response handler, kept alive apart from the test's
// stack so a late call cannot touch freed memory.
struct Received {
    int calls = 0;
    bool onMainThread = false;
    std::optional<DataResponse> response;
};

int errorCode(const DataResponse& response) {
    return response.result ? 0 : response.result.error().code;
}

class HTTPSessionTest : public testing::Test {
protected:
    void SetUp() override {
        auto& s = server_.server();
        auto record = [this](const httplib::Request& request, httplib::Response& response) {
            {
                std::lock_guard lock(mutex_);
                seen_.push_back(Seen{request.method, request.target, request.body, request.headers});
            }
            response.set_content("{}", "application/json");
        };
        s.Get("/echo", record);
        s.Post("/echo", record);
        s.Put("/echo", record);
        s.Patch("/echo", record);
        s.Delete("/echo", record);
        // Answers with the status, content type and body its query asks for.
        s.Get("/reply", [](const httplib::Request& request, httplib::Response& response) {
            response.status = request.has_param("status") ? std::stoi(request.get_param_value("status")) : 200;
            if (request.has_param("type")) {
                response.set_content(request.get_param_value("body"), request.get_param_value("type").c_str());
            } else {
                response.body = request.get_param_value("body");
            }
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            {
                std::lock_guard lock(mutex_);
                ++slowArrived_;
            }
            waitForRelease(3s);
            response.set_content("{}", "application/json");
        });
        // Keeps sending a byte every 50 ms, so no stall ever happens.
        s.Get("/trickle", [this](const httplib::Request&, httplib::Response& response) {
            auto started = std::chrono::steady_clock::now();
            response.set_chunked_content_provider("application/json", [this, started](std::size_t, httplib::DataSink& sink) {
                if (isReleased() || std::chrono::steady_clock::now() - started > 3s) {
                    sink.done();
                    return true;
                }
                std::this_thread::sleep_for(50ms);
                return sink.write(" ", 1);
            });
        });
        // Promises 100 bytes, sends 10, then drops the connection.
        s.Get("/drop", [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(100, "application/json",
                                          [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (offset > 0) return false;
                                              sink.write("0123456789", 10);
                                              return true;
                                          });
        });
        // 100,000 nested arrays: 200 KB that a recursive walk cannot survive.
        s.Get("/deep", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(100'000, '[') + std::string(100'000, ']'), "application/json");
        });
        s.Get("/redirect", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/echo"); });
        s.Get("/loop", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/loop"); });
        ASSERT_TRUE(server_.start());
    }

    void TearDown() override {
        release();
        server_.stop();
    }

    std::shared_ptr<HTTPSession> makeSession(HTTPSessionConfiguration configuration = {}) {
        return HTTPSession::make(std::move(configuration));
    }

    std::shared_ptr<Received> attach(const std::shared_ptr<DataRequest>& request, bool json = true) {
        auto received = std::make_shared<Received>();
        auto handler = [received](const DataResponse& response) {
            ++received->calls;
            received->onMainThread = RunLoop::isMainThread();
            received->response = response;
        };
        if (json) {
            request->responseJSON(handler);
        } else {
            request->responseData(handler);
        }
        return received;
    }

    DataResponse await(const std::shared_ptr<DataRequest>& request, bool json = true) {
        auto received = attach(request, json);
        EXPECT_TRUE(runMainUntil([&] { return received->calls > 0; }));
        EXPECT_TRUE(received->onMainThread);
        return received->response.value_or(DataResponse{});
    }

    std::vector<Seen> seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

    int slowArrived() {
        std::lock_guard lock(mutex_);
        return slowArrived_;
    }

    void waitForRelease(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        released_cv_.wait_for(lock, limit, [this] { return released_; });
    }
    bool isReleased() {
        std::lock_guard lock(mutex_);
        return released_;
    }
    void release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        released_cv_.notify_all();
    }

    LocalHTTPServer server_;
    std::mutex mutex_;
    std::condition_variable released_cv_;
    bool released_ = false;
    int slowArrived_ = 0;
    std::vector<Seen> seen_;
};

// MARK: - Where parameters go

struct PlacementCase {
    const char* name;
    HTTPMethod method;
    const char* path;
    std::optional<Variant::Map> parameters;
    HTTPSession::ParameterPlacement placement;
    const char* target;
    const char* body;
    const char* contentType;
};

const Variant::Map kParameters{{"b", "x y"}, {"a", 1}};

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

class ParameterPlacement : public HTTPSessionTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(ParameterPlacement, ReachesTheServerWhereExpected) {
    const PlacementCase& c = GetParam();
    auto session = makeSession();
    auto request = session->request(url(server_.url(c.path)), c.method, c.parameters, {}, c.placement);
    DataResponse response = await(request, /*json=*/false);
    ASSERT_TRUE(response.result) << response.result.error().description;
    ASSERT_TRUE(response.response);
    EXPECT_EQ(response.response->statusCode, 200);
    auto all = seen();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].method, httpMethodName(c.method));
    EXPECT_EQ(all[0].target, c.target);
    EXPECT_EQ(all[0].body, c.body);
    EXPECT_EQ(all[0].header("Content-Type"), c.contentType);
    EXPECT_EQ(all[0].header("Expect"), "<none>");
    ASSERT_TRUE(response.request);
    EXPECT_EQ(response.request->url.absoluteString(), server_.url(c.target));
}

INSTANTIATE_TEST_SUITE_P(Cases, ParameterPlacement, testing::ValuesIn(kPlacementCases),
                         [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

// MARK: - Headers

TEST_F(HTTPSessionTest, SendsTheGivenHeadersAndNoExpectForLargeBodies) {
    auto session = makeSession();
    HTTPHeaders headers{{"KOZ-API-Auth-Token", "t0k3n"}, {"KOZ-App-Version", "ios/traveler;4.2.1;iPhone;12.1"},
                        {"KOZ-Timezone-Offset", "9"},
                        // The test server refuses form bodies beyond 8 KiB.
                        {"Content-Type", "text/plain"}};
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
    EXPECT_EQ(all[0].body.size(), 5 + 2 * 1024 * 1024u);
}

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
    HTTPRequest request{url(server_.url("/echo?a=1")), HTTPMethod::POST, {}, dataFromString("code=%EA%B0%80&x=1+2")};
    DataResponse response = await(session->request(std::move(request)));
    ASSERT_TRUE(response.result) << response.result.error().description;
    auto all = seen();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].method, "POST");
    EXPECT_EQ(all[0].target, "/echo?a=1");
    EXPECT_EQ(all[0].body, "code=%EA%B0%80&x=1+2");
}

// MARK: - Validation and parsing

struct ReplyCase {
    const char* name;
    int status;
    std::optional<std::string> contentType;
    std::string body;
    bool validateType;
    bool validateStatus;
    HTTPError::ClientReason reason;  // none: success
    std::optional<JSON> json;        // expected value on success
};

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

class Replies : public HTTPSessionTest, public testing::WithParamInterface<ReplyCase> {};

TEST_P(Replies, AreValidatedThenParsed) {
    const ReplyCase& c = GetParam();
    Variant::Map query{{"status", c.status}, {"body", c.body}};
    if (c.contentType) query["type"] = *c.contentType;
    auto session = makeSession();
    auto request = session->request(url(server_.url("/reply")), HTTPMethod::GET, query, {});
    if (c.validateType) request->validate({"application/json"});
    if (c.validateStatus) request->validateStatus();
    DataResponse response = await(request);
    ASSERT_TRUE(response.response);
    EXPECT_EQ(response.response->statusCode, c.status);
    EXPECT_EQ(stringFromData(response.data), c.body);
    if (c.reason == HTTPError::ClientReason::none) {
        ASSERT_TRUE(response.result) << response.result.error().description;
        EXPECT_EQ(*response.result, *c.json) << response.result->rawString();
        return;
    }
    ASSERT_FALSE(response.result);
    const HTTPError& error = response.result.error();
    EXPECT_EQ(error.domain, HTTPError::Domain::client);
    EXPECT_EQ(error.reason, c.reason);
    EXPECT_EQ(error.failingURL, request->request()->url.absoluteString());
    EXPECT_FALSE(error.description.empty());
    if (c.reason == HTTPError::ClientReason::unacceptableStatusCode) {
        EXPECT_EQ(error.statusCode, c.status);
    } else {
        EXPECT_FALSE(error.statusCode);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Replies, testing::ValuesIn(kReplyCases),
                         [](const testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

TEST_F(HTTPSessionTest, AnAnswerNestedTooDeeplyIsAnUnreadableAnswerThatSaysWhy) {
    auto session = makeSession();
    DataResponse response = await(session->request(url(server_.url("/deep")), HTTPMethod::GET, std::nullopt, {}));
    ASSERT_FALSE(response.result);
    EXPECT_EQ(response.result.error().reason, HTTPError::ClientReason::responseSerializationFailed);
    EXPECT_EQ(response.result.error().description,
              "JSON could not be serialized because the body is nested deeper than 512 levels.");
    EXPECT_EQ(response.data.size(), 200'000u) << "the body itself is still handed over";
}

TEST_F(HTTPSessionTest, ResponseDataHandsOverTheRawBodyAndHeaders) {
    auto session = makeSession();
    Variant::Map query{{"type", "text/plain"}, {"body", "plain text"}};
    DataResponse response = await(session->request(url(server_.url("/reply")), HTTPMethod::GET, query, {}), false);
    ASSERT_TRUE(response.result);
    EXPECT_TRUE(response.result->isNull());
    EXPECT_EQ(stringFromData(response.data), "plain text");
    ASSERT_TRUE(response.response);
    EXPECT_EQ(response.response->mimeType(), "text/plain");
    EXPECT_EQ(response.response->headers.value("content-length"), "10");
}

TEST_F(HTTPSessionTest, FollowsRedirectsAndReportsTheFinalURL) {
    auto session = makeSession();
    DataResponse response = await(session->request(url(server_.url("/redirect")), HTTPMethod::GET, std::nullopt, {}));
    ASSERT_TRUE(response.result) << response.result.error().description;
    ASSERT_TRUE(response.response);
    EXPECT_EQ(response.response->url.absoluteString(), server_.url("/echo"));

    DataResponse looping = await(session->request(url(server_.url("/loop")), HTTPMethod::GET, std::nullopt, {}));
    EXPECT_EQ(errorCode(looping), HTTPError::httpTooManyRedirects);
}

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
    EXPECT_EQ(response.result.error().failingURL, server_.url("/slow"));
    EXPECT_GE(elapsed, 450ms);
    EXPECT_LT(elapsed, 1500ms);
}

TEST_F(HTTPSessionTest, SteadyTrickleOutlivesRequestTimeoutButNotResourceTimeout) {
    auto session = makeSession(configured([](auto& c) {
        c.timeoutIntervalForRequest = 0.3;
        c.timeoutIntervalForResource = 0.8;
    }));
    auto started = std::chrono::steady_clock::now();
    DataResponse response = await(session->request(url(server_.url("/trickle")), HTTPMethod::GET, std::nullopt, {}));
    auto elapsed = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(errorCode(response), HTTPError::timedOut);
    EXPECT_GE(elapsed, 750ms);
    EXPECT_LT(elapsed, 2000ms);
}

TEST_F(HTTPSessionTest, ConnectionDroppedMidAnswerIsConnectionLost) {
    auto session = makeSession();
    DataResponse response = await(session->request(url(server_.url("/drop")), HTTPMethod::GET, std::nullopt, {}));
    EXPECT_EQ(errorCode(response), HTTPError::networkConnectionLost);
}

TEST_F(HTTPSessionTest, BodyBeyondTheLimitFails) {
    auto session = makeSession(configured([](auto& c) { c.maximumBodyBytes = 4; }));
    Variant::Map query{{"type", "application/json"}, {"body", "[1,2,3,4,5]"}};
    DataResponse response = await(session->request(url(server_.url("/reply")), HTTPMethod::GET, query, {}));
    EXPECT_EQ(errorCode(response), HTTPError::dataLengthExceedsMaximum);
}

TEST_F(HTTPSessionTest, ConnectionRefusedCannotConnect) {
    int port = 0;
    {
        LocalHTTPServer closed;
        ASSERT_TRUE(closed.start());
        port = closed.port();
    }
    auto session = makeSession();
    std::string address = "http://127.0.0.1:" + std::to_string(port) + "/echo";
    DataResponse response = await(session->request(url(address), HTTPMethod::GET, std::nullopt, {}));
    EXPECT_EQ(errorCode(response), HTTPError::cannotConnectToHost);
    EXPECT_EQ(response.result.error().domain, HTTPError::Domain::url);
    EXPECT_EQ(response.result.error().failingURL, address);
    EXPECT_FALSE(response.response);
}

TEST_F(HTTPSessionTest, NetworkUnreachableIsNotConnected) {
    // Linux refuses a TCP connection to a multicast group with ENETUNREACH,
    // the same answer as when no route leads anywhere.
    auto session = makeSession();
    DataResponse response = await(session->request(url("http://224.0.0.1:9/"), HTTPMethod::GET, std::nullopt, {}));
    EXPECT_EQ(errorCode(response), HTTPError::notConnectedToInternet);
}

TEST_F(HTTPSessionTest, TLSHandshakeWithAPlainServerFailsSecurely) {
    auto session = makeSession();
    std::string address = "https://127.0.0.1:" + std::to_string(server_.port()) + "/echo";
    DataResponse response = await(session->request(url(address), HTTPMethod::GET, std::nullopt, {}));
    EXPECT_EQ(errorCode(response), HTTPError::secureConnectionFailed);
}

TEST_F(HTTPSessionTest, UnknownHostCannotBeFound) {
    auto session = makeSession(configured([](auto& c) { c.timeoutIntervalForRequest = 5; }));
    DataResponse response =
        await(session->request(url("http://no-such-host.invalid/"), HTTPMethod::GET, std::nullopt, {}));
    EXPECT_EQ(errorCode(response), HTTPError::cannotFindHost);
}

struct UnsupportedCase {
    const char* name;
    const char* url;
};

const UnsupportedCase kUnsupportedCases[] = {
    {"RelativeWord", "offers"},
    {"RelativePath", "/v2/offers?page=1"},
    {"Ftp", "ftp://127.0.0.1/file"},
    {"File", "file:///etc/hostname"},
    {"HttpWithoutHost", "http:offers"},
};

class UnsupportedURLs : public HTTPSessionTest, public testing::WithParamInterface<UnsupportedCase> {};

TEST_P(UnsupportedURLs, FailWithATaskAndOneLateHandlerCall) {
    auto session = makeSession();
    auto request = session->request(url(GetParam().url), HTTPMethod::GET, std::nullopt, {});
    ASSERT_TRUE(request->task());
    auto received = attach(request);
    EXPECT_EQ(received->calls, 0);
    ASSERT_TRUE(runMainUntil([&] { return received->calls > 0; }));
    RunLoop::main().drain();
    EXPECT_EQ(received->calls, 1);
    EXPECT_EQ(errorCode(*received->response), HTTPError::unsupportedURL);
    EXPECT_EQ(request->task()->state(), HTTPTask::State::completed);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnsupportedURLs, testing::ValuesIn(kUnsupportedCases),
                         [](const testing::TestParamInfo<UnsupportedCase>& info) { return std::string(info.param.name); });

// MARK: - Tasks

TEST_F(HTTPSessionTest, CancelEndsARunningTransferAsCancelled) {
    auto session = makeSession();
    auto request = session->request(url(server_.url("/slow")), HTTPMethod::GET, std::nullopt, {});
    auto received = attach(request);
    ASSERT_TRUE(runMainUntil([&] { return slowArrived() == 1; }));
    EXPECT_EQ(request->task()->state(), HTTPTask::State::running);
    request->task()->cancel();
    EXPECT_NE(request->task()->state(), HTTPTask::State::running);  // canceling, or completed already
    ASSERT_TRUE(runMainUntil([&] { return received->calls > 0; }, 2.0));
    EXPECT_EQ(errorCode(*received->response), HTTPError::cancelled);
    EXPECT_EQ(request->task()->state(), HTTPTask::State::completed);
    request->task()->cancel();  // late cancel: nothing more happens
    RunLoop::main().drain();
    EXPECT_EQ(received->calls, 1);
}

TEST_F(HTTPSessionTest, CancelBeforeTheTransferStartsSendsNothing) {
    auto session = makeSession();
    auto request = session->request(url(server_.url("/echo")), HTTPMethod::POST, kParameters, {});
    request->task()->cancel();
    DataResponse response = await(request);
    EXPECT_EQ(errorCode(response), HTTPError::cancelled);
    // The cancel raced the transfer thread; most runs nothing reaches the
    // server, but it is not wrong if the request went out first.
    EXPECT_LE(seen().size(), 1u);
}

TEST_F(HTTPSessionTest, GetAllTasksListsRunningTasksAsynchronously) {
    auto session = makeSession();
    auto first = session->request(url(server_.url("/slow")), HTTPMethod::GET, std::nullopt, {});
    auto second = session->request(url(server_.url("/slow")), HTTPMethod::GET, std::nullopt, {});
    auto firstReceived = attach(first);
    auto secondReceived = attach(second);
    EXPECT_NE(first->task()->taskIdentifier(), second->task()->taskIdentifier());

    std::optional<std::vector<std::shared_ptr<HTTPTask>>> listed;
    session->getAllTasks([&](std::vector<std::shared_ptr<HTTPTask>> tasks) { listed = std::move(tasks); });
    EXPECT_FALSE(listed);
    ASSERT_TRUE(runMainUntil([&] { return listed.has_value(); }));
    ASSERT_EQ(listed->size(), 2u);
    EXPECT_EQ((*listed)[0], first->task());
    EXPECT_EQ((*listed)[1], second->task());

    for (auto& task : *listed) task->cancel();
    ASSERT_TRUE(runMainUntil([&] { return firstReceived->calls + secondReceived->calls == 2; }, 2.0));
    EXPECT_EQ(errorCode(*firstReceived->response), HTTPError::cancelled);
    EXPECT_EQ(errorCode(*secondReceived->response), HTTPError::cancelled);

    listed.reset();
    session->getAllTasks([&](std::vector<std::shared_ptr<HTTPTask>> tasks) { listed = std::move(tasks); });
    ASSERT_TRUE(runMainUntil([&] { return listed.has_value(); }));
    EXPECT_TRUE(listed->empty());
}

TEST_F(HTTPSessionTest, HandlerAttachedAfterTheTransferFinishedRunsLaterExactlyOnce) {
    auto session = makeSession();
    auto request = session->request(url(server_.url("/echo")), HTTPMethod::GET, std::nullopt, {});
    ASSERT_TRUE(runMainUntil([&] { return request->task()->state() == HTTPTask::State::completed; }));
    RunLoop::main().drain();  // the outcome has reached the main thread

    auto received = attach(request);
    EXPECT_EQ(received->calls, 0);
    ASSERT_TRUE(runMainUntil([&] { return received->calls > 0; }));
    RunLoop::main().drain();
    EXPECT_EQ(received->calls, 1);
    EXPECT_TRUE(received->response->result);
}

// A handler holds the caller's objects; whoever lets the request go first,
// those objects must end on the main thread, never on the transfer thread.
TEST_F(HTTPSessionTest, AHandlersCapturesAreReleasedOnTheMainThread) {
    struct Token {
        std::shared_ptr<std::atomic<int>> offMain;
        ~Token() {
            if (!RunLoop::isMainThread()) ++*offMain;
        }
    };
    auto offMain = std::make_shared<std::atomic<int>>(0);
    auto session = makeSession();
    for (int i = 0; i < 200; ++i) {
        auto done = std::make_shared<bool>(false);
        {
            auto request = session->request(url(server_.url("/echo")), HTTPMethod::GET, std::nullopt, {});
            request->responseJSON([token = std::make_shared<Token>(Token{offMain}), done](const DataResponse&) {
                *done = true;
            });
        }  // only the session holds the request now
        ASSERT_TRUE(runMainUntil([&] { return *done; })) << i;
    }
    settleSession(*session, 2.0);
    EXPECT_EQ(offMain->load(), 0);
}

// Settling is how the console and the tests wait for answers: once it
// returns, every answer has been handled, however the transfer thread was
// scheduled around the end of each transfer.
TEST_F(HTTPSessionTest, SettlingReturnsOnlyOnceEveryAnswerIsHandled) {
    auto session = makeSession();
    for (int round = 0; round < 300; ++round) {
        auto handled = std::make_shared<int>(0);
        for (int i = 0; i < 3; ++i) {
            session->request(url(server_.url("/echo")), HTTPMethod::GET, std::nullopt, {})
                ->responseJSON([handled](const DataResponse&) { ++*handled; });
        }
        settleSession(*session, 10.0);
        ASSERT_EQ(*handled, 3) << "round " << round;
    }
}

TEST_F(HTTPSessionTest, RequestsShareTheSessionsConnection) {
    auto session = makeSession();
    for (int i = 0; i < 20; ++i) {
        DataResponse response = await(session->request(url(server_.url("/echo")), HTTPMethod::GET, {{{"i", i}}}, {}));
        ASSERT_TRUE(response.result) << i;
    }
    EXPECT_EQ(seen().size(), 20u);
}

TEST_F(HTTPSessionTest, DestroyingTheSessionCancelsOpenTransfers) {
    auto session = makeSession();
    auto request = session->request(url(server_.url("/slow")), HTTPMethod::GET, std::nullopt, {});
    auto received = attach(request);
    ASSERT_TRUE(runMainUntil([&] { return slowArrived() == 1; }));
    session.reset();
    ASSERT_TRUE(runMainUntil([&] { return received->calls > 0; }, 2.0));
    EXPECT_EQ(errorCode(*received->response), HTTPError::cancelled);
    request->task()->cancel();  // the session is gone: harmless
    RunLoop::main().drain();
    EXPECT_EQ(received->calls, 1);
}

// MARK: - Multipart

struct ServerPart {
    std::string name, fileName, type, content;
    friend bool operator==(const ServerPart&, const ServerPart&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ServerPart& p) {
        return out << p.name << "|" << p.fileName << "|" << p.type << "|" << p.content.size() << " bytes";
    }
};

class MultipartUpload : public HTTPSessionTest {
protected:
    void SetUp() override {
        server_.server().Post("/upload", [this](const httplib::Request& request, httplib::Response& response,
                                                const httplib::ContentReader& reader) {
            std::vector<ServerPart> parts;
            if (request.is_multipart_form_data()) {
                reader(
                    [&](const httplib::MultipartFormData& file) {
                        parts.push_back({file.name, file.filename, file.content_type, ""});
                        return true;
                    },
                    [&](const char* data, std::size_t length) {
                        parts.back().content.append(data, length);
                        return true;
                    });
            }
            std::lock_guard lock(mutex_);
            uploads_.push_back(parts);
            uploadType_ = request.get_header_value("Content-Type");
            uploadToken_ = request.get_header_value("KOZ-API-Auth-Token");
            response.set_content("{\"ok\":true}", "application/json");
        });
        HTTPSessionTest::SetUp();
    }

    std::vector<std::vector<ServerPart>> uploads_;
    std::string uploadType_;
    std::string uploadToken_;
};

TEST_F(MultipartUpload, ServerReadsPartsInOrderWithNamesFileNamesTypesAndBytes) {
    std::string png("\x89PNG\r\n\x1a\n\0\r\n--not-a-boundary\r\n", 30);
    auto session = makeSession();
    std::optional<std::expected<std::shared_ptr<DataRequest>, HTTPError>> encoded;
    session->upload(
        [&](MultipartFormData& form) {
            form.append(dataFromString(png), "photo", "photo.png", "image/png");
            form.append(dataFromString("true"), "agree");
            form.append(dataFromString("서울 호텔"), "content");
            form.append(dataFromString("a"), "tags[]");
            form.append(dataFromString("b"), "tags[]");
            form.append(Data{}, "empty");
        },
        url(server_.url("/upload")), HTTPMethod::POST, {{"KOZ-API-Auth-Token", "tok"}},
        [&](std::expected<std::shared_ptr<DataRequest>, HTTPError> result) {
            EXPECT_TRUE(RunLoop::isMainThread());
            encoded = std::move(result);
        });
    EXPECT_FALSE(encoded);
    ASSERT_TRUE(runMainUntil([&] { return encoded.has_value(); }));
    ASSERT_TRUE(*encoded);
    DataResponse response = await(**encoded);
    ASSERT_TRUE(response.result) << response.result.error().description;
    EXPECT_EQ(*response.result, JSON::object({{"ok", true}}));

    std::lock_guard lock(mutex_);
    ASSERT_EQ(uploads_.size(), 1u);
    std::vector<ServerPart> expected{
        {"photo", "photo.png", "image/png", png}, {"agree", "", "", "true"}, {"content", "", "", "서울 호텔"},
        {"tags[]", "", "", "a"},                  {"tags[]", "", "", "b"},   {"empty", "", "", ""},
    };
    EXPECT_EQ(uploads_[0], expected);
    EXPECT_TRUE(uploadType_.starts_with("multipart/form-data; boundary=koz.boundary.")) << uploadType_;
    EXPECT_EQ(uploadToken_, "tok");
}

TEST_F(MultipartUpload, LineBreakInAPartHeaderFailsEncodingAndSendsNothing) {
    auto session = makeSession();
    std::optional<std::expected<std::shared_ptr<DataRequest>, HTTPError>> encoded;
    session->upload([](MultipartFormData& form) { form.append(dataFromString("x"), "bad\r\nname"); },
                    url(server_.url("/upload")), HTTPMethod::PUT, {},
                    [&](std::expected<std::shared_ptr<DataRequest>, HTTPError> result) { encoded = std::move(result); });
    EXPECT_FALSE(encoded);
    ASSERT_TRUE(runMainUntil([&] { return encoded.has_value(); }));
    ASSERT_FALSE(*encoded);
    EXPECT_EQ(encoded->error().domain, HTTPError::Domain::client);
    EXPECT_EQ(encoded->error().reason, HTTPError::ClientReason::multipartEncodingFailed);
    EXPECT_EQ(encoded->error().failingURL, server_.url("/upload"));
    std::lock_guard lock(mutex_);
    EXPECT_TRUE(uploads_.empty());
}

TEST(MultipartFormData, WritesStandardPartsBetweenBoundaries) {
    MultipartFormData form;
    MultipartFormData other;
    EXPECT_NE(form.boundary(), other.boundary());
    form.append(dataFromString("1"), "a\"b");
    form.append(dataFromString("PNG"), "photo", "photo.png", "image/png");
    auto body = form.encode();
    ASSERT_TRUE(body);
    const std::string& b = form.boundary();
    EXPECT_EQ(stringFromData(*body), "--" + b + "\r\nContent-Disposition: form-data; name=\"a%22b\"\r\n\r\n1\r\n--" + b +
                                         "\r\nContent-Disposition: form-data; name=\"photo\"; filename=\"photo.png\"\r\n"
                                         "Content-Type: image/png\r\n\r\nPNG\r\n--" + b + "--\r\n");
    EXPECT_EQ(form.contentType(), "multipart/form-data; boundary=" + b);
}

// MARK: - TLS

// What the TLS server saw of each connection's requests.
struct TLSConnections {
    std::mutex mutex;
    std::vector<int> remotePorts;  // one per request
    int resumedHandshakes = 0;     // requests on a connection that resumed a TLS session
};

class TLSSession : public testing::Test {
protected:
    void SetUp() override {
        server_.server().Get("/secure", [seen = seen_](const httplib::Request& request, httplib::Response& response) {
            {
                std::lock_guard lock(seen->mutex);
                seen->remotePorts.push_back(request.remote_port);
                if (request.ssl && SSL_session_reused(const_cast<SSL*>(request.ssl))) ++seen->resumedHandshakes;
            }
            response.set_content("{\"secure\":true}", "application/json");
        });
        ASSERT_TRUE(server_.start());
    }

    DataResponse get(const std::shared_ptr<HTTPSession>& session, const std::string& address = "") {
        auto received = std::make_shared<std::optional<DataResponse>>();
        session->request(url(address.empty() ? server_.url("/secure") : address), HTTPMethod::GET, std::nullopt, {})
            ->responseJSON([received](const DataResponse& response) { *received = response; });
        EXPECT_TRUE(runMainUntil([&] { return received->has_value(); }));
        return received->value_or(DataResponse{});
    }

    std::shared_ptr<HTTPSession> trusting(const LocalHTTPServer& server) {
        return HTTPSession::make(configured([&](auto& c) { c.extraCAFile = server.caFile(); }));
    }

    std::shared_ptr<TLSConnections> seen_ = std::make_shared<TLSConnections>();
    LocalHTTPServer server_{LocalHTTPServer::Scheme::https};
};

TEST_F(TLSSession, TrustsTheExtraCAFromTheConfiguration) {
    DataResponse response = get(HTTPSession::make(configured([&](auto& c) { c.extraCAFile = server_.caFile(); })));
    ASSERT_TRUE(response.result) << response.result.error().description;
    EXPECT_EQ(*response.result, JSON::object({{"secure", true}}));
}

TEST_F(TLSSession, TrustsTheExtraCAFromTheSetting) {
    setenv("KOZ_EXTRA_CA_FILE", server_.caFile().c_str(), 1);
    auto session = HTTPSession::make();
    unsetenv("KOZ_EXTRA_CA_FILE");
    DataResponse response = get(session);
    EXPECT_TRUE(response.result) << response.result.error().description;
}

TEST_F(TLSSession, RejectsAServerSignedByAnUnknownCA) {
    DataResponse response = get(HTTPSession::make());
    EXPECT_EQ(errorCode(response), HTTPError::serverCertificateUntrusted);
    EXPECT_FALSE(response.response);
}

TEST_F(TLSSession, RejectsAServerWhoseCertificateNamesAnotherHost) {
    // The same server reached as an IPv4-mapped IPv6 address: the trusted
    // certificate names 127.0.0.1 and localhost only.
    auto address = "https://[::ffff:127.0.0.1]:" + std::to_string(server_.port()) + "/secure";
    DataResponse response = get(trusting(server_), address);
    EXPECT_EQ(errorCode(response), HTTPError::serverCertificateUntrusted);
}

// The trust stores are shared by the whole process, one for each extra CA:
// a session trusts its own extra CA and no other session's.
TEST_F(TLSSession, EachSessionTrustsOnlyItsOwnExtraCA) {
    LocalHTTPServer other{LocalHTTPServer::Scheme::https};
    other.server().Get("/secure", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{}", "application/json");
    });
    ASSERT_TRUE(other.start());
    const std::string otherAddress = other.url("/secure");

    EXPECT_TRUE(get(trusting(server_)).result);
    EXPECT_TRUE(get(trusting(other), otherAddress).result);
    EXPECT_EQ(errorCode(get(trusting(server_), otherAddress)), HTTPError::serverCertificateUntrusted);
    EXPECT_EQ(errorCode(get(trusting(other))), HTTPError::serverCertificateUntrusted);
    EXPECT_EQ(errorCode(get(HTTPSession::make())), HTTPError::serverCertificateUntrusted);
    EXPECT_TRUE(get(trusting(server_)).result);
}

TEST_F(TLSSession, ASessionsTransfersShareOneConnection) {
    auto session = trusting(server_);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(get(session).result) << i;
    std::lock_guard lock(seen_->mutex);
    ASSERT_EQ(seen_->remotePorts.size(), 3u);
    EXPECT_EQ(seen_->remotePorts[0], seen_->remotePorts[2]) << "a new connection for each request";
}

TEST(TLSSessionResumption, ANewConnectionOfTheSessionResumesItsTLSSession) {
    // This server closes every connection after one answer.
    LocalHTTPServer closing{LocalHTTPServer::Scheme::https};
    closing.server().set_keep_alive_max_count(1);
    auto seen = std::make_shared<TLSConnections>();
    closing.server().Get("/secure", [seen](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(seen->mutex);
        seen->remotePorts.push_back(request.remote_port);
        if (request.ssl && SSL_session_reused(const_cast<SSL*>(request.ssl))) ++seen->resumedHandshakes;
        response.set_content("{}", "application/json");
    });
    ASSERT_TRUE(closing.start());
    auto session = HTTPSession::make(configured([&](auto& c) { c.extraCAFile = closing.caFile(); }));
    auto getAll = [&](int count) {
        std::vector<std::shared_ptr<std::optional<DataResponse>>> received;
        for (int i = 0; i < count; ++i) {
            received.push_back(std::make_shared<std::optional<DataResponse>>());
            session->request(url(closing.url("/secure")), HTTPMethod::GET, std::nullopt, {})
                ->responseJSON([slot = received.back()](const DataResponse& response) { *slot = response; });
        }
        EXPECT_TRUE(runMainUntil([&] { return std::ranges::all_of(received, [](auto& r) { return r->has_value(); }); }));
        for (auto& r : received) EXPECT_TRUE(r->has_value() && (*r)->result);
    };
    // One full handshake, then each new connection resumes the TLS session.
    for (int i = 0; i < 3; ++i) getAll(1);
    std::lock_guard lock(seen->mutex);
    ASSERT_EQ(seen->remotePorts.size(), 3u);
    EXPECT_NE(seen->remotePorts[1], seen->remotePorts[2]) << "the server kept the connection";
    EXPECT_EQ(seen->resumedHandshakes, 2);
}

// MARK: - Kept connections the server closed

// A TLS server holding each request to /gather until kBurst of them are open
// at once (or a few seconds passed), so a session's burst leaves it kBurst
// kept connections; more than libcurl's own resends on kept connections use.
// It counts what reaches /after by method.
class ClosedKeptConnections : public testing::Test {
protected:
    static constexpr int kBurst = 7;

    struct Gate {
        std::mutex mutex;
        std::condition_variable arrivals;
        int gathered = 0;
        std::set<int> remotePorts;
        std::map<std::string, int> after;
    };

    void SetUp() override {
        auto& s = server_.server();
        s.Get("/gather", [gate = gate_](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(gate->mutex);
            ++gate->gathered;
            gate->remotePorts.insert(request.remote_port);
            gate->arrivals.notify_all();
            gate->arrivals.wait_for(lock, 3s, [&] { return gate->gathered >= kBurst; });
            response.set_content("{}", "application/json");
        });
        auto after = [gate = gate_](const httplib::Request& request, httplib::Response& response) {
            {
                std::lock_guard lock(gate->mutex);
                ++gate->after[request.method];
            }
            response.set_content("{\"after\":true}", "application/json");
        };
        s.Get("/after", after);
        s.Put("/after", after);
        s.Post("/after", after);
        s.Delete("/after", after);
        ASSERT_TRUE(server_.start());
        session_ = HTTPSession::make(configured([&](auto& c) { c.extraCAFile = server_.caFile(); }));
    }

    // kBurst requests at once; true when each succeeded on a connection of its own.
    bool keepBurstOfConnections() {
        std::vector<std::shared_ptr<std::optional<DataResponse>>> received;
        for (int i = 0; i < kBurst; ++i) {
            received.push_back(std::make_shared<std::optional<DataResponse>>());
            session_->request(url(server_.url("/gather")), HTTPMethod::GET, std::nullopt, {})
                ->responseJSON([slot = received.back()](const DataResponse& response) { *slot = response; });
        }
        if (!runMainUntil([&] { return std::ranges::all_of(received, [](auto& r) { return r->has_value(); }); })) {
            return false;
        }
        std::lock_guard lock(gate_->mutex);
        return std::ranges::all_of(received, [](auto& r) { return bool((*r)->result); }) &&
               gate_->remotePorts.size() == static_cast<std::size_t>(kBurst);
    }

    int reachedAfter(std::string_view method) {
        std::lock_guard lock(gate_->mutex);
        auto found = gate_->after.find(std::string(method));
        return found == gate_->after.end() ? 0 : found->second;
    }

    std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
    LocalHTTPServer server_{LocalHTTPServer::Scheme::https};
    std::shared_ptr<HTTPSession> session_;
};

struct ClosedKeptCase {
    const char* name;
    HTTPMethod method;
};
void PrintTo(const ClosedKeptCase& c, std::ostream* os) { *os << c.name; }

const ClosedKeptCase kClosedKeptCases[] = {
    {"Get", HTTPMethod::GET},
    {"Put", HTTPMethod::PUT},
    {"Post", HTTPMethod::POST},
    {"Delete", HTTPMethod::DELETE},
};

class ClosedKeptConnectionsByMethod : public ClosedKeptConnections,
                                      public testing::WithParamInterface<ClosedKeptCase> {};

// The restart closes every connection the session keeps; the next request
// reaches the new server once and gets its answer, whatever its method.
TEST_P(ClosedKeptConnectionsByMethod, TheNextRequestStillReachesARestartedServerOnce) {
    const ClosedKeptCase& c = GetParam();
    ASSERT_TRUE(keepBurstOfConnections());
    ASSERT_TRUE(server_.restart());

    auto received = std::make_shared<std::optional<DataResponse>>();
    session_->request(url(server_.url("/after")), c.method, std::nullopt, {})
        ->responseJSON([received](const DataResponse& response) { *received = response; });
    ASSERT_TRUE(runMainUntil([&] { return received->has_value(); }));
    const DataResponse& response = **received;
    ASSERT_TRUE(response.result) << response.result.error().description;
    EXPECT_EQ(*response.result, JSON::object({{"after", true}}));
    EXPECT_EQ(reachedAfter(httpMethodName(c.method)), 1);
}

INSTANTIATE_TEST_SUITE_P(Methods, ClosedKeptConnectionsByMethod, testing::ValuesIn(kClosedKeptCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Accepts connections on 127.0.0.1 and closes each as soon as a request's
// head has arrived, answering nothing.
class SilentServer {
public:
    SilentServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener_, 8) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            while (true) {
                const int connection = ::accept(listener_, nullptr, nullptr);
                if (connection < 0) return;
                std::string head;
                char buffer[512];
                while (head.find("\r\n\r\n") == std::string::npos) {
                    const ssize_t got = ::read(connection, buffer, sizeof buffer);
                    if (got <= 0) break;
                    head.append(buffer, static_cast<std::size_t>(got));
                }
                if (!head.empty()) ++requests_;
                ::close(connection);
            }
        });
    }
    ~SilentServer() {
        ::shutdown(listener_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        if (listener_ >= 0) ::close(listener_);
    }
    int port() const { return port_; }
    int requests() const { return requests_; }

private:
    int listener_ = -1;
    int port_ = 0;
    std::atomic<int> requests_{0};
    std::thread thread_;
};

// Only a request that died on kept connections goes again: one that a
// server dropped on a new connection is reported lost, and sent once.
TEST(DroppedRequest, OnANewConnectionIsConnectionLostAndSentOnce) {
    SilentServer server;
    ASSERT_NE(server.port(), 0);
    auto session = HTTPSession::make();
    auto received = std::make_shared<std::optional<DataResponse>>();
    session->request(url("http://127.0.0.1:" + std::to_string(server.port()) + "/after"), HTTPMethod::PUT, std::nullopt, {})
        ->responseJSON([received](const DataResponse& response) { *received = response; });
    ASSERT_TRUE(runMainUntil([&] { return received->has_value(); }));
    EXPECT_EQ(errorCode(**received), HTTPError::networkConnectionLost);
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(TLSSession, PlainHTTPToATLSPortIsNotASuccess) {
    auto session = HTTPSession::make(configured([](auto& c) { c.timeoutIntervalForRequest = 2; }));
    auto received = std::make_shared<std::optional<DataResponse>>();
    session->request(*URL::fromString("http://127.0.0.1:" + std::to_string(server_.port()) + "/secure"), HTTPMethod::GET,
                     std::nullopt, {})
        ->responseJSON([received](const DataResponse& response) { *received = response; });
    ASSERT_TRUE(runMainUntil([&] { return received->has_value(); }));
    EXPECT_FALSE((*received)->result);
}

}  // namespace

}  // namespace http_session_tests
