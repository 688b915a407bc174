#include "traveler/request/core/KOZNetManager.h"

#include "KOZNetworkManager/KOZNetworkManager.h"
#include "platform/net/HTTPSession.h"
#include "platform/net/HTTPTypes.h"
#include "platform/text/PercentEncoding.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/Util.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/url/URL.h"
#include "platform/ui/app/UIApplication.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "KOZNetworkManager/KOZNetworkManagerDefine.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/request/core/KOZSignInGeneration.h"
#include "traveler/request/core/KOZWriteKeys.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr std::string_view kStars = "**************************************";

// A failed address without its query, where a GET's parameters travel.
std::string withoutQuery(const std::optional<std::string>& url) {
    if (!url) return "-";
    return url->substr(0, url->find_first_of("?#"));
}

}  // namespace

namespace {

// Whether the last request answered lost its answer for want of network or
// by time-out: the next one answered tells every screen that failed so that
// the network answers again.
bool& answerLost() {
    static bool lost = false;
    return lost;
}

// Only a loss of the network counts: a time-out, no network, a connection
// lost or a host not reached on the way. An answer that came and could not
// be read (a gateway's 502 without a body: unknown, with no transport code)
// or a refusal came through a network that works, and a request its caller
// cancelled lost nothing; after those the next answer heals nothing.
void noteFailure(const KOZError& error) {
    switch (error.kind()) {
        case KOZError::Kind::timedOut:
        case KOZError::Kind::notReachable: answerLost() = true; return;
        case KOZError::Kind::unknown:
            if (const auto& code = error.transportCode();
                code && (*code == HTTPError::networkConnectionLost || *code == HTTPError::cannotConnectToHost ||
                         *code == HTTPError::cannotFindHost))
                answerLost() = true;
            return;
        default: return;
    }
}

void noteAnswered() {
    if (!std::exchange(answerLost(), false)) return;
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
}

}  // namespace

KOZNetManager& KOZNetManager::shared() {
    static KOZNetManager* const instance = [] {
        auto* made = new KOZNetManager();  // lives as long as the process
        // The framework's reachability, regained, is the same event as an
        // answer after a lost one; the observation lives as the manager does.
        (void)NotificationCenter::defaultCenter().addObserver(kNotificationReachable, [](const Notification&) {
            answerLost() = false;
            NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
        });
        // The network answers again: the writes not known yet are sent again
        // before the screens ask what they show.
        (void)NotificationCenter::defaultCenter().addObserver(
            ext::NotificationName::networkAnswersAgain, [made](const Notification&) { made->settleUnsettledWrites(); });
        return made;
    }();
    return *instance;
}

KOZNetManager& netManager() { return KOZNetManager::shared(); }

void KOZNetManager::forgetLostAnswerForTesting() { answerLost() = false; }

KOZNetManager::KOZNetManager() : netManager_(KOZNetworkManager::shared()) {}

HTTPMethod KOZNetManager::methodGET() { return HTTPMethod::GET; }
HTTPMethod KOZNetManager::methodDELETE() { return HTTPMethod::DELETE; }
HTTPMethod KOZNetManager::methodPOST() { return HTTPMethod::POST; }
HTTPMethod KOZNetManager::methodPUT() { return HTTPMethod::PUT; }

void KOZNetManager::set(const std::optional<std::string>& token) {
    // Without a token the line's "null" is a word of the source, not a token
    // that reads "null": the masking would take it for one.
    if (token) KOZLog("api-token : " + koz_log::masked(*token));
    else KOZLog(koz_log::Literal("api-token : null"));
    netManager_->setHeader(token, "traveler");
    // The account signs out: what it left unsettled is never sent with
    // another's token, and no one is left to be told of it.
    if (!token && !account_.empty()) writeKeys_.forgetSignedIn();
    account_ = KOZUnsettledWrites::accountOf(token);
    KOZSignInGeneration::tokenSet(token);
}

namespace {

// The framework may report a pending request twice (lost network, then the
// cancelled task); callers hear of it once.
KOZNetManager::JSONCompletion once(KOZNetManager::JSONCompletion completionHandler) {
    auto done = std::make_shared<bool>(false);
    return [done, completionHandler = std::move(completionHandler)](const KOZNetManager::JSONResult& result) {
        if (*done) return;
        *done = true;
        if (completionHandler) completionHandler(result);
    };
}

}  // namespace

