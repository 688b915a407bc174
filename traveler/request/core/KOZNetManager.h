#pragma once

#include "KOZNetworkManager/KOZNetworkModel.h"
#include "platform/foundation/values/Data.h"
#include "platform/foundation/values/Variant.h"
#include "platform/json/JSON.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZOutbox.h"
#include "traveler/request/core/KOZSession.h"
#include "traveler/request/core/KOZWriteKeys.h"

#include <concepts>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class KOZError;
class KOZNetworkManager;
enum class HTTPMethod;

// The application's door to the marketplace API. A request names a path
// below the versioned API base (MAIN_DOMAIN); the manager percent-encodes the
// path, sends it through the framework's shared client, logs the exchange
// with the token and secret parameters masked, builds the caller's model
// from the envelope's `data` and turns every failure into a KOZErrorData.
//
// A write (POST, PUT, DELETE) carries its key (KOZWriteKeys.h) in the
// "Idempotency-Key" header and names its subject, what it changes, declared
// with its endpoint. It is in its account's outbox (KOZOutbox.h) before it
// leaves, its row written, so a run that ends during any try leaves it to
// the next launch. The registration and a log-in (POST /users/session) are
// their caller's alone, never the outbox's: their answer's token is worth
// only to the caller who stores it, and asked again by that caller they
// carry the same key; a log-in whose answer was lost (timed out, the network
// gone or the task cancelled after it went out) is asked again at once with
// the same key, kWriteRetries times at most (the registration, POST /auth,
// not at once: the start says so and registers again when the network
// answers): the server answers a key it knows with what it did. The
// application's own writes (the launch report, the push token, a room's or a
// notification's read mark, the search's evaluation) are never the outbox's
// either: asked again the same way, lost on every try each completes with
// its last failure marked common, untold, holding no write behind it. A try
// that sent nothing (no route, the host not found, the connection refused),
// with no try of the key before that may have arrived, fails at once as the
// network's failure (not reachable): the write was not done, and its key is
// forgotten. Any other write has one try of its caller's: lost, it completes
// at once with KOZErrorData::unconfirmed(key) (not known yet, never failed),
// within one time-out, and stays in the outbox, which sends it again under
// its key by itself: when the network answers again, at launch, at the
// account's next sign-in and on the outbox's timer (its first call within
// the first wait), until the server answers. An unknown
// failure (the framework's kind for a connection lost after sending and for
// an answer it could not read alike) is not asked again at once but is
// unconfirmed and kept too. A write of a subject the outbox holds a write of
// waits behind it: the outbox sends the one before first, and the later one
// after it, so a lost addition never lands over a later removal. No answer
// of a read or of another write ends a kept one.
//
// A sign-in owns its requests (KOZSession.h): an answer to a
// request sent under a sign-in that has ended since is dropped, whoever is
// signed in now, and its completion runs with
// KOZSession::accountChanged(), which no screen says. A write so
// answered stays in its account's outbox.
//
// Owned process-wide (shared(), and the global netManager()); holds no
// per-request state but the writes being settled and the account signed
// in. Main thread only. Every completion runs exactly once:
// on the main queue, or inside the call when the address cannot be formed
// (a path that does not encode fails with KOZNetworkError::Internal::urlNil
// and nothing is sent). An answer whose data builds no model is a success
// with nullptr.
//
// The heal: the first answer that comes after a request lost for want of
// network or by time-out (not reachable, timed out, a connection lost or a
// host not reached; not an unreadable answer, a refusal or a cancelled
// request), and the framework's
// kNotificationReachable, post ext::NotificationName::networkAnswersAgain on
// the main thread, once, after that answer's completion has run; the screens'
// failed loads hear it and ask again (traveler/ui/kit/failure/KOZLoadHeal.h).
class KOZNetManager {
public:
    using Parameters = Variant::Map;
    using ImageParameter = std::map<std::string, Data>;
    using JSONResult = std::expected<std::optional<JSON>, KOZErrorData>;
    using JSONCompletion = std::function<void(const JSONResult&)>;
    template <class T>
    using Result = std::expected<std::shared_ptr<T>, KOZErrorData>;
    template <class T>
    using Completion = std::function<void(const Result<T>&)>;

    static KOZNetManager& shared();

    KOZNetManager();
    virtual ~KOZNetManager() = default;
    KOZNetManager(const KOZNetManager&) = delete;
    KOZNetManager& operator=(const KOZNetManager&) = delete;

