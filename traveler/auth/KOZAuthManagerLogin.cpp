/*
 * Logs a user in by e-mail or social account and decides what follows. Both login overloads post
 * to the session endpoint and meet in loggedIn on success, which stores the record first, because
 * the check for a dormant user reads the user back from that stored state. Failures meet in
 * loginErrorProcess, which picks a toast, an alert or another screen by status and server code.
 * The request parameters travel with the handler, since some of those routes go on with the same
 * credentials. Screens are reached through hooks in KOZAuthScreens, which are tested before use.
 */
#include "traveler/auth/KOZAuthManager.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/models/account/KOZAuth.h"
#include "traveler/auth/KOZAuthScreens.h"
#include "traveler/auth/internal/KOZAuthSupport.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestAccount.h"
#include "traveler/request/core/Param.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "platform/ui/controllers/UIViewController.h"
#include "traveler/auth/KOZLoginState.h"

namespace {

using Completion = KOZAuthManager::Completion;
using Parameters = KOZAuthManager::Parameters;
namespace names = ext::NotificationName;

using koz_auth::complete;

// Every provider other than Facebook counts as Naver, so a third provider needs its own branch
// here, or its failures would lead to the Naver sign-up.
SignUpType typeOf(SNSProvider provider) {
    return provider == SNSProvider::facebook ? SignUpType::facebook : SignUpType::naver;
}

// The success road both logins share. `userInfo` is what SuccessLogin
// carries; none for a social login.
void loggedIn(const std::shared_ptr<KOZAuthProtocol>& record, SignUpType type,
              std::optional<Variant::Map> userInfo, const Completion& completion) {
    KOZLog("login success " + koz_auth::summary(record));
    // Has to come before the lines below: a null record would clear the local sign-in while the
    // login was counted as a success.
    if (!record) {
        complete(completion, false);
        return;
    }
    KOZUserDefault::setValue(KOZKeys::hasLoginRecord, Variant(true));
    KOZAuthManager::updateLocalAuth(record);
    // Ids wished before this login would otherwise be taken for those of the account that has just
    // signed in.
    KOZWishManager::wishedOfferIDs().set({});
    KOZStatistics::event(KOZStatistics::event::successLogin{type}).post();
    // Valid only after updateLocalAuth above; read earlier, this would be the previous user or
    // none.
    const auto& user = loginUser();
    // A record without a user is not treated as dormant and goes on to SuccessLogin.
    if (user && user->resting()) {
        // The completion gets true even though SuccessLogin is not posted, so a caller cannot tell
        // a dormant account by the flag alone and has to ask the user's state. wakeUp posts the
        // notification later.
        if (KOZAuthScreens::shared().presentWakeUp) KOZAuthScreens::shared().presentWakeUp();
        complete(completion, true);
        return;
    }
    // A social login passes no user info, so observers get an empty map and must not count on
    // "noVerifyPhoneNumber" being there.
    koz_auth::post(names::successLogin, userInfo.value_or(Variant::Map{}));
    complete(completion, true);
}

}  // namespace

void KOZAuthManager::login(const std::string& email, const std::string& password, bool noVerifyPhoneNumber,
                           bool isNeedErrorProcess, Completion completeHandler) {
    // Kept in the handler as well as sent, because the verification screen and the offer of an
    // e-mail login are given these values after a failure.
    Parameters param{{std::string(Param::email), Variant(email)}, {std::string(Param::password), Variant(password)}};
    KOZRequest::session::post(
        std::nullopt, param, std::nullopt,
        [param, noVerifyPhoneNumber, isNeedErrorProcess,
         completeHandler = std::move(completeHandler)](const KOZRequestResult<KOZAuthProtocol>& result) {
            if (result) {
                loggedIn(*result, SignUpType::email, Variant::Map{{"noVerifyPhoneNumber", Variant(noVerifyPhoneNumber)}},
                         completeHandler);
                return;
            }
            KOZLog("login failure " + koz_auth::summary(result.error()));
            // The quiet way out: no notification, no message and no analytics event, so the caller
            // has to tell the user itself.
            if (!isNeedErrorProcess) {
                complete(completeHandler, false, result.error());
                return;
            }
            koz_auth::post(names::failureLogin);
            // Runs before loginErrorProcess, so any alert or screen opened there comes after
            // whatever the caller does in its completion.
            complete(completeHandler, false, result.error());
            loginErrorProcess(result.error(), param, SignUpType::email);
            KOZStatistics::event(KOZStatistics::event::failLogin{SignUpType::email, result.error().code}).post();
        });
}