void KOZNetManager::send(HTTPMethod method, const std::string& path, const std::optional<Parameters>& parameters,
                         const std::optional<ImageParameter>& imageParameter, JSONCompletion completionHandler) {
    auto complete = once(std::move(completionHandler));
    auto encoded = text::addingPercentEncoding(path, text::URLCharacterSet::urlPathAllowed);
    if (!encoded) {
        complete(std::unexpected(process(KOZErrorData::urlNil(), path, httpMethodName(method))));
        return;
    }
    const std::string url = MAIN_DOMAIN() + *encoded;
    if (method != HTTPMethod::GET) {
        sendWrite(method, path, url, parameters, imageParameter, std::move(complete));
        return;
    }
    // An answered read shows what the server holds of its subject: the
    // writes of it not known yet are ended, once the reader has its answer.
    auto read = [this, path, complete = std::move(complete)](const JSONResult& result) {
        complete(result);
        if (result) endShown(path);
    };
    dispatch(method, url, parameters, imageParameter, nullptr, answerHandler(method, path, url, url, parameters, std::move(read)));
}

void KOZNetManager::dispatch(HTTPMethod method, const std::string& url, const std::optional<Parameters>& parameters,
                             const std::optional<ImageParameter>& imageParameter, const std::string* key,
                             std::function<void(const KOZResult&)> handler) {
    // The framework reads its header map as a verb builds the request, so
    // the key is in the map for this one call alone.
    const std::string header(KOZWriteKeys::header);
    if (key) {
        auto headers = netManager_->headers();
        headers[header] = *key;
        netManager_->setHeaders(std::move(headers));
    }
    switch (method) {
        case HTTPMethod::DELETE: netManager_->DELETE(url, parameters, std::move(handler)); break;
        case HTTPMethod::POST: netManager_->POST(url, parameters, imageParameter, std::move(handler)); break;
        case HTTPMethod::PUT: netManager_->PUT(url, parameters, imageParameter, std::move(handler)); break;
        default: netManager_->GET(url, parameters, std::move(handler)); break;
    }
    if (key) {
        auto headers = netManager_->headers();
        headers.erase(header);
        netManager_->setHeaders(std::move(headers));
    }
}

namespace {

// A write's try ended with no answer from the server: it may have been done.
// The framework says a connection lost after sending as `unknown`, the kind
// it gives an answer it could not read too: that one is not asked again, and
// is not known yet unless the answer's status says the server refused it (a
// 4xx without an envelope); a gateway's 5xx without a body may come after
// the write was done.
bool answerLost(const KOZResult& result) {
    if (result) return false;
    switch (result.error().kind()) {
        case KOZError::Kind::timedOut:
        case KOZError::Kind::notReachable:
        case KOZError::Kind::cancelled: return true;
        default: return false;
    }
}

bool answerUnread(const KOZResult& result) {
    if (result || result.error().kind() != KOZError::Kind::unknown) return false;
    const auto& status = result.error().statusCode();
    return !status || *status >= 500;
}

}  // namespace

namespace {

// The device's registration (POST /auth) is the start's own: it registers
// again when the network answers, and its answer ends no other write.
bool isRegistration(HTTPMethod method, const std::string& path) { return method == HTTPMethod::POST && path == "/auth"; }

std::optional<HTTPMethod> writeMethodNamed(std::string_view name) {
    for (const auto method : {HTTPMethod::POST, HTTPMethod::PUT, HTTPMethod::DELETE})
        if (httpMethodName(method) == name) return method;
    return std::nullopt;
}

void postWriteSettled(const KOZWriteKeys::Write& write, std::string_view outcome, Variant::Map more = {}) {
    more.insert_or_assign("key", Variant(write.key));
    more.insert_or_assign("method", Variant(write.method));
    more.insert_or_assign("path", Variant(write.path));
    more.insert_or_assign("subject", Variant(write.subject));
    more.insert_or_assign("outcome", Variant(std::string(outcome)));
    NotificationCenter::defaultCenter().post(ext::NotificationName::writeSettled, nullptr, std::move(more));
}

// What an answer did, for whoever waits on the write it settles.
void postAnswered(const KOZWriteKeys::Write& write, const KOZNetManager::JSONResult& result) {
    if (result) {
        Variant::Map more;
        if (*result && !(*result)->isNull()) more.emplace("data", (*result)->toVariant());
        postWriteSettled(write, "done", std::move(more));
        return;
    }
    Variant::Map more;
    if (result.error().message) more.emplace("message", Variant(*result.error().message));
    postWriteSettled(write, "refused", std::move(more));
}

}  // namespace

