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
#include "platform/foundation/values/UUID.h"
#include "platform/ui/app/UIApplication.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/request/core/Param.h"
#include "KOZNetworkManager/KOZNetworkManagerDefine.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/request/core/KOZSession.h"
#include "traveler/request/core/KOZWriteKeys.h"
#include "traveler/request/core/KOZNetManagerWrites.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

using namespace koz_net_manager_writes;

namespace {

constexpr std::string_view kStars = "**************************************";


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
            ext::NotificationName::networkAnswersAgain, [made](const Notification&) { made->settleOnHeal(); });
        // A member signed in again finds what it left kept sent for it, once
        // the sign-in's record is in place; what belonged to the session
        // that ended is settled on the phone.
        KOZSession::setOnChange([made](KOZSession::Id ended, const std::optional<std::string>& endedMember) {
            made->endSessionWrites(ended, endedMember);
            DispatchQueue::main().async([made] { made->settleUnsettledWrites(); });
        });
        return made;
    }();
    return *instance;
}

KOZNetManager& netManager() { return KOZNetManager::shared(); }

KOZNetManager::KeepUntilSent::KeepUntilSent(KOZNetManager& manager) : manager_(manager) { ++manager_.keepingUntilSent_; }
KOZNetManager::KeepUntilSent::~KeepUntilSent() { --manager_.keepingUntilSent_; }

void KOZNetManager::forgetLostAnswerForTesting() { answerLost() = false; }

KOZNetManager::KOZNetManager() : netManager_(KOZNetworkManager::shared()) {
    outbox_.setAccountSource([this] { return account(); });
    outbox_.setSendingSource([this] { return sendingOwners(); });
}

std::string KOZNetManager::account() const { return KOZSession::owner(); }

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
    // Nothing kept is forgotten: an account's writes wait in its outbox for
    // its next sign-in, and are never sent with another's token.
    KOZSession::tokenSet(token);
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

void KOZNetManager::send(HTTPMethod method, const std::string& path, const std::string& subject,
                         const std::optional<Parameters>& parameters,
                         const std::optional<ImageParameter>& imageParameter, JSONCompletion completionHandler) {
    auto complete = once(std::move(completionHandler));
    auto encoded = text::addingPercentEncoding(path, text::URLCharacterSet::urlPathAllowed);
    if (!encoded) {
        complete(std::unexpected(process(KOZErrorData::urlNil(), path, httpMethodName(method))));
        return;
    }
    const std::string url = MAIN_DOMAIN() + *encoded;
    if (method != HTTPMethod::GET) {
        WriteTry write;
        write.keptUntilSent = keepingUntilSent_ > 0;
        write.method = method;
        write.path = path;
        write.subject = subject;
        write.url = url;
        write.parameters = parameters;
        write.images = imageParameter;
        write.complete = std::move(complete);
        sendWrite(std::move(write));
        return;
    }
    dispatch(method, url, parameters, imageParameter, nullptr,
             answerHandler(method, path, url, url, parameters, std::move(complete)));
}

void KOZNetManager::dispatch(HTTPMethod method, const std::string& url, const std::optional<Parameters>& parameters,
                             const std::optional<ImageParameter>& imageParameter, const std::string* key,
                             std::function<void(const KOZResult&)> handler, const std::string* token) {
    // The framework reads its header map as a verb builds the request, so
    // the key (and the device's token for a write of its own) is in the map
    // for this one call alone.
    const std::string header(KOZWriteKeys::header);
    const auto before = netManager_->headers();
    if (key || token) {
        auto headers = before;
        if (key) headers[header] = *key;
        netManager_->setHeaders(std::move(headers));
        if (token) netManager_->setHeader(*token, "traveler");
    }
    switch (method) {
        case HTTPMethod::DELETE: netManager_->DELETE(url, parameters, std::move(handler)); break;
        case HTTPMethod::POST: netManager_->POST(url, parameters, imageParameter, std::move(handler)); break;
        case HTTPMethod::PUT: netManager_->PUT(url, parameters, imageParameter, std::move(handler)); break;
        default: netManager_->GET(url, parameters, std::move(handler)); break;
    }
    if (key || token) netManager_->setHeaders(before);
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

// The device's registration (POST /auth) and a log-in (POST
// /users/session) are their caller's alone: what their answer holds (a
// token) is worth only to the caller who stores it, so the outbox never
// sends one again by itself; the start registers again when the network
// answers, and the traveller logs in again, under the same key.
bool askedAgainByItsCaller(HTTPMethod method, const std::string& path) {
    return method == HTTPMethod::POST && (path == "/auth" || path == "/users/session");
}


// What an answer did, for whoever waits on the write it settles.
// `answeredItsCaller`: the same write typed again had this answer itself,
// and its screen says it.
void postAnswered(const KOZOutbox::Write& write, const KOZNetManager::JSONResult& result,
                  bool answeredItsCaller = false) {
    Variant::Map told;
    if (answeredItsCaller) told.emplace("answeredItsCaller", Variant(true));
    if (result) {
        Variant::Map more = told;
        if (*result && !(*result)->isNull()) more.emplace("data", (*result)->toVariant());
        postWriteSettled(write, "done", std::move(more));
        return;
    }
    Variant::Map more = told;
    if (result.error().message) more.emplace("message", Variant(*result.error().message));
    // The shared handling said it (a session refused, an update asked): its
    // alert is the one word of it. The invitation's, marked common without
    // an alert, is its caller's to read.
    if (result.error().isCommon && !(write.method == "POST" && write.path == "/invite_friends"))
        more.emplace("saidAlready", Variant(true));
    postWriteSettled(write, "refused", std::move(more));
}

}  // namespace

