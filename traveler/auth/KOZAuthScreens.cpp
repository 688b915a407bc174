#include "traveler/auth/KOZAuthScreens.h"

namespace {

struct Factories {
    KOZAuthScreens::ScreenFinder topViewController;
    KOZAuthScreens::ScreenFinder topViewControllerB;
    std::function<void()> presentWakeUp;
    std::function<void()> presentSignin;
    std::function<std::shared_ptr<UIViewController>()> makeLogin;
    std::function<std::shared_ptr<UIViewController>(const std::optional<std::string>&)> makeLoginEmail;
    std::function<std::shared_ptr<UIViewController>(SignUpType, const std::optional<std::string>&,
                                                    const std::optional<std::string>&, const std::string&)>
        makeSignUp;
    std::function<std::shared_ptr<UIViewController>(const KOZVerificationInput&)> makeVerifyMulti;
    std::function<bool(const UIViewController&)> isSignUpScreen;
};

Factories& factories() {
    static Factories f;
    return f;
}

}  // namespace

KOZAuthScreens::ScreenFinder& KOZAuthScreens::topViewController() { return factories().topViewController; }
KOZAuthScreens::ScreenFinder& KOZAuthScreens::topViewControllerB() { return factories().topViewControllerB; }
std::function<void()>& KOZAuthScreens::presentWakeUp() { return factories().presentWakeUp; }
std::function<void()>& KOZAuthScreens::presentSignin() { return factories().presentSignin; }
std::function<std::shared_ptr<UIViewController>()>& KOZAuthScreens::makeLogin() { return factories().makeLogin; }

std::function<std::shared_ptr<UIViewController>(const std::optional<std::string>&)>& KOZAuthScreens::makeLoginEmail() {
    return factories().makeLoginEmail;
}

std::function<std::shared_ptr<UIViewController>(SignUpType, const std::optional<std::string>&,
                                                const std::optional<std::string>&, const std::string&)>&
KOZAuthScreens::makeSignUp() {
    return factories().makeSignUp;
}

std::function<std::shared_ptr<UIViewController>(const KOZVerificationInput&)>& KOZAuthScreens::makeVerifyMulti() {
    return factories().makeVerifyMulti;
}

std::function<bool(const UIViewController&)>& KOZAuthScreens::isSignUpScreen() { return factories().isSignUpScreen; }

void KOZAuthScreens::resetForTesting() { factories() = Factories{}; }