void KOZNetManager::sendWrite(HTTPMethod method, const std::string& path, const std::string& url,
                              const std::optional<Parameters>& parameters,
                              const std::optional<ImageParameter>& imageParameter, JSONCompletion complete) {
    auto identity = KOZWriteKeys::identity(httpMethodName(method), path, parameters, imageParameter);
    bool kept = false;
    auto key = writeKeys_.keyFor(identity, account_, &kept);
    // The device's registration is the start's own: it says the service is
    // not answering at once and registers again, with the same key, when the
    // network answers, rather than keep the user at a blank start through
    // every try.
    const int retries = isRegistration(method, path) ? 0 : kWriteRetries;
    // A write kept unsettled may have been done already: sending nothing now
    // does not make it not done.
    tryWrite(method, path, url, parameters, imageParameter, std::move(identity), std::move(key), retries, kept,
             account_, std::move(complete));
}

void KOZNetManager::tryWrite(HTTPMethod method, std::string path, std::string url, std::optional<Parameters> parameters,
                             std::optional<ImageParameter> imageParameter, std::string identity, std::string key,
                             int triesLeft, bool mayHaveArrived, std::string account, JSONCompletion complete) {
    // The answer as the caller gets it.
    auto answered = answerHandler(method, path, url, url, parameters, complete);
    // The framework may report one try twice (lost network, then the
    // cancelled task): the first report decides.
    auto heard = std::make_shared<bool>(false);
    auto handler = [this, heard, method, path, url, parameters, imageParameter, identity, key, triesLeft,
                    mayHaveArrived, account, asker = KOZSignInGeneration::asker(), complete, answered = std::move(answered)](const KOZResult& result) {
        if (*heard) return;
        *heard = true;
        const bool sentNothing = !result && result.error().nothingSent();
        if (sentNothing && !mayHaveArrived) {
            // Nothing of it ever left the phone: it was not done. The
            // network's failure, which the screen says; its key is forgotten.
            answered(std::unexpected(KOZError::notReachable()));
            return;
        }
        if (!answerLost(result) && !answerUnread(result) && !sentNothing) {
            // What it ends is ended before the caller hears, and before the
            // heal this answer may start sends any of them again.
            endUnsettled(isRegistration(method, path) ? std::string() : KOZWriteKeys::subject(path), key, &result);
            answered(result);
            return;
        }
        const std::string_view name = httpMethodName(method);
        printInfomation(name, url, parameters);
        printError(result.error(), result.error().failureURL());
        // Lost for want of network or by time-out, as a read's: the next
        // answer heals what failed. A task cancelled here is no such loss.
        if (result.error().kind() != KOZError::Kind::cancelled) answerLost() = true;
        // Another account signed in since it went out: a try again would
        // carry that account's token, so it stays the first account's, kept
        // for when that account is signed in again, and its caller, who
        // asked for an account no longer signed in, hears so.
        const bool switched = account != account_;
        if (triesLeft > 0 && answerLost(result) && !sentNothing && !switched) {
            // Asked again with the same key: the server answers what it did.
            KOZLog("asked again with its key: " + std::string(name) + " " + koz_log::redactedLink(withoutQuery(url)));
            KOZLog(std::string(kStars));
            tryWrite(method, path, url, parameters, imageParameter, identity, key, triesLeft - 1, true, account,
                     complete);
            return;
        }
        // Not known yet: kept to be settled under its key. A photo is not
        // kept; a write with one is settled only by its sender.
        writeKeys_.lost(identity, name, path, parameters, key, account,
                        !imageParameter && !isRegistration(method, path));
        KOZLog(std::string(kStars));
        complete(std::unexpected(switched && KOZSignInGeneration::anotherAccountSignedIn(asker)
                                     ? KOZSignInGeneration::accountChanged()
                                     : KOZErrorData::unconfirmed(key)));
    };
    dispatch(method, url, parameters, imageParameter, &key, std::move(handler));
}

