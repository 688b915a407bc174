/*
 * Moves and sizes the indicator of a scrolling button bar from the real frames of its buttons,
 * then scrolls the strip to follow it. `updateIndicator()` writes the bar's width and left margin
 * constraints, and `scrollIndicatorPositionToVisible()` reads those constants back, so it has to
 * run second. The constraints are the only state the two steps share.
 */
#include "traveler/ui/tab_paging/lintra/transitions/LintraScrollingBarIndicatorTransition.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraScrollingButtonBar.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraPositionalUtil.h"
#include "traveler/ui/tab_paging/lintra/transitions/internal/LintraTransitionProgress.h"
#include "traveler/ui/tab_paging/lintra/views/ContentViewScrollView.h"
#include "traveler/ui/tab_paging/sorvik/SorvikUtilities.h"

#include <algorithm>
#include <cmath>

namespace {

// A bar without the constraint reads as 0, and the setter below ignores it likewise.
CGFloat scrollingBarConstant(const std::shared_ptr<NSLayoutConstraint>& constraint) {
    return constraint ? constraint->constant() : 0;
}

void setScrollingBarConstant(const std::shared_ptr<NSLayoutConstraint>& constraint, CGFloat value) {
    if (constraint) constraint->setConstant(value);
}

}  // namespace

void LintraScrollingBarIndicatorTransition::transition(CGFloat position, LintraBar::NavigationDirection direction,
                                                       LintraIndexRange indexRange, const CGRect& bounds) {
    (void)direction, (void)bounds;
    auto bar = std::dynamic_pointer_cast<LintraScrollingButtonBar>(lintraBar());
    // A position that is no finite number would reach every constant.
    if (!bar || !std::isfinite(position)) return;
    const auto [lower, upper] =
        LintraPositionalUtil::lowerAndUpperIndex(position, indexRange.lowerBound, indexRange.upperBound);
    const int count = static_cast<int>(bar->buttons.size());
    // Both indices are checked before either button is dereferenced.
    if (lower < 0 || upper < 0 || lower >= count || upper >= count) return;
    updateIndicator(lintraTransitionProgress(position), *bar, *bar->buttons[static_cast<std::size_t>(lower)],
                    *bar->buttons[static_cast<std::size_t>(upper)]);
    scrollIndicatorPositionToVisible(*bar);
}

void LintraScrollingBarIndicatorTransition::updateForCurrentPosition() {
    if (auto bar = std::dynamic_pointer_cast<LintraScrollingButtonBar>(lintraBar())) {
        // Nothing is recomputed here: the scroll relies on the constants left by the last
        // `transition()`.
        scrollIndicatorPositionToVisible(*bar);
    }
}

void LintraScrollingBarIndicatorTransition::updateIndicator(CGFloat progress, LintraScrollingButtonBar& bar,
                                                            const UIButton& lowerButton, const UIButton& upperButton) {
    const CGRect lowerFrame = lowerButton.frame();
    const CGRect upperFrame = upperButton.frame();
    // Before the first item or past the last both sides are the same button.
    const bool outOfBounds = &lowerButton == &upperButton;

    if (bar.indicatorIsProgressive()) {
        const CGFloat start = lowerFrame.origin.x + lowerFrame.size.width;
        const CGFloat end = upperFrame.origin.x + upperFrame.size.width;
        // The width reaches from the content's left edge to a point between the items' right
        // edges: with edges at 100 and 180 and a progress of 0.5 it is 140. The left margin is not
        // touched.
        CGFloat width = start + (end - start) * progress;
        // Past an end `start` equals `end`, so only this term changes the width: 300 becomes 330
        // at a progress of 0.1, and 100 becomes 90 at -0.1.
        if ((bar.indicatorBounces || bar.indicatorCompresses) && outOfBounds) width += width * progress;
        setScrollingBarConstant(bar.indicatorWidth, width);
        return;
    }

    // Width and margin are blended alike: widths 80 and 120 at a progress of 0.25 give 90.
    CGFloat width = lowerFrame.size.width + (upperFrame.size.width - lowerFrame.size.width) * progress;
    CGFloat margin = lowerFrame.origin.x + (upperFrame.origin.x - lowerFrame.origin.x) * progress;
    // Past either end the progress is the overscroll: negative before the
    // first item, positive after the last, whichever way the bar reads.
    const bool rtl = ext::layoutIsRightToLeft(bar);
    if (bar.indicatorCompresses && outOfBounds) {
        // Shrinks towards the bar's outer edge, which lies on the left
        // after the last item of a right-to-left bar.
        const CGFloat compression = width * std::abs(progress);
        width -= compression;
        // Moving the margin by what the width lost keeps the right edge still: a width of 100 at
        // 0.2 becomes 80 with the margin 20 further on. Otherwise the left edge stays and the
        // right one moves in.
        if ((progress > 0 && !rtl) || (progress < 0 && rtl)) margin += compression;
    }
    // Runs after the compression and uses the reduced width, so with both switched on the 80 from
    // above slides by 16, not 20.
    if (bar.indicatorBounces && outOfBounds) {
        // Slides past the end by the overscroll fraction of its width.
        const CGFloat offset = width * progress;
        margin += rtl ? -offset : offset;
    }
    setScrollingBarConstant(bar.indicatorWidth, width);
    setScrollingBarConstant(bar.indicatorLeftMargin, margin);
}

void LintraScrollingBarIndicatorTransition::scrollIndicatorPositionToVisible(LintraScrollingButtonBar& bar) {
    ContentViewScrollView& strip = *bar.scrollView();
    const CGFloat barWidth = bar.bounds().size.width;
    // With content of 600, a right inset of 10 and a bar of 320 the furthest offset is 290. For
    // content narrower than the bar this can fall below `minOffsetX`; the clamp at the end then
    // lets the minimum win.
    const CGFloat maxOffsetX = strip.contentSize().width + strip.contentInset().right - barWidth;
    const CGFloat minOffsetX = -strip.contentInset().left;
    const CGFloat indicatorWidth = scrollingBarConstant(bar.indicatorWidth);

    CGFloat target = 0;
    if (bar.indicatorIsProgressive()) {
        const CGFloat index = std::ceil(bar.currentPosition());
        // Written as a negation so that a position that is not a number also returns. Past the
        // last item the strip keeps its offset.
        if (!(index >= 0 && index < static_cast<CGFloat>(bar.buttons.size()))) return;
        const UIButton& current = *bar.buttons[static_cast<std::size_t>(index)];
        // Centres the current item, not the whole indicator: a width of 400, a bar of 320 and an
        // item of 80 give 200, which puts the item's centre at 360 in the middle of the bar.
        target = indicatorWidth - barWidth / 2 - current.frame().size.width / 2;
    } else {
        const CGFloat centreMargin = (barWidth - indicatorWidth) / 2;
        // An indicator as wide as the bar or wider cannot be centred, so the strip stays put.
        if (!(centreMargin > 0)) return;
        // A margin of 300 with a width of 80 in a bar of 320 leaves 120 on each side, so the
        // offset is 180.
        target = scrollingBarConstant(bar.indicatorLeftMargin) - centreMargin;
    }
    // At the ends the content stays flush with the bar's edges.
    strip.setContentOffset({std::max(minOffsetX, std::min(maxOffsetX, target)), 0}, false);
}