namespace {

KOZOutbox::Write outboxWrite(std::string_view method, const std::string& path, const std::string& subject,
                             const std::optional<KOZOutbox::Parameters>& parameters,
                             const std::optional<KOZOutbox::ImageParameter>& images, const std::string& key,
                             const std::string& account) {
    KOZOutbox::Write write;
    write.key = key;
    write.method = std::string(method);
    write.path = path;
    write.subject = subject;
    write.account = account;
    write.parameters = parameters;
    write.images = images;
    // A secret or a photo never reaches a file: held in memory, its row a marker.
    write.heldInMemory = images.has_value() || KOZWriteKeys::holdsSecret(parameters);
    return write;
}

}  // namespace

void KOZNetManager::sendWrite(WriteTry write) {
    const std::string_view name = httpMethodName(write.method);
    const auto identity = KOZWriteKeys::identity(name, write.path, write.parameters, write.images);
    write.account = account();
    if (askedAgainByItsCaller(write.method, write.path)) {
        // The device's registration says the service is not answering at
        // once rather than keep the user at a blank start through every try.
        const auto found = askedByItsCaller_.find(identity);
        const bool kept = found != askedByItsCaller_.end();
        write.key = kept ? found->second : randomUUIDString();
        write.registration = true;
        write.identity = identity;
        write.mayHaveArrived = kept;
        write.triesLeft = write.path == "/auth" ? 0 : kWriteRetries;
        askedByItsCaller_[identity] = write.key;
        tryWrite(std::move(write));
        return;
    }
    if (KOZWriteKeys::applicationsOwn(httpMethodName(write.method), write.path, write.parameters)) {
        // Its own lane: asked again at once like any write, never kept.
        write.key = randomUUIDString();
        write.applicationsOwn = true;
        write.triesLeft = kWriteRetries;
        tryWrite(std::move(write));
        return;
    }
    // The same write typed again carries the kept one's key: the server
    // answers what it did rather than do it twice.
    const auto same = outbox_.keyOfSame(write.account, identity);
    write.key = same ? *same : randomUUIDString();
    write.mayHaveArrived = same && outbox_.find(*same)->mayHaveArrived;
    // A forced log-out after a kept one of the same session is that log-out.
    if (!same && endsItsSession(write.method, write.path) && write.account == KOZSession::deviceOwner() &&
        endedLogoutKey_) {
        write.key = *std::exchange(endedLogoutKey_, std::nullopt);
        write.mayHaveArrived = true;
        write.ofAnEndedSession = true;
    }
    // One try of the caller's: lost, the caller hears "not known yet" at
    // once, and the tries after it are the outbox's own.
    write.triesLeft = 0;
    if (outbox_.hasOther(write.account, write.subject, write.key) || (same && outbox_.inFlight(*same))) {
        // A write of its subject is not known yet before it, or the same
        // write is on its way: it waits behind, in the outbox, and goes (or
        // hears that try's answer) once that one is settled.
        auto kept = outboxWrite(name, write.path, write.subject, write.parameters, write.images, write.key,
                                write.account);
        kept.mayHaveArrived = write.mayHaveArrived;
        kept.onFirstTry = same && outbox_.find(*same)->onFirstTry;
        settlePushedOut(outbox_.keep(std::move(kept), identity, std::move(write.complete)));
        settleSubject(write.account, write.subject);
        return;
    }
    if (!same) {
        // Kept before it leaves: a run that ends during the try leaves it to
        // the next launch (sent again under its key, or told as not known
        // when its fields were in memory only).
        auto kept = outboxWrite(name, write.path, write.subject, write.parameters, write.images, write.key,
                                write.account);
        kept.onFirstTry = true;
        settlePushedOut(outbox_.keep(std::move(kept), identity));
    }
    tryWrite(std::move(write));
}

