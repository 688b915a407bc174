/*
 * Sends API requests through the framework's shared client and brings each answer back as JSON
 * data or a KOZErrorData. The typed calls in the header end in send or sendWithDomain, which wrap
 * the caller's completion to run once and hand the client a handler from answerHandler. When the
 * answer comes, that handler logs the request, converts a failure through process and then
 * completes. The token is not passed per request: set puts it into the client's headers, so it
 * must be called before the requests that need it.
 */
#include "traveler/request/KOZNetManager.h"

#include "KOZNetworkManager/KOZNetworkManager.h"
#include "platform/net/HTTPTypes.h"
#include "platform/text/PercentEncoding.h"
#include "traveler/config/KOZGlobals.h"
#include "traveler/config/KOZLog.h"
#include "traveler/request/KOZNetworkError.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

namespace {

// Frames the log of one answer: it ends the marker line and is printed alone after the completion
// has run.
constexpr std::string_view kStars = "**************************************";

// Shows that a secret was there without showing any of it.
std::string masked(std::string_view secret) { return "****(" + std::to_string(secret.size()) + ")"; }

// The unsigned char parameter matters: std::tolower is undefined for negative values, which the
// bytes of Korean text would be where char is signed.
std::string lowercased(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Parameter names whose values are credentials, verification codes or bank
// details; their values never reach a log line.
bool isSecretName(std::string_view name) {
    const std::string lower = lowercased(name);
    // A word counts anywhere in the name, so "access_token" and "zip_code" are both masked. Erring
    // towards masking is deliberate in effect: a new parameter containing one of these words needs
    // no entry of its own.
    for (std::string_view word : {"password", "token", "secret", "code", "account", "bank", "auth"}) {
        if (lower.find(word) != std::string::npos) return true;
    }
    return false;
}

std::string valueText(const Variant& value) {
    // Text is returned directly so that it appears without JSON quotes; other values are written
    // through JSON.
    if (const std::string* text = value.text()) return *text;
    return JSON::fromVariant(value).rawString();
}

// Joins the pairs for reading in the log, without escaping: a page of "2" and a password of six
// bytes appear as "page=2" and "password=****(6)", joined by "&".
std::string parameterText(const KOZNetManager::Parameters& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters) {
        if (!text.empty()) text += "&";
        text += key + "=" + (isSecretName(key) ? masked(valueText(value)) : valueText(value));
    }
    return text;
}

// A failed address without its query, where a GET's parameters travel.
std::string withoutQuery(const std::optional<std::string>& url) {
    if (!url) return "-";
    // With neither mark present, find_first_of gives npos and substr keeps the whole text.
    return url->substr(0, url->find_first_of("?#"));
}

}  // namespace

KOZNetManager& KOZNetManager::shared() {
    // Created on first use and never deleted, so the `this` held by pending answer handlers stays
    // valid even while the process shuts down.
    static KOZNetManager* const instance = new KOZNetManager();  // lives as long as the process
    return *instance;
}

KOZNetManager& netManager() { return KOZNetManager::shared(); }

KOZNetManager::KOZNetManager() : netManager_(KOZNetworkManager::shared()) {}

// The header only forward-declares HTTPMethod, so its templates cannot name the enumerators and
// obtain them through these functions.
HTTPMethod KOZNetManager::methodGET() { return HTTPMethod::GET; }
HTTPMethod KOZNetManager::methodDELETE() { return HTTPMethod::DELETE; }
HTTPMethod KOZNetManager::methodPOST() { return HTTPMethod::POST; }
HTTPMethod KOZNetManager::methodPUT() { return HTTPMethod::PUT; }

void KOZNetManager::set(const std::optional<std::string>& token) {
    // Only the token's length is logged, or "null" when it is being removed.
    KOZLog("api-token : " + (token ? masked(*token) : std::string("null")));
    netManager_->setHeader(token, "traveler");
}

namespace {

// The framework may report a pending request twice (lost network, then the
// cancelled task); callers hear of it once.
KOZNetManager::JSONCompletion once(KOZNetManager::JSONCompletion completionHandler) {
    // The flag lives on the heap because std::function may be copied; all copies must see the same
    // flag, or each could complete once.
    auto done = std::make_shared<bool>(false);
    return [done, completionHandler = std::move(completionHandler)](const KOZNetManager::JSONResult& result) {
        // The flag is set before the caller runs, so a second report arriving from inside the
        // completion is dropped too.
        if (*done) return;
        *done = true;
        if (completionHandler) completionHandler(result);
    };
}

}  // namespace

