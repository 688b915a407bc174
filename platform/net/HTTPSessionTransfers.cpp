#include "platform/net/HTTPSession.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/net/internal/HTTPSessionInternal.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <vector>

// The shared header names libcurl's handles and offsets without its header.
static_assert(std::is_same_v<CURL, http_detail::CurlEasy> && std::is_same_v<CURLM, http_detail::CurlMulti> &&
              std::is_same_v<CURLSH, http_detail::CurlShare>);
static_assert(sizeof(curl_off_t) == sizeof(std::int64_t));

using namespace http_detail;

namespace {

void ensureCurlInitialised() {
    static const bool initialised = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)initialised;
}

long toMilliseconds(double seconds) {
    double ms = seconds * 1000.0;
    if (!(ms > 0) || ms >= 9.0e15) return 0;  // no limit
    return std::max(1L, static_cast<long>(ms));
}

// MARK: curl callbacks (transfer thread)

std::size_t onBody(char* bytes, std::size_t size, std::size_t count, void* context) {
    auto& task = *static_cast<TaskImpl*>(context);
    std::size_t length = size * count;
    task.lastActivity = SteadyClock::now();
    if (task.body.size() + length > task.maximumBodyBytes) {
        task.bodyTooLarge = true;
        return 0;
    }
    if (task.body.empty()) {
        curl_off_t expected = -1;
        if (curl_easy_getinfo(task.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected) == CURLE_OK && expected > 0 &&
            static_cast<std::size_t>(expected) <= task.maximumBodyBytes) {
            task.body.reserve(static_cast<std::size_t>(expected));
        }
    }
    task.body.insert(task.body.end(), bytes, bytes + length);
    return length;
}

std::size_t onHeader(char* bytes, std::size_t size, std::size_t count, void* context) {
    auto& task = *static_cast<TaskImpl*>(context);
    std::size_t length = size * count;
    task.lastActivity = SteadyClock::now();
    std::string_view line(bytes, length);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        // A new status line: an interim or redirect answer came before.
        task.responseHeaders.clear();
        return length;
    }
    auto colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return length;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    task.responseHeaders.emplace_back(line.substr(0, colon), value);
    return length;
}

int onProgress(void* context, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
    auto& task = *static_cast<TaskImpl*>(context);
    if (downloaded != task.lastDownloaded || uploaded != task.lastUploaded) {
        task.lastDownloaded = downloaded;
        task.lastUploaded = uploaded;
        task.lastActivity = SteadyClock::now();
    }
    return 0;
}

bool isSendableHeader(const std::string& name, const std::string& value) {
    if (name.empty() || name.find_first_of(":\r\n \t") != std::string::npos) return false;
    return !hasLineBreak(value);
}

}  // namespace

// MARK: - Session internals

namespace http_detail {

// Sessions whose transfer thread may still run. A session kept for the life
// of the process is never destroyed, so at exit its thread could still be in
// a TLS handshake while the TLS library tears itself down; the exit hook
// stops every live session first.
struct LiveSessions {
    std::mutex mutex;
    std::vector<HTTPSession::Impl*> sessions;
};

LiveSessions& liveHTTPSessions() {
    static LiveSessions live;
    return live;
}

void stopHTTPSessionsAtExit() {
    std::vector<HTTPSession::Impl*> sessions;
    {
        std::lock_guard lock(liveHTTPSessions().mutex);
        sessions = liveHTTPSessions().sessions;
    }
    for (auto* session : sessions) session->shutdown();
}

}  // namespace http_detail

HTTPSession::Impl::Impl(HTTPSessionConfiguration config) : configuration(std::move(config)) {
    ensureCurlInitialised();
    {
        auto& live = liveHTTPSessions();
        static const bool hooked = std::atexit(stopHTTPSessionsAtExit) == 0;
        (void)hooked;
        std::lock_guard lock(live.mutex);
        live.sessions.push_back(this);
    }
    // The main run loop belongs to the thread that touches it first; make
    // sure that is this one (the main thread), not the transfer thread.
    RunLoop::main();
    double stall = configuration.timeoutIntervalForRequest;
    if (stall > 0 && stall < 1.0e9) stallLimit_ = std::chrono::nanoseconds(static_cast<std::int64_t>(stall * 1.0e9));
    loadTrust();
    share_ = curl_share_init();
    if (share_) curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    multi_ = curl_multi_init();
    if (multi_) thread_ = std::thread([this] { run(); });
}