void KOZNetManager::tryWrite(WriteTry write) {
    outbox_.setInFlight(write.key, true);
    outbox_.markMayHaveArrived(write.key);
    // The device's write goes with the device's token whoever is signed in;
    // its answer is nothing of the member's (no refusal of their session).
    const bool asDevice = write.account == KOZSession::deviceOwner() && account() != write.account && deviceToken_;
    // The answer as the caller gets it, its sign-in taken as it goes out.
    auto toCaller = write.complete ? answerHandler(write.method, write.path, write.url, write.url, write.parameters,
                                                   write.complete)
                                   : std::function<void(const KOZResult&)>();
    // The framework may report one try twice (lost network, then the
    // cancelled task): the first report decides.
    auto heard = std::make_shared<bool>(false);
    auto handler = [this, heard, write, asDevice, toCaller = std::move(toCaller),
                    asker = KOZSession::asker()](const KOZResult& result) {
        if (*heard) return;
        *heard = true;
        const bool sentNothing = !result && result.error().nothingSent();
        const bool ended = KOZSession::ended(asker);
        if (sentNothing && !write.mayHaveArrived && write.complete && !write.keptUntilSent) {
            // Nothing of it ever left the phone: it was not done. The
            // network's failure, which the screen says; its key is forgotten.
            if (write.registration) askedByItsCaller_.erase(write.identity);
            auto typedAgain = outbox_.takeCaller(write.key);
            outbox_.forget(write.key);
            toCaller(std::unexpected(KOZError::notReachable()));
            if (typedAgain) typedAgain(std::unexpected(KOZErrorData::from(KOZError::notReachable())));
            settleSubject(write.account, write.subject);
            return;
        }
        if (!answerLost(result) && !answerUnread(result) && !sentNothing && !ended) {
            if (write.registration) askedByItsCaller_.erase(write.identity);
            // Taken out before anyone hears, so what the answer starts (a
            // heal, the next of the subject) never sends it again. The same
            // write typed again while this try was on its way waits on it
            // and has its answer too.
            auto typedAgain = outbox_.takeCaller(write.key);
            const auto settled = outbox_.forget(write.key);
            const auto answer = result ? JSONResult(*result) : JSONResult(std::unexpected(KOZErrorData::from(result.error())));
            if (toCaller) {
                toCaller(result);
                if (typedAgain) typedAgain(answer);
                // A first try answered was never a write not known yet.
                if (settled && !settled->onFirstTry) postAnswered(*settled, answer, true);
            } else if (settled && asDevice) {
                if (typedAgain) typedAgain(answer);
                postAnswered(*settled, answer, typedAgain != nullptr);
            } else if (settled) {
                answerHandler(write.method, write.path, write.url, write.url, write.parameters,
                              [this, settled = *settled, typedAgain](const JSONResult& handled) {
                                  if (typedAgain) typedAgain(handled);
                                  postAnswered(settled, handled, typedAgain != nullptr);
                              },
                              true)(result);
            }
            settleSubject(write.account, write.subject);
            return;
        }
        const std::string_view name = httpMethodName(write.method);
        printInfomation(name, write.url, write.parameters);
        if (result) KOZLog(koz_log::Literal("answer dropped: asked under a sign-in that has ended"));
        else printError(result.error(), result.error().failureURL());
        // Lost for want of network or by time-out, as a read's: the next
        // answer heals what failed. A task cancelled here is no such loss.
        if ((answerLost(result) || answerUnread(result) || sentNothing) &&
            result.error().kind() != KOZError::Kind::cancelled)
            answerLost() = true;
        if (!ended && write.triesLeft > 0 && answerLost(result) && !sentNothing && sends(write.account)) {
            // Asked again with the same key: the server answers what it did.
            KOZLog("asked again with its key: " + std::string(name) + " " +
                   koz_log::redactedLink(withoutQuery(write.url)));
            KOZLog(std::string(kStars));
            auto again = write;
            again.triesLeft -= 1;
            again.mayHaveArrived = true;
            tryWrite(std::move(again));
            return;
        }
        if (write.applicationsOwn) {
            // Given up quietly: its caller hears the last failure, marked
            // common so that nothing is said.
            auto failure = !result && !ended ? KOZErrorData::from(result.error())
                                             : KOZSession::accountChanged();
            failure.setCommon(true);
            if (write.complete) write.complete(std::unexpected(failure));
        } else {
            keepLost(write, sentNothing, ended);
        }
        KOZLog(std::string(kStars));
    };
    dispatch(write.method, write.url, write.parameters, write.images, &write.key, std::move(handler),
             asDevice ? &*deviceToken_ : nullptr);
}

