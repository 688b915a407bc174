#include "KOZNetworkManager/KOZNetworkManager.h"

#include "platform/foundation/system/Bundle.h"
#include "platform/foundation/system/Device.h"
#include "platform/foundation/dates/TimeZone.h"
#include "platform/foundation/url/URL.h"
#include "platform/net/HTTPSession.h"
#include "platform/net/NetworkReachabilityManager.h"

#include <charconv>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace {

const std::vector<std::string> kAcceptableContentTypes{"application/json"};

// Drops the first `count` characters (code points; the abbreviations are
// ASCII in practice, but a multi-byte one must not be cut mid-character).
std::string_view dropCharacters(std::string_view text, std::size_t count) {
    std::size_t index = 0;
    for (std::size_t dropped = 0; dropped < count && index < text.size(); ++dropped) {
        ++index;
        while (index < text.size() && (static_cast<unsigned char>(text[index]) & 0xC0) == 0x80) ++index;
    }
    return text.substr(index);
}

// An optional sign and one or more decimal digits, nothing else, in range.
std::optional<std::int64_t> parseWholeNumber(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    // from_chars takes a leading minus but not a plus.
    std::string_view number = text.front() == '+' ? digits : text;
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

HTTPHeaders httpHeaders(const KOZNetworkManager::Headers& headers) {
    HTTPHeaders result;
    for (const auto& [name, value] : headers) result.set(name, value);
    return result;
}

std::string multipartText(const Variant& value, bool inList) {
    if (const std::string* text = value.text()) return *text;
    if (auto flag = value.optBool()) {
        if (inList) return *flag ? "1" : "0";
        return *flag ? "true" : "false";
    }
    if (value.isInteger()) return std::to_string(*value.optInt());
    // Reals, maps, nested lists and the rest have no text of their own in the
    // API; their compact JSON text is the least surprising choice.
    return JSON::fromVariant(value).rawString();
}

void buildMultipart(MultipartFormData& form, const KOZNetworkManager::ImageParameter& images,
                    const std::optional<Variant::Map>& parameters) {
    for (const auto& [key, bytes] : images) form.append(bytes, key, key + ".png", "image/png");
    if (!parameters) return;
    // Variant::Map iterates its keys in ascending byte order already.
    for (const auto& [key, value] : *parameters) {
        if (const Variant::List* list = value.list()) {
            for (const Variant& element : *list) form.append(dataFromString(multipartText(element, true)), key + "[]");
        } else {
            form.append(dataFromString(multipartText(value, false)), key);
        }
    }
}

// The marketplace reads a list in a query or form as one pair per element,
// each named `key[]`. The client's form encoding names a list's elements by
// its key followed by "[]", so a list whose key says it is one already
// ("tags[]") is handed over under its bare name and goes out under the key
// as given, never as "tags[][]". A bare name the map holds already keeps
// both as they are.
std::optional<Variant::Map> plainParameters(const std::optional<Variant::Map>& parameters) {
    if (!parameters) return parameters;
    constexpr std::string_view kListSuffix = "[]";
    Variant::Map result;
    for (const auto& [key, value] : *parameters) {
        const bool namesList = value.list() && key.ends_with(kListSuffix);
        std::string bare = namesList ? key.substr(0, key.size() - kListSuffix.size()) : key;
        if (namesList && !parameters->contains(bare)) result.insert_or_assign(std::move(bare), value);
        else result.insert_or_assign(key, value);
    }
    return result;
}

}  // namespace

const std::shared_ptr<KOZNetworkManager>& KOZNetworkManager::shared() {
    // Never destroyed: the shared client lives until the process ends, and
    // tearing it down during exit would race the session's transfer thread.
    static const auto* instance = new std::shared_ptr<KOZNetworkManager>(std::make_shared<KOZNetworkManager>());
    return *instance;
}

KOZNetworkManager::KOZNetworkManager() : reachabilityManager_(NetworkReachabilityManager::make()) {
    if (reachabilityManager_) {
        // The listener holds nothing of this object: it only posts, and the
        // client hears the post like any other observer.
        reachabilityManager_->setListener([](NetworkReachabilityManager::Status status) {
            if (status == NetworkReachabilityManager::Status::notReachable) {
                NotificationCenter::defaultCenter().post(kNotificationNotReachable);
            } else {
                NotificationCenter::defaultCenter().post(kNotificationReachable);
            }
        });
        // Without a monitor no reachability notices are posted; requests still go out.
        (void)reachabilityManager_->startListening();
    }

    HTTPSessionConfiguration configuration;
    configuration.timeoutIntervalForResource = static_cast<double>(timeout);
    configuration.timeoutIntervalForRequest = static_cast<double>(timeout);
    networkManager_ = HTTPSession::make(configuration);

    setupHeader();

    // The observation ends with this object (the destructor removes it), so
    // the raw pointer never outlives it.
    notReachableToken_ = NotificationCenter::defaultCenter().addObserver(
        kNotificationNotReachable, [this](const Notification& notification) { networkChangedNotReachable(notification); },
        this);
}

