#include "traveler/app/routes/SignInRoutes.h"

#include "platform/ui/app/UIApplication.h"
#include "traveler/app/AppDelegate.h"
#include "traveler/app/routes/RouteSupport.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/features/account/KOZSignUpViewController.h"
#include "traveler/features/screens/KOZLoginViewController.h"
#include "traveler/features/screens/KOZManagingDormancyAccountViewController.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/auth/KOZLoginState.h"

std::shared_ptr<UIViewController> KOZNavigatorSignup::viewControllerFactory(const URLConvertible&,
                                                                            const URLMatchValues&,
                                                                            const std::any&) const {
    auto screen = std::make_shared<KOZSignUpViewController>();
    screen->viewModel->type = SignUpType::email;
    screen->viewModel->didFinishSignUpHandler = [] {};
    return screen;
}

bool KOZNavigatorSignup::handlerFactory(const URLConvertible& url, const URLMatchValues& values,
                                        const std::any& context) const {
    auto query = url.queryParameters();
    auto codeEntry = query.find("invite_friend_code");
    std::optional<std::string> code;
    if (codeEntry != query.end()) code = codeEntry->second;

    if (!isLogin()) {
        KOZUserDefault::setValue(KOZKeys::showedTutorial, true);
        if (code) {
            KOZUserDefault::setValue(KOZKeys::inviteFriendCode, *code);
            if (auto app = std::dynamic_pointer_cast<AppDelegate>(UIApplication::shared().delegate())) {
                app->changeApplicationWindowToMain();
            }
            route_support::notice("친구초대 이벤트를 위해 가입페이지로 이동합니다.");
        }
        return route_support::presentOnTop(viewControllerFactory(url, values, context));
    }

    if (code) route_support::inviteSignedInUser(*code);
    return true;
}

std::shared_ptr<UIViewController> KOZNavigatorSignin::viewControllerFactory(const URLConvertible&,
                                                                            const URLMatchValues&,
                                                                            const std::any&) const {
    return std::make_shared<KOZLoginViewController>();
}

std::shared_ptr<UIViewController> KOZNavigatorWakeUp::viewControllerFactory(const URLConvertible&,
                                                                            const URLMatchValues&,
                                                                            const std::any&) const {
    auto screen = std::make_shared<KOZManagingDormancyAccountViewController>();
    const auto& user = loginUser();
    std::optional<std::string> email = user ? user->email() : std::nullopt;
    screen->email = email && !email->empty() ? *email : "사용자";
    return screen;
}