HTTPSession::Impl::~Impl() {
    {
        auto& live = liveHTTPSessions();
        std::lock_guard lock(live.mutex);
        std::erase(live.sessions, this);
    }
    shutdown();
}

void HTTPSession::Impl::enqueue(const std::shared_ptr<TaskImpl>& task) {
    bool refused = false;
    bool startHere = false;
    {
        std::lock_guard lock(mutex_);
        if (stopping_ || !multi_) {
            refused = true;
        } else {
            incoming_.push_back(task);
            live_.emplace(task->taskIdentifier(), task);
            // Under the lock, so shutdown cannot free the multi handle first.
            handOffLocked(false);
            startHere = !handedToThread_ && !mainDriving_ && RunLoop::isMainThread();
        }
    }
    if (refused) task->completeWithoutTransfer(failedOutcome(*task, HTTPError::cancelled));
    // The main thread's request goes out now, as it would from a transfer
    // thread, however long the main thread stays from its run loop; its
    // answer is read by the next drive, or by the transfer thread.
    if (startHere) {
        std::unique_lock drive(driveMutex_, std::try_to_lock);
        if (drive.owns_lock()) step(false);
    }
}

void HTTPSession::Impl::cancel(const std::shared_ptr<TaskImpl>& task) {
    std::lock_guard lock(mutex_);
    if (stopping_ || !multi_) return;
    cancels_.push_back(task);
    handOffLocked(true);
}

std::vector<std::shared_ptr<HTTPTask>> HTTPSession::Impl::liveTasks() {
    std::vector<std::shared_ptr<HTTPTask>> tasks;
    std::lock_guard lock(mutex_);
    tasks.reserve(live_.size());
    for (const auto& [identifier, task] : live_) {
        if (task->state() != HTTPTask::State::completed) tasks.push_back(task);
    }
    return tasks;
}

bool HTTPSession::Impl::hasLiveTasks() {
    std::lock_guard lock(mutex_);
    return std::any_of(live_.begin(), live_.end(),
                       [](const auto& entry) { return entry.second->state() != HTTPTask::State::completed; });
}

// The main thread's own work waits for the main thread's drive, which comes
// as soon as it waits in its run loop; the transfer thread stands by to take
// it should that not come within kMainGrace. Work from any other thread goes
// to a drive of the main thread's under way, else to the transfer thread at
// once; cancels go to the transfer thread (a drive under way sees them and
// lets the multi handle go). A thread in poll needs libcurl's wake-up.
void HTTPSession::Impl::handOffLocked(bool forThread) {
    if (mainDriving_) {
        if (forThread) handedToThread_ = true;
        curl_multi_wakeup(multi_);
        return;
    }
    if (!forThread && RunLoop::isMainThread()) {
        lastMainHandOff_ = SteadyClock::now();
        if (threadPolling_) {
            curl_multi_wakeup(multi_);  // it drives other transfers already
        } else if (threadWaitsUntimed_) {
            threadWake_.notify_one();
        }
        return;
    }
    handedToThread_ = true;
    if (threadPolling_) {
        curl_multi_wakeup(multi_);
    } else {
        threadWake_.notify_one();
    }
}

void HTTPSession::Impl::shutdown() {
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        stopping_ = true;
        stopped_ = true;
        if (multi_) curl_multi_wakeup(multi_);
        threadWake_.notify_one();
    }
    if (thread_.joinable()) thread_.join();
    // A drive of the main thread's under way ends first (it sees the stop).
    std::lock_guard drive(driveMutex_);
    for (CURL* easy : spareHandles_) curl_easy_cleanup(easy);
    spareHandles_.clear();
    {
        std::scoped_lock lock(mutex_, wakeMutex_);
        if (multi_) curl_multi_cleanup(multi_);
        multi_ = nullptr;
    }
    if (share_) curl_share_cleanup(share_);
    share_ = nullptr;
    releaseTrust();
}

