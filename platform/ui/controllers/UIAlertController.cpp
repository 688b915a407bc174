#include "platform/ui/controllers/UIAlertController.h"

#include "platform/ui/controls/UITextField.h"

#include <algorithm>

UIAlertController::UIAlertController(std::optional<std::string> title, std::optional<std::string> message,
                                     UIAlertControllerStyle preferredStyle)
    : message_(std::move(message)), style_(preferredStyle) {
    setTitle(std::move(title));
    modalPresentationStyle = UIModalPresentationStyle::custom;
}

void UIAlertController::addAction(const std::shared_ptr<UIAlertAction>& action) {
    if (action) actions_.push_back(action);
}

void UIAlertController::setPreferredAction(const std::shared_ptr<UIAlertAction>& action) {
    if (!action) {
        preferred_ = nullptr;
        return;
    }
    if (std::find(actions_.begin(), actions_.end(), action) != actions_.end()) preferred_ = action;
}

void UIAlertController::addTextField(const std::function<void(UITextField&)>& configuration) {
    if (style_ != UIAlertControllerStyle::alert) return;
    auto field = std::make_shared<UITextField>();
    textFields_.push_back(field);
    if (configuration) configuration(*field);
}

bool UIAlertController::tapAction(std::size_t index) {
    if (index >= actions_.size()) return false;
    auto action = actions_[index];
    if (!action->isEnabled) return false;
    auto keepAlive = sharedController();
    dismiss(true);
    if (action->handler()) action->handler()(*action);
    return true;
}

bool UIAlertController::tapAction(const std::string& title) {
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (actions_[i]->title() == title) return tapAction(i);
    return false;
}
