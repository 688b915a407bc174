#include "traveler/extensions/ui/KOZAlert.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UIViewController.h"
#include "traveler/extensions/ui/Util.h"

#include <utility>

void KOZAlertController::whenGone(std::function<void()> action) {
    if (!action) return;
    waiting_.push_back(std::move(action));
    if (!isOnScreen()) runWaiting();
}

void KOZAlertController::viewDidDisappear(bool animated) {
    UIAlertController::viewDidDisappear(animated);
    runWaiting();
}

void KOZAlertController::runWaiting() {
    // Taken now: an alert shown again later starts with nobody waiting.
    for (auto& action : std::exchange(waiting_, {})) DispatchQueue::main().async(std::move(action));
}

void afterAlertAnswered(const UIViewController& screen, std::function<void()> action) {
    std::shared_ptr<UIViewController> top = screen.presentedViewController();
    while (top && top->presentedViewController()) top = top->presentedViewController();
    if (auto alert = std::dynamic_pointer_cast<KOZAlertController>(top); alert && alert->isOnScreen()) {
        alert->whenGone(std::move(action));
        return;
    }
    if (action) action();
}

void showAlert(const std::shared_ptr<UIViewController>& viewController, std::optional<std::string> title,
               std::optional<std::string> message, UIAlertControllerStyle style,
               const std::vector<std::shared_ptr<UIAlertAction>>& alertActions) {
    auto alert = std::make_shared<KOZAlertController>(std::move(title), std::move(message), style);
    for (const auto& action : alertActions) {
        if (action) alert->addAction(action);
    }
    auto presenter = viewController ? viewController : Util::topViewControllerB();
    if (!presenter) return;
    presenter->present(alert, true);
}

void showAlert(std::optional<std::string> title, std::optional<std::string> message,
               const std::vector<std::shared_ptr<UIAlertAction>>& alertActions, UIAlertControllerStyle style) {
    showAlert(nullptr, std::move(title), std::move(message), style, alertActions);
}
