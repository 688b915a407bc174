/*
 * Positions and colours the two decorations of the menu, the sliding indicator and the border
 * line. `configure` sets what depends on the options alone: colour, height, y and z-index.
 * `update` sets x and width, and is called again as the paging or the content changes. The views
 * take their colour from the attributes applied to them.
 */
#include "traveler/ui/paging_menu/layout/PagingIndicatorAndBorder.h"

#include "platform/ui/NSLayoutConstraint.h"
#include "traveler/ui/paging_menu/options/PagingOptions.h"
#include "traveler/ui/paging_menu/state/PagingEvent.h"

#include <algorithm>

void ext::constrainToEdges(UIView& receiver, const std::shared_ptr<UIView>& subview) {
    // Without this the platform would also turn the autoresizing mask into constraints, which can
    // conflict with the four pins below. The subview must already be in the receiver's hierarchy
    // when they are added.
    subview->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto self = receiver.sharedView();
    const auto pin = [&](NSLayoutAttribute attribute) {
        return std::make_shared<NSLayoutConstraint>(subview, attribute, NSLayoutRelation::equal, self, attribute, 1, 0);
    };
    receiver.addConstraints({pin(NSLayoutAttribute::top), pin(NSLayoutAttribute::bottom),
                             pin(NSLayoutAttribute::leading), pin(NSLayoutAttribute::trailing)});
}

// The end inset and the spacing are not added together; the larger one counts. At frame x 100 with
// a left inset of 15 and spacing 8 the result is 115.
CGFloat PagingIndicatorMetric::x() const {
    const CGFloat left = insets.kind == Inset::Kind::left ? std::max(insets.value, spacing.left) : spacing.left;
    return frame.origin.x + left;
}

// Uses the same left margin as `x()`, so the right edge stays in place whichever value wins. A
// frame width of 100 with left margin 15 and right spacing 8 leaves 77.
CGFloat PagingIndicatorMetric::width() const {
    const CGFloat left = insets.kind == Inset::Kind::left ? std::max(insets.value, spacing.left) : spacing.left;
    const CGFloat right = insets.kind == Inset::Kind::right ? std::max(insets.value, spacing.right) : spacing.right;
    return frame.size.width - left - right;
}

void PagingIndicatorLayoutAttributes::configure(const PagingOptions& options) {
    const auto& indicator = options.indicatorOptions;
    if (!indicator.isVisible) return;
    backgroundColor = options.indicatorColor;
    frame.size.height = indicator.height;
    // Aligns the indicator with the bottom of the menu: menu height 40 and indicator height 4 give
    // y 36.
    frame.origin.y = options.menuHeight() - indicator.height;
    zIndex = indicator.zIndex;
}

void PagingIndicatorLayoutAttributes::update(const PagingIndicatorMetric& from, const PagingIndicatorMetric& to,
                                             CGFloat progress) {
    // Position and width are blended separately, so the indicator can change its size while it
    // slides between cells of different widths.
    frame.origin.x = tween(from.x(), to.x(), progress);
    frame.size.width = tween(from.width(), to.width(), progress);
}

void PagingIndicatorLayoutAttributes::update(const PagingIndicatorMetric& to) {
    frame.origin.x = to.x();
    frame.size.width = to.width();
}

// The safe area is not used here but in `update`, which also needs the `insets` stored by this
// method, so this one has to run first.
void PagingBorderLayoutAttributes::configure(const PagingOptions& options, const UIEdgeInsets& safeAreaInsets) {
    (void)safeAreaInsets;
    const auto& border = options.borderOptions;
    if (!border.isVisible) return;
    insets = border.insets;
    backgroundColor = options.borderColor;
    frame.origin.y = options.menuHeight() - border.height;
    frame.size.height = border.height;
    zIndex = border.zIndex;
}

void PagingBorderLayoutAttributes::update(CGSize contentSize, const CGRect& bounds,
                                          const UIEdgeInsets& safeAreaInsets) {
    // Taking the larger width keeps the border across the whole view when the row is short: bounds
    // 320, content 200 and insets of 10 on both sides give width 300 at x 10.
    const CGFloat width = std::max(bounds.width(), contentSize.width);
    frame.size.width = width - ext::horizontal(insets) - ext::horizontal(safeAreaInsets);
    frame.origin.x = insets.left + safeAreaInsets.left;
}

void PagingIndicatorView::apply(const UICollectionViewLayoutAttributes& attributes) {
    UICollectionReusableView::apply(attributes);
    // Attributes of another type make the cast null, and the background colour is then left as it
    // was.
    if (auto a = dynamic_cast<const PagingIndicatorLayoutAttributes*>(&attributes)) setBackgroundColor(a->backgroundColor);
}

void PagingBorderView::apply(const UICollectionViewLayoutAttributes& attributes) {
    UICollectionReusableView::apply(attributes);
    if (auto a = dynamic_cast<const PagingBorderLayoutAttributes*>(&attributes)) setBackgroundColor(a->backgroundColor);
}