void KOZNetManager::endUnsettled(const std::string& subject, const std::string& key, const KOZResult* own) {
    std::optional<KOZWriteKeys::Write> same;
    const auto ended = writeKeys_.answered(subject, key, account_, &same);
    if (same && own) {
        // The same write typed again carried its key: this answer settles it.
        if (*own) postAnswered(*same, JSONResult(**own));
        else postAnswered(*same, std::unexpected(KOZErrorData::from(own->error())));
    }
    for (const auto& write : ended) postWriteSettled(write, "superseded");
}

void KOZNetManager::endShown(const std::string& readPath) {
    for (const auto& write : writeKeys_.read(readPath, account_)) postWriteSettled(write, "superseded");
}

void KOZNetManager::settleUnsettledWrites() {
    for (const auto& write : writeKeys_.toSettle(account_)) settleOne(write);
}

void KOZNetManager::settleOne(const KOZWriteKeys::Write& write) {
    const auto method = writeMethodNamed(write.method);
    auto encoded = text::addingPercentEncoding(write.path, text::URLCharacterSet::urlPathAllowed);
    if (!method || !encoded) {
        // Nothing could send it again: it is no write this layer can settle.
        writeKeys_.settled(write.key);
        return;
    }
    const std::string url = MAIN_DOMAIN() + *encoded;
    writeKeys_.settling(write.key, true);
    KOZLog("sent again with its key: " + write.method + " " + koz_log::redactedLink(withoutQuery(url)));
    auto settle = answerHandler(*method, write.path, url, url, write.parameters, [this, write](const JSONResult& result) {
        writeKeys_.settled(write.key);
        postAnswered(write, result);
    });
    auto heard = std::make_shared<bool>(false);
    auto handler = [this, heard, write, url, settle = std::move(settle)](const KOZResult& result) {
        if (*heard) return;
        *heard = true;
        if (result || (!answerLost(result) && !answerUnread(result) && !result.error().nothingSent())) {
            settle(result);
            return;
        }
        // Lost again: kept for the next time the network answers, not asked
        // again now.
        writeKeys_.settling(write.key, false);
        printInfomation(write.method, url, write.parameters);
        printError(result.error(), result.error().failureURL());
        if (result.error().kind() != KOZError::Kind::cancelled) answerLost() = true;
        KOZLog(std::string(kStars));
    };
    dispatch(*method, url, write.parameters, std::nullopt, &write.key, std::move(handler));
}

void KOZNetManager::sendWithDomain(const std::string& pathWithDomain, const std::string& loggedAddress,
                                   const std::optional<Parameters>& parameters, JSONCompletion completionHandler) {
    auto handler =
        answerHandler(HTTPMethod::GET, "", pathWithDomain, loggedAddress, parameters, once(std::move(completionHandler)));
    netManager_->GET(pathWithDomain, parameters, std::move(handler));
}

std::function<void(const KOZResult&)> KOZNetManager::answerHandler(HTTPMethod method, std::string path,
                                                                  std::string url, std::string loggedUrl,
                                                                  std::optional<Parameters> parameters,
                                                                  JSONCompletion complete) {
    return [this, method, path = std::move(path), url = std::move(url), loggedUrl = std::move(loggedUrl),
            parameters = std::move(parameters), complete = std::move(complete),
            asker = KOZSignInGeneration::asker()](const KOZResult& result) {
        const std::string_view name = httpMethodName(method);
        printInfomation(name, loggedUrl, parameters);
        if (KOZSignInGeneration::anotherAccountSignedIn(asker)) {
            answeredForAnotherSignIn(result, complete);
            return;
        }
        if (!result) {
            // A failure's address is the one asked for: shown as the log shows that.
            const auto& failed = result.error().failureURL();
            printError(result.error(), failed && loggedUrl != url ? std::optional<std::string>(loggedUrl) : failed);
            const KOZErrorData failure = process(result.error(), path, name);
            noteFailure(result.error());
            complete(std::unexpected(failure));
            KOZLog(std::string(kStars));
            return;
        }
        // An answer without data still completes, as a success with none:
        // a caller waiting for it must not wait for ever.
        const bool logFirst = method == HTTPMethod::GET && !path.empty();
        // The answer is outside data: its size and harmless members only.
        if (*result && logFirst) KOZLog(koz_log::redactedBody(**result));
        complete(JSONResult(*result));
        if (*result && !logFirst) KOZLog(koz_log::redactedBody(**result));
        KOZLog(std::string(kStars));
        // After the caller has its answer: the screens still failed ask next.
        noteAnswered();
    };
}

