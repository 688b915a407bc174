/*
 * Sends e-mail and social sign-ups to the server and acts on the answer. Both public entries build
 * one parameter map and hand it to signUp; the same map travels into the callbacks, where kindOf
 * reads the kind back out of it. A good answer stores the account and announces the login, while
 * one for an address already registered becomes an offer to log in. A failure is announced and
 * then sorted by status and code into phone verification, an e-mail login offer, a toast or an
 * alert.
 */
#include "traveler/auth/KOZAuthManager.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIViewController.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/models/account/KOZAuth.h"
#include "traveler/auth/KOZAuthScreens.h"
#include "traveler/auth/internal/KOZAuthSupport.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestAccount.h"
#include "traveler/request/core/Param.h"
#include "traveler/config/settings/KOZUserDefault.h"

namespace {

using Completion = KOZAuthManager::Completion;
using Parameters = KOZAuthManager::Parameters;
namespace names = ext::NotificationName;

using koz_auth::complete;

// The kind of a sign-up, told by what was sent.
std::optional<SignUpType> kindOf(const Parameters& param) {
    // The provider is looked at before the e-mail because a social sign-up carries both: provider
    // "naver" with an e-mail gives naver, not email.
    auto provider = koz_auth::text(param, Param::provider);
    if (provider == "facebook") return SignUpType::facebook;
    if (provider == "naver") return SignUpType::naver;
    auto email = koz_auth::text(param, Param::email);
    if (email && !email->empty()) return SignUpType::email;
    // Without a kind, signUp skips the steps that need one: the failure handling, the statistics
    // and the login announcement.
    return std::nullopt;
}

// The second-generation screen name of a kind.
std::string_view screenOf(SignUpType type) {
    switch (type.caseValue()) {
    case SignUpType::Case::facebook: return "signup_facebook";
    case SignUpType::Case::naver: return "signup_naver";
    case SignUpType::Case::email: return "signup";
    }
    // Reached only by a value outside the three cases; it shares the e-mail form's name.
    return "signup";
}

// Logs in with the social account the sign-up was sent for; an e-mail
// sign-up has none, so its caller hears (false, no error).
void loginInstead(const Parameters& param, const Completion& completion) {
    auto kind = kindOf(param);
    // Past this check the kind is facebook or naver, which is what lets the next choice have just
    // two outcomes.
    if (!kind || *kind == SignUpType::email) {
        complete(completion, false);
        return;
    }
    const SNSProvider provider = *kind == SignUpType::facebook ? SNSProvider::facebook : SNSProvider::naver;
    koz_auth::postAccountEvent("login", screenOf(*kind), kind->rawValue());
    // A missing access token becomes the empty text, while a missing name or e-mail stays absent.
    KOZAuthManager::login(provider, koz_auth::text(param, Param::username), koz_auth::text(param, Param::email),
                          koz_auth::text(param, Param::access_token).value_or(""), completion);
}

Parameters consents(bool sms, bool email, bool notification, bool location) {
    // All four answers are sent as text, a refusal included, so the server gets an explicit value
    // for each consent.
    return {{std::string(Param::sms_subscription), Variant(ext::stringValue(sms))},
            {std::string(Param::email_subscription), Variant(ext::stringValue(email))},
            {std::string(Param::push_subscription), Variant(ext::stringValue(notification))},
            {std::string(Param::location_data_agree), Variant(ext::stringValue(location))}};
}

}  // namespace

void KOZAuthManager::signUpByEmail(const std::string& email, const std::string& username, const std::string& password,
                                   bool marketingSmsAgree, bool marketingEmailAgree, bool marketingNotificationAgree,
                                   bool locationInfoAgree, Completion completeHandler) {
    // No provider is put in the map, and that absence is what makes kindOf take this for an e-mail
    // sign-up.
    Parameters param = consents(marketingSmsAgree, marketingEmailAgree, marketingNotificationAgree, locationInfoAgree);
    param[std::string(Param::email)] = Variant(email);
    param[std::string(Param::username)] = Variant(username);
    param[std::string(Param::password)] = Variant(password);
    signUp(param, std::move(completeHandler));
}

void KOZAuthManager::signUpBySNS(const std::string& token, SNSProvider provider, const std::string& email,
                                 const std::string& username, bool marketingSmsAgree, bool marketingEmailAgree,
                                 bool marketingNotificationAgree, bool locationInfoAgree, Completion completeHandler) {
    Parameters param = consents(marketingSmsAgree, marketingEmailAgree, marketingNotificationAgree, locationInfoAgree);
    param[std::string(Param::email)] = Variant(email);
    param[std::string(Param::username)] = Variant(username);
    param[std::string(Param::provider)] = Variant(provider.rawValue());
    // Facebook's token goes out under two keys. The common access_token below is set for both
    // providers, as loginInstead reads the token from there.
    if (provider == SNSProvider::facebook) param["facebook_access_token"] = Variant(token);
    param[std::string(Param::access_token)] = Variant(token);
    signUp(param, std::move(completeHandler));
}

