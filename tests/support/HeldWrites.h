#pragma once

#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ApiTestServer.h"
#include "platform/net/HTTPSession.h"
#include "traveler/request/core/KOZNetManager.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// How often a write the outbox keeps is asked again at once for its caller:
// never, the tries after its first are the outbox's own. (A log-in and the
// application's own writes are asked again KOZNetManager::kWriteRetries
// times.)
inline constexpr int kCallerRetries = 0;

// The client's time-out while it lives: a short one in place of the
// framework's, which libcurl counts in real time and no manual clock moves.
// A test waits on the outcome a time-out gives, never on a time.
class ShortClientTimeout {
public:
    static constexpr double kSeconds = 0.4;

    ShortClientTimeout() : manager_(netManager().netManager()), session_(manager_->networkManager()) {
        HTTPSessionConfiguration quick = session_->configuration();
        quick.timeoutIntervalForRequest = kSeconds;
        quick.timeoutIntervalForResource = kSeconds;
        manager_->setNetworkManager(HTTPSession::make(quick));
    }
    ~ShortClientTimeout() { manager_->setNetworkManager(session_); }
    ShortClientTimeout(const ShortClientTimeout&) = delete;
    ShortClientTimeout& operator=(const ShortClientTimeout&) = delete;

private:
    std::shared_ptr<KOZNetworkManager> manager_;
    std::shared_ptr<HTTPSession> session_;
};

// The marketplace doing a write whose answer is lost: the API stand-in's
// responder for one "METHOD path" that does the write at its first try and
// holds the answer of its first `lostTries` tries past the client's time-out
// (until release(), at most ten seconds), then answers `reply`, which stands
// for what the server keeps under the write's key. It notes every try's
// "Idempotency-Key" and counts the writes done: one for each key it had not
// seen. Other requests fall back to the stand-in's replies.
class HeldWrite {
public:
    // `laterReply`, when given, answers the tries past the held ones (what the
    // server holds by then) in place of `reply`.
    HeldWrite(std::string methodAndPath, ApiTestServer::Reply reply, int lostTries,
              std::optional<ApiTestServer::Reply> laterReply = std::nullopt)
        : state_(std::make_shared<State>(std::move(methodAndPath), std::move(reply), lostTries,
                                         std::move(laterReply))) {
        // The server's thread may still be inside the responder, or come to
        // it, after this object is gone: it holds the state it reads.
        apiServer().setResponder([state = state_](const ApiTestServer::Request& request)
                                     -> std::optional<ApiTestServer::Reply> {
            if (request.method + " " + request.path != state->asked) return std::nullopt;
            std::unique_lock lock(state->mutex);
            const std::string key = request.header("idempotency-key").value_or("");
            bool seen = false;
            for (const auto& earlier : state->keys) seen = seen || earlier == key;
            if (!seen || key.empty()) ++state->done;
            state->keys.push_back(key);
            if (static_cast<int>(state->keys.size()) > state->lostTries) return state->laterReply.value_or(state->reply);
            state->changed.wait_for(lock, std::chrono::seconds(10), [&] { return state->released; });
            return state->reply;
        });
    }
    ~HeldWrite() { release(); }
    HeldWrite(const HeldWrite&) = delete;
    HeldWrite& operator=(const HeldWrite&) = delete;

    // The held answers go (to a client that stopped waiting for them).
    void release() {
        std::lock_guard lock(state_->mutex);
        state_->released = true;
        state_->changed.notify_all();
    }
    // Every try's key, in the order they came.
    std::vector<std::string> keys() const {
        std::lock_guard lock(state_->mutex);
        return state_->keys;
    }
    // How many times the server did the write.
    int done() const {
        std::lock_guard lock(state_->mutex);
        return state_->done;
    }

private:
    struct State {
        State(std::string asked, ApiTestServer::Reply reply, int lostTries, std::optional<ApiTestServer::Reply> laterReply)
            : asked(std::move(asked)), reply(std::move(reply)), laterReply(std::move(laterReply)), lostTries(lostTries) {}
        const std::string asked;
        const ApiTestServer::Reply reply;
        const std::optional<ApiTestServer::Reply> laterReply;
        const int lostTries;
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<std::string> keys;
        int done = 0;
        bool released = false;
    };
    std::shared_ptr<State> state_;
};

// No route to the API while it lives: every transfer of the process goes
// through a proxy at a loopback port nothing listens on (libcurl's proxy
// settings of the environment), so a connection is refused before a byte
// of any request leaves, as with the network gone. The settings are put
// back as they were. NoRoute(NoRoute::unreachable) names a proxy no route
// leads to at all (the broadcast address, which a connection fails to
// reach at once: "Network is unreachable").
class NoRoute {
public:
    struct Unreachable {};
    static constexpr Unreachable unreachable{};

    NoRoute() : NoRoute("http://127.0.0.1:" + std::to_string(closedPort())) {}
    explicit NoRoute(Unreachable) : NoRoute(std::string("http://255.255.255.255:9")) {}
    explicit NoRoute(const std::string& proxy) {
        for (const char* name : {"https_proxy", "HTTPS_PROXY", "no_proxy", "NO_PROXY"}) {
            const char* value = std::getenv(name);
            saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
        }
        setenv("https_proxy", proxy.c_str(), 1);
        setenv("HTTPS_PROXY", proxy.c_str(), 1);
        unsetenv("no_proxy");
        unsetenv("NO_PROXY");
    }
    ~NoRoute() {
        for (const auto& [name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }
    NoRoute(const NoRoute&) = delete;
    NoRoute& operator=(const NoRoute&) = delete;

private:
    // A loopback port that was free a moment ago and is closed now.
    static int closedPort() {
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        int port = 1;
        if (listener >= 0 && ::bind(listener, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        if (listener >= 0) ::close(listener);
        return port;
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