void KOZNetManager::send(HTTPMethod method, const std::string& path, const std::optional<Parameters>& parameters,
                         const std::optional<ImageParameter>& imageParameter, JSONCompletion completionHandler) {
    auto complete = once(std::move(completionHandler));
    // Only the path is encoded. The unencoded `path` is kept for process, whose exemption compares
    // it with a literal.
    auto encoded = text::addingPercentEncoding(path, text::URLCharacterSet::urlPathAllowed);
    if (!encoded) {
        KOZErrorData failure(KOZNetworkError::Internal::urlNil, "요청이 잘못되었습니다.");
        // Completes before send returns, so a caller must have its state ready before calling.
        complete(std::unexpected(process(std::move(failure), path, httpMethodName(method))));
        return;
    }
    const std::string url = MAIN_DOMAIN() + *encoded;
    // Takes over `complete`, which must not be used after this line.
    auto handler = answerHandler(method, path, url, parameters, std::move(complete));
    switch (method) {
        case HTTPMethod::DELETE: netManager_->DELETE(url, parameters, std::move(handler)); break;
        case HTTPMethod::POST: netManager_->POST(url, parameters, imageParameter, std::move(handler)); break;
        case HTTPMethod::PUT: netManager_->PUT(url, parameters, imageParameter, std::move(handler)); break;
        // GET also takes any method not listed above. Images are passed on only for POST and PUT;
        // GET and DELETE drop them.
        default: netManager_->GET(url, parameters, std::move(handler)); break;
    }
}

void KOZNetManager::sendWithDomain(const std::string& pathWithDomain, const std::optional<Parameters>& parameters,
                                   JSONCompletion completionHandler) {
    // The empty path can never match the exemption in exceptionAPI, so failures here are not
    // marked common by process.
    auto handler = answerHandler(HTTPMethod::GET, "", pathWithDomain, parameters, once(std::move(completionHandler)));
    netManager_->GET(pathWithDomain, parameters, std::move(handler));
}

std::function<void(const KOZResult&)> KOZNetManager::answerHandler(HTTPMethod method, std::string path,
                                                                  std::string url,
                                                                  std::optional<Parameters> parameters,
                                                                  JSONCompletion complete) {
    // The handler owns copies of everything it needs, since the caller's references may be gone
    // when the answer arrives. `this` is held as a plain pointer, so a manager other than the
    // shared one must outlive its pending requests.
    return [this, method, path = std::move(path), url = std::move(url), parameters = std::move(parameters),
            complete = std::move(complete)](const KOZResult& result) {
        const std::string_view name = httpMethodName(method);
        printInfomation(name, url, parameters);
        if (!result) {
            // The error is logged before the completion and the closing stars after it, so
            // whatever the caller logs while completing falls inside this answer's block.
            printError(result.error());
            complete(std::unexpected(process(result.error(), path, name)));
            KOZLog(std::string(kStars));
            return;
        }
        // An answer without data still completes: as a success with none.
        complete(JSONResult(*result));
        KOZLog(std::string(kStars));
    };
}

bool KOZNetManager::exceptionAPI(const std::string& path, std::string_view method) const {
    // Both parts must match exactly: a GET of the same path, or a longer path below it, is not
    // exempt.
    return path == "/invite_friends" && method == "POST";
}

KOZErrorData KOZNetManager::process(const KOZError& error, const std::string& path, std::string_view method) {
    // Converts first and leaves the marking to the other overload, which send also uses for its
    // own failure, so the exemption is decided in one place.
    return process(KOZErrorData::from(error), path, method);
}

KOZErrorData KOZNetManager::process(KOZErrorData error, const std::string& path, std::string_view method) {
    // The mark is only ever added; an error that already carries it keeps it.
    if (exceptionAPI(path, method)) {
        error.setCommon(true);
    }
    return error;
}

void KOZNetManager::printInfomation(std::string_view method, const std::string& address,
                                    const std::optional<Parameters>& parameters) {
    KOZLog("[REQUEST SUCCESS] " + std::string(kStars));
    KOZLog("[" + std::string(method) + "] " + address);
    std::string headers;
    // The headers are read from the client at the time of logging.
    for (const auto& [name, value] : netManager_->header()) {
        if (!headers.empty()) headers += "&";
        // Header names go through the same word test as parameters, so "Authorization" is masked
        // for containing "auth".
        headers += name + "=" + (isSecretName(name) ? masked(value) : value);
    }
    KOZLog("header: { " + headers + " }");
    KOZLog("parameters: { " + (parameters ? parameterText(*parameters) : std::string()) + " }");
}

void KOZNetManager::printError(const KOZError& error) {
    KOZLog("[REQUEST ERROR] " + std::string(kStars));
    // The kinds differ in what they can report: a result error has a code, a reason and a failed
    // address, an HTTP error has no code and prints "-", and the rest give only their name.
    switch (error.kind()) {
        case KOZError::Kind::resultError:
            KOZLog("kozError.error : " + std::to_string(error.errorCode()));
            KOZLog("kozError.code : " + std::to_string(error.code()));
            KOZLog("kozError.reason : " + (error.reason() ? "Optional(\"" + *error.reason() + "\")" : std::string("nil")));
            // The query is cut off because it could show parameter values that are masked
            // elsewhere.
            KOZLog("kozError.failureURL : " + withoutQuery(error.failureURL()));
            break;
        case KOZError::Kind::httpError:
            KOZLog("kozError.error : " + std::to_string(error.errorCode()));
            KOZLog("kozError.code : -");
            KOZLog("kozError.reason : " + error.reason().value_or("-"));
            break;
        default: KOZLog("kozError. " + std::string(error.kindName())); break;
    }
}