KOZNetworkManager::KOZNetworkManager(std::optional<std::string> token, std::string app) : KOZNetworkManager() {
    setHeader(std::move(token), app);
}

KOZNetworkManager::~KOZNetworkManager() {
    NotificationCenter::defaultCenter().removeObserver(notReachableToken_);
}

void KOZNetworkManager::networkChangedNotReachable(const Notification&) { networkChangedNotReachable(); }

void KOZNetworkManager::setHeader(std::optional<std::string> token, const std::string& app) {
    if (token) {
        headers_[HEADER_KOZ_TOKEN] = std::move(*token);
    } else {
        headers_.erase(HEADER_KOZ_TOKEN);
    }
    if (const std::string* version = Bundle::main().object("CFBundleShortVersionString").text()) {
        const UIDevice& device = UIDevice::current();
        headers_[HEADER_KOZ_APP_VERSION] =
            "ios/" + app + ";" + *version + ";" + device.model() + ";" + device.systemVersion();
    }
}

void KOZNetworkManager::setupHeader() {
    std::string abbreviation = TimeZone::current().abbreviation().value_or("");
    if (auto offset = parseWholeNumber(dropCharacters(abbreviation, 3))) {
        headers_[HEADER_KOZ_TIMEZONE_OFFSET] = std::to_string(*offset);
    } else {
        headers_.erase(HEADER_KOZ_TIMEZONE_OFFSET);
    }
}

void KOZNetworkManager::networkChangedNotReachable() {
    // A handler may start a new request; that one is not failed here but
    // is dropped below and cancelled with the rest.
    std::vector<KOZCompletionHandler> handlers;
    handlers.reserve(requestHandlerQueue_.size());
    for (const auto& [key, handler] : requestHandlerQueue_) handlers.push_back(handler);
    for (const auto& handler : handlers) process(KOZAnyError{KOZError::notReachable()}, handler);
    requestHandlerQueue_ = {};
    cancel();
}

void KOZNetworkManager::cancel() {
    auto session = networkManager();
    if (!session) return;
    session->getAllTasks([](std::vector<std::shared_ptr<HTTPTask>> tasks) {
        for (const auto& task : tasks) {
            if (task) task->cancel();
        }
    });
}

void KOZNetworkManager::addRequestQueue(const std::shared_ptr<DataRequest>& request,
                                        KOZCompletionHandler completionHandler) {
    requestQueueIndex_ += 1;
    requestQueue_[requestQueueIndex_] = request;
    requestHandlerQueue_[requestQueueIndex_] = std::move(completionHandler);
}

void KOZNetworkManager::removeRequestQueue(const std::shared_ptr<DataRequest>& request) {
    const std::shared_ptr<HTTPTask> task = request ? request->task() : nullptr;
    for (auto it = requestQueue_.begin(); it != requestQueue_.end(); ++it) {
        const std::shared_ptr<HTTPTask> entryTask = it->second ? it->second->task() : nullptr;
        if (entryTask == task) {
            requestHandlerQueue_.erase(it->first);
            requestQueue_.erase(it);
            return;
        }
    }
}

void KOZNetworkManager::GET(const std::string& url, const std::optional<Variant::Map>& parameters,
                            KOZCompletionHandler completionHandler) {
    sendPlain(url, HTTPMethod::GET, parameters, std::move(completionHandler));
}

void KOZNetworkManager::DELETE(const std::string& url, const std::optional<Variant::Map>& parameters,
                               KOZCompletionHandler completionHandler) {
    sendPlain(url, HTTPMethod::DELETE, parameters, std::move(completionHandler));
}

void KOZNetworkManager::POST(const std::string& url, const std::optional<Variant::Map>& parameters,
                             const std::optional<ImageParameter>& imageParameter,
                             KOZCompletionHandler completionHandler) {
    if (imageParameter) {
        sendWithImages(url, HTTPMethod::POST, parameters, imageParameter, std::move(completionHandler));
    } else {
        sendPlain(url, HTTPMethod::POST, parameters, std::move(completionHandler));
    }
}

void KOZNetworkManager::PUT(const std::string& url, const std::optional<Variant::Map>& parameters,
                            const std::optional<ImageParameter>& imageParameter,
                            KOZCompletionHandler completionHandler) {
    if (imageParameter) {
        sendWithImages(url, HTTPMethod::PUT, parameters, imageParameter, std::move(completionHandler));
    } else {
        sendPlain(url, HTTPMethod::PUT, parameters, std::move(completionHandler));
    }
}