void KOZNetManager::answeredForAnotherSignIn(const KOZResult& result, const JSONCompletion& complete) {
    // The answer is the account's that asked, and another is signed in now:
    // none of it reaches the caller, and a refusal of that account's session
    // (401, 406) is no refusal of the one signed in now, so nothing of the
    // shared handling runs. The network answered all the same.
    if (result) KOZLog(koz_log::Literal("answer dropped: asked by another account than the one signed in"));
    else printError(result.error(), result.error().failureURL());
    complete(std::unexpected(KOZSignInGeneration::accountChanged()));
    KOZLog(std::string(kStars));
    if (result) noteAnswered();
    else noteFailure(result.error());
}

bool KOZNetManager::exceptionAPI(const std::string& path, std::string_view method) const {
    return path == "/invite_friends" && method == "POST";
}

KOZErrorData KOZNetManager::process(const KOZError& error, const std::string& path, std::string_view method) {
    return process(KOZErrorData::from(error), path, method);
}

KOZErrorData KOZNetManager::process(KOZErrorData error, const std::string& path, std::string_view method) {
    if (exceptionAPI(path, method)) {
        error.setCommon(true);
        return error;
    }
    using External = KOZNetworkError::External;
    const std::int64_t status = error.statusCode;
    if (status == External::forceLogout) {
        // A 401 with code 0 is the server refusing this one request, not
        // ending the login: the caller shows it as any other failure.
        if (error.code != 0) {
            auto confirm = std::make_shared<UIAlertAction>(
                std::string(Constants::StringValue::confirm), UIAlertActionStyle::cancel, [](UIAlertAction&) {
                    KOZUserDefault::removeValue(KOZKeys::authJSON);
                    if (const auto& logout = sessionEndHandlers().forceLogout) logout();
                });
            showAlert(std::nullopt, error.message, {confirm});
            error.setCommon(true);
        }
    } else if (status == External::tokenExpired) {
        auto confirm = std::make_shared<UIAlertAction>(
            std::string(Constants::StringValue::confirm), UIAlertActionStyle::cancel, [](UIAlertAction&) {
                // The store and keychain commit each write before returning,
                // so nothing cleared here is lost when the process ends.
                if (const auto& clear = sessionEndHandlers().clearLocalAuth) clear();
                terminator()(0);
            });
        showAlert(std::nullopt, "현재 서비스가 원할하지 않습니다.\n잠시 후 다시 시도해 주세요.", {confirm});
        error.setCommon(true);
    } else if (status == External::forceUpdate) {
        auto move = std::make_shared<UIAlertAction>("이동", UIAlertActionStyle::default_, [](UIAlertAction&) {
            if (auto store = URL::fromString(Constants::Url::appStoreUrl)) UIApplication::shared().open(*store);
        });
        showAlert("안내", "새로운 업데이트 버전이 있습니다.\n앱스토어로 이동합니다.", {move});
        error.setCommon(true);
    } else if (status >= External::serverErrorFrom && status < External::serverErrorTo) {
        auto confirm = std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm),
                                                       UIAlertActionStyle::default_);
        showAlert(std::nullopt, error.message.value_or("점검중입니다."), {confirm});
        error.setCommon(true);
    }
    return error;
}

