#include "traveler/ui/tab_paging/lintra/transitions/LintraBarTransitionStore.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraItemColorCrossfadeTransition.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraItemMaskTransition.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraPositionalUtil.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraScrollingBarIndicatorTransition.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraStaticBarIndicatorTransition.h"

#include "platform/ui/layout/NSLayoutConstraint.h"

#include <algorithm>
#include <cmath>

// --- the store

LintraBarTransitionStore::LintraBarTransitionStore() {
    const auto keep = [this](std::shared_ptr<LintraTransition> transition) {
        transitions_[typeid(*transition)] = std::move(transition);
    };
    keep(std::make_shared<LintraStaticBarIndicatorTransition>());
    keep(std::make_shared<LintraItemColorCrossfadeTransition>());
    keep(std::make_shared<LintraItemMaskTransition>());
    keep(std::make_shared<LintraScrollingBarIndicatorTransition>());
}

LintraBarTransitionStore::~LintraBarTransitionStore() = default;

std::shared_ptr<LintraTransition> LintraBarTransitionStore::lookUp(LintraBar& bar, std::type_index type) {
    auto found = transitions_.find(type);
    if (found == transitions_.end()) return nullptr;
    found->second->setLintraBar(std::static_pointer_cast<LintraBar>(bar.sharedView()));
    return found->second;
}

std::shared_ptr<LintraIndicatorTransition> LintraBarTransitionStore::indicatorTransition(LintraBar& bar) {
    auto type = bar.indicatorTransitionType();
    if (!type) return nullptr;
    return std::dynamic_pointer_cast<LintraIndicatorTransition>(lookUp(bar, *type));
}

std::shared_ptr<LintraItemTransition> LintraBarTransitionStore::itemTransition(LintraBar& bar,
                                                                               const LintraIndicator& indicator) {
    auto type = indicator.itemTransitionType();
    if (!type) return nullptr;
    return std::dynamic_pointer_cast<LintraItemTransition>(lookUp(bar, *type));
}

// --- item mask

void LintraItemMaskTransition::transition(CGFloat, LintraBar::NavigationDirection, LintraIndexRange, const CGRect&) {
    auto bar = lintraBar();
    if (!bar) return;
    bar->contentView()->layoutIfNeeded();
    const auto& indicator = bar->indicator();
    bar->indicatorMaskView()->setFrame(indicator ? indicator->frame() : CGRect::zero());
}

// --- positions

std::pair<int, int> LintraPositionalUtil::lowerAndUpperIndex(CGFloat position, int minimum, int maximum) {
    if (std::isnan(position)) position = minimum;
    const CGFloat low = minimum, high = maximum;
    const CGFloat lower = std::max(low, std::min(high, std::floor(position)));
    const CGFloat upper = std::min(high, std::max(low, std::ceil(position)));
    return {static_cast<int>(lower), static_cast<int>(upper)};
}

int LintraPositionalUtil::targetIndex(CGFloat position, SorvikNavigationDirection direction, int lowerBound,
                                      int upperBound) {
    if (std::isnan(position)) position = lowerBound;
    const CGFloat value =
        direction == SorvikNavigationDirection::reverse ? std::floor(position) : std::ceil(position);
    const CGFloat low = lowerBound, last = static_cast<CGFloat>(upperBound) - 1;
    return static_cast<int>(std::max(low, std::min(last, value)));
}

// --- static bars

void LintraStaticBarIndicatorTransition::transition(CGFloat position, LintraBar::NavigationDirection,
                                                    LintraIndexRange, const CGRect& bounds) {
    auto bar = lintraBar();
    if (!bar) return;
    const CGFloat edgeInset = 0;
    const CGFloat width = bounds.width() - 2 * edgeInset;
    const auto& items = bar->items();
    const int count = items ? static_cast<int>(items->size()) : 0;
    // Without items there is no item width to divide by; the bar never asks.
    if (count == 0 || !std::isfinite(position)) return;
    const CGFloat itemWidth = width / count;
    const CGFloat pages = count;

    CGFloat left = 0;
    CGFloat indicatorWidth = 0;
    if (bar->indicatorIsProgressive()) {
        indicatorWidth = std::max<CGFloat>(0, (position + 1) / pages * width);
        if (!bar->indicatorBounces && !bar->indicatorCompresses)
            indicatorWidth = std::max(itemWidth, std::min(width, indicatorWidth));
        if (bar->indicatorLeftMargin) bar->indicatorLeftMargin->setConstant(0);
        if (bar->indicatorWidth) bar->indicatorWidth->setConstant(std::max<CGFloat>(0, indicatorWidth + edgeInset));
        return;
    }
    left = position / pages * width;
    indicatorWidth = itemWidth;
    const bool outOfBounds = position < 0 || position > pages - 1;
    if (!bar->indicatorBounces && outOfBounds) left = std::max<CGFloat>(0, std::min(width - itemWidth, left));
    if (bar->indicatorCompresses && outOfBounds) {
        float whole = 0;
        const CGFloat fraction = std::modf(static_cast<float>(position), &whole);
        indicatorWidth = itemWidth - itemWidth * std::fabs(fraction);
        if (fraction > 0) left += itemWidth * std::fabs(fraction);
    }
    if (bar->indicatorLeftMargin) bar->indicatorLeftMargin->setConstant(left + edgeInset);
    if (bar->indicatorWidth) bar->indicatorWidth->setConstant(std::max<CGFloat>(0, indicatorWidth));
}
