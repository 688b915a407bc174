#pragma once

#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ApiTestServer.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The network losing every answer for a while, the server doing what it is
// asked: the API stand-in's responder for the "METHOD path"s given, which
// answers each with its reply, except that while the network is lost each
// answer is held past the client's time-out (ShortClientTimeout) until
// answerAgain() (at most ten seconds). It notes every try's "Idempotency-Key"
// and counts the writes done: one for each key it had not seen. Other
// requests fall back to the stand-in's replies. For a write lost with its
// read-back: both are listed, and both are lost until answerAgain().
class LostAnswers {
public:
    explicit LostAnswers(std::map<std::string, ApiTestServer::Reply> replies)
        : state_(std::make_shared<State>(std::move(replies))) {
        // The server's thread may still be inside the responder after this
        // object is gone: it holds the state it reads.
        apiServer().setResponder([state = state_](const ApiTestServer::Request& request)
                                     -> std::optional<ApiTestServer::Reply> {
            const std::string asked = request.method + " " + request.path;
            std::unique_lock lock(state->mutex);
            const auto found = state->replies.find(asked);
            if (found == state->replies.end()) return std::nullopt;
            const std::string key = request.header("idempotency-key").value_or("");
            if (request.method != "GET" && (key.empty() || !state->seenKeys[asked].contains(key))) ++state->done[asked];
            state->seenKeys[asked].insert(key);
            state->keys[asked].push_back(key);
            const auto reply = found->second;
            if (state->lost) state->changed.wait_for(lock, std::chrono::seconds(10), [&] { return !state->lost; });
            return reply;
        });
    }
    ~LostAnswers() { answerAgain(); }
    LostAnswers(const LostAnswers&) = delete;
    LostAnswers& operator=(const LostAnswers&) = delete;

    // The network answers again: the held answers go (to a client that
    // stopped waiting for them) and every later try is answered at once.
    void answerAgain() {
        std::lock_guard lock(state_->mutex);
        state_->lost = false;
        state_->changed.notify_all();
    }
    // Every try's key for "METHOD path", in the order they came.
    std::vector<std::string> keys(const std::string& methodAndPath) const {
        std::lock_guard lock(state_->mutex);
        const auto found = state_->keys.find(methodAndPath);
        return found == state_->keys.end() ? std::vector<std::string>{} : found->second;
    }
    // How many tries of "METHOD path" came.
    int tries(const std::string& methodAndPath) const { return static_cast<int>(keys(methodAndPath).size()); }
    // How many times the server did the write "METHOD path".
    int done(const std::string& methodAndPath) const {
        std::lock_guard lock(state_->mutex);
        const auto found = state_->done.find(methodAndPath);
        return found == state_->done.end() ? 0 : found->second;
    }

private:
    struct State {
        explicit State(std::map<std::string, ApiTestServer::Reply> replies) : replies(std::move(replies)) {}
        const std::map<std::string, ApiTestServer::Reply> replies;
        std::mutex mutex;
        std::condition_variable changed;
        std::map<std::string, std::vector<std::string>> keys;
        std::map<std::string, std::set<std::string>> seenKeys;
        std::map<std::string, int> done;
        bool lost = true;
    };
    std::shared_ptr<State> state_;
};
