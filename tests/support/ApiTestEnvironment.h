#pragma once

#include "tests/support/ApiTestServer.h"
#include "tests/support/TestSupport.h"
#include "KOZNetworkManager/KOZNetworkManager.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/net/HTTPSession.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/config/settings/KOZUserDefault.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

// The base texts as the process composed them at their first read.
struct FirstReadBases {
    std::string apiDomain;
    std::string mainDomain;
    std::string apiPure;
    std::string webDomain;
    std::string priceGuarantee;
};

inline constexpr const char* kTestWebHost = "web.test:8443";

namespace api_test_detail {
struct State {
    std::unique_ptr<ApiTestServer> server;
    FirstReadBases bases;
};

inline State& state() {
    static State* const instance = [] {
        auto* made = new State();
        made->server = std::make_unique<ApiTestServer>();
        if (!made->server->start()) ADD_FAILURE() << "the test API server did not start";
        // The shared client trusts this run's CA from its creation on.
        setenv("KOZ_EXTRA_CA_FILE", made->server->caFile().c_str(), 1);
        // A chat that sets up its live channel reaches no outside host: a test
        // that wants the channel points this at its LocalPusherServer.
        setenv("KOZ_PUSHER_HOST", "ws://127.0.0.1:1", 0);
        // The base texts are frozen at their first read: point them here now,
        // through the same override a developer would store.
        KOZUserDefault::setValue(KOZKeys::debugHost, made->server->host());
        KOZUserDefault::setValue(KOZKeys::debugWebHost, std::string(kTestWebHost));
        made->bases.apiDomain = API_DOMAIN_STRING();
        made->bases.mainDomain = MAIN_DOMAIN();
        made->bases.apiPure = API_DOMAIN_PURE_STRING();
        made->bases.webDomain = WEB_DOMAIN_STRING();
        made->bases.priceGuarantee = std::string(Constants::Url::priceGuarantee());
        KOZUserDefault::removeValue(KOZKeys::debugHost);
        KOZUserDefault::removeValue(KOZKeys::debugWebHost);
        netManager();
        return made;
    }();
    return *instance;
}
}  // namespace api_test_detail

// The API stand-in every request of this process reaches: made, and the
// base texts frozen on it, at the first call. Call it before anything reads
// MAIN_DOMAIN.
inline ApiTestServer& apiServer() { return *api_test_detail::state().server; }

namespace api_test_detail {
// Makes the stand-in before the first test of a program that uses it, so a
// test that reads the base texts without it cannot freeze them on the real
// hosts for the tests after it, whatever order they run in. Stops it once
// the tests have run, while the process is whole: a request still arriving
// during static destruction would otherwise be served by a thread reading
// the server library's freed statics.
class ServerForTheProgram : public ::testing::Environment {
public:
    void SetUp() override {
        if (inDeathTestChild()) return;
        // Making it writes to the store: never to the user's own.
        ScopedTempHome home;
        (void)apiServer();
    }
    void TearDown() override {
        if (!inDeathTestChild()) apiServer().stop();
    }

private:
    // A death test's child (the program run again for that one case) ends
    // by dying, before the exit-time removal of a server's certificates:
    // it makes no stand-in that its case does not ask for.
    static bool inDeathTestChild() { return !GTEST_FLAG_GET(internal_run_death_test).empty(); }
};
inline const bool kServerForTheProgram = (::testing::AddGlobalTestEnvironment(new ServerForTheProgram), true);
}  // namespace api_test_detail
inline const FirstReadBases& firstReadBases() { return api_test_detail::state().bases; }

// What one endpoint call delivered, in a form that reads well in assertions.
struct Outcome {
    bool done = false;
    bool success = false;
    bool hasModel = false;
    std::optional<KOZErrorData> failure;
};

