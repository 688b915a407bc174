#pragma once

// What the files of the HTTP session share: the task and request objects, the
// session's Impl and the helpers more than one of them calls. libcurl and
// OpenSSL stay in the .cpp files; their handles are named here only as the
// opaque pointers their interfaces make them.

#include "platform/foundation/runtime/HandOffWatch.h"
#include "platform/foundation/values/Data.h"
#include "platform/net/HTTPSession.h"
#include "platform/net/HTTPTypes.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

struct curl_slist;
struct x509_store_st;

// Named rather than anonymous: the session's Impl, declared in the header,
// holds these types.
namespace http_detail {

using SteadyClock = std::chrono::steady_clock;

// libcurl's easy, multi and share handles: `void` in its interface (the
// transfer loop checks that they still are).
using CurlEasy = void;
using CurlMulti = void;
using CurlShare = void;

// What the transfer thread hands to the main queue.
struct Outcome {
    std::optional<HTTPResponse> response;
    Data data;
    std::optional<HTTPError> error;
};

// A URL error of `code` for `url`, with the description the phone gives it;
// `detail`, when given, follows in parentheses.
HTTPError urlErrorFor(int code, const std::string& url, std::string_view detail = {});
// The URL error code for libcurl's result `curlCode` of a transfer. `osErrno`
// tells an unreachable network from a refused connection; `bodyTooLarge`
// says a write error was the body limit's.
int urlErrorCodeFor(int curlCode, long osErrno, bool bodyTooLarge);

bool hasLineBreak(std::string_view text);

class TaskImpl;

// An outcome with no answer: the transfer of `task` failed with URL error `code`.
Outcome failedOutcome(const TaskImpl& task, int code, std::string_view detail = {});

// Receives the outcome of a transfer on the main thread and hands it to the
// response handlers once both exist.
class DataRequestImpl final : public DataRequest {
public:
    explicit DataRequestImpl(std::shared_ptr<TaskImpl> task) : task_(std::move(task)) {}

    std::shared_ptr<HTTPTask> task() const override;
    const std::optional<HTTPRequest>& request() const override;
    DataRequest& validate(std::vector<std::string> acceptableContentTypes) override;
    DataRequest& validateStatus() override;
    void responseJSON(std::function<void(const DataResponse&)> handler) override { attach(true, std::move(handler)); }
    void responseData(std::function<void(const DataResponse&)> handler) override { attach(false, std::move(handler)); }

    // Main thread.
    void receive(Outcome outcome) {
        outcome_ = std::move(outcome);
        deliverPending();
    }

private:
    using Validation = std::function<std::optional<HTTPError>(const HTTPResponse&)>;
    struct Handler {
        bool json;
        std::function<void(const DataResponse&)> call;
    };

    void attach(bool json, std::function<void(const DataResponse&)> handler);
    void deliverPending();
    std::string failingURL() const;

    std::shared_ptr<TaskImpl> task_;
    std::vector<Validation> validations_;
    std::vector<Handler> handlers_;
    std::optional<Outcome> outcome_;
};

}  // namespace http_detail

struct HTTPSession::Impl {
    using TaskImpl = http_detail::TaskImpl;
    using Outcome = http_detail::Outcome;
    using SteadyClock = http_detail::SteadyClock;

    explicit Impl(HTTPSessionConfiguration configuration);
    ~Impl();

    void enqueue(const std::shared_ptr<TaskImpl>& task);
    void cancel(const std::shared_ptr<TaskImpl>& task);
    std::vector<std::shared_ptr<HTTPTask>> liveTasks();
    bool hasLiveTasks();
    void shutdown();
    // The session's trust store, built (or found) at the first TLS
    // connection; null when none could be made. Transfer thread.
    x509_store_st* trustStore();

