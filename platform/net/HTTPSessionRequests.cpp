/*
 * Holds a request's handlers and validations until its transfer has an outcome, then runs them.
 * Handlers may come before or after the outcome: attach stores them, and deliverPending takes
 * whatever is waiting, checks the answer, parses it if asked and calls them. The outcome stays
 * with the request for handlers attached later. These members use no lock and count on being
 * called on the main thread.
 */
#include "platform/net/HTTPSession.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/net/internal/HTTPSessionInternal.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The view borrows the bytes, so the data must outlive it.
std::string_view bytesAsText(const Data& data) {
    return std::string_view(reinterpret_cast<const char*>(data.data()), data.size());
}

bool mediaTypeMatches(std::string_view acceptable, std::string_view actual) {
    auto split = [](std::string_view type) {
        auto slash = type.find('/');
        if (slash == std::string_view::npos) return std::pair{type, std::string_view{}};
        return std::pair{type.substr(0, slash), type.substr(slash + 1)};
    };
    auto lower = [](std::string_view text) {
        std::string result(text);
        std::ranges::transform(result, result.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return result;
    };
    std::string wanted = lower(acceptable.substr(0, acceptable.find(';')));
    while (!wanted.empty() && wanted.back() == ' ') wanted.pop_back();
    while (!wanted.empty() && wanted.front() == ' ') wanted.erase(wanted.begin());
    // Both halves are views into wanted, which has to stay unchanged from here on.
    auto [wantedType, wantedSub] = split(wanted);
    auto [actualType, actualSub] = split(actual);
    return (wantedType == "*" || wantedType == actualType) && (wantedSub == "*" || wantedSub == actualSub);
}

}  // namespace

namespace http_detail {

void DataRequestImpl::attach(bool json, std::function<void(const DataResponse&)> handler) {
    if (!handler) return;
    handlers_.push_back(Handler{json, std::move(handler)});
    // When the transfer finished first, the handler still runs later,
    // never inside the call that attaches it.
    if (outcome_) {
        // The block holds the request, so it lives until the delivery even if the caller lets go.
        // Two handlers attached in one turn queue two blocks: the first serves both, the second
        // finds none waiting.
        auto self = std::static_pointer_cast<DataRequestImpl>(shared_from_this());
        DispatchQueue::main().async([self] { self->deliverPending(); });
    }
}

std::shared_ptr<HTTPTask> DataRequestImpl::task() const { return task_; }

const std::optional<HTTPRequest>& DataRequestImpl::request() const { return task_->requestIfAny(); }

std::string DataRequestImpl::failingURL() const { return task_->originalRequest().url.absoluteString(); }

DataRequest& DataRequestImpl::validate(std::vector<std::string> acceptableContentTypes) {
    // Capturing this is enough, as the closure is stored in the very object it points to; a shared
    // pointer here would make the request own itself and never be freed.
    validations_.push_back([this, acceptable = std::move(acceptableContentTypes)](
                               const HTTPResponse& response) -> std::optional<HTTPError> {
        auto mimeType = response.mimeType();
        if (mimeType) {
            for (const std::string& type : acceptable) {
                if (mediaTypeMatches(type, *mimeType)) return std::nullopt;
            }
        }
        std::string list;
        for (const std::string& type : acceptable) list += (list.empty() ? "" : ",") + type;
        std::string description =
            mimeType ? "Response Content-Type \"" + *mimeType + "\" was not acceptable: " + list + "."
                     : "Response Content-Type was missing and acceptable content types (" + list + ") do not match \"*/*\".";
        return HTTPError::clientError(HTTPError::ClientReason::unacceptableContentType, std::move(description), failingURL());
    });
    return *this;
}

DataRequest& DataRequestImpl::validateStatus() {
    validations_.push_back([this](const HTTPResponse& response) -> std::optional<HTTPError> {
        if (response.statusCode >= 200 && response.statusCode < 300) return std::nullopt;
        return HTTPError::clientError(HTTPError::ClientReason::unacceptableStatusCode,
                                      "Response status code was unacceptable: " + std::to_string(response.statusCode) + ".",
                                      failingURL(), response.statusCode);
    });
    return *this;
}

void DataRequestImpl::deliverPending() {
    if (!outcome_) return;
    std::vector<Handler> pending;
    // Taking the list first lets a handler attach another one while it runs: the new one goes into
    // the emptied list and gets a delivery of its own, and this loop's vector is not disturbed.
    pending.swap(handlers_);
    for (Handler& handler : pending) {
        DataResponse response{task_->requestIfAny(), std::move(outcome_->response), std::move(outcome_->data), JSON()};
        // Copied, not moved, so that later handlers see the same transfer error.
        std::optional<HTTPError> failure = outcome_->error;
        // A transfer error goes before the validations, and the first validation to fail ends the
        // check. They run again for each handler, so one added between two deliveries affects only
        // the later one.
        if (!failure && response.response) {
            for (const Validation& validation : validations_) {
                failure = validation(*response.response);
                if (failure) break;
            }
        }
        if (failure) {
            response.result = std::unexpected(std::move(*failure));
        } else if (handler.json) {
            // An empty body is an error for JSON handlers alone; a data handler gets it as a
            // success with no bytes.
            if (response.data.empty()) {
                response.result = std::unexpected(HTTPError::clientError(
                    HTTPError::ClientReason::responseSerializationFailed,
                    "JSON could not be serialized. Input data was nil or zero length.", failingURL()));
            } else if (auto parsed = JSON::read(bytesAsText(response.data))) {
                response.result = std::move(*parsed);
            } else {
                response.result = std::unexpected(HTTPError::clientError(
                    HTTPError::ClientReason::responseSerializationFailed,
                    "JSON could not be serialized because the body is " + parsed.error() + ".", failingURL()));
            }
        }
        // The handler sees the response by const reference, and whatever it wants to keep it must
        // copy, since the body is moved out again right after the call.
        handler.call(response);
        // The body and the response go back so a handler attached later sees
        // them too, without a copy per handler.
        outcome_->response = std::move(response.response);
        outcome_->data = std::move(response.data);
    }
}

}  // namespace http_detail
