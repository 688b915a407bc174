/*
 * Pins a line indicator directly to a given view and hands its movement to the static indicator
 * transition, through a leading and a width constraint kept in members; the items themselves
 * produce nothing.
 */
#include "traveler/ui/tab_paging/lintra/buttons/LintraLineBar.h"

#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraStaticBarIndicatorTransition.h"

#include <typeinfo>

std::optional<std::type_index> LintraLineBar::indicatorTransitionType() const {
    return std::type_index(typeid(LintraStaticBarIndicatorTransition));
}

void LintraLineBar::construct(UIView& contentView, const std::vector<Item>& items) {
    (void)contentView, (void)items;
}

void LintraLineBar::add(const std::shared_ptr<LintraIndicator>& indicator, UIView& view) {
    if (!indicator) return;
    indicator->setTintColor(appearance() ? appearance()->indicator.color : std::nullopt);
    view.addSubview(indicator);
    // Left on, the constraints derived from the indicator's frame would conflict with the four
    // made below.
    indicator->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The trailing edge stays free: the width constraint sizes the line.
    indicatorLeftMargin = indicator->leadingAnchor().constraintEqualTo(view.leadingAnchor(), 0);
    // The line has no visible width until this constant is raised, so the constraint is kept
    // rather than made inline like the top and bottom pins.
    indicatorWidth = indicator->widthAnchor().constraintEqualToConstant(0);
    NSLayoutConstraint::activate({indicator->topAnchor().constraintEqualTo(view.topAnchor(), 0), indicatorLeftMargin,
                                  indicator->bottomAnchor().constraintEqualTo(view.bottomAnchor(), 0), indicatorWidth});
}
