#pragma once

#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ApiTestServer.h"
#include "platform/net/HTTPSession.h"
#include "traveler/request/core/KOZNetManager.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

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
    HeldWrite(std::string methodAndPath, ApiTestServer::Reply reply, int lostTries)
        : asked_(std::move(methodAndPath)), reply_(std::move(reply)), lostTries_(lostTries) {
        apiServer().setResponder([this](const ApiTestServer::Request& request) -> std::optional<ApiTestServer::Reply> {
            if (request.method + " " + request.path != asked_) return std::nullopt;
            std::unique_lock lock(mutex_);
            const std::string key = request.header("idempotency-key").value_or("");
            bool seen = false;
            for (const auto& earlier : keys_) seen = seen || earlier == key;
            if (!seen || key.empty()) ++done_;
            keys_.push_back(key);
            if (static_cast<int>(keys_.size()) <= lostTries_)
                changed_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
            return reply_;
        });
    }
    ~HeldWrite() { release(); }
    HeldWrite(const HeldWrite&) = delete;
    HeldWrite& operator=(const HeldWrite&) = delete;

    // The held answers go (to a client that stopped waiting for them).
    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    // Every try's key, in the order they came.
    std::vector<std::string> keys() const {
        std::lock_guard lock(mutex_);
        return keys_;
    }
    // How many times the server did the write.
    int done() const {
        std::lock_guard lock(mutex_);
        return done_;
    }

private:
    std::string asked_;
    ApiTestServer::Reply reply_;
    int lostTries_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> keys_;
    int done_ = 0;
    bool released_ = false;
};
