#include "traveler/auth/internal/KOZAuthSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/json/JSON.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIViewController.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/models/account/KOZAuth.h"
#include "traveler/auth/KOZAuthScreens.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/config/KOZServiceToast.h"
#include "traveler/extensions/foundation/DictionaryExtensions.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/request/core/KOZSession.h"

namespace koz_auth {

void complete(const KOZAuthManager::Completion& completion, bool success, const std::optional<KOZErrorData>& error) {
    if (completion) completion(success, error);
}

KOZRequestCompletion<KOZAuthProtocol> storingAnswer(
    std::string operation, std::string_view successName, std::string_view failureName,
    KOZAuthManager::Completion completion, std::function<void(const KOZAuthManager::Completion&)> afterStore) {
    return [operation = std::move(operation), successName, failureName, completion = std::move(completion),
            afterStore = std::move(afterStore)](const KOZRequestResult<KOZAuthProtocol>& result) {
        if (!result) {
            KOZLog(operation + " failure " + summary(result.error()));
            // An answer of a sign-in that has ended is nobody's now: its
            // caller hears it, no screen of whoever is signed in does. The
            // device's registration failing is said by the home, whose words
            // follow whether the phone had no network or the server failed
            // it: its status goes with it.
            if (!KOZSession::isAccountChanged(result.error())) {
                Variant::Map userInfo;
                if (failureName == ext::NotificationName::failurePostAuth)
                    userInfo.emplace("statusCode", Variant(result.error().statusCode));
                post(failureName, std::move(userInfo));
            }
            complete(completion, false, result.error());
            return;
        }
        const auto& record = *result;
        if (!record) {
            complete(completion, false);
            return;
        }
        KOZLog(operation + " success " + summary(record));
        KOZAuthManager::updateLocalAuth(record);
        if (afterStore) {
            afterStore(completion);
            return;
        }
        post(successName);
        complete(completion, true);
    };
}

bool alreadyRegistered(const KOZAuthProtocol& record) {
    const JSON& result = record.json()["result"];
    return result["status"].optInt() == std::optional<std::int64_t>(202) &&
           result["code"].optInt() == std::optional<std::int64_t>(4);
}

void post(std::string_view name, Variant::Map userInfo) {
    NotificationCenter::defaultCenter().post(name, nullptr, std::move(userInfo));
}

std::string summary(const std::shared_ptr<KOZAuthProtocol>& record) {
    if (!record) return "no record";
    auto user = record->user();
    return std::string("client: ") + (record->apiClient() ? "yes" : "no") +
           ", user: " + (user ? std::to_string(user->ID()) : std::string("none"));
}

std::string summary(const KOZErrorData& error) {
    return "status " + std::to_string(error.statusCode) + ", code " + std::to_string(error.code) + ", " +
           error.message.value_or("");
}

void toast(std::optional<std::string> text) { showServiceToast(std::move(text)); }

std::string displayMessage(const KOZErrorData& error) {
    std::string message = error.message.value_or("");
    if (!isShowErrorCode()) return message;
    return "[" + std::to_string(error.statusCode) + " | " + std::to_string(error.code) + "] " + message;
}

std::optional<std::string> text(const Variant::Map& param, std::string_view key) {
    auto found = param.find(std::string(key));
    if (found == param.end() || !found->second.text()) return std::nullopt;
    return *found->second.text();
}

bool isModal(const UIViewController& screen) {
    if (screen.presentingViewController()) return true;
    auto navigation = screen.navigationController();
    return navigation && navigation->presentingViewController() && !navigation->viewControllers().empty() &&
           navigation->viewControllers().front().get() == &screen;
}

void pushOnTop(const std::shared_ptr<UIViewController>& screen) {
    if (!screen || !KOZAuthScreens::shared().topViewControllerB) return;
    auto top = KOZAuthScreens::shared().topViewControllerB();
    auto navigation = top ? top->navigationController() : nullptr;
    if (!navigation) return;
    navigation->pushViewController(screen, true);
}

void presentWrapped(const std::shared_ptr<UIViewController>& from, const std::shared_ptr<UIViewController>& screen) {
    if (!from || !screen) return;
    KOZPresenter::present(std::make_shared<UINavigationController>(screen), from, true);
}

void showConfirmAlert(const std::string& message, std::function<void()> confirm) {
    showAlert(std::nullopt, message,
              {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::cancel), UIAlertActionStyle::cancel),
               std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm),
                                               UIAlertActionStyle::default_,
                                               [confirm = std::move(confirm)](UIAlertAction&) {
                                                   if (confirm) confirm();
                                               })});
}

std::shared_ptr<UIViewController> verificationScreen(const KOZErrorData& error, const Variant::Map& param,
                                                     SignUpType type) {
    if (!KOZAuthScreens::shared().makeVerifyMulti) return nullptr;
    KOZVerificationInput input;
    input.email = text(param, "email").value_or("");
    input.password = text(param, "password");
    if (error.json) input.userId = (*error.json)["data"]["verification_user_id"].optInt();
    input.signUpType = type;
    return KOZAuthScreens::shared().makeVerifyMulti(input);
}

void offerEmailLogin(const std::string& message, const Variant::Map& param) {
    auto email = text(param, "email");
    showConfirmAlert(message, [email] {
        if (KOZAuthScreens::shared().makeLoginEmail) pushOnTop(KOZAuthScreens::shared().makeLoginEmail(email));
    });
}

void postAccountEvent(std::string_view event, std::string_view screen, std::string_view method) {
    Variant::Map parameters{{"firebase_screen", Variant(screen)}, {"sign_up_method", Variant(method)}};
    FIRAnalytics::logEvent(std::string(event), ext::nullsRemoved(parameters));
}

}  // namespace koz_auth
