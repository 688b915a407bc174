/*
 * Builds, sizes and colours the concrete indicators and names the item transition each one runs
 * with. `constructIndicator()` is called by `make()` after the constructor, so subviews,
 * constraints and tint are set up there on a finished object. Line and block start from the
 * default appearance's colour, while dot and chevron pass their tint on to an inner view. Shapes
 * that depend on size, such as corner radii and the arrowhead's mask, are worked out in
 * `layoutSubviews()`.
 */
#include "traveler/ui/tab_paging/lintra/indicators/LintraBlockIndicator.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraChevronIndicator.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraClearIndicator.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraDotIndicator.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraLineIndicator.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/drawing/CAShapeLayer.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraItemColorCrossfadeTransition.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraItemMaskTransition.h"

namespace {
// Names a class, not an instance: the transition store finds its shared instance by this key.
std::type_index crossfadeTransitionType() { return typeid(LintraItemColorCrossfadeTransition); }

// The dot's disc sits this far above the indicator's bottom edge.
constexpr CGFloat kDotBottomInset = 2;
// The arrowhead is this much lower than the indicator is high.
constexpr CGFloat kChevronHeightShortfall = 2;

void layOutSuperviewOf(UIView& view) {
    if (auto parent = view.superview()) parent->layoutIfNeeded();
}
}  // namespace

// --- line

void LintraLineIndicator::setWeight(LineWeight weight) {
    if (weight == weight_) return;
    weight_ = weight;
    // The order matters: the old intrinsic height is dropped first, then the superview lays out
    // with the new one, and only then does the delegate hear of it, so it finds the new height in
    // place.
    invalidateIntrinsicContentSize();
    if (auto parent = superview()) {
        parent->setNeedsLayout();
        parent->layoutIfNeeded();
    }
    if (auto listener = delegate()) listener->indicatorRequiresLayoutInvalidation(*this);
}

void LintraLineIndicator::setUseRoundedCorners(bool rounded) {
    useRoundedCorners_ = rounded;
    // The radius is applied in `layoutSubviews()`, so a layout pass is requested here. The
    // preferred size stays the same, hence no word to the delegate.
    setNeedsLayout();
}

void LintraLineIndicator::constructIndicator() {
    auto defaults = LintraBarAppearance::defaultAppearance();
    // Written straight to the field, not through `setWeight()`, so construction sets off no layout
    // and no delegate call.
    weight_ = defaults->indicator.lineWeight.value_or(LineWeight::normal);
    useRoundedCorners_ = defaults->indicator.useRoundedCorners.value_or(false);
    // `didSetTintColor()` then copies the resolved tint to the background, which is what makes the
    // line visible.
    setTintColor(defaults->indicator.color);
}

std::optional<std::type_index> LintraLineIndicator::itemTransitionType() const { return crossfadeTransitionType(); }

void LintraLineIndicator::layoutSubviews() {
    LintraIndicator::layoutSubviews();
    layer().cornerRadius = useRoundedCorners_ ? bounds().height() / 2 : 0;
}

// --- dot

void CircularView::layoutSubviews() {
    UIView::layoutSubviews();
    layOutSuperviewOf(*this);
    // Half the width makes a disc only because the constraints keep the view square: 6 points wide
    // gives a radius of 3.
    layer().cornerRadius = bounds().width() / 2;
}

void LintraDotIndicator::constructIndicator() {
    addSubview(dotView_);
    dotView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    const CGFloat side = intrinsicContentSize().height;
    // The disc must already be a subview here, since constraints between two views need a common
    // ancestor. Height and width both take `side`, which is the intrinsic height of 6.
    NSLayoutConstraint::activate({
        dotView_->heightAnchor().constraintEqualToConstant(side),
        dotView_->widthAnchor().constraintEqualToConstant(side),
        dotView_->centerXAnchor().constraintEqualTo(centerXAnchor()),
        dotView_->bottomAnchor().constraintEqualTo(bottomAnchor(), -kDotBottomInset),
    });
    // `didSetTintColor()` runs only on a write to this indicator, so the starting colour is copied
    // by hand.
    dotView_->setBackgroundColor(tintColor());
}

std::optional<std::type_index> LintraDotIndicator::itemTransitionType() const { return crossfadeTransitionType(); }

// --- chevron

ChevronView::ChevronView() : chevronLayer_(std::make_shared<CAShapeLayer>()) {}
ChevronView::~ChevronView() = default;

void ChevronView::layoutSubviews() {
    UIView::layoutSubviews();
    layOutSuperviewOf(*this);
    const CGRect area = bounds();
    // In a view 10 wide and 8 high the corners are (0, 8), (5, 0) and (10, 8), with y growing
    // downwards. The path is rebuilt on each layout because it holds absolute points.
    UIBezierPath arrowhead;
    arrowhead.move({0, area.height()});
    arrowhead.addLine({area.width() / 2, 0});
    arrowhead.addLine({area.width(), area.height()});
    arrowhead.close();
    chevronLayer_->setFrame(area);
    chevronLayer_->path = arrowhead;
    layer().mask = chevronLayer_;
}

void LintraChevronIndicator::constructIndicator() {
    chevronView_->setBackgroundColor(tintColor());
    addSubview(chevronView_);
    chevronView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The intrinsic height of 10 serves as the arrowhead's width, and less the shortfall of 2 as
    // its height of 8.
    const CGFloat height = intrinsicContentSize().height;
    NSLayoutConstraint::activate({
        chevronView_->heightAnchor().constraintEqualToConstant(height - kChevronHeightShortfall),
        chevronView_->widthAnchor().constraintEqualToConstant(height),
        chevronView_->centerXAnchor().constraintEqualTo(centerXAnchor()),
        chevronView_->bottomAnchor().constraintEqualTo(bottomAnchor()),
    });
}

std::optional<std::type_index> LintraChevronIndicator::itemTransitionType() const {
    return crossfadeTransitionType();
}

// --- clear
std::optional<std::type_index> LintraClearIndicator::itemTransitionType() const { return crossfadeTransitionType(); }

// --- block

void LintraBlockIndicator::constructIndicator() { setTintColor(LintraBarAppearance::defaultAppearance()->indicator.color); }

std::optional<std::type_index> LintraBlockIndicator::itemTransitionType() const {
    return typeid(LintraItemMaskTransition);
}

CGSize LintraBlockIndicator::intrinsicContentSize() const {
    auto parent = superview();
    if (!parent) return {0, 0};
    // Pending layout is finished first, so that the size returned is the superview's current one
    // and the block fills it.
    parent->layoutIfNeeded();
    return parent->bounds().size;
}
