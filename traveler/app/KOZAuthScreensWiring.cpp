/*
 * Fills the slots of `KOZAuthScreens::shared()` with functions that look up, build or present
 * concrete screens, so code calling through a slot needs no login screen's class. The slots run
 * later, when called; the wiring itself builds no screen. It also keeps one observation of the
 * successful-logout notification in a function-local static, which a repeated run ends and
 * replaces. `popLoginScreens` stands apart from the slots and works on whatever navigation stack
 * it is given.
 */
#include "traveler/app/KOZAuthScreensWiring.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "traveler/extensions/ui/Util.h"
#include "traveler/auth/KOZAuthScreens.h"
#include "traveler/auth/KOZSNSAuthorizeFacebook.h"
#include "traveler/auth/KOZSNSAuthorizeNaver.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/features/account/KOZLoginEmailViewController.h"
#include "traveler/features/account/KOZLoginSearchPasswordViewController.h"
#include "traveler/features/account/KOZSignUpViewController.h"
#include "traveler/features/account/KOZVerifyMultiViewController.h"
#include "traveler/features/screens/KOZLoginViewController.h"
#include "traveler/app/AppDelegate.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/app/routes/SignInRoutes.h"

#include <algorithm>

namespace {

constexpr std::string_view kSignedOut = "로그아웃 되었습니다.";
// Shown when the sign-out could not be stored on the device: unless space is freed, the next
// launch starts signed in.
constexpr std::string_view kSignOutNotKept =
    "로그아웃을 기기에 저장하지 못했습니다.\n저장 공간을 확보하지 않으면 다음 실행 때 로그인된 상태로 시작됩니다.";

// The pointer form of `dynamic_cast` gives null on a mismatch instead of throwing, and subclasses
// match too. The verification screen is not in the list: it goes when it lies above a log-in
// screen, but alone it starts no pop.
bool isLoginScreen(const UIViewController& screen) {
    return dynamic_cast<const KOZLoginViewController*>(&screen) ||
           dynamic_cast<const KOZLoginEmailViewController*>(&screen) ||
           dynamic_cast<const KOZLoginSearchPasswordViewController*>(&screen) ||
           dynamic_cast<const KOZSignUpViewController*>(&screen);
}

}  // namespace

void popLoginScreens(UINavigationController& navigation) {
    // A copy of the list, so `first` stays valid while the pop changes the controller's own stack.
    const auto stack = navigation.viewControllers();
    const auto first = std::find_if(stack.begin(), stack.end(), [](const auto& screen) { return isLoginScreen(*screen); });
    // With a log-in screen at the bottom there is nothing to return to, and `first - 1` would
    // point before the start.
    if (first == stack.end() || first == stack.begin()) return;
    // For a stack of offer list, offer, prompt, sign-up, `first` is index 2 and the target index
    // 1: the prompt and the sign-up both go, and the offer is on top.
    navigation.popToViewController(*(first - 1), false);
}

std::shared_ptr<UIViewController> makeLoginPrompt() { return std::make_shared<KOZLoginViewController>(); }

void wireAuthScreens() {
    KOZAuthScreens::shared().topViewController = [] { return Util::topViewController(); };
    KOZAuthScreens::shared().topViewControllerB = [] { return Util::topViewControllerB(); };
    KOZAuthScreens::shared().presentWakeUp = [] { navigator().present(KOZNavigatorWakeUp()); };
    KOZAuthScreens::shared().presentSignin = [] { navigator().present(KOZNavigatorSignin()); };
    KOZAuthScreens::shared().makeLogin = makeLoginPrompt;
    KOZAuthScreens::shared().makeLoginEmail = [](const std::optional<std::string>& email) {
        auto screen = std::make_shared<KOZLoginEmailViewController>();
        screen->emailString = email;
        return screen;
    };
    KOZAuthScreens::shared().makeSignUp = [](SignUpType type, const std::optional<std::string>& name,
                                             const std::optional<std::string>& email, const std::string& token) {
        auto screen = std::make_shared<KOZSignUpViewController>();
        screen->viewModel->type = type;
        // An absent name or e-mail leaves the view model's own starting value in place; the type
        // and token are written in all cases.
        if (name) screen->viewModel->name = *name;
        if (email) screen->viewModel->email = *email;
        screen->viewModel->token = token;
        return screen;
    };
    KOZAuthScreens::shared().makeVerifyMulti = [](const KOZVerificationInput& input) {
        auto screen = std::make_shared<KOZVerifyMultiViewController>();
        // The values are matched by position, so a change in the order of the param's members has
        // to be followed here.
        screen->viewParam = KOZVerifyMultiViewParam{KOZVerifyMultiViewModel::Mode::phoneNumberMulti, input.email,
                                                    input.password, input.userId, input.signUpType, input.token};
        return screen;
    };
    KOZAuthScreens::shared().isSignUpScreen = [](const UIViewController& screen) {
        return dynamic_cast<const KOZSignUpViewController*>(&screen) != nullptr;
    };

    // Ending the held observation comes before adding the next: otherwise a second run would leave
    // two, and one logout would show two toasts.
    NotificationCenter::defaultCenter().removeObserver(logoutObservation());
    logoutObservation() = NotificationCenter::defaultCenter().addObserver(ext::NotificationName::successLogout,
                                                                          [](const Notification&) {
        // Both providers are logged out whichever way the traveller had signed in; no check of the
        // account's type comes first.
        KOZSNSAuthorizeFacebook::sharedInstance()->logout();
        KOZSNSAuthorizeNaver::sharedInstance()->logout();
        // Signed out for this run; the next starts signed out only once the
        // keychain's file no longer holds the token, so a sign-out the disk
        // refused says what the next run will find.
        std::make_shared<KOZToast>(std::string(KOZUserDefault::credentialsKept() ? kSignedOut : kSignOutNotKept))->show();
    });
}

// Made on the first call and handed out by reference, so `wireAuthScreens` can store the new token
// in the same object that other callers reach.
NotificationToken& logoutObservation() {
    static NotificationToken token;
    return token;
}