// What every transfer of the session shares, set once on a new handle: a
// spare handle keeps it from one transfer to the next (clearRequestOptions).
void HTTPSession::Impl::configureHandle(CURL* easy) {
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    useSharedTrust(easy);
    // TLS sessions are resumed across the session's transfers (connections
    // are shared already through the multi handle).
    if (share_) curl_easy_setopt(easy, CURLOPT_SHARE, share_);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, toMilliseconds(configuration.timeoutIntervalForResource));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(configuration.maximumBodyBytes));
}

// What one transfer set on its handle beyond configureHandle, back to
// libcurl's defaults: cheaper than a whole reset, which would undo the
// session's options too. The body before the method: setting the body
// makes the method POST.
void HTTPSession::Impl::clearRequestOptions(CURL* easy) {
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, nullptr);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(-1));
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, nullptr);
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);  // also ends POST and NOBODY
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 0L);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, nullptr);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, nullptr);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, nullptr);
}

void HTTPSession::Impl::start(const std::shared_ptr<TaskImpl>& task) {
    const HTTPRequest& request = task->originalRequest();
    const std::string& url = request.url.absoluteString();
    if (task->cancelRequested.load()) {
        finish(*task, failedOutcome(*task, HTTPError::cancelled));
        return;
    }
    CURL* easy = nullptr;
    if (!spareHandles_.empty()) {
        easy = spareHandles_.back();
        spareHandles_.pop_back();
    } else if ((easy = curl_easy_init())) {
        configureHandle(easy);
    }
    if (!easy) {
        finish(*task, failedOutcome(*task, HTTPError::unknown, "no transfer handle"));
        return;
    }
    task->easy = easy;
    task->maximumBodyBytes = configuration.maximumBodyBytes;
    task->lastActivity = SteadyClock::now();

    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // curl would send the caller's own headers (the API token among them) to
    // whatever host a redirect names, so a request that carries headers gets
    // its redirect answer as it is instead of following it.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.headers.empty() ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, task.get());
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, task.get());
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, task.get());

    const HTTPMethod method = request.method;
    const bool sendsBody = method != HTTPMethod::HEAD &&
                           (!request.body.empty() || method == HTTPMethod::POST || method == HTTPMethod::PUT ||
                            method == HTTPMethod::PATCH);
    if (method == HTTPMethod::HEAD) {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (sendsBody) {
        static const char kEmpty[] = "";
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS,
                         request.body.empty() ? kEmpty : reinterpret_cast<const char*>(request.body.data()));
        if (method != HTTPMethod::POST) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, httpMethodName(method).data());
    } else if (method != HTTPMethod::GET) {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, httpMethodName(method).data());
    }

    curl_slist* list = nullptr;
    std::string line;
    for (const auto& [name, value] : request.headers.fields()) {
        if (!isSendableHeader(name, value)) continue;
        line.assign(name);
        if (value.empty()) {
            line += ';';  // libcurl's spelling of a field with an empty value
        } else {
            line += ": ";
            line += value;
        }
        if (curl_slist* grown = curl_slist_append(list, line.c_str())) list = grown;
    }
    // A body without a declared type goes without one, instead of libcurl's
    // form type; and no request waits for "100 Continue".
    if (sendsBody && !request.headers.value("Content-Type")) {
        if (curl_slist* grown = curl_slist_append(list, "Content-Type:")) list = grown;
    }
    if (curl_slist* grown = curl_slist_append(list, "Expect:")) list = grown;
    task->headerList = list;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);

    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        finish(*task, failedOutcome(*task, HTTPError::unknown, "transfer not started"));
        return;
    }
    running_.emplace(easy, task);
}