// Returns before the server has answered. The callback keeps its own copy of param, since it needs
// the kind, the token and the e-mail after the caller's map may be gone.
void KOZAuthManager::signUp(const Parameters& param, Completion completeHandler) {
    KOZRequest::users::post(
        std::nullopt, param, std::nullopt,
        [param, completeHandler = std::move(completeHandler)](const KOZRequestResult<KOZAuthProtocol>& result) {
            if (!result) {
                KOZLog("signUp failure " + koz_auth::summary(result.error()));
                koz_auth::post(names::failureSignUp);
                // The handler is not passed along because the next line calls it. A login started
                // later from one of the failure alerts therefore does not report to this sign-up's
                // caller.
                if (auto kind = kindOf(param)) signupErrorProcess(result.error(), param, *kind);
                complete(completeHandler, false, result.error());
                return;
            }
            const auto& record = *result;
            KOZLog("signUp success " + koz_auth::summary(record));
            // A successful request can still hold no record. Nothing is stored or announced then,
            // and the caller hears false without an error.
            if (!record) {
                complete(completeHandler, false);
                return;
            }
            // Both flags are set before the registered check, so they are kept even when the
            // answer turns out to be for an existing account.
            KOZUserDefault::setValue(KOZKeys::showedEventAllowMessage, Variant(true));
            KOZUserDefault::setValue(KOZKeys::hasLoginRecord, Variant(true));
            // The existing account's record must not reach updateLocalAuth, or the phone would be
            // signed in without the user agreeing to it. The handler waits for the alert's buttons
            // instead.
            if (koz_auth::alreadyRegistered(*record)) {
                showAlertOfAlreadyRegistered(param, completeHandler);
                return;
            }
            // Stored before successLogin is posted, so that whoever hears the news finds the new
            // account already in place.
            updateLocalAuth(record);
            if (auto kind = kindOf(param)) {
                koz_auth::postAccountEvent("sign_up", screenOf(*kind), kind->rawValue());
                KOZStatistics::event(KOZStatistics::event::successSignup{*kind}).post();
                koz_auth::post(names::successLogin,
                               {{"signup", Variant(true)}, {"signupType", Variant(kind->rawValue())}});
            }
            complete(completeHandler, true);
        });
}

// Returns with the alert still open; each button holds its own copy of the handler. Cancel answers
// false without an error, and confirm leaves the answer to loginInstead. With empty parameters, as
// the settled sign-up passes them, no kind is found and confirming answers false too.
void KOZAuthManager::showAlertOfAlreadyRegistered(const Parameters& param, Completion completeHandler) {
    showAlert(std::nullopt, std::string(Constants::StringValue::alreadySignupAccountLogin),
              {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::cancel), UIAlertActionStyle::cancel,
                                               [completeHandler](UIAlertAction&) { complete(completeHandler, false); }),
               std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm),
                                               UIAlertActionStyle::default_,
                                               [param, completeHandler](UIAlertAction&) {
                                                   loginInstead(param, completeHandler);
                                               })});
}

// Tries the known status and code pairs in turn and returns at the first match, so each failure
// gets one reaction. For example, 409 with code 2 offers the e-mail login, 409 with code 5 shows a
// toast, and 409 with code 3 falls through to the general alert at the end.
void KOZAuthManager::signupErrorProcess(const KOZErrorData& error, const Parameters& param, SignUpType type,
                                        Completion completeHandler) {
    const auto status = error.statusCode;
    const auto code = error.code;
    if (status != 401 && code != 0) KOZStatistics::event(KOZStatistics::event::failSignup{type, code}).post();
    const std::string message = koz_auth::displayMessage(error);

    if (status == 401 && code == 0) {
        auto screen = koz_auth::verificationScreen(error, param, type);
        // The top screen is looked up when this runs, not when it is made: after a dismissal it
        // must be the screen underneath, not the sign-up form that just closed.
        auto presentFromTop = [screen] {
            if (screen && KOZAuthScreens::shared().topViewController) {
                koz_auth::presentWrapped(KOZAuthScreens::shared().topViewController(), screen);
            }
        };
        const KOZAuthScreens& screens = KOZAuthScreens::shared();
        auto top = screens.topViewControllerB ? screens.topViewControllerB() : nullptr;
        const bool modalSignUp =
            top && screens.isSignUpScreen && screens.isSignUpScreen(*top) && koz_auth::isModal(*top);
        if (modalSignUp) {
            // The verification screen is presented from the dismissal's completion, because a
            // controller being dismissed cannot present another. A sign-up screen that is not
            // modal stays where it is.
            top->dismiss(false, presentFromTop);
        } else {
            presentFromTop();
        }
        // Counted as a sign-up that succeeded, since it goes on in the verification screen rather
        // than ending here.
        KOZStatistics::event(KOZStatistics::event::successSignup{type}).post();
        return;
    }
    if (status == 409 && (code == 1 || code == 2)) {
        koz_auth::offerEmailLogin(message, param);
        return;
    }
    if (status == 409 && (code == 5 || code == 6)) {
        koz_auth::toast(message);
        return;
    }
    if (status == 412 && code == 3) {
        koz_auth::showConfirmAlert(message, [param, type, error, completeHandler] {
            // An e-mail sign-up has no social account to log in with, so confirming shows the
            // error itself.
            if (type == SignUpType::email) {
                KOZNetManager::showErrorAlertIfNeeded(error);
                return;
            }
            loginInstead(param, completeHandler);
        });
        return;
    }
    if (type == SignUpType::facebook) {
        // The closure keeps its own copy of the error, because it runs half a second after this
        // call has returned.
        DispatchQueue::main().asyncAfter(0.5, [error] { KOZNetManager::showErrorAlertIfNeeded(error); });
        return;
    }
    KOZNetManager::showErrorAlertIfNeeded(error);
}
