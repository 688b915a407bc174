#include "traveler/app/routes/RouteSupport.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/Util.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/ui/base/KOZTabBarController.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZNavigatorVerification.h"

namespace route_support {

std::shared_ptr<KOZTabBarController> rootTabBar() {
    auto window = UIApplication::shared().keyWindow();
    return std::dynamic_pointer_cast<KOZTabBarController>(window ? window->rootViewController() : nullptr);
}

bool moveToTab(TabBarMenu tab) {
    auto tabs = rootTabBar();
    if (!tabs) return false;
    tabs->moveRootViewController(tab.rawValue());
    return true;
}

void notice(const std::string& text) { std::make_shared<KOZToast>(text)->show(); }

bool presentOnTop(const std::shared_ptr<UIViewController>& screen) {
    return presentInNavigationController(screen, Util::topViewController());
}

void inviteSignedInUser(const std::string& code) {
    const auto& user = loginUser();
    if (user && !user->phoneVerified()) {
        notice("친구초대 이벤트를 위해 전화번호 인증이 필요합니다.");
        KOZUserDefault::setValue(KOZKeys::inviteFriendCode, code);
        navigator().present(KOZNavigatorVerification(KOZNavigatorVerification::ViewType::verifyInviteFriend));
        return;
    }
    notice("친구초대 이벤트 대상자가 아닙니다.");
}

}  // namespace route_support
