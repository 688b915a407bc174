#include "platform/sdk/PusherClient.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "tests/support/LocalHTTPServer.h"
#include "tests/support/TestSupport.h"
#include "tools/loopback/LocalPusherServer.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace {

class TracingPusherDelegate : public PusherClientDelegate {
public:
    void pusherConnectionDidConnect(PusherClient&) override { trace += "connect;"; }
    void pusherConnectionDidDisconnect(PusherClient&, const std::optional<SDKError>& error,
                                       bool willAttemptReconnect) override {
        trace += std::string("disconnect ") + (error ? "error" : "clean") + (willAttemptReconnect ? " retry;" : ";");
    }
    void pusherConnectionDidFail(PusherClient&, const SDKError& error) override {
        trace += "fail;";
        lastFailure = error;
    }
    bool pusherConnectionWillAutomaticallyReconnect(PusherClient&, double) override {
        trace += "propose;";
        return reconnect;
    }
    void pusherDidSubscribeToChannel(PusherClient&, PusherChannel& channel) override {
        trace += "subscribed " + channel.name() + ";";
    }
    void pusherDidFailToSubscribeToChannel(PusherClient&, PusherChannel& channel,
                                           const std::optional<SDKError>& error) override {
        trace += "refused " + channel.name() + (error ? " error;" : ";");
        if (error) lastError = *error;
    }
    std::string trace;
    bool reconnect = false;
    std::optional<SDKError> lastError;
    std::optional<SDKError> lastFailure;
};

class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (previous_) setenv(name_, previous_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> previous_;
};

// A real-time server and the API's authorisation endpoint, both on loopback;
// the endpoint signs what the real API would and records each request body.
class PusherClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pusher.start());
        api.server().Post("/auth", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            authBodies.push_back(request.body);
            if (authStatus != 200) {
                response.status = authStatus;
                return;
            }
            response.set_content(pusher.authorizationDocument(request.get_param_value("socket_id"),
                                                              request.get_param_value("channel_name")),
                                 "application/json");
        });
        ASSERT_TRUE(api.start());
        host.emplace("KOZ_PUSHER_HOST", pusher.hostSetting());
        client.setAuthorizationURL(api.url("/auth"));
    }

    std::vector<std::string> bodies() {
        std::lock_guard lock(mutex);
        return authBodies;
    }

    bool connectAndSubscribe(const std::string& room) {
        client.connect();
        channel = client.subscribeToPrivateChannelNamed(room);
        return channel && runMainUntil([&] { return channel->isSubscribed(); });
    }

    bool serverSent(const std::string& fragment) { return framesSent(fragment) > 0; }
    // How many frames the server received that hold `fragment`.
    std::size_t framesSent(const std::string& fragment) {
        auto frames = pusher.received();
        return static_cast<std::size_t>(std::count_if(
            frames.begin(), frames.end(), [&](const std::string& f) { return f.find(fragment) != std::string::npos; }));
    }

    LocalPusherServer pusher;
    LocalHTTPServer api;
    std::optional<ScopedEnvironment> host;
    std::mutex mutex;
    std::vector<std::string> authBodies;
    int authStatus = 200;
    std::shared_ptr<TracingPusherDelegate> delegate = std::make_shared<TracingPusherDelegate>();
    PusherClient client{pusher.appKey(), delegate};
    std::shared_ptr<PusherChannel> channel;
    std::vector<PusherEvent> events;
};

TEST_F(PusherClientTest, AuthorisesWithTheSocketIdSubscribesAndDeliversBoundEventsOfItsChannel) {
    ASSERT_TRUE(connectAndSubscribe("room-7"));
    EXPECT_EQ(delegate->trace, "connect;subscribed private-room-7;");
    ASSERT_TRUE(client.socketID());
    ASSERT_EQ(bodies().size(), 1u);
    std::string body = bodies()[0];
    EXPECT_NE(body.find("channel_name=private-room-7"), std::string::npos) << body;
    EXPECT_NE(body.find("socket_id=" + *client.socketID()), std::string::npos) << body;
    EXPECT_EQ(pusher.subscriptionsAccepted("private-room-7"), 1);

    channel->bindToEventNamed("message", [this](const PusherEvent& e) { events.push_back(e); });
    // Not bound, and another channel: neither reaches the handler.
    pusher.trigger("private-room-7", "check", R"({"checked_at":1})");
    pusher.broadcastRaw(R"({"event":"message","channel":"private-room-8","data":"{}"})");
    ASSERT_EQ(pusher.trigger("private-room-7", "message", R"({"content":"안녕하세요","member_id":"12"})"), 1);
    ASSERT_TRUE(runMainUntil([&] { return !events.empty(); }));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "message");
    EXPECT_EQ(events[0].channel, "private-room-7");
    ASSERT_TRUE(events[0].data && events[0].data->isObject());
    EXPECT_EQ((*events[0].data)["content"].stringValue(), "안녕하세요");
}

