#include "traveler/app/AppDelegate.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/app/UIViewControllerAppearances.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/navigator/Navigator.h"

#include <utility>

// The link that waits for the start's registration: told while the
// registration stands failed, and followed once it succeeds only while the
// traveller still looks at what they looked at when it came.

namespace {

// The screen the traveller looks at: the top of what the key window shows,
// through the tabs and navigation stacks, an alert over it left out (it
// asks, it opens nothing).
std::shared_ptr<UIViewController> screenInSight() {
    auto window = UIApplication::shared().keyWindow();
    auto screen = window ? window->rootViewController() : nullptr;
    while (screen) {
        if (auto shown = screen->presentedViewController(); shown && !std::dynamic_pointer_cast<UIAlertController>(shown)) {
            screen = shown;
        } else if (auto tabs = std::dynamic_pointer_cast<UITabBarController>(screen); tabs && tabs->selectedViewController()) {
            screen = tabs->selectedViewController();
        } else if (auto stack = std::dynamic_pointer_cast<UINavigationController>(screen); stack && stack->topViewController()) {
            screen = stack->topViewController();
        } else {
            break;
        }
    }
    return screen;
}

}  // namespace

void AppDelegate::keepLinkSight() {
    auto screen = screenInSight();
    linkSight_ = screen;
    linkSightKept_ = screen != nullptr;
    linkSightAppearances_ = screen ? timesAppeared(*screen) : 0;
}

bool AppDelegate::linkSightStands() const {
    if (!linkSightKept_) return true;
    auto kept = linkSight_.lock();
    return kept && kept == screenInSight() && timesAppeared(*kept) == linkSightAppearances_;
}

void AppDelegate::tellWaitingLink() {
    if (std::exchange(linkTold_, true)) return;
    showAlertUnlessShown(std::nullopt, registrationFailureWords_,
                         {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm),
                                                          UIAlertActionStyle::cancel)});
}

void AppDelegate::followWaitingLink() {
    auto link = std::exchange(deferredDeeplinkURL, std::nullopt);
    if (!link) return;
    // Something else opened since the link came is what the traveller
    // turned to: the link is of a moment left, and dropped.
    if (!linkSightStands()) return;
    navigator().openURL(URLConvertible(*link));
}
