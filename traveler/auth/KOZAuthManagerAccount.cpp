/*
 * Sends the requests that change an account already known to the server and turns each answer into
 * local state, a notification and a completion call. Password change, profile change, withdrawal
 * and waking hand their log name and notification pair to koz_auth::storingAnswer, while linking
 * and unlinking a social account share syncing, which differs only in how a failure is shown. The
 * password reminder handles its answer on its own and keeps nothing from it. The verification
 * calls pass the caller's completion straight to the endpoint, so a record they bring back changes
 * nothing here.
 */
#include "traveler/auth/KOZAuthManager.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "traveler/models/account/KOZAuth.h"
#include "traveler/auth/internal/KOZAuthSupport.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestAccount.h"
#include "traveler/request/core/Param.h"
#include "traveler/auth/KOZLoginState.h"

// Password, linked social accounts and the rest of the account's upkeep.

namespace {

using Completion = KOZAuthManager::Completion;
using Parameters = KOZAuthManager::Parameters;
namespace names = ext::NotificationName;

using koz_auth::complete;

// Linking and unlinking: success posts SuccessGetAuth; a failure is shown
// half a second later by `show`, then FailureSyncFacebook and false.
KOZRequestCompletion<KOZAuthProtocol> syncing(std::string operation, std::function<void(const KOZErrorData&)> show,
                                              Completion completion) {
    // The returned handler owns its name, its display function and its completion, because it runs
    // after connectSNS or disconnectSNS has returned.
    return [operation = std::move(operation), show = std::move(show),
            completion = std::move(completion)](const KOZRequestResult<KOZAuthProtocol>& result) {
        // Two checks are needed: the result tells whether the request succeeded, and the pointer
        // inside it whether the answer brought a record. A null record must be caught here, since
        // updateLocalAuth reads null as a request to clear the sign-in.
        if (result) {
            KOZLog(operation + " success " + koz_auth::summary(*result));
            if (!*result) {
                complete(completion, false);
                return;
            }
            // The record is stored before the notification goes out, so an observer that reads the
            // signed-in user sees the new link state.
            KOZAuthManager::updateLocalAuth(*result);
            koz_auth::post(names::successGetAuth);
            complete(completion, true);
            return;
        }
        // Everything is captured by value, the error above all: the result is only a reference and
        // may be gone when the block runs half a second later. Until then the caller has heard
        // nothing, so a screen waiting for the completion waits that much longer.
        DispatchQueue::main().asyncAfter(0.5, [operation, show, completion, error = result.error()] {
            show(error);
            KOZLog(operation + " failure " + koz_auth::summary(error));
            koz_auth::post(names::failureSyncFacebook);
            complete(completion, false, error);
        });
    };
}


}  // namespace

void KOZAuthManager::change(const std::string& password, Completion completeHandler) {
    // The first argument is the path below the users endpoint, empty here and "/wake" in wakeUp;
    // the third would carry images.
    KOZRequest::users::put(std::nullopt, Parameters{{std::string(Param::password), Variant(password)}}, std::nullopt,
                           koz_auth::storingAnswer("modifyAuthInfo", names::successPutUsers, names::failurePutUsers,
                                                   std::move(completeHandler)));
}

void KOZAuthManager::getPassword(const std::string& email, Completion completeHandler) {
    KOZRequest::users::post(std::string(KOZRequest::users::FORGOT_PASSWORD),
                            Parameters{{std::string(Param::email), Variant(email)}}, std::nullopt,
                            [completeHandler = std::move(completeHandler)](const KOZRequestResult<KOZAuthProtocol>& result) {
                                // A success reports true whether or not a record came with it,
                                // because the record is used for the log line alone. In syncing
                                // the same empty answer would give false.
                                if (!result) {
                                    KOZLog("getPassword failure " + koz_auth::summary(result.error()));
                                    complete(completeHandler, false, result.error());
                                    return;
                                }
                                KOZLog("getPassword success " + koz_auth::summary(*result));
                                complete(completeHandler, true);
                            });
}

void KOZAuthManager::connectSNS(SNSProvider provider, const std::string& token, Completion completeHandler) {
    // The new link reaches the app through the record in the answer; nothing is marked as linked
    // before the server has agreed.
    KOZRequest::users::connectSNS(provider, token,
                                  syncing("connectSNS", [](const KOZErrorData& error) {
                                      KOZNetManager::showErrorAlertIfNeeded(error);
                                  }, std::move(completeHandler)));
}