void KOZNetManager::keepLost(const WriteTry& write, bool sentNothing, bool ended) {
    if (write.registration) {
        if (write.complete) write.complete(std::unexpected(KOZErrorData::unconfirmed(write.key)));
        return;
    }
    if (endsItsSession(write.method, write.path) && (ended || write.ofAnEndedSession)) {
        // A log-out whose session has ended is settled on the phone: kept, it
        // would go out with a later session's token and end that one.
        outbox_.setInFlight(write.key, false);
        outbox_.forget(write.key);
        if (write.complete)
            write.complete(std::unexpected(ended ? KOZSession::accountChanged() : KOZErrorData::unconfirmed(write.key)));
        return;
    }
    // Not known yet (or its sign-in ended, and what it did is its own
    // account's to learn): kept in that account's outbox, to be settled
    // under its key.
    const auto identity = KOZWriteKeys::identity(httpMethodName(write.method), write.path, write.parameters,
                                                 write.images);
    auto kept = outboxWrite(httpMethodName(write.method), write.path, write.subject, write.parameters, write.images,
                            write.key, write.account);
    kept.mayHaveArrived = write.mayHaveArrived || !sentNothing;
    settlePushedOut(outbox_.keep(std::move(kept), identity));
    outbox_.setInFlight(write.key, false);
    if (write.complete)
        write.complete(std::unexpected(ended ? KOZSession::accountChanged()
                                             : KOZErrorData::unconfirmed(write.key)));
    // Those waiting behind it wait on: not known yet either, for now.
    for (const auto& [key, caller] : outbox_.takeCallers(write.account, write.subject))
        caller(std::unexpected(ended ? KOZSession::accountChanged() : KOZErrorData::unconfirmed(key)));
}

void KOZNetManager::sendWithDomain(const std::string& pathWithDomain, const std::string& loggedAddress,
                                   const std::optional<Parameters>& parameters, JSONCompletion completionHandler) {
    auto handler =
        answerHandler(HTTPMethod::GET, "", pathWithDomain, loggedAddress, parameters, once(std::move(completionHandler)));
    netManager_->GET(pathWithDomain, parameters, std::move(handler));
}

namespace {

// A refusal of the session (401 with a code, 406) of a sign-in the server
// ended: the server's word on why the member is signed out, which is said.
bool refusalOfASessionTheServerEnded(const KOZSession::Asker& asker, const KOZResult& result) {
    if (result || !KOZSession::endedByTheServer(asker)) return false;
    const KOZErrorData failure = KOZErrorData::from(result.error());
    using External = KOZNetworkError::External;
    return (failure.statusCode == External::forceLogout && failure.code != 0) ||
           failure.statusCode == External::tokenExpired;
}

}  // namespace

std::function<void(const KOZResult&)> KOZNetManager::answerHandler(HTTPMethod method, std::string path,
                                                                  std::string url, std::string loggedUrl,
                                                                  std::optional<Parameters> parameters,
                                                                  JSONCompletion complete, bool outboxsOwnTry) {
    return [this, method, path = std::move(path), url = std::move(url), loggedUrl = std::move(loggedUrl),
            parameters = std::move(parameters), complete = std::move(complete), outboxsOwnTry,
            asker = KOZSession::asker()](const KOZResult& result) {
        const std::string_view name = httpMethodName(method);
        printInfomation(name, loggedUrl, parameters);
        if (KOZSession::ended(asker) && !refusalOfASessionTheServerEnded(asker, result)) {
            answeredForEndedSignIn(result, complete);
            return;
        }
        if (!result) {
            // A failure's address is the one asked for: shown as the log shows that.
            const auto& failed = result.error().failureURL();
            printError(result.error(), failed && loggedUrl != url ? std::optional<std::string>(loggedUrl) : failed);
            // A server error refusing the outbox's own try is the write's
            // refusal, which its teller says once, in the server's words: it
            // raises no alert of its own.
            KOZErrorData failure = KOZErrorData::from(result.error());
            using External = KOZNetworkError::External;
            if (!outboxsOwnTry || failure.statusCode < External::serverErrorFrom ||
                failure.statusCode >= External::serverErrorTo)
                failure = process(std::move(failure), path, name);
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

void KOZNetManager::answeredForEndedSignIn(const KOZResult& result, const JSONCompletion& complete) {
    // The answer is a sign-in's that has ended: none of it reaches the
    // caller (no account stored, no one signed in again), and a refusal of
    // that session (401, 406) is no refusal of whoever is signed in now, so
    // nothing of the shared handling runs. The network answered all the same.
    if (result) KOZLog(koz_log::Literal("answer dropped: asked under a sign-in that has ended"));
    else printError(result.error(), result.error().failureURL());
    complete(std::unexpected(KOZSession::accountChanged()));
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