// One who reads what a chat shows waits for the handshakes: the connection
// until the service greets, then the channel until the service confirms it.
// The events that follow are counted as they come in, bound or not.
TEST_F(PusherClientTest, HandshakesAreUnderWayUntilConnectedAndSubscribedAndEventsAreCountedAsTheyCome) {
    EXPECT_EQ(PusherClient::handshakesUnderWay(), 0);
    channel = client.subscribeToPrivateChannelNamed("room-9");
    EXPECT_EQ(PusherClient::handshakesUnderWay(), 0) << "nothing is under way before connecting";
    client.connect();
    EXPECT_EQ(PusherClient::handshakesUnderWay(), 1) << "the connection opening";
    ASSERT_TRUE(runMainUntil([&] { return client.isConnected(); }));
    EXPECT_EQ(PusherClient::handshakesUnderWay(), channel->isSubscribed() ? 0 : 1) << "the channel being authorised";
    ASSERT_TRUE(runMainUntil([&] { return PusherClient::handshakesUnderWay() == 0; }));
    EXPECT_TRUE(channel->isSubscribed());
    EXPECT_EQ(PusherClient::subscriptionCount("private-room-9"), 1);
    EXPECT_EQ(PusherClient::subscriptionCount("private-room-8"), 0);

    const auto before = PusherClient::channelEventsReceived();
    channel->bindToEventNamed("message", [this](const PusherEvent& e) { events.push_back(e); });
    ASSERT_EQ(pusher.trigger("private-room-9", "check", R"({"checked_at":1})"), 1);
    ASSERT_EQ(pusher.trigger("private-room-9", "message", "{}"), 1);
    ASSERT_TRUE(runMainUntil([&] { return PusherClient::channelEventsReceived() == before + 2; }));
    EXPECT_EQ(events.size(), 1u) << "the bound one delivered by the time it is counted";
    client.disconnect();
    EXPECT_EQ(PusherClient::handshakesUnderWay(), 0);
    EXPECT_EQ(PusherClient::subscriptionCount("private-room-9"), 0);
}

TEST_F(PusherClientTest, ASubscriptionMadeBeforeConnectingIsAuthorisedOnceConnected) {
    channel = client.subscribeToPrivateChannelNamed("room-1");
    ASSERT_TRUE(channel);
    EXPECT_FALSE(channel->isSubscribed());
    EXPECT_EQ(client.subscribeToPrivateChannelNamed("room-1"), channel);
    client.connect();
    ASSERT_TRUE(runMainUntil([&] { return channel->isSubscribed(); }));
    EXPECT_EQ(bodies().size(), 1u);
}

struct PayloadCase {
    std::string name;
    std::string frame;
    std::string expected;  // the data as compact JSON, or "none"
};

TEST_F(PusherClientTest, PayloadsAreParsedAndBadFramesDropped) {
    const std::vector<PayloadCase> cases = {
        {"TextHoldingJSON", R"({"event":"e","channel":"private-r","data":"{\"a\":1}"})", R"({"a":1})"},
        {"TextNotJSON", R"({"event":"e","channel":"private-r","data":"plain"})", R"("plain")"},
        {"ObjectAsIs", R"({"event":"e","channel":"private-r","data":{"b":true}})", R"({"b":true})"},
        {"NoData", R"({"event":"e","channel":"private-r"})", "none"},
    };
    const std::vector<std::string> dropped = {
        "not json", "[1,2]", R"({"channel":"private-r","data":"{}"})", R"({"event":7,"channel":"private-r"})",
        R"({"event":"","channel":"private-r"})", R"({"event":"e","channel":5})", R"({"event":"e"})",
    };
    ASSERT_TRUE(connectAndSubscribe("r"));
    channel->bindToEventNamed("e", [this](const PusherEvent& e) { events.push_back(e); });
    for (const auto& frame : dropped) pusher.broadcastRaw(frame);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        pusher.broadcastRaw(c.frame);
        ASSERT_TRUE(runMainUntil([&] { return !events.empty(); }));
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].data ? events[0].data->rawString() : "none", c.expected);
    }
}

