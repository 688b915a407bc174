#include "traveler/extensions/ui/KOZAlert.h"

#include "platform/ui/controllers/UIViewController.h"
#include "traveler/extensions/ui/Util.h"

void showAlert(const std::shared_ptr<UIViewController>& viewController, std::optional<std::string> title,
               std::optional<std::string> message, UIAlertControllerStyle style,
               const std::vector<std::shared_ptr<UIAlertAction>>& alertActions) {
    auto alert = std::make_shared<UIAlertController>(std::move(title), std::move(message), style);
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