    // The framework's shared client, taken at creation.
    const std::shared_ptr<KOZNetworkManager>& netManager() const { return netManager_; }

    // Hands the token (none removes the header) and the app name "traveler"
    // to the framework's headers; the log line shows the token masked.
    virtual void set(const std::optional<std::string>& token);

    // While one lives, the writes sent are kept by their account's outbox
    // until the server answers, even when nothing of them left the phone (no
    // route, the connection refused): for a choice its screen takes as made
    // without waiting for the answer (the first start's push consent), which
    // no screen keeps to send again. Their caller hears "not known yet".
    class KeepUntilSent {
    public:
        explicit KeepUntilSent(KOZNetManager& manager = shared());
        ~KeepUntilSent();
        KeepUntilSent(const KeepUntilSent&) = delete;
        KeepUntilSent& operator=(const KeepUntilSent&) = delete;

    private:
        KOZNetManager& manager_;
    };

    // How many times a log-in or one of the application's own writes whose
    // answer was lost is asked again at once.
    static constexpr int kWriteRetries = 2;

    // The writes whose outcome is not known yet, of every account.
    KOZOutbox& outbox() { return outbox_; }
    // Who the outbox keeps a write for: the session's owner
    // (KOZSession::owner(), "member:<id>" or "device").
    std::string account() const;
    // The device's own token (its registration's), which the account
    // service hands over as it learns it: the device's kept writes go with
    // it whoever is signed in. In memory only.
    void setDeviceToken(std::optional<std::string> token) { deviceToken_ = std::move(token); }
    // The owners whose kept writes go now: the account signed in, and the
    // device while its token is known.
    std::vector<std::string> sendingOwners() const;
    bool sends(const std::string& owner) const;

    // Sends again the first kept write of every subject of the account
    // signed in, each with its own key: the server answers what it did, and
    // the answer settles the write (taken out of the outbox, and
    // ext::NotificationName::writeSettled posted: "done" or "refused"), the
    // next of its subject following. A write whose answer is lost again
    // stays for the next time; a marker of one held in memory by an earlier
    // run settles "unknown" ("notDone" when it never left the phone), with
    // "runEnded". Called when the network answers again
    // (networkAnswersAgain), at every sign-in's start, on the outbox's timer
    // and by the start once it knows who is signed in.
    void settleUnsettledWrites();
    // From now on the outbox settles by itself on its timer while the
    // application is in front. The start turns it on.
    void settleOnItsOwn();

    // Sends `method` to MAIN_DOMAIN + the encoded path and completes with the
    // envelope's data; a write as the class comment says. Parameters go into the query for GET and DELETE and
    // into the form body for POST and PUT (multipart when images are given).
    // `subject` is what a write changes, as its endpoint declares it.
    virtual void send(HTTPMethod method, const std::string& path, const std::string& subject,
                      const std::optional<Parameters>& parameters, const std::optional<ImageParameter>& imageParameter,
                      JSONCompletion completionHandler);
    // The same, for a write no endpoint names a subject of: its path is.
    void send(HTTPMethod method, const std::string& path, const std::optional<Parameters>& parameters,
              const std::optional<ImageParameter>& imageParameter, JSONCompletion completionHandler) {
        send(method, path, path, parameters, imageParameter, std::move(completionHandler));
    }
    void sendWithDomain(const std::string& pathWithDomain, const std::optional<Parameters>& parameters,
                        JSONCompletion completionHandler) {
        sendWithDomain(pathWithDomain, pathWithDomain, parameters, std::move(completionHandler));
    }
    // The same, the request log (and a failure's address in it) showing
    // `loggedAddress` in place of the address: a search address carries the
    // query in its path, which the log shows only masked.
    virtual void sendWithDomain(const std::string& pathWithDomain, const std::string& loggedAddress,
                                const std::optional<Parameters>& parameters, JSONCompletion completionHandler);