void KOZAuthManager::disconnectSNS(SNSProvider provider, Completion completeHandler) {
    KOZRequest::users::disconnectSNS(
        provider, syncing("disconnectSNS",
                          [](const KOZErrorData& error) {
                              // All three conditions must hold for a toast. A 404 with code 0 that
                              // is not a common error shows the server's message; a 404 with code
                              // 3, a 500, or a common error with status 400 goes to the network
                              // manager's alert instead.
                              if (!error.isCommon && (error.statusCode == 400 || error.statusCode == 404) &&
                                  error.code == 0) {
                                  koz_auth::toast(error.message);
                              } else {
                                  KOZNetManager::showErrorAlertIfNeeded(error);
                              }
                          },
                          std::move(completeHandler)));
}

// ---- Profile, withdrawal and waking -------------------------------------------------

void KOZAuthManager::updateAuth(std::optional<Parameters> param, std::optional<ImageParameters> imageParam,
                                Completion completeHandler) {
    // An empty image dictionary is no upload.
    if (imageParam && imageParam->empty()) imageParam.reset();
    // Both optionals are moved into the call, so neither may be read after it.
    KOZRequest::users::put(std::nullopt, std::move(param), std::move(imageParam),
                           koz_auth::storingAnswer("updateAuth", names::successPutUsers, names::failurePutUsers,
                                   std::move(completeHandler)));
}

void KOZAuthManager::quit(Completion completeHandler) {
    KOZRequest::users::delete_(std::nullopt, std::nullopt,
                               koz_auth::storingAnswer("quit", names::successQuit, names::failureQuit, std::move(completeHandler)));
}

void KOZAuthManager::wakeUp(Completion completeHandler) {
    // A login that meets a dormant user leaves SuccessLogin out and opens the wake-up route.
    // Posting it here, once the account is awake, lets screens that wait for a login go on.
    KOZRequest::users::put(std::string("/wake"), std::nullopt, std::nullopt,
                           koz_auth::storingAnswer("wakeUp", names::successLogin, names::failureLogin, std::move(completeHandler)));
}

// ---- Verification calls ----------------------------------------------------------------

void KOZAuthManager::sendCode(const std::string& icc, const std::string& phoneNumber, std::optional<std::int64_t> userId,
                              KOZRequestCompletion<KOZAuthProtocol> completionHandler) {
    // The brackets are part of flat key names; no nested map is built.
    Parameters param{{"user[phone_icc]", Variant(icc)}, {"user[phone_number]", Variant(phoneNumber)}};
    // With userId 7 and nobody logged in, "user[id]" is 7. With somebody logged in the 7 is
    // dropped, and without a userId the key is left out rather than sent empty.
    if (!isLogin() && userId) param["user[id]"] = Variant(*userId);
    KOZRequest::verifications::post(std::string("/send_code"), param, std::nullopt, std::move(completionHandler));
}

void KOZAuthManager::verify(const std::string& code, std::optional<std::int64_t> userId,
                            KOZRequestCompletion<KOZAuthProtocol> completionHandler) {
    Parameters param{{"user[verify_code]", Variant(code)}};
    // The same rule as in sendCode, so a code is checked for the same user it was sent for,
    // provided the login state and the userId have not changed between the two calls.
    if (!isLogin() && userId) param["user[id]"] = Variant(*userId);
    KOZRequest::verifications::post(std::string("/verify"), param, std::nullopt, std::move(completionHandler));
}

void KOZAuthManager::sendEmail(std::optional<std::int64_t> userId,
                               KOZRequestCompletion<KOZAuthProtocol> completionHandler) {
    Parameters param;
    // Unlike sendCode and verify, this does not look at the login state: an id that is given is
    // sent, even while somebody is logged in.
    if (userId) param["user[id]"] = Variant(*userId);
    KOZRequest::verifications::post(std::string("/send_email"), param, std::nullopt, std::move(completionHandler));
}

namespace {
// Reads the user at the moment the request is built. With nobody logged in the key is still
// present, with the value 0.
KOZAuthManager::Parameters loggedInUserID() {
    const auto& user = loginUser();
    return {{"user[id]", Variant(user ? user->ID() : 0)}};
}
}  // namespace

void KOZAuthManager::resetEmail(KOZRequestCompletion<KOZAuthProtocol> completionHandler) {
    // The caller gets the answer as it came. To keep a returned record it must pass it to
    // updateLocalAuth itself, or the stored user stays as it was before the reset.
    KOZRequest::verifications::delete_(std::string("/reset_email"), loggedInUserID(), std::move(completionHandler));
}

void KOZAuthManager::resetPhone(KOZRequestCompletion<KOZAuthProtocol> completionHandler) {
    KOZRequest::verifications::delete_(std::string("/reset_phone"), loggedInUserID(), std::move(completionHandler));
}
