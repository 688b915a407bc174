/*
 * Exercises HTTPSession against loopback HTTPS servers: which certificate authorities it trusts,
 * whether the host name is checked, and how connections and TLS sessions are reused. Requests are
 * answered through the main run loop, so a test starts one and then turns that loop until the
 * handler has filled a heap-allocated slot. Meanwhile the server's handlers note each request's
 * client port and whether its handshake was resumed, in a record guarded by a mutex. The trust
 * tests judge by the error code a request ends with, the reuse tests by that record.
 */
#include "tests/platform/net/HTTPSessionTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace http_session_tests {

namespace {

// MARK: - TLS

// What the TLS server saw of each connection's requests.
struct TLSConnections {
    // Handlers run on the server's threads while the test reads from its own, so both sides hold
    // this around the fields below.
    std::mutex mutex;
    // The port is the client's end of the connection, so equal entries mean that the requests
    // shared one connection.
    std::vector<int> remotePorts;  // one per request
    int resumedHandshakes = 0;     // requests on a connection that resumed a TLS session
};

class TLSSession : public testing::Test {
protected:
    void SetUp() override {
        // The handler holds its own reference to the record, so it doesn't depend on the fixture's
        // member staying alive.
        server_.server().Get("/secure", [seen = seen_](const httplib::Request& request, httplib::Response& response) {
            {
                std::lock_guard lock(seen->mutex);
                seen->remotePorts.push_back(request.remote_port);
                // The pointer is null for a request that came without TLS, hence the test before
                // asking OpenSSL.
                if (request.ssl && SSL_session_reused(const_cast<SSL*>(request.ssl))) ++seen->resumedHandshakes;
            }
            response.set_content("{\"secure\":true}", "application/json");
        });
        ASSERT_TRUE(server_.start());
    }

