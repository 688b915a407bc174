/*
 * Turns calls on a session into running transfers and brings their results back to the main queue.
 * The request and upload calls build an HTTPRequest and meet in startRequest, which pairs a task
 * with the DataRequest the caller gets and hands the task to the shared Impl. The settling
 * functions at the end watch that same Impl together with the main loop. Completions are queued,
 * so none runs inside the call that takes it.
 */
#include "platform/net/HTTPSession.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/net/internal/HTTPSessionInternal.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

// The session's pieces live in sibling files: form encoding, multipart
// bodies, the requests' validation and delivery, the mapping of transfer
// errors, the trust stores and the transfer loop.

using namespace http_detail;

// MARK: - Session

HTTPSession::HTTPSession(HTTPSessionConfiguration configuration)
    : impl_(std::make_shared<Impl>(std::move(configuration))) {
    RunLoop::main().addIdleDriver(impl_);
}

std::shared_ptr<HTTPSession> HTTPSession::make(HTTPSessionConfiguration configuration) {
    // std::make_shared cannot reach the private constructor, so the object is made with new.
    return std::shared_ptr<HTTPSession>(new HTTPSession(std::move(configuration)));
}

// Other owners may still hold the Impl, so the shutdown is asked for outright instead of being
// left to the Impl's destructor.
HTTPSession::~HTTPSession() { impl_->shutdown(); }

const HTTPSessionConfiguration& HTTPSession::configuration() const { return impl_->configuration; }

namespace {

bool isSupported(const URL& url) { return url.isHTTP() && url.host() && !url.host()->empty(); }

std::optional<URL> appendingQuery(const URL& url, std::string_view encoded) {
    std::string text = url.absoluteString();
    std::string fragment;
    // The fragment is set aside first, because text added behind '#' would belong to it and not to
    // the query: /p?a=1#top with b=2 becomes /p?a=1&b=2#top.
    if (auto hash = text.find('#'); hash != std::string::npos) {
        fragment = text.substr(hash);
        text.erase(hash);
    }
    // A URL ending in a bare '?' has a query that is present but empty, and needs no separator.
    if (!url.query()) {
        text += '?';
    } else if (!url.query()->empty()) {
        text += '&';
    }
    text += encoded;
    text += fragment;
    return URL::fromString(text);
}

std::shared_ptr<DataRequest> startRequest(const std::shared_ptr<HTTPSession::Impl>& impl, HTTPRequest request) {
    // Must be read before the request is moved into the task.
    const bool supported = isSupported(request.url);
    auto task = std::make_shared<TaskImpl>(impl->nextIdentifier.fetch_add(1), std::move(request), impl);
    auto dataRequest = std::make_shared<DataRequestImpl>(task);
    // The request's handlers hold the caller's objects, which belong to the
    // main thread: the transfer thread hands its only reference over to the
    // main queue rather than keeping a copy, so the last one is always let go
    // there and never here, after the main thread has dropped its own.
    task->onComplete = [dataRequest](Outcome outcome) mutable {
        // Until this runs, the task holds the request through onComplete and the request holds the
        // task, so the handlers are still reached when the caller keeps neither. Moving the
        // pointer out breaks that cycle and leaves the closure good for one call.
        DispatchQueue::main().async([dataRequest = std::move(dataRequest), outcome = std::move(outcome)]() mutable {
            dataRequest->receive(std::move(outcome));
        });
    };
    // onComplete has to be set before either branch: once enqueued, the task may finish on another
    // thread before this function returns.
    if (!supported) {
        task->completeWithoutTransfer(failedOutcome(*task, HTTPError::unsupportedURL));
    } else {
        impl->enqueue(task);
    }
    return dataRequest;
}

}  // namespace

std::shared_ptr<DataRequest> HTTPSession::request(const URL& url, HTTPMethod method,
                                                  const std::optional<Variant::Map>& parameters,
                                                  const HTTPHeaders& headers, ParameterPlacement placement) {
    HTTPRequest request{url, method, headers, {}};
    if (parameters && !parameters->empty()) {
        std::string encoded = urlFormEncode(*parameters);
        bool inQuery = placement == ParameterPlacement::queryString ||
                       (placement == ParameterPlacement::methodDependent &&
                        (method == HTTPMethod::GET || method == HTTPMethod::HEAD || method == HTTPMethod::DELETE));
        if (inQuery) {
            // A map holding only nulls is not empty yet encodes to nothing; the URL then gains no
            // '?' and the body no Content-Type.
            if (!encoded.empty()) {
                if (auto withQuery = appendingQuery(url, encoded)) request.url = std::move(*withQuery);
            }
        } else if (!encoded.empty()) {
            request.body.assign(encoded.begin(), encoded.end());
            if (!request.headers.value("Content-Type")) {
                request.headers.set("Content-Type", "application/x-www-form-urlencoded");
            }
        }
    }
    return startRequest(impl_, std::move(request));
}

std::shared_ptr<DataRequest> HTTPSession::request(HTTPRequest request) {
    return startRequest(impl_, std::move(request));
}

void HTTPSession::upload(std::function<void(MultipartFormData&)> build, const URL& url, HTTPMethod method,
                         const HTTPHeaders& headers,
                         std::function<void(std::expected<std::shared_ptr<DataRequest>, HTTPError>)> encodingCompletion) {
    MultipartFormData form;
    if (build) build(form);
    auto body = form.encode();
    if (!body) {
        HTTPError error = std::move(body.error());
        // The form knows no URL, so the error gets it here.
        error.failingURL = url.absoluteString();
        DispatchQueue::main().async([completion = std::move(encodingCompletion), error = std::move(error)] {
            if (completion) completion(std::unexpected(error));
        });
        return;
    }
    HTTPRequest request{url, method, headers, std::move(*body)};
    // The type must name the very boundary that encode wrote between the parts, so it comes from
    // the same form.
    request.headers.set("Content-Type", form.contentType());
    auto started = startRequest(impl_, std::move(request));
    // The transfer may end before this block runs. A handler attached inside the completion still
    // gets the outcome, since attaching to a finished request queues a delivery.
    DispatchQueue::main().async([completion = std::move(encodingCompletion), started] {
        if (completion) completion(started);
    });
}

void HTTPSession::getAllTasks(std::function<void(std::vector<std::shared_ptr<HTTPTask>>)> completion) {
    // The list is taken now, so a task in it may have completed by the time the completion sees
    // it.
    auto tasks = impl_->liveTasks();
    DispatchQueue::main().async([completion = std::move(completion), tasks = std::move(tasks)] {
        if (completion) completion(tasks);
    });
}

bool HTTPSession::hasTasksUnderWay() const { return impl_->hasLiveTasks(); }

bool sessionHasSettled(const HTTPSession& session) {
    // The order matters: a task queues its outcome before it counts as ended, so once no task is
    // left, any outcome not yet run is found on the queue. Asked the other way round, an outcome
    // could slip in between the two questions.
    return !session.hasTasksUnderWay() && !RunLoop::main().hasWorkWithin(0);
}

void settleSession(HTTPSession& session, double maxSeconds, const std::function<void()>& onTurn) {
    RunLoop::main().runUntil(
        [&] {
            // Runs before the check, so work that onTurn starts or queues keeps the loop going.
            if (onTurn) onTurn();
            return sessionHasSettled(session);
        },
        maxSeconds);
    RunLoop::main().drain();
}