// A completion that records into `outcome` (and the model into `*model`),
// failing the test when it runs twice.
template <class P>
KOZRequestCompletion<P> recordInto(Outcome& outcome, std::shared_ptr<P>* model = nullptr) {
    return [&outcome, model](const KOZRequestResult<P>& result) {
        EXPECT_FALSE(outcome.done) << "completion called twice";
        outcome.done = true;
        outcome.success = result.has_value();
        if (result) {
            outcome.hasModel = *result != nullptr;
            if (model) *model = *result;
        } else {
            outcome.failure = result.error();
        }
    };
}

// A completion that records as recordInto does and keeps a summary of what
// arrived: `read(model)`, "none" for a success without a model, "failed
// <status>" for a failure.
template <class P, class Read>
KOZRequestCompletion<P> summarizeInto(Outcome& outcome, std::string& summary, Read read) {
    return [record = recordInto<P>(outcome), &summary, read](const KOZRequestResult<P>& result) {
        record(result);
        if (!result) {
            summary = "failed " + std::to_string(result.error().statusCode);
        } else {
            summary = *result ? std::string(read(**result)) : "none";
        }
    };
}

// The completion received a failure with this status code and message.
// A request's query as "k=v" items sorted and joined with "&": one text to
// compare, whatever order the client sent them in.
inline std::string sortedQuery(const ApiTestServer::Request& request) {
    std::vector<std::string> items;
    for (const auto& [k, v] : request.queryItems) items.push_back(k + "=" + v);
    std::sort(items.begin(), items.end());
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : "&") + item;
    return out;
}

inline void expectFailure(const Outcome& outcome, std::int64_t statusCode, const std::string& message) {
    ASSERT_TRUE(outcome.failure) << "no failure arrived";
    EXPECT_EQ(outcome.failure->statusCode, statusCode);
    EXPECT_EQ(outcome.failure->message, std::optional<std::string>(message));
}

// A call refused before anything was sent: it completed inside the call
// with the refusal every unusable address gets.
inline void expectRefusedInsideTheCall(const Outcome& outcome) {
    ASSERT_TRUE(outcome.done) << "a refused call completes before it returns";
    expectFailure(outcome, KOZNetworkError::Internal::urlNil, "요청이 잘못되었습니다.");
}

// Runs the main loop until the API session has had no request under way on
// two asks in a row (or `maxSeconds` have passed), so that every request sent
// so far has been answered and its completion has run: what an earlier test
// left on its way neither reaches the server's log nor runs its completion
// during the next test.
inline void settleRequestsForTesting(double maxSeconds = 5) {
    // The stand-in first: the shared client must be made after it, trusting it.
    (void)apiServer();
    settleNetwork(maxSeconds);
}

// The fixture of request tests: what earlier tests sent settled, a clean
// server log and no token, a private data folder, and a bounded wait for a
// completion.
class RequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        settleRequestsForTesting();
        apiServer().reset();
        netManager().set(std::nullopt);
    }
    bool waitFor(const Outcome& outcome) { return runMainUntil([&] { return outcome.done; }); }

    // Waits until the API stand-in has seen `count` requests and their
    // answers have been handled (every request under way has settled), on
    // the events, not on a time an answer usually takes.
    bool waitForRequests(std::size_t count) {
        const bool seen = runMainUntil([&] { return apiServer().requests().size() >= count; });
        settleRequestsForTesting();
        return seen;
    }

    // Every request sent so far answered and its completion run, then the
    // main queue drained (time does not move): where a check that something
    // did not happen can be made, everything that could have made it happen
    // having run.
    void settle() {
        settleRequestsForTesting();
        RunLoop::main().drain();
    }
    // settle() again until it sends nothing more: what the answers set going
    // asked and answered too. Answers how many requests the stand-in has seen.
    std::size_t settleUntilQuiet() {
        std::size_t seen = 0;
        do {
            seen = apiServer().requests().size();
            settle();
        } while (apiServer().requests().size() != seen);
        return seen;
    }

    // "METHOD path" of every request the stand-in has seen, in order.
    std::vector<std::string> requestLines() const {
        std::vector<std::string> lines;
        for (const auto& request : apiServer().requests()) lines.push_back(request.method + " " + request.path);
        return lines;
    }

    ScopedTempHome home_;
};