    template <std::derived_from<KOZResponse> T>
    void get(const std::string& path, const std::optional<Parameters>& parameters, Completion<T> completionHandler) {
        sendFor<T>(methodGET(), path, parameters, std::nullopt, std::move(completionHandler));
    }
    // GET to a complete address the server supplied (search templates): the
    // address is used as it is, and failures are handled with the empty path.
    template <std::derived_from<KOZResponse> T>
    void getWithDomain(const std::string& pathWithDomain, const std::optional<Parameters>& parameters,
                       Completion<T> completionHandler) {
        sendWithDomain(pathWithDomain, parameters, [completionHandler](const JSONResult& result) {
            deliver<T>(completionHandler, result);
        });
    }
    template <std::derived_from<KOZResponse> T>
    void delete_(const std::string& path, const std::optional<Parameters>& parameters, Completion<T> completionHandler) {
        sendFor<T>(methodDELETE(), path, parameters, std::nullopt, std::move(completionHandler));
    }
    template <std::derived_from<KOZResponse> T>
    void post(const std::string& path, const std::optional<Parameters>& parameters,
              const std::optional<ImageParameter>& imageParameter, Completion<T> completionHandler) {
        sendFor<T>(methodPOST(), path, parameters, imageParameter, std::move(completionHandler));
    }
    template <std::derived_from<KOZResponse> T>
    void put(const std::string& path, const std::optional<Parameters>& parameters,
             const std::optional<ImageParameter>& imageParameter, Completion<T> completionHandler) {
        sendFor<T>(methodPUT(), path, parameters, imageParameter, std::move(completionHandler));
    }

    // Only tests call it: answers from the bundled resource <filename>.json
    // (in the folder KOZ_RESOURCES names) after `requestLatency` seconds on
    // the main queue (never inside the call), building T from the file's
    // "data". A missing or unparsable file answers nothing; this road never
    // fails and logs nothing.
    template <std::derived_from<KOZResponse> T>
    void getFixtureForTesting(const std::string& filename, double requestLatency, Completion<T> completionHandler) {
        answerFromResource(filename, requestLatency, [completionHandler](const std::optional<JSON>& data) {
            if (completionHandler) completionHandler(Result<T>(makeModel<T>(data)));
        });
    }

    // The framework's failure as a KOZErrorData after the failures every
    // screen shares are dealt with: 401 (code not 0) offers the log-out, 406
    // clears the local login and ends the process, 426 sends to the store
    // page, 500-599 show the server's text; each shows its alert and comes
    // back marked common. POST "/invite_friends" is only marked common.
    KOZErrorData process(const KOZError& error, const std::string& path, std::string_view method);
    KOZErrorData process(KOZErrorData error, const std::string& path, std::string_view method);
    // True exactly for POST "/invite_friends": its caller reads the failure
    // itself.
    bool exceptionAPI(const std::string& path, std::string_view method) const;

    // The request lines of one answer: marker, method and address, headers
    // (token masked), parameters (secret values masked).
    // `address` is the complete address asked for.
    virtual void printInfomation(std::string_view method, const std::string& address,
                                 const std::optional<Parameters>& parameters);
    // `failureURL` is the failed address as the log may show it.
    virtual void printError(const KOZError& error, const std::optional<std::string>& failureURL);

    // The caller's standard alert for a failed request: shows the failure's
    // message (or a fixed text) with a "확인" button running
    // `alertTouchHandler`, and returns true; stays silent (false) for no
    // error, a failure already dealt with (isCommon), and unknown, timed-out
    // or cancelled requests. A write not known yet (unconfirmed) says so.
    static bool showErrorAlertIfNeeded(const KOZErrorData* error = nullptr,
                                       std::function<void()> alertTouchHandler = nullptr);
    static bool showErrorAlertIfNeeded(const std::optional<KOZErrorData>& error,
                                       std::function<void()> alertTouchHandler = nullptr);

    // How the process ends after the refused-client alert (406); tests put
    // a recorder in its place. An empty function restores std::exit.
    static void setTerminator(std::function<void(int status)> terminator);

    // What the two login-ending alerts do on their button, beyond what this
    // layer does itself: `forceLogout` ends the login (401), on the server
    // and on the phone even when the server refuses the end, once however
    // many refused requests' alerts are answered; `clearLocalAuth` clears the
    // local login before the process ends (406).
    // Both belong to the account service, which sits above the request
    // layer: start-up installs them (traveler/app's wiring). An empty
    // function does nothing.
    static void setSessionEndHandlers(std::function<void()> forceLogout, std::function<void()> clearLocalAuth);