HTTPSession::Impl::Outcome HTTPSession::Impl::outcomeOf(TaskImpl& task, int code) {
    Outcome outcome;
    const HTTPRequest& request = task.originalRequest();
    long status = 0;
    curl_easy_getinfo(task.easy, CURLINFO_RESPONSE_CODE, &status);
    if (status > 0) {
        long redirects = 0;
        char* effective = nullptr;
        std::optional<URL> finalURL;
        if (curl_easy_getinfo(task.easy, CURLINFO_REDIRECT_COUNT, &redirects) == CURLE_OK && redirects > 0 &&
            curl_easy_getinfo(task.easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective) {
            finalURL = URL::fromString(effective);
        }
        HTTPResponse response{finalURL ? std::move(*finalURL) : request.url, static_cast<int>(status), {}};
        for (auto& [name, value] : task.responseHeaders) response.headers.add(name, value);
        outcome.response = std::move(response);
    }
    outcome.data = std::move(task.body);
    if (code != CURLE_OK) {
        long osErrno = 0;
        curl_easy_getinfo(task.easy, CURLINFO_OS_ERRNO, &osErrno);
        int urlCode = urlErrorCodeFor(code, osErrno, task.bodyTooLarge);
        outcome.error = urlErrorFor(urlCode, request.url.absoluteString(),
                                    urlCode == HTTPError::unknown ? std::string("curl ") + std::to_string(code) : "");
        outcome.error->nothingSent = sentNothing(task);
    }
    return outcome;
}

// Whether no byte of the request went out: libcurl counts the request's
// bytes it sent. A transfer sent again on a new connection may have gone out
// on the first one, so it never counts as unsent.
bool HTTPSession::Impl::sentNothing(TaskImpl& task) {
    if (task.resentOnNewConnection || !task.easy) return false;
    long requestBytes = -1;
    curl_off_t uploaded = -1;
    if (curl_easy_getinfo(task.easy, CURLINFO_REQUEST_SIZE, &requestBytes) != CURLE_OK) return false;
    if (curl_easy_getinfo(task.easy, CURLINFO_SIZE_UPLOAD_T, &uploaded) != CURLE_OK) return false;
    return requestBytes == 0 && uploaded == 0;
}

// A kept connection the server has closed since can still look alive to
// libcurl: the server's TLS close alert, waiting unread, makes the socket
// readable, which its check takes for life. A transfer put on it dies before
// any answer arrives; libcurl then resends it, but on the next kept
// connection, which may be just as dead, and gives up after five. A server
// that closes idle connections (or restarts) while the session keeps several
// would so fail the next request for nothing. When a transfer died that way
// (every attempt on a kept connection, not a byte of an answer received),
// it goes once more, on a new connection. libcurl's own resends already take
// any method in that case; this one only makes the connection a live one.
// A transfer that failed on a new connection is reported as it failed.
bool HTTPSession::Impl::resendOnNewConnection(TaskImpl& task, int code) {
    if (task.resentOnNewConnection || task.cancelRequested.load()) return false;
    if (code != CURLE_SEND_ERROR && code != CURLE_RECV_ERROR && code != CURLE_GOT_NOTHING) return false;
    long status = 0;
    long newConnections = -1;
    curl_easy_getinfo(task.easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(task.easy, CURLINFO_NUM_CONNECTS, &newConnections);
    if (status != 0 || newConnections != 0 || !task.body.empty() || !task.responseHeaders.empty()) return false;
    curl_multi_remove_handle(multi_, task.easy);
    task.resentOnNewConnection = true;
    task.lastActivity = SteadyClock::now();
    task.lastUploaded = 0;
    task.lastDownloaded = 0;
    // The handle keeps every other option, the request's body and headers
    // included; clearRequestOptions clears this one when it finishes.
    curl_easy_setopt(task.easy, CURLOPT_FRESH_CONNECT, 1L);
    return curl_multi_add_handle(multi_, task.easy) == CURLM_OK;
}

void HTTPSession::Impl::finish(TaskImpl& task, Outcome outcome) {
    if (CURL* easy = task.easy) {
        curl_multi_remove_handle(multi_, easy);
        running_.erase(easy);
        task.easy = nullptr;
        if (spareHandles_.size() < 32) {
            clearRequestOptions(easy);
            spareHandles_.push_back(easy);
        } else {
            curl_easy_cleanup(easy);
        }
    }
    if (task.headerList) {
        curl_slist_free_all(task.headerList);
        task.headerList = nullptr;
    }
    // The task leaves the live list and its outcome goes to the main queue in
    // one step under the lock: a getAllTasks that no longer lists it reads
    // the list after the outcome was queued, so its answer comes after the
    // outcome is handled. Settling on an empty list then means every answer
    // has been handled; apart, the list could be empty while an outcome was
    // still to be queued. The outcome only goes onto the queue here.
    std::lock_guard lock(mutex_);
    task.markCompleted();
    live_.erase(task.taskIdentifier());
    if (auto complete = std::move(task.onComplete)) {
        task.onComplete = nullptr;
        complete(std::move(outcome));
    }
}

int HTTPSession::Impl::pollTimeoutMilliseconds(SteadyClock::time_point now) const {
    using namespace std::chrono;
    milliseconds wait(1000);
    if (stallLimit_.count() > 0) {
        for (const auto& [easy, task] : running_) {
            auto left = duration_cast<milliseconds>(task->lastActivity + stallLimit_ - now) + milliseconds(1);
            wait = std::min(wait, std::max(left, milliseconds(0)));
        }
    }
    return static_cast<int>(wait.count());
}

bool HTTPSession::Impl::hasWorkLocked() const {
    return !incoming_.empty() || !cancels_.empty() || inMulti_.load(std::memory_order_relaxed) > 0;
}

bool HTTPSession::Impl::threadMustDriveLocked(SteadyClock::time_point now) const {
    if (stopping_) return true;
    if (mainDriving_ || !hasWorkLocked()) return false;
    return handedToThread_ || now - lastMainHandOff_ >= kMainGrace;
}

// Soon after the main thread handed work over, the thread looks every
// kStandByTick without being woken, so those hand-offs cost it nothing; long
// after, it sleeps until woken.
void HTTPSession::Impl::standBy() {
    std::unique_lock lock(mutex_);
    while (true) {
        const auto now = SteadyClock::now();
        if (threadMustDriveLocked(now)) {
            handedToThread_ = false;
            return;
        }
        if (!mainDriving_ && hasWorkLocked()) {
            threadWake_.wait_until(lock, lastMainHandOff_ + kMainGrace);
        } else if (now - lastMainHandOff_ < kStandByLooking) {
            threadWake_.wait_for(lock, kStandByTick);
        } else {
            threadWaitsUntimed_ = true;
            threadWake_.wait(lock);
            threadWaitsUntimed_ = false;
        }
    }
}

bool HTTPSession::Impl::step(bool byTheThread, bool* leftToThread) {
    bool stop = false;
    {
        std::lock_guard lock(mutex_);
        stop = stopping_;
        if (stop && !byTheThread) return false;
        adds_.swap(incoming_);
        if (byTheThread) {
            cancelling_.swap(cancels_);
        } else if (leftToThread && !cancels_.empty()) {
            *leftToThread = true;
        }
    }
    if (stop) {
        // Every transfer still open ends as cancelled; its handler, if the
        // main queue still runs, hears so.
        for (auto& task : adds_) finish(*task, failedOutcome(*task, HTTPError::cancelled));
        adds_.clear();
        cancelling_.clear();
        std::vector<std::shared_ptr<TaskImpl>> open;
        for (auto& [easy, task] : running_) open.push_back(task);
        for (auto& task : open) finish(*task, failedOutcome(*task, HTTPError::cancelled));
        inMulti_.store(0, std::memory_order_relaxed);
        return false;
    }
    for (auto& task : adds_) start(task);
    adds_.clear();
    for (auto& task : cancelling_) {
        if (task->easy && running_.contains(task->easy)) finish(*task, failedOutcome(*task, HTTPError::cancelled));
    }
    cancelling_.clear();

    int stillRunning = 0;
    curl_multi_perform(multi_, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        CURLcode code = message->data.result;
        auto found = running_.find(easy);
        if (found == running_.end()) continue;
        std::shared_ptr<TaskImpl> task = found->second;
        if (resendOnNewConnection(*task, code)) continue;
        finish(*task, outcomeOf(*task, code));
    }

    if (stallLimit_.count() > 0 && !running_.empty()) {
        const auto now = SteadyClock::now();
        std::vector<std::shared_ptr<TaskImpl>> stalled;
        for (const auto& [easy, task] : running_) {
            if (now - task->lastActivity >= stallLimit_) stalled.push_back(task);
        }
        if (!byTheThread) {
            if (leftToThread && !stalled.empty()) *leftToThread = true;
            stalled.clear();
        }
        for (auto& task : stalled) {
            auto outcome = failedOutcome(*task, HTTPError::timedOut);
            outcome.error->nothingSent = sentNothing(*task);
            finish(*task, std::move(outcome));
        }
    }
    inMulti_.store(running_.size(), std::memory_order_relaxed);
    return true;
}

void HTTPSession::Impl::run() {
    while (true) {
        standBy();
        std::lock_guard drive(driveMutex_);
        while (true) {
            if (!step(true)) return;
            {
                std::lock_guard lock(mutex_);
                if (stopping_) continue;
                // The main thread waits for the multi handle, or nothing is
                // left to drive: back to standing by.
                if (mainDriving_ || !hasWorkLocked()) break;
                // Handed over since the step, unseen by a poll that has not begun.
                if (!incoming_.empty() || !cancels_.empty()) continue;
                threadPolling_ = true;
            }
            curl_multi_poll(multi_, nullptr, 0, pollTimeoutMilliseconds(SteadyClock::now()), nullptr);
            std::lock_guard lock(mutex_);
            threadPolling_ = false;
        }
    }
}

// MARK: - The main thread's drive

// Not while work waits for the transfer thread (a cancel, a stalled
// transfer, work from another thread): the main thread would otherwise keep
// taking the multi handle before that thread could.
bool HTTPSession::Impl::mainMayDriveLocked() const {
    return !stopping_ && multi_ && !live_.empty() && cancels_.empty() && !handedToThread_;
}

bool HTTPSession::Impl::wantsToDrive() {
    std::lock_guard lock(mutex_);
    return mainMayDriveLocked();
}

bool HTTPSession::Impl::drive(std::chrono::steady_clock::time_point until, const std::function<bool()>& loopHasWork) {
    {
        std::lock_guard lock(mutex_);
        if (!mainMayDriveLocked()) return false;
        mainDriving_ = true;
        // A transfer thread in poll lets the multi handle go once woken.
        if (threadPolling_) curl_multi_wakeup(multi_);
    }
    std::unique_lock drive(driveMutex_, std::defer_lock);
    // One held up in libcurl (removing a transfer that looks up its host)
    // keeps the multi handle; the main thread then sleeps as it would.
    if (!drive.try_lock_for(kMainGrace)) {
        std::lock_guard lock(mutex_);
        mainDriving_ = false;
        lastMainHandOff_ = SteadyClock::now();
        if (threadWaitsUntimed_ && hasWorkLocked()) threadWake_.notify_one();
        return false;
    }
    {
        bool leftToThread = false;
        while (step(false, &leftToThread) && !loopHasWork() && !wakeRequested_.load(std::memory_order_acquire)) {
            const auto now = SteadyClock::now();
            if (now >= until) break;
            {
                std::lock_guard lock(mutex_);
                if (live_.empty()) break;
                if (leftToThread || !cancels_.empty()) {
                    handedToThread_ = true;
                    break;
                }
                if (!incoming_.empty()) continue;
            }
            // An answer often follows within microseconds: watched for
            // before a sleep whose wake-up, on another core, costs tens.
            int ready = 0;
            const auto answered = [&] {
                curl_multi_poll(multi_, nullptr, 0, 0, &ready);
                return ready > 0 || loopHasWork() || wakeRequested_.load(std::memory_order_acquire);
            };
            if (answers_.caughtWhen(answered)) continue;
            using namespace std::chrono;
            const auto left = duration_cast<milliseconds>(until - now + microseconds(999));
            const int wait = std::min(pollTimeoutMilliseconds(now), static_cast<int>(std::max(left.count(), 1L)));
            answers_.sleeping();
            ready = 0;
            curl_multi_poll(multi_, nullptr, 0, wait, &ready);
            answers_.woke(ready > 0);
        }
        drive.unlock();
    }
    wakeRequested_.store(false, std::memory_order_release);
    std::lock_guard lock(mutex_);
    mainDriving_ = false;
    // What is left waits for the main thread's next drive, or for the
    // transfer thread after kMainGrace (at once when handed to it).
    lastMainHandOff_ = SteadyClock::now();
    if ((threadWaitsUntimed_ || handedToThread_) && hasWorkLocked()) threadWake_.notify_one();
    return true;
}

void HTTPSession::Impl::wake() {
    wakeRequested_.store(true, std::memory_order_release);
    std::lock_guard lock(wakeMutex_);
    if (multi_) curl_multi_wakeup(multi_);
}
