/*
 * Builds an alert from a title, a message, actions and text fields, and lets the harness press its
 * buttons. Fields may be added before or after the view loads: textFields_ records them all, and
 * placeTextField puts each into fieldBox_ once the box exists. The box grows and is centred again
 * with every field.
 */
#include "platform/ui/controllers/UIAlertController.h"

#include "platform/ui/controls/UITextField.h"

#include <algorithm>

namespace {

// The phone's alert box: 270 points wide, its fields inset from its sides
// and one under another.
constexpr CGFloat kAlertWidth = 270;
constexpr CGFloat kFieldInset = 16;
constexpr CGFloat kFieldHeight = 24;
constexpr CGFloat kFieldGap = 8;

}  // namespace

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
    if (isViewLoaded()) placeTextField(field);
}

void UIAlertController::loadView() {
    UIViewController::loadView();
    fieldBox_ = std::make_shared<UIView>();
    fieldBox_->setBackgroundColor(UIColor::white());
    namespace mask = UIViewAutoresizingMask;
    // All four margins flex, so the box stays in the middle when the view changes size.
    fieldBox_->setAutoresizingMask(mask::flexibleLeftMargin | mask::flexibleRightMargin | mask::flexibleTopMargin |
                                   mask::flexibleBottomMargin);
    view()->addSubview(fieldBox_);
    fieldBox_->setHidden(true);
    for (const auto& field : textFields_) placeTextField(field);
}

void UIAlertController::placeTextField(const std::shared_ptr<UITextField>& field) {
    if (!fieldBox_) return;
    const auto count = static_cast<CGFloat>(fieldBox_->subviews().size());
    // `count` is the number of fields already in the box, so the first lies at y 16 and the second
    // at 16 + 32 = 48.
    field->setFrame(CGRect{kFieldInset, kFieldInset + count * (kFieldHeight + kFieldGap), kAlertWidth - 2 * kFieldInset,
                           kFieldHeight});
    fieldBox_->addSubview(field);
    // The box at the middle of the view, as tall as its fields.
    const CGRect bounds = view()->bounds();
    // One field makes the box 32 + 24 = 56 tall, two make it 32 + 48 + 8 = 88.
    const CGFloat height = 2 * kFieldInset + (count + 1) * kFieldHeight + count * kFieldGap;
    fieldBox_->setFrame(CGRect{(bounds.size.width - kAlertWidth) / 2, (bounds.size.height - height) / 2, kAlertWidth,
                               height});
    fieldBox_->setHidden(false);
}

bool UIAlertController::tapAction(std::size_t index) {
    if (index >= actions_.size()) return false;
    auto action = actions_[index];
    if (!action->isEnabled) return false;
    // Dismissal may release the last other owner of the alert, so this reference lasts until the
    // handler returns.
    auto keepAlive = sharedController();
    dismiss(true);
    if (action->handler()) action->handler()(*action);
    return true;
}

bool UIAlertController::tapAction(const std::string& title) {
    // The first action with the title decides: if it is disabled the answer is false, even when a
    // later one has the same title. An untitled action never matches.
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (actions_[i]->title() == title) return tapAction(i);
    return false;
}
