#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIStackView.h"
#include "platform/ui/views/UIView.h"

UILayoutPriority UIView::contentCompressionResistancePriority(UILayoutConstraintAxis axis) const {
    return compressionResistance_[axis == UILayoutConstraintAxis::horizontal ? 0 : 1];
}

void UIView::setContentCompressionResistancePriority(UILayoutPriority priority, UILayoutConstraintAxis axis) {
    float& kept = compressionResistance_[axis == UILayoutConstraintAxis::horizontal ? 0 : 1];
    if (kept == priority.rawValue()) return;
    kept = priority.rawValue();
    superviewLayoutInputsChanged();
}

UILayoutPriority UIView::contentHuggingPriority(UILayoutConstraintAxis axis) const {
    return hugging_[axis == UILayoutConstraintAxis::horizontal ? 0 : 1];
}

void UIView::setContentHuggingPriority(UILayoutPriority priority, UILayoutConstraintAxis axis) {
    float& kept = hugging_[axis == UILayoutConstraintAxis::horizontal ? 0 : 1];
    if (kept == priority.rawValue()) return;
    kept = priority.rawValue();
    superviewLayoutInputsChanged();
}
