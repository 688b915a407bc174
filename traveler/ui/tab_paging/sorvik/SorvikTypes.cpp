/*
 * Converts page changes and transition styles between the container's own values and the
 * platform's. A direction comes from comparing two positions, and the page version goes through
 * the same comparison. Style names are matched through rawValue, so one table serves both writing
 * an animation's type and reading a style back from text.
 */
#include "traveler/ui/tab_paging/sorvik/SorvikTypes.h"

#include "platform/ui/animation/CAAnimation.h"
#include "platform/ui/controllers/UIPageViewController.h"

#include <string>

namespace sorvik {

std::string_view description(SorvikNavigationDirection direction) {
    switch (direction) {
        case SorvikNavigationDirection::neutral: return "Neutral";
        case SorvikNavigationDirection::forward: return "Forward";
        case SorvikNavigationDirection::reverse: return "Reverse";
    }
    // Reached only by a value outside the enumeration, as each named one returns above.
    return "Neutral";
}

SorvikNavigationDirection directionForPosition(CGFloat position, CGFloat previous) {
    if (position == previous) return SorvikNavigationDirection::neutral;
    if (position > previous) return SorvikNavigationDirection::forward;
    return SorvikNavigationDirection::reverse;
}

SorvikNavigationDirection directionForPage(int page, int previousPage) {
    return directionForPosition(static_cast<CGFloat>(page), static_cast<CGFloat>(previousPage));
}

UIPageViewControllerNavigationDirection pageViewControllerNavDirection(SorvikNavigationDirection direction) {
    // The platform has two directions and no neutral one, so neutral has to take a side.
    return direction == SorvikNavigationDirection::reverse ? UIPageViewControllerNavigationDirection::reverse
                                                           : UIPageViewControllerNavigationDirection::forward;
}

}  // namespace sorvik

std::string_view SorvikTransition::rawValue(Style style) {
    switch (style) {
        case Style::push: return kCATransitionPush;
        case Style::fade: return kCATransitionFade;
        case Style::moveIn: return kCATransitionMoveIn;
        case Style::reveal: return kCATransitionReveal;
    }
    return kCATransitionPush;
}

std::optional<SorvikTransition::Style> SorvikTransition::styleFromRawValue(std::string_view raw) {
    for (auto style : {Style::push, Style::fade, Style::moveIn, Style::reveal}) {
        if (rawValue(style) == raw) return style;
    }
    return std::nullopt;
}

void SorvikTransition::configure(CATransition& transition) const {
    transition.duration = duration;
    // The name is copied into a string for the animation, as rawValue returns only a view.
    transition.type = std::string(rawValue(style));
}