    HTTPSessionConfiguration configuration;
    std::atomic<std::uint64_t> nextIdentifier{1};

private:
    void run();
    void start(const std::shared_ptr<TaskImpl>& task);
    void finish(TaskImpl& task, Outcome outcome);
    bool resendOnNewConnection(TaskImpl& task, int curlCode);
    Outcome outcomeOf(TaskImpl& task, int curlCode);
    static bool sentNothing(TaskImpl& task);
    int pollTimeoutMilliseconds(SteadyClock::time_point now) const;
    // Counts new work for the transfer thread and wakes it if it may be in
    // poll. Under the lock.
    void wakeTransferThread();
    void loadTrust();
    // Hands the connections of `easy` the session's trust store.
    void useSharedTrust(http_detail::CurlEasy* easy);
    void releaseTrust();

    http_detail::CurlMulti* multi_ = nullptr;
    std::thread thread_;
    std::chrono::nanoseconds stallLimit_{0};
    // The extra CA bundle's text (empty: the system's CAs only), and the
    // shared store trusting it with the system's, once a TLS connection needed it.
    std::string extraCA_;
    x509_store_st* trustStore_ = nullptr;
    http_detail::CurlShare* share_ = nullptr;

    std::mutex mutex_;
    // Bumped for every new transfer or cancel, so an idle transfer thread can
    // notice work without the lock.
    std::atomic<std::uint64_t> submitted_{0};
    // False while the transfer thread watches `submitted_` instead of
    // polling, so a hand-off then needs no wake-up of libcurl's.
    std::atomic<bool> mayPoll_{true};
    std::vector<std::shared_ptr<TaskImpl>> incoming_;
    std::vector<std::shared_ptr<TaskImpl>> cancels_;
    std::map<std::uint64_t, std::shared_ptr<TaskImpl>> live_;
    bool stopping_ = false;
    bool stopped_ = false;

    // Transfer thread only.
    HandOffWatch handOffs_;
    std::unordered_map<http_detail::CurlEasy*, std::shared_ptr<TaskImpl>> running_;
    std::vector<http_detail::CurlEasy*> spareHandles_;
};

namespace http_detail {

class TaskImpl final : public HTTPTask {
public:
    TaskImpl(std::uint64_t identifier, HTTPRequest request, std::weak_ptr<HTTPSession::Impl> session)
        : identifier_(identifier), request_(std::move(request)), session_(std::move(session)) {}

    std::uint64_t taskIdentifier() const override { return identifier_; }
    const HTTPRequest& originalRequest() const override { return *request_; }
    const std::optional<HTTPRequest>& requestIfAny() const { return request_; }
    State state() const override { return state_.load(); }

    void cancel() override {
        State expected = State::running;
        if (!state_.compare_exchange_strong(expected, State::canceling)) return;
        cancelRequested.store(true);
        if (auto session = session_.lock()) {
            session->cancel(std::static_pointer_cast<TaskImpl>(shared_from_this()));
        }
    }

    void markCompleted() { state_.store(State::completed); }

    // Completes a task that never reached the transfer thread, on the
    // calling thread.
    void completeWithoutTransfer(Outcome outcome) {
        markCompleted();
        auto complete = std::move(onComplete);
        onComplete = nullptr;
        if (complete) complete(std::move(outcome));
    }

    // Called once, on whichever thread ends the transfer.
    std::function<void(Outcome)> onComplete;
    std::atomic<bool> cancelRequested{false};

    // Transfer thread only.
    CurlEasy* easy = nullptr;
    curl_slist* headerList = nullptr;
    Data body;
    std::vector<std::pair<std::string, std::string>> responseHeaders;
    SteadyClock::time_point lastActivity;
    std::int64_t lastUploaded = 0;
    std::int64_t lastDownloaded = 0;
    std::size_t maximumBodyBytes = 0;
    bool bodyTooLarge = false;
    bool resentOnNewConnection = false;

private:
    std::uint64_t identifier_;
    std::optional<HTTPRequest> request_;
    std::weak_ptr<HTTPSession::Impl> session_;
    std::atomic<State> state_{State::running};
};

}  // namespace http_detail
