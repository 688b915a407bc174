#include "platform/ui/views/UIStackView.h"

#include "platform/ui/layout/ConstraintLayout.h"

#include <algorithm>
#include <cmath>

void UIStackView::changed() {
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void UIStackView::setAxis(UILayoutConstraintAxis axis) {
    axis_ = axis;
    changed();
}
void UIStackView::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    changed();
}
void UIStackView::setDistribution(Distribution distribution) {
    distribution_ = distribution;
    changed();
}
void UIStackView::setSpacing(CGFloat spacing) {
    spacing_ = spacing;
    changed();
}
void UIStackView::setLayoutMarginsRelativeArrangement(bool value) {
    marginsRelative_ = value;
    changed();
}

void UIStackView::addArrangedSubview(const std::shared_ptr<UIView>& view) { insertArrangedSubview(view, arranged_.size()); }

void UIStackView::insertArrangedSubview(const std::shared_ptr<UIView>& view, std::size_t index) {
    if (!view || view.get() == this) return;
    std::erase(arranged_, view);
    index = std::min(index, arranged_.size());
    arranged_.insert(arranged_.begin() + static_cast<std::ptrdiff_t>(index), view);
    if (view->superview().get() != this) addSubview(view);
    changed();
}

void UIStackView::removeArrangedSubview(const std::shared_ptr<UIView>& view) {
    std::erase(arranged_, view);
    changed();
}

void UIStackView::willRemoveSubview(const std::shared_ptr<UIView>& subview) {
    // A view removed from the stack is no longer arranged either.
    std::erase(arranged_, subview);
    changed();
}

// The stack's own constraints and its views' (layout/ConstraintLayout.cpp
// makes the stack's): one solution, whether laid out or fitted.
void UIStackView::layoutSubviews() { layoutStackFromConstraints(*this); }

CGSize UIStackView::sizeThatFits(CGSize size) const {
    const bool vertical = axis_ == UILayoutConstraintAxis::vertical;
    const bool room = vertical && std::isfinite(size.width) && size.width > 0;
    return fittedSubviewSize(*this, room ? std::optional<CGFloat>(size.width) : std::nullopt);
}

CGSize UIStackView::intrinsicContentSize() const { return fittedSubviewSize(*this, std::nullopt); }
