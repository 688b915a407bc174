#include "traveler/app/routes/RouteSupport.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/Util.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/ui/base/KOZTabBarController.h"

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

}  // namespace route_support
