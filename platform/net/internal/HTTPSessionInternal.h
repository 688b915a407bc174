#pragma once

// What the files of the HTTP session share: the task and request objects, the
// session's Impl and the helpers more than one of them calls. libcurl and
// OpenSSL stay in the .cpp files; their handles are named here only as the
// opaque pointers their interfaces make them.

#include "platform/foundation/runtime/HandOffWatch.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/values/Data.h"
#include "platform/net/HTTPSession.h"
#include "platform/net/HTTPTypes.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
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

// What the driving thread hands to the main queue.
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

// The multi handle is driven by one thread at a time, the holder of
// `driveMutex_`: the main thread while it waits in its run loop with transfers
// under way (RunLoopIdleDriver), so an answer is read and its completion
// queued without a switch to another thread and back; the transfer thread
// otherwise: for work handed over from other threads, cancels and stalled
// transfers, and the main thread's when it does not come back to its run loop
// within `kMainGrace` (a long turn, a main thread blocked on something else).
struct HTTPSession::Impl final : RunLoopIdleDriver {
    using TaskImpl = http_detail::TaskImpl;
    using Outcome = http_detail::Outcome;
    using SteadyClock = http_detail::SteadyClock;

    // How long the main thread's work waits for the main thread to drive it
    // before the transfer thread does (once it looks: within kStandByTick).
    static constexpr std::chrono::milliseconds kMainGrace{1};
    // For how long after the main thread's last hand-off the standing-by
    // transfer thread still looks for work every kStandByTick, so that a
    // hand-off from the main thread needs no wake-up of it; later it sleeps
    // until woken. A tick of a millisecond woke it so often that it moved the
    // other threads between cores (ten times the migrations, ratio 1.12-1.23
    // against 1.08-1.15 on two cores).
    static constexpr std::chrono::milliseconds kStandByTick{10};
    static constexpr std::chrono::milliseconds kStandByLooking{200};

    explicit Impl(HTTPSessionConfiguration configuration);
    ~Impl() override;

    void enqueue(const std::shared_ptr<TaskImpl>& task);
    void cancel(const std::shared_ptr<TaskImpl>& task);
    std::vector<std::shared_ptr<HTTPTask>> liveTasks();
    bool hasLiveTasks();
    void shutdown();
    // The session's trust store, built (or found) at the first TLS
    // connection; null when none could be made. The driving thread.
    x509_store_st* trustStore();

    // RunLoopIdleDriver: the main thread drives the transfers under way.
    bool wantsToDrive() override;
    bool drive(std::chrono::steady_clock::time_point until, const std::function<bool()>& loopHasWork) override;
    void wake() override;

    HTTPSessionConfiguration configuration;
    std::atomic<std::uint64_t> nextIdentifier{1};

private:
    void run();
    // Waits, standing by, until the transfer thread has to drive.
    void standBy();
    bool threadMustDriveLocked(SteadyClock::time_point now) const;
    bool mainMayDriveLocked() const;
    bool hasWorkLocked() const;
    // One round of driving: the new transfers started, the transfers moved
    // on, the finished ones completed; by the transfer thread also the
    // cancels done and the stalled transfers ended, as removing a transfer
    // still looking up its host waits for the look-up to end (the main
    // thread leaves those to it, `leftToThread`). False once the session
    // stops; the transfer thread then ends every open transfer as cancelled.
    // The holder of driveMutex_.
    bool step(bool byTheThread, bool* leftToThread = nullptr);
    void configureHandle(http_detail::CurlEasy* easy);
    static void clearRequestOptions(http_detail::CurlEasy* easy);
    void start(const std::shared_ptr<TaskImpl>& task);
    void finish(TaskImpl& task, Outcome outcome);
    bool resendOnNewConnection(TaskImpl& task, int curlCode);
    Outcome outcomeOf(TaskImpl& task, int curlCode);
    static bool sentNothing(TaskImpl& task);
    int pollTimeoutMilliseconds(SteadyClock::time_point now) const;
    // Tells whoever is to drive the new work: the main thread's drive under
    // way, the main thread's next one, or the transfer thread (work from
    // another thread, or `forThread`). Under the lock.
    void handOffLocked(bool forThread);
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

    // Held by the thread that drives the multi handle. Timed: the main
    // thread does not wait long for a transfer thread held up in libcurl.
    std::timed_mutex driveMutex_;
    // Guards multi_ for the run loop's wake(), which holds no other lock.
    std::mutex wakeMutex_;
    std::atomic<bool> wakeRequested_{false};

    std::mutex mutex_;
    std::condition_variable threadWake_;
    std::vector<std::shared_ptr<TaskImpl>> incoming_;
    std::vector<std::shared_ptr<TaskImpl>> cancels_;
    std::map<std::uint64_t, std::shared_ptr<TaskImpl>> live_;
    bool stopping_ = false;
    bool stopped_ = false;
    // Who drives and who waits where.
    bool mainDriving_ = false;
    bool threadPolling_ = false;
    bool threadWaitsUntimed_ = false;
    // Work handed over by another thread than the main one: the transfer
    // thread takes it at once.
    bool handedToThread_ = false;
    SteadyClock::time_point lastMainHandOff_{};
    // Transfers in the multi handle, for the standing-by thread to see.
    std::atomic<std::size_t> inMulti_{0};

    // The main thread's watch for an answer before it sleeps in poll.
    HandOffWatch answers_;

    // The driving thread only.
    std::unordered_map<http_detail::CurlEasy*, std::shared_ptr<TaskImpl>> running_;
    std::vector<http_detail::CurlEasy*> spareHandles_;
    std::vector<std::shared_ptr<TaskImpl>> adds_;
    std::vector<std::shared_ptr<TaskImpl>> cancelling_;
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

    // Completes a task that never reached the multi handle, on the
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

    // The driving thread only.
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
