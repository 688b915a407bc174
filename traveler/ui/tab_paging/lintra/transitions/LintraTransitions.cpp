/*
 * Keeps one shared instance of each bar transition and holds the page-position arithmetic the bars
 * use. A bar or its indicator names a transition by class; the store finds the instance, checks
 * that it is of the wanted kind and points it at that bar before returning it. Since instances are
 * shared, a transition works for the bar of its latest look-up.
 */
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
        // The key is the object's dynamic class, read through the base pointer. std::move is only
        // a cast, so the pointer is still set when typeid reads it.
        transitions_[typeid(*transition)] = std::move(transition);
    };
    keep(std::make_shared<LintraStaticBarIndicatorTransition>());
    keep(std::make_shared<LintraItemColorCrossfadeTransition>());
    keep(std::make_shared<LintraItemMaskTransition>());
    keep(std::make_shared<LintraScrollingBarIndicatorTransition>());
}

LintraBarTransitionStore::~LintraBarTransitionStore() = default;

template <class Kind>
std::shared_ptr<Kind> LintraBarTransitionStore::lookUp(LintraBar& bar, std::type_index type) {
    auto found = transitions_.find(type);
    if (found == transitions_.end()) return nullptr;
    // A bar that names an item transition as its indicator's (or the other
    // way round) gets nothing, and the transition keeps the bar it had.
    auto transition = std::dynamic_pointer_cast<Kind>(found->second);
    if (transition) transition->setLintraBar(std::static_pointer_cast<LintraBar>(bar.sharedView()));
    return transition;
}

std::shared_ptr<LintraIndicatorTransition> LintraBarTransitionStore::indicatorTransition(LintraBar& bar) {
    auto type = bar.indicatorTransitionType();
    if (!type) return nullptr;
    return lookUp<LintraIndicatorTransition>(bar, *type);
}

std::shared_ptr<LintraItemTransition> LintraBarTransitionStore::itemTransition(LintraBar& bar,
                                                                               const LintraIndicator& indicator) {
    auto type = indicator.itemTransitionType();
    if (!type) return nullptr;
    return lookUp<LintraItemTransition>(bar, *type);
}

// --- item mask

void LintraItemMaskTransition::transition(CGFloat, LintraBar::NavigationDirection, LintraIndexRange, const CGRect&) {
    auto bar = lintraBar();
    if (!bar) return;
    // Pending layout runs first, so the frame copied below is the indicator's current one.
    bar->contentView()->layoutIfNeeded();
    const auto& indicator = bar->indicator();
    bar->indicatorMaskView()->setFrame(indicator ? indicator->frame() : CGRect::zero());
}

// --- positions

std::pair<int, int> LintraPositionalUtil::lowerAndUpperIndex(CGFloat position, int minimum, int maximum) {
    if (std::isnan(position)) position = minimum;
    const CGFloat low = minimum, high = maximum;
    // Clamped while still floating point, as converting an out-of-range value to int is undefined.
    // With bounds 0 and 3, 1.4 gives {1, 2}, 2.0 gives {2, 2} and 3.2 gives {3, 3}; with 0 and -1
    // the pair is {0, -1}.
    const CGFloat lower = std::max(low, std::min(high, std::floor(position)));
    const CGFloat upper = std::min(high, std::max(low, std::ceil(position)));
    return {static_cast<int>(lower), static_cast<int>(upper)};
}

int LintraPositionalUtil::targetIndex(CGFloat position, SorvikNavigationDirection direction, int lowerBound,
                                      int upperBound) {
    if (std::isnan(position)) position = lowerBound;
    const CGFloat value =
        direction == SorvikNavigationDirection::reverse ? std::floor(position) : std::ceil(position);
    // The upper bound is exclusive here, unlike the maximum above. With bounds 0 and 3, 1.4 gives
    // 2 going forward and 1 in reverse, and 3.2 gives 2; an empty range gives the lower bound.
    const CGFloat low = lowerBound, last = static_cast<CGFloat>(upperBound) - 1;
    return static_cast<int>(std::max(low, std::min(last, value)));
}
