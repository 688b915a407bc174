#include "traveler/navigator/Navigator.h"

#include "traveler/auth/KOZLoginState.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/navigator/routes/KOZNavigatorVerification.h"

// Every open leaves a debug line with the link, matched or not.
bool Navigator::open(const KOZDeeplinkable& value, std::any) {
    KOZLog("Navigator open", value.deeplink());
    return false;
}

std::shared_ptr<UIViewController> Navigator::push(const KOZDeeplinkable&, std::shared_ptr<UINavigationController>,
                                                  bool) {
    return nullptr;
}

std::shared_ptr<UIViewController> Navigator::present(const KOZDeeplinkable& value, NavigationWrapper,
                                                     std::shared_ptr<UIViewController>, bool,
                                                     std::function<void()>) {
    KOZLog("Navigator present", value.deeplink());
    return nullptr;
}

Navigator& navigator() {
    static Navigator* const instance = new Navigator();  // never destroyed: outlives every screen
    return *instance;
}

void open(const KOZDeeplinkable& value) { navigator().open(value); }

void push(const KOZDeeplinkable& value) { navigator().push(value); }

// An empty wrapper is the platform's navigation controller.
void present(const KOZDeeplinkable& value) { navigator().present(value); }

void showPhoneVerification() {
    const auto& user = loginUser();
    if (!user || user->phoneVerified()) return;
    KOZNavigatorVerification route(KOZNavigatorVerification::ViewType::verify);
    navigator().present(route);
}