TEST_F(PusherClientTest, AChannelAndItsBindingsOutliveADisconnectAndAreSubscribedAgainOnConnect) {
    ASSERT_TRUE(connectAndSubscribe("room-2"));
    channel->bindToEventNamed("message", [this](const PusherEvent& e) { events.push_back(e); });
    client.disconnect();
    EXPECT_FALSE(client.isConnected());
    EXPECT_FALSE(channel->isSubscribed());
    ASSERT_TRUE(runMainUntil([&] { return pusher.openConnections() == 0; }));
    EXPECT_EQ(pusher.trigger("private-room-2", "message", "{}"), 0);

    client.connect();
    ASSERT_TRUE(runMainUntil([&] { return channel->isSubscribed(); }));
    EXPECT_EQ(delegate->trace, "connect;subscribed private-room-2;disconnect clean;connect;subscribed private-room-2;");
    EXPECT_EQ(pusher.connectionsAccepted(), 2);
    EXPECT_EQ(bodies().size(), 2u) << "each connection is authorised afresh";
    pusher.trigger("private-room-2", "message", R"({"n":1})");
    ASSERT_TRUE(runMainUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(PusherClientTest, ALostConnectionIsOnlyReconnectedWhenTheDelegateAgrees) {
    ScopedManualClock clock;
    ASSERT_TRUE(connectAndSubscribe("room-3"));
    pusher.dropConnections();
    ASSERT_TRUE(runMainUntil([&] { return delegate->trace.find("disconnect") != std::string::npos; }));
    EXPECT_EQ(delegate->trace, "connect;subscribed private-room-3;propose;disconnect error;");
    RunLoop::main().advance(120);
    // A reconnection would have begun inside the advance: closing now tells
    // the delegate of a connection under way, and of none when there is none.
    client.disconnect();
    RunLoop::main().drain();
    EXPECT_EQ(delegate->trace, "connect;subscribed private-room-3;propose;disconnect error;");
    EXPECT_EQ(pusher.connectionsAccepted(), 1);

    delegate->reconnect = true;
    client.connect();
    ASSERT_TRUE(runMainUntil([&] { return channel->isSubscribed(); }));
    pusher.dropConnections();
    ASSERT_TRUE(runMainUntil([&] { return delegate->trace.ends_with("disconnect error retry;"); }));
    RunLoop::main().advance(1);
    ASSERT_TRUE(runMainUntil([&] { return channel->isSubscribed(); }));
    EXPECT_EQ(pusher.connectionsAccepted(), 3);
    EXPECT_EQ(pusher.subscriptionsAccepted("private-room-3"), 3);
}

TEST_F(PusherClientTest, ServicePingsAreAnsweredAndAQuietConnectionIsPingedThenGivenUp) {
    ScopedManualClock clock;
    ASSERT_TRUE(connectAndSubscribe("room-4"));
    pusher.ping();
    ASSERT_TRUE(runMainUntil([&] { return serverSent("pusher:pong"); }));

    RunLoop::main().advance(120);
    ASSERT_TRUE(runMainUntil([&] { return serverSent(R"("event":"pusher:ping")"); }));
    // The server answers, so the connection stays. Its answer has been read
    // once the socket has answered a socket ping sent after it.
    pusher.pingSockets();
    ASSERT_TRUE(runMainUntil([&] { return pusher.socketPongs() == 1; }));
    RunLoop::main().advance(30);
    EXPECT_TRUE(client.isConnected());

    pusher.setAnswerPings(false);
    RunLoop::main().advance(120);
    RunLoop::main().advance(30);
    ASSERT_TRUE(runMainUntil([&] { return !client.isConnected(); }));
    EXPECT_TRUE(delegate->trace.ends_with("propose;disconnect error;")) << delegate->trace;
}

struct RefusalCase {
    std::string name;
    bool serverRefuses;
    int authStatus;
    std::optional<std::string> authorizationPath;  // on the loopback API; none: this address as is
    std::optional<std::string> address;
    std::size_t authRequests;
};

TEST_F(PusherClientTest, RefusedSubscriptionsAreReportedOnceAndNotRetried) {
    const std::vector<RefusalCase> cases = {
        {"ServiceRefuses", true, 200, "/auth", std::nullopt, 1},
        {"AuthorisationForbidden", false, 403, "/auth", std::nullopt, 1},
        {"NoAddress", false, 200, std::nullopt, std::nullopt, 0},
        {"PlainHTTPToAnOutsideHost", false, 200, std::nullopt, "http://api.example.com/auth", 0},
        {"NotAnAddress", false, 200, std::nullopt, "::::", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tracing = std::make_shared<TracingPusherDelegate>();
        PusherClient fresh(pusher.appKey(), tracing);
        {
            std::lock_guard lock(mutex);
            authBodies.clear();
            authStatus = c.authStatus;
        }
        pusher.setRefuseSubscriptions(c.serverRefuses);
        fresh.setAuthorizationURL(c.authorizationPath ? std::optional(api.url(*c.authorizationPath)) : c.address);
        fresh.connect();
        auto ch = fresh.subscribeToPrivateChannelNamed("room-5");
        ASSERT_TRUE(runMainUntil([&] { return tracing->trace.find("refused") != std::string::npos; }));
        // A subscription tried again would be sent before the answer to a
        // ping of the server, and its refusal read before a socket ping after
        // that answer.
        const std::size_t answers = framesSent("pusher:pong");
        const int pongs = pusher.socketPongs();
        pusher.ping();
        ASSERT_TRUE(runMainUntil([&] { return framesSent("pusher:pong") > answers; }));
        pusher.pingSockets();
        ASSERT_TRUE(runMainUntil([&] { return pusher.socketPongs() > pongs; }));
        EXPECT_EQ(tracing->trace, "connect;refused private-room-5 error;");
        EXPECT_FALSE(ch->isSubscribed());
        EXPECT_EQ(PusherClient::handshakesUnderWay(), 0) << "a refusal ends the channel's handshake";
        EXPECT_EQ(bodies().size(), c.authRequests);
        ASSERT_TRUE(tracing->lastError);
        EXPECT_EQ(tracing->lastError->localizedDescription.find("auth?"), std::string::npos);
    }
}

TEST_F(PusherClientTest, ChannelNamesOutsideTheServicesAlphabetGiveNoChannel) {
    for (const std::string& name : std::vector<std::string>{"", "a/b", "room 1", "한글", "a?b", std::string(200, 'x')})
        EXPECT_FALSE(client.subscribeToPrivateChannelNamed(name)) << name;
    for (const std::string& name : std::vector<std::string>{"room-1", "a_b=c@d,e.f;g", std::string(192, 'x')})
        EXPECT_TRUE(client.subscribeToPrivateChannelNamed(name)) << name;
}

TEST_F(PusherClientTest, AHostSettingThatIsNotSecureOrNotLoopbackFailsTheConnection) {
    for (const std::string& setting : std::vector<std::string>{"ws://pusher.example.com", "http://127.0.0.1:1", "nonsense", "wss://"}) {
        SCOPED_TRACE(setting);
        ScopedEnvironment bad("KOZ_PUSHER_HOST", setting);
        auto tracing = std::make_shared<TracingPusherDelegate>();
        PusherClient fresh("key", tracing);
        fresh.connect();
        ASSERT_TRUE(runMainUntil([&] { return !tracing->trace.empty(); }));
        EXPECT_EQ(tracing->trace, "fail;");
    }
    EXPECT_EQ(pusher.connectionsAccepted(), 0);
}

TEST_F(PusherClientTest, ADestroyedClientClosesItsConnectionAndCallsNothingMore) {
    {
        PusherClient shortLived(pusher.appKey(), delegate);
        shortLived.setAuthorizationURL(api.url("/auth"));
        shortLived.connect();
        auto ch = shortLived.subscribeToPrivateChannelNamed("room-6");
        ASSERT_TRUE(runMainUntil([&] { return ch->isSubscribed(); }));
        ch->bindToEventNamed("message", [this](const PusherEvent& e) { events.push_back(e); });
        pusher.trigger("private-room-6", "message", "{}");
    }
    std::string before = delegate->trace;
    ASSERT_TRUE(runMainUntil([&] { return pusher.openConnections() == 0; }));
    // The client joined its socket's thread as it went: whatever it handed
    // the main queue is there now.
    RunLoop::main().drain();
    EXPECT_EQ(delegate->trace, before);
    EXPECT_TRUE(events.empty());
}

}  // namespace

namespace {

// Each answer is awaited past the handshake's deadline: a handshake the
// machine's load stalls is reported failed by then, never left unheard.
TEST(PusherClientTLS, ConnectsOverTLSTrustingTheExtraCAAndRefusesAServerItCannotTrust) {
    const double wait = PusherClient::handshakeTimeout() + 10;
    LocalPusherServer secure("0123456789abcdef0123", "loopback-secret", LocalPusherServer::Scheme::wss);
    ASSERT_TRUE(secure.start());
    ScopedEnvironment host("KOZ_PUSHER_HOST", secure.hostSetting());
    {
        ScopedEnvironment trusted("KOZ_EXTRA_CA_FILE", secure.caFile());
        auto tracing = std::make_shared<TracingPusherDelegate>();
        PusherClient client(secure.appKey(), tracing);
        client.connect();
        ASSERT_TRUE(runMainUntil([&] { return !tracing->trace.empty(); }, wait));
        EXPECT_EQ(tracing->trace, "connect;");
        EXPECT_TRUE(client.socketID());
    }
    {
        ScopedEnvironment untrusted("KOZ_EXTRA_CA_FILE", "/nonexistent-ca.pem");
        auto tracing = std::make_shared<TracingPusherDelegate>();
        PusherClient client(secure.appKey(), tracing);
        client.connect();
        ASSERT_TRUE(runMainUntil([&] { return !tracing->trace.empty(); }, wait));
        EXPECT_EQ(tracing->trace, "fail;");
        EXPECT_FALSE(client.isConnected());
    }
}

// A loopback port whose connections the kernel accepts and no one ever
// reads or answers: a TLS or WebSocket handshake there waits for ever.
class SilentServer {
public:
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(fd_, 8) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port_ = ntohs(address.sin_port);
    }
    ~SilentServer() {
        if (fd_ >= 0) ::close(fd_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

class ScopedHandshakeTimeout {
public:
    explicit ScopedHandshakeTimeout(double seconds) { PusherClient::setHandshakeTimeoutForTesting(seconds); }
    ~ScopedHandshakeTimeout() { PusherClient::setHandshakeTimeoutForTesting(std::nullopt); }
    ScopedHandshakeTimeout(const ScopedHandshakeTimeout&) = delete;
    ScopedHandshakeTimeout& operator=(const ScopedHandshakeTimeout&) = delete;
};

// A server that takes the connection and never answers its handshake (the
// TLS one, or the WebSocket upgrade over plain TCP): the connection is
// reported failed at the handshake's deadline, not before, as having not
// opened in time (the library's own time-outs, which would otherwise end it
// some seconds on, say only that it could not be opened), and nothing is
// under way afterwards.
TEST(PusherClientHandshake, AServerThatNeverAnswersFailsTheConnectionAtTheDeadline) {
    constexpr double kDeadline = 0.5;
    ScopedHandshakeTimeout deadline(kDeadline);
    SilentServer silent;
    ASSERT_NE(silent.port(), 0);
    for (const std::string scheme : {"wss", "ws"}) {
        SCOPED_TRACE(scheme);
        ScopedEnvironment host("KOZ_PUSHER_HOST", scheme + "://127.0.0.1:" + std::to_string(silent.port()));
        auto tracing = std::make_shared<TracingPusherDelegate>();
        PusherClient client("0123456789abcdef0123", tracing);
        const auto began = std::chrono::steady_clock::now();
        client.connect();
        ASSERT_TRUE(runMainUntil([&] { return !tracing->trace.empty(); }, kDeadline + 20));
        EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::duration<double>(kDeadline));
        EXPECT_EQ(tracing->trace, "fail;");
        ASSERT_TRUE(tracing->lastFailure);
        EXPECT_EQ(tracing->lastFailure->localizedDescription, "The real-time connection did not open in time.");
        EXPECT_FALSE(client.isConnected());
        EXPECT_EQ(PusherClient::handshakesUnderWay(), 0);
    }
}

}  // namespace