bool KOZNetManager::showErrorAlertIfNeeded(const KOZErrorData* error, std::function<void()> alertTouchHandler) {
    if (!error || error->isCommon) return false;
    if (error->statusCode == KOZNetworkError::Internal::unknown ||
        error->statusCode == KOZNetworkError::Internal::timeout) {
        return false;
    }
    auto confirm = std::make_shared<UIAlertAction>(
        std::string(Constants::StringValue::confirm), UIAlertActionStyle::default_,
        [alertTouchHandler = std::move(alertTouchHandler)](UIAlertAction&) {
            if (alertTouchHandler) alertTouchHandler();
        });
    // A phone without a network fails every load at once (the tabs a launch
    // makes): the user answers that once, however many screens say it.
    if (error->statusCode == KOZNetworkError::Internal::notReachable) {
        showAlertUnlessShown(std::nullopt, error->message.value_or("서버요청에 실패하였습니다."), {confirm});
        return true;
    }
    showAlert(std::nullopt, error->message.value_or("서버요청에 실패하였습니다."), {confirm});
    return true;
}

bool KOZNetManager::showErrorAlertIfNeeded(const std::optional<KOZErrorData>& error,
                                           std::function<void()> alertTouchHandler) {
    return showErrorAlertIfNeeded(error ? &*error : nullptr, std::move(alertTouchHandler));
}

std::function<void(int)>& KOZNetManager::terminator() {
    static std::function<void(int)> end = [](int status) { std::exit(status); };
    return end;
}

void KOZNetManager::setTerminator(std::function<void(int)> terminator) {
    KOZNetManager::terminator() = terminator ? std::move(terminator) : [](int status) { std::exit(status); };
}

KOZNetManager::SessionEndHandlers& KOZNetManager::sessionEndHandlers() {
    static SessionEndHandlers handlers;
    return handlers;
}

void KOZNetManager::setSessionEndHandlers(std::function<void()> forceLogout, std::function<void()> clearLocalAuth) {
    sessionEndHandlers() = {std::move(forceLogout), std::move(clearLocalAuth)};
}

void KOZNetManager::answerFromResource(const std::string& filename, double requestLatency,
                                       std::function<void(const std::optional<JSON>& data)> deliver) {
    DispatchQueue::main().asyncAfter(requestLatency, [filename, deliver = std::move(deliver)] {
        auto file = Util::loadJson(filename);
        // A missing or unreadable fixture answers nothing at all.
        if (!file) return;
        deliver(JSON::fromVariant(Variant(*file))["data"]);
    });
}

void KOZNetManager::printInfomation(std::string_view method, const std::string& address,
                                    const std::optional<Parameters>& parameters) {
    KOZLog("[REQUEST SUCCESS] " + std::string(kStars));
    KOZLog("[" + std::string(method) + "] " + koz_log::redactedLink(address));
    Variant::Map headers;
    for (const auto& [name, value] : netManager_->header()) headers.emplace(name, Variant(value));
    KOZLog("header: { " + koz_log::redactedParameters(headers) + " }");
    KOZLog("parameters: { " + (parameters ? koz_log::redactedParameters(*parameters) : std::string()) + " }");
}

void KOZNetManager::printError(const KOZError& error, const std::optional<std::string>& failureURL) {
    KOZLog("[REQUEST ERROR] " + std::string(kStars));
    switch (error.kind()) {
        case KOZError::Kind::resultError:
            KOZLog("kozError.error : " + std::to_string(error.errorCode()));
            KOZLog("kozError.code : " + std::to_string(error.code()));
            KOZLog("kozError.reason : " + (error.reason() ? "Optional(\"" + *error.reason() + "\")" : std::string("nil")));
            KOZLog("kozError.failureURL : " + koz_log::redactedLink(withoutQuery(failureURL)));
            break;
        case KOZError::Kind::httpError:
            KOZLog("kozError.error : " + std::to_string(error.errorCode()));
            KOZLog("kozError.code : -");
            KOZLog("kozError.reason : " + error.reason().value_or("-"));
            break;
        default: KOZLog("kozError. " + std::string(error.kindName())); break;
    }
}

namespace {

std::shared_ptr<HTTPSession> apiSession() {
    auto manager = netManager().netManager();
    return manager ? manager->networkManager() : nullptr;
}

}  // namespace

void settleNetwork(double maxSeconds, const std::function<void()>& onTurn) {
    if (auto session = apiSession()) settleSession(*session, maxSeconds, onTurn);
}

bool networkHasSettled() {
    auto session = apiSession();
    return !session || sessionHasSettled(*session);
}

bool apiRequestsUnderWay() {
    auto session = apiSession();
    return session && session->hasTasksUnderWay();
}