void KOZAuthManager::login(SNSProvider snsProvider, const std::optional<std::string>& name,
                           const std::optional<std::string>& email, const std::string& token,
                           Completion completeHandler) {
    Parameters param{{std::string(Param::access_token), Variant(token)},
                     {std::string(Param::provider), Variant(snsProvider.rawValue())}};
    // For Facebook the same token goes out under two keys; Naver sends it as the access token
    // only.
    if (snsProvider == SNSProvider::facebook) param["facebook_access_token"] = Variant(token);
    KOZRequest::session::post(
        std::nullopt, param, std::nullopt,
        [param, snsProvider, name, email,
         completeHandler = std::move(completeHandler)](const KOZRequestResult<KOZAuthProtocol>& result) mutable {
            const SignUpType type = typeOf(snsProvider);
            if (result) {
                loggedIn(*result, type, std::nullopt, completeHandler);
                return;
            }
            KOZLog("login failure " + koz_auth::summary(result.error()));
            koz_auth::post(names::failureLogin);
            complete(completeHandler, false, result.error());
            KOZStatistics::event(KOZStatistics::event::failLogin{type, result.error().code}).post();
            // Name and e-mail are added only now, so they were not part of the login request. They
            // are here to prefill the sign-up screen if the server does not know the account, and
            // adding them is why the handler is mutable.
            if (name) param[std::string(Param::username)] = Variant(*name);
            if (email) param[std::string(Param::email)] = Variant(*email);
            loginErrorProcess(result.error(), param, type);
        });
}

void KOZAuthManager::loginErrorProcess(const KOZErrorData& error, const Parameters& param, SignUpType type) {
    const std::string message = koz_auth::displayMessage(error);
    const auto status = error.statusCode;
    const auto code = error.code;

    // The branches are tried in order and each one returns, so a failure gets a single treatment.
    // This one opens the verification screen with the error and the login parameters, and shows
    // the toast too; without the hook the toast is all that appears.
    if (status == 401 && code == 0) {
        if (KOZAuthScreens::shared().topViewControllerB) {
            koz_auth::presentWrapped(KOZAuthScreens::shared().topViewControllerB(),
                                     koz_auth::verificationScreen(error, param, type));
        }
        koz_auth::toast(message);
        return;
    }
    if (status == 409 && code == 1) {
        koz_auth::offerEmailLogin(message, param);
        return;
    }
    // For example, 409 with code 6 and 403 with code 3 end here with a toast, while 409 with code
    // 5 matches nothing and falls through to the general handling at the end.
    if ((status == 409 && (code == 4 || code == 6)) || (status == 403 && code == 3)) {
        koz_auth::toast(message);
        return;
    }
    if (status == 404 && code == 2) {
        // Copied out before the alert opens: param is a reference and may be gone by the time the
        // user answers. A missing token becomes an empty string, as it does after an e-mail login,
        // which sends none.
        auto name = koz_auth::text(param, Param::username);
        auto email = koz_auth::text(param, Param::email);
        auto token = koz_auth::text(param, Param::access_token).value_or("");
        koz_auth::showConfirmAlert(message, [type, name, email, token] {
            // An e-mail login has no social account to sign up with, so confirming only shows a
            // toast. The switch has no default, which lets a compiler warn when a new case is not
            // handled.
            switch (type.caseValue()) {
            case SignUpType::Case::facebook: startFacebookSignup(name, email, token); break;
            case SignUpType::Case::naver: startNaverSignup(name, email, token); break;
            case SignUpType::Case::email: koz_auth::toast(std::string("처리될 수 없습니다.")); break;
            }
        });
        return;
    }
    // What is left depends on the login type. A 500 after a Facebook login goes to the network
    // manager's alert half a second later, with the error copied for the delay; after a Naver or
    // e-mail login it is a toast at once.
    if (type == SignUpType::facebook) {
        DispatchQueue::main().asyncAfter(0.5, [error] { KOZNetManager::showErrorAlertIfNeeded(error); });
        return;
    }
    koz_auth::toast(error.message);
}

// ---- Sign-up screens prefilled from a social account ----------------------------

namespace {
void startSignup(SignUpType type, const std::optional<std::string>& name, const std::optional<std::string>& email,
                 const std::string& token) {
    // Without the factory hook there is no screen to build, and confirming the sign-up does
    // nothing.
    if (!KOZAuthScreens::shared().makeSignUp) return;
    koz_auth::pushOnTop(KOZAuthScreens::shared().makeSignUp(type, name, email, token));
}
}  // namespace

void KOZAuthManager::startFacebookSignup(const std::optional<std::string>& name,
                                         const std::optional<std::string>& email, const std::string& token) {
    startSignup(SignUpType::facebook, name, email, token);
}

void KOZAuthManager::startNaverSignup(const std::optional<std::string>& name, const std::optional<std::string>& email,
                                      const std::string& token) {
    startSignup(SignUpType::naver, name, email, token);
}