    // Sends one GET and turns the main loop until it is answered; an empty address stands for
    // /secure on the fixture's server. If the wait runs out, the test is marked failed and a
    // default DataResponse comes back. The slot is shared with the handler, so an answer arriving
    // after that still writes to live memory.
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
    // The temporary session lives until the end of this full expression, so it outlasts the wait
    // inside get; destroying it earlier would cancel the transfer.
    DataResponse response = get(HTTPSession::make(configured([&](auto& c) { c.extraCAFile = server_.caFile(); })));
    ASSERT_TRUE(response.result) << response.result.error().description;
    EXPECT_EQ(*response.result, JSON::object({{"secure", true}}));
}

TEST_F(TLSSession, TrustsTheExtraCAFromTheSetting) {
    // The variable is set only while the session is made. The request runs after it is unset, so
    // it succeeds only if the setting was read by then, and later tests don't inherit it.
    setenv("KOZ_EXTRA_CA_FILE", server_.caFile().c_str(), 1);
    auto session = HTTPSession::make();
    unsetenv("KOZ_EXTRA_CA_FILE");
    DataResponse response = get(session);
    EXPECT_TRUE(response.result) << response.result.error().description;
}

// An extra CA file that cannot be read is refused at once, unopened where
// it is no file (a pipe nobody writes would hold the session's making), with
// one line the first time: the server it signed is then not trusted.
TEST_F(TLSSession, AnExtraCAFileThatIsNoFileIsSaidOnceAndNotWaitedOn) {
    // The process id keeps test processes running side by side out of each other's folder.
    const std::string folder = testing::TempDir() + "koz-extra-ca-" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    ::mkfifo((folder + "/pipe").c_str(), 0600);
    struct Case {
        std::string path;
        const char* why;
    };
    for (const Case& c : {Case{folder + "/pipe", "is not a file"}, Case{folder, "is not a file"},
                          Case{folder + "/missing.pem", "No such file or directory"}}) {
        SCOPED_TRACE(c.path);
        // Capturing spans the making of both sessions, so the exact comparison below fails if the
        // second one repeats the line.
        testing::internal::CaptureStderr();
        auto first = HTTPSession::make(configured([&](auto& configuration) { configuration.extraCAFile = c.path; }));
        auto second = HTTPSession::make(configured([&](auto& configuration) { configuration.extraCAFile = c.path; }));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "HTTPSession: cannot read the extra CA file " + c.path + " (" + c.why +
                      "); only the system's CAs are trusted\n");
        EXPECT_EQ(errorCode(get(first)), HTTPError::serverCertificateUntrusted);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(TLSSession, RejectsAServerSignedByAnUnknownCA) {
    DataResponse response = get(HTTPSession::make());
    EXPECT_EQ(errorCode(response), HTTPError::serverCertificateUntrusted);
    // The handshake fails before any HTTP is exchanged, so there is no server response to report
    // beside the error.
    EXPECT_FALSE(response.response);
}

TEST_F(TLSSession, RejectsAServerWhoseCertificateNamesAnotherHost) {
    // The same server reached as an IPv4-mapped IPv6 address: the trusted
    // certificate names 127.0.0.1 and localhost only.
    auto address = "https://[::ffff:127.0.0.1]:" + std::to_string(server_.port()) + "/secure";
    // The session trusts this server's CA, which leaves the host name as the only reason to
    // refuse.
    DataResponse response = get(trusting(server_), address);
    EXPECT_EQ(errorCode(response), HTTPError::serverCertificateUntrusted);
}

// The trust stores are shared by the whole process, one for each extra CA:
// a session trusts its own extra CA and no other session's.
TEST_F(TLSSession, EachSessionTrustsOnlyItsOwnExtraCA) {
    // The test relies on this server's CA differing from the fixture's; with a common one the
    // crossed requests below would succeed.
    LocalHTTPServer other{LocalHTTPServer::Scheme::https};
    other.server().Get("/secure", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{}", "application/json");
    });
    ASSERT_TRUE(other.start());
    const std::string otherAddress = other.url("/secure");

    EXPECT_TRUE(get(trusting(server_)).result);
    EXPECT_TRUE(get(trusting(other), otherAddress).result);
    // Both CAs have been used in this process by now, so a store that gathered them together would
    // let these crossed requests through.
    EXPECT_EQ(errorCode(get(trusting(server_), otherAddress)), HTTPError::serverCertificateUntrusted);
    EXPECT_EQ(errorCode(get(trusting(other))), HTTPError::serverCertificateUntrusted);
    EXPECT_EQ(errorCode(get(HTTPSession::make())), HTTPError::serverCertificateUntrusted);
    EXPECT_TRUE(get(trusting(server_)).result);
}

TEST_F(TLSSession, ASessionsTransfersShareOneConnection) {
    auto session = trusting(server_);
    // Each get waits for its answer before the next begins, so the requests never overlap and one
    // connection can serve them all.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(get(session).result) << i;
    std::lock_guard lock(seen_->mutex);
    ASSERT_EQ(seen_->remotePorts.size(), 3u);
    EXPECT_EQ(seen_->remotePorts[0], seen_->remotePorts[2]) << "a new connection for each request";
}

TEST(TLSSessionResumption, ANewConnectionOfTheSessionResumesItsTLSSession) {
    // This server closes every connection after one answer.
    LocalHTTPServer closing{LocalHTTPServer::Scheme::https};
    // The limit is set before the server starts, so it holds from the first connection.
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
    // Starts all the requests before waiting for any, each with its own slot. With a count of 1,
    // as used below, every call finishes before the next connects.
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
    // Three connections were made: the first does the full handshake and adds nothing, the second
    // and third resume and add one each, giving 2.
    EXPECT_EQ(seen->resumedHandshakes, 2);
}

TEST_F(TLSSession, PlainHTTPToATLSPortIsNotASuccess) {
    // The short timeout bounds the request should the TLS port leave the plain text unanswered.
    auto session = HTTPSession::make(configured([](auto& c) { c.timeoutIntervalForRequest = 2; }));
    auto received = std::make_shared<std::optional<DataResponse>>();
    session->request(*URL::fromString("http://127.0.0.1:" + std::to_string(server_.port()) + "/secure"), HTTPMethod::GET,
                     std::nullopt, {})
        ->responseJSON([received](const DataResponse& response) { *received = response; });
    ASSERT_TRUE(runMainUntil([&] { return received->has_value(); }));
    // Only the lack of success is required, not a particular error.
    EXPECT_FALSE((*received)->result);
}

}  // namespace

}  // namespace http_session_tests