    // Forgets a lost answer, as a fresh process starts: the next answer posts
    // nothing. The tests' reset calls it.
    static void forgetLostAnswerForTesting();

private:
    struct SessionEndHandlers {
        std::function<void()> forceLogout;
        std::function<void()> clearLocalAuth;
    };
    static SessionEndHandlers& sessionEndHandlers();
    std::function<void(const KOZResult&)> answerHandler(HTTPMethod method, std::string path, std::string url,
                                                        std::string loggedUrl, std::optional<Parameters> parameters,
                                                        JSONCompletion complete, bool outboxsOwnTry = false);
    // An answer to a sign-in that has ended: its caller completes with
    // KOZSession::accountChanged().
    void answeredForEndedSignIn(const KOZResult& result, const JSONCompletion& complete);
    // One try of `method` to `url`, `key` (none for a read) in its header.
    void dispatch(HTTPMethod method, const std::string& url, const std::optional<Parameters>& parameters,
                  const std::optional<ImageParameter>& imageParameter, const std::string* key,
                  std::function<void(const KOZResult&)> handler, const std::string* token = nullptr);
    struct WriteTry;
    void sendWrite(WriteTry write);
    void tryWrite(WriteTry write);
    // What a try whose answer was lost leaves: the write kept in its
    // account's outbox, its caller and those behind it told not known yet.
    void keepLost(const WriteTry& write, bool sentNothing, bool ended);
    // Sends the first kept write of `subject` of `account`, if it is the
    // account signed in and nothing of the subject is under way.
    void settleSubject(const std::string& account, const std::string& subject);
    // The network answering again: each subject's oldest write sent again
    // if its own wait allows (KOZOutbox::mayTryOnHeal).
    void settleOnHeal();
    // The writes the outbox's bound pushed out: their outcome is not learnable.
    void settlePushedOut(const std::vector<KOZOutbox::Write>& writes);
    // A session ended: the log-out its member left kept is its session's,
    // and settles on the phone (forgotten, never sent with a later token);
    // its key stays for the next log-out sent for that session (a forced
    // one), which is the same log-out.
    void endSessionWrites(KOZSession::Id ended, const std::optional<std::string>& endedMember);
    // The key of the log-out an ended session left, in memory only.
    std::optional<std::string> endedLogoutKey_;
    // How many KeepUntilSent scopes are open.
    int keepingUntilSent_ = 0;
    std::optional<std::string> deviceToken_;
    void answerFromResource(const std::string& filename, double requestLatency,
                            std::function<void(const std::optional<JSON>& data)> deliver);
    static std::function<void(int)>& terminator();
    static HTTPMethod methodGET();
    static HTTPMethod methodDELETE();
    static HTTPMethod methodPOST();
    static HTTPMethod methodPUT();

    template <class T>
    void sendFor(HTTPMethod method, const std::string& path, const std::optional<Parameters>& parameters,
                 const std::optional<ImageParameter>& imageParameter, Completion<T> completionHandler) {
        send(method, path, parameters, imageParameter, [completionHandler](const JSONResult& result) {
            deliver<T>(completionHandler, result);
        });
    }

    template <class T>
    static void deliver(const Completion<T>& completionHandler, const JSONResult& result) {
        if (!completionHandler) return;
        if (!result) {
            completionHandler(std::unexpected(result.error()));
            return;
        }
        completionHandler(Result<T>(*result ? makeModel<T>(**result) : nullptr));
    }

    std::shared_ptr<KOZNetworkManager> netManager_;
    KOZOutbox outbox_;
    // The registrations and log-ins whose answer was lost, key by identity,
    // in memory only: their caller asks again with the key.
    std::map<std::string, std::string> askedByItsCaller_;
};

// The shared KOZNetManager, through which every endpoint and token setter
// reaches the API.
KOZNetManager& netManager();

// Runs the main loop until the API session has had no task twice in a row
// (an answer may start the next request), at most `maxSeconds`: what was
// started has then been received and its completion has run. `onTurn` runs
// between turns. For the console, which reads the screen once its requests
// are done, and for tests, which start from settled requests.
void settleNetwork(double maxSeconds = 3.0, const std::function<void()>& onTurn = nullptr);
// The condition settleNetwork waits for, asked once: every request sent
// through the API session has been answered and its completion has run, and
// nothing is left on the main queue. True while no session exists.
bool networkHasSettled();
// Whether a request sent through the API session is still unanswered (its
// transfer not ended); false while no session exists. For the console, which
// tells a tap waiting on its answer from one that did nothing.
bool apiRequestsUnderWay();