void KOZNetworkManager::sendPlain(const std::string& urlText, HTTPMethod method,
                                  const std::optional<Variant::Map>& parameters,
                                  KOZCompletionHandler completionHandler) {
    const std::optional<URL> url = URL::fromString(urlText);
    if (!url) {
        process(KOZAnyError{KOZError::urlIsNil()}, completionHandler);
        return;
    }
    const std::shared_ptr<HTTPSession> session = networkManager();
    std::shared_ptr<DataRequest> request =
        session ? session->request(*url, method, plainParameters(parameters), httpHeaders(headers())) : nullptr;
    if (!request) {
        process(KOZAnyError{KOZError::unknown()}, completionHandler);
        return;
    }
    addRequestQueue(request, completionHandler);
    // The handler keeps the client, the request and the caller's handler
    // until it has run; the session drops it after that one run.
    auto self = shared_from_this();
    request->validate(kAcceptableContentTypes)
        .responseJSON([self, request, completionHandler = std::move(completionHandler)](const DataResponse& response) {
            self->removeRequestQueue(request);
            if (!response.result) {
                self->process(KOZAnyError{response.result.error()}, completionHandler);
            } else {
                self->process(response, completionHandler);
            }
        });
}

void KOZNetworkManager::sendWithImages(const std::string& urlText, HTTPMethod method,
                                       const std::optional<Variant::Map>& parameters,
                                       const std::optional<ImageParameter>& imageParameter,
                                       KOZCompletionHandler completionHandler) {
    const std::optional<URL> url = URL::fromString(urlText);
    if (!url) {
        process(KOZAnyError{KOZError::urlIsNil()}, completionHandler);
        return;
    }
    const std::shared_ptr<HTTPSession> session = networkManager();
    if (!session) {
        process(KOZAnyError{KOZError::unknown()}, completionHandler);
        return;
    }
    auto self = shared_from_this();
    session->upload(
        [images = *imageParameter, parameters](MultipartFormData& form) { buildMultipart(form, images, parameters); },
        *url, method, httpHeaders(headers()),
        [self, completionHandler = std::move(completionHandler)](
            std::expected<std::shared_ptr<DataRequest>, HTTPError> encoded) {
            if (!encoded) {
                self->process(KOZAnyError{encoded.error()}, completionHandler);
                return;
            }
            if (!*encoded) {
                self->process(KOZAnyError{KOZError::unknown()}, completionHandler);
                return;
            }
            // Uploads are never pending: only their own outcome reaches the
            // caller, and the network watch does not fail them early.
            (*encoded)->validate(kAcceptableContentTypes).responseJSON([self, completionHandler](const DataResponse& response) {
                self->process(response, completionHandler);
            });
        });
}

void KOZNetworkManager::process(const DataResponse& response, const KOZCompletionHandler& completionHandler) {
    if (!response.result) {
        process(KOZAnyError{response.result.error()}, completionHandler);
        return;
    }
    const JSON& body = *response.result;
    const KOZResponseWrapper wrapper(body);
    const auto& result = wrapper.result();
    if (!result) {
        std::optional<std::int64_t> status;
        if (response.response) status = response.response->statusCode;
        completionHandler(std::unexpected(KOZError::resultIsNil(status)));
        return;
    }
    if (result->status() >= 200 && result->status() <= 299) {
        const bool isInvitation = response.request && response.request->url.path() == "/v2/invite_friends" &&
                                  response.request->method == HTTPMethod::POST;
        setInviteFriendSuccessMessage(isInvitation ? result->message().value_or("") : std::string());
        completionHandler(KOZResult(wrapper.data()));
        return;
    }
    std::optional<std::string> failureURL;
    if (response.request) failureURL = response.request->url.absoluteString();
    completionHandler(std::unexpected(
        KOZError::resultError(result->status(), result->code(), result->message(), std::move(failureURL), body)));
}

void KOZNetworkManager::process(const KOZAnyError& error, const KOZCompletionHandler& completionHandler) {
    if (const HTTPError* httpError = std::get_if<HTTPError>(&error)) {
        if (httpError->domain == HTTPError::Domain::client && httpError->statusCode) {
            std::optional<std::string> reason;
            if (!httpError->description.empty()) reason = httpError->description;
            completionHandler(std::unexpected(KOZError::httpError(*httpError->statusCode, std::move(reason),
                                                                  httpError->failingURL)));
            return;
        }
    }
    if (const KOZError* kozError = std::get_if<KOZError>(&error)) {
        completionHandler(std::unexpected(*kozError));
        return;
    }
    const HTTPError& httpError = std::get<HTTPError>(error);
    if (httpError.domain == HTTPError::Domain::url) {
        switch (httpError.code) {
            case HTTPError::notConnectedToInternet: completionHandler(std::unexpected(KOZError::notReachable())); return;
            case HTTPError::timedOut: completionHandler(std::unexpected(KOZError::timedOut())); return;
            case HTTPError::cancelled: completionHandler(std::unexpected(KOZError::cancelled())); return;
            default: completionHandler(std::unexpected(KOZError::unknown(httpError.code))); return;
        }
    }
    completionHandler(std::unexpected(KOZError::unknown()));
}
