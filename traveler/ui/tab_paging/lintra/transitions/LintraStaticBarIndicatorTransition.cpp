/*
 * Places the indicator in a bar whose items share the width equally, by arithmetic on the position
 * alone and without reading item frames. The results go into the bar's left margin and width
 * constraints, either of which may be absent. A progressive indicator grows from the left edge;
 * otherwise one of item width slides along.
 */
#include "traveler/ui/tab_paging/lintra/transitions/LintraStaticBarIndicatorTransition.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraButtonBar.h"
#include "traveler/ui/tab_paging/lintra/transitions/internal/LintraTransitionProgress.h"

#include <algorithm>
#include <cmath>

void LintraStaticBarIndicatorTransition::transition(CGFloat position, LintraBar::NavigationDirection,
                                                    LintraIndexRange, const CGRect& bounds) {
    auto bar = lintraBar();
    if (!bar) return;
    // Button bars keep their edge inset free of the indicator.
    const auto* buttonBar = dynamic_cast<const LintraButtonBar*>(bar.get());
    const CGFloat edgeInset = buttonBar ? buttonBar->edgeInset() : 0;
    const CGFloat width = bounds.width() - 2 * edgeInset;
    const auto& items = bar->items();
    const int count = items ? static_cast<int>(items->size()) : 0;
    // Without items there is no item width to divide by; the bar never asks.
    if (count == 0 || !std::isfinite(position)) return;
    const CGFloat itemWidth = width / count;
    const CGFloat pages = count;

    CGFloat indicatorWidth = 0;
    if (bar->indicatorIsProgressive()) {
        // With three items over 300 points, position 0.5 gives 150, half of the width.
        indicatorWidth = std::max<CGFloat>(0, (position + 1) / pages * width);
        if (!bar->indicatorBounces && !bar->indicatorCompresses)
            indicatorWidth = std::max(itemWidth, std::min(width, indicatorWidth));
        if (bar->indicatorLeftMargin) bar->indicatorLeftMargin->setConstant(0);
        // The margin is 0 here, so the leading inset is added to the width to make the indicator
        // end at the item's edge.
        if (bar->indicatorWidth) bar->indicatorWidth->setConstant(std::max<CGFloat>(0, indicatorWidth + edgeInset));
        return;
    }
    CGFloat left = position / pages * width;
    indicatorWidth = itemWidth;
    const bool outOfBounds = position < 0 || position > pages - 1;
    // Without bouncing the indicator stops at the first or last item, however far the overscroll
    // goes.
    if (!bar->indicatorBounces && outOfBounds) left = std::max<CGFloat>(0, std::min(width - itemWidth, left));
    if (bar->indicatorCompresses && outOfBounds) {
        const CGFloat fraction = lintraTransitionProgress(position);
        indicatorWidth = itemWidth - itemWidth * std::fabs(fraction);
        // After the last item the left edge moves by what the width loses, so the right edge
        // holds: an item of 100 held at 200 becomes 80 wide at 220 for a fraction of 0.2.
        if (fraction > 0) left += itemWidth * std::fabs(fraction);
    }
    if (bar->indicatorLeftMargin) bar->indicatorLeftMargin->setConstant(left + edgeInset);
    if (bar->indicatorWidth) bar->indicatorWidth->setConstant(std::max<CGFloat>(0, indicatorWidth));
}
