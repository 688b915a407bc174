#pragma once

#include "platform/ui/controllers/UIAlertController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIViewController;

// Builds an alert (or action sheet) from ready-made actions, in their order,
// and presents it animated on `viewController`, or when that is null on the
// top-most screen (Util::topViewControllerB()). With no screen to present
// on, nothing is shown and nothing is reported. Main thread only.
void showAlert(const std::shared_ptr<UIViewController>& viewController, std::optional<std::string> title,
               std::optional<std::string> message, UIAlertControllerStyle style,
               const std::vector<std::shared_ptr<UIAlertAction>>& alertActions);

// The common form: on the top-most screen.
void showAlert(std::optional<std::string> title, std::optional<std::string> message,
               const std::vector<std::shared_ptr<UIAlertAction>>& alertActions,
               UIAlertControllerStyle style = UIAlertControllerStyle::alert);
