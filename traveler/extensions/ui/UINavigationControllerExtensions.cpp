#include "traveler/extensions/ui/UINavigationControllerExtensions.h"

#include "platform/ui/controllers/UINavigationController.h"

namespace ext {

void pushViewController(UINavigationController& navigationController,
                        const std::shared_ptr<UIViewController>& viewController, bool animated,
                        std::function<void()> completion) {
    if (animated) {
        // Keep a copy: a push that is refused never hands the completion on.
        bool wasTop = viewController && navigationController.topViewController() == viewController;
        navigationController.pushViewController(viewController, true, completion);
        bool pushed = !wasTop && viewController && navigationController.topViewController() == viewController;
        if (!pushed && completion) completion();
        return;
    }
    navigationController.pushViewController(viewController, false);
    if (completion) completion();
}

}  // namespace ext
