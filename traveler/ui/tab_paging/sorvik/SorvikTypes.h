#pragma once

#include "platform/foundation/values/Geometry.h"

#include <optional>
#include <string_view>

class CATransition;
enum class UIPageViewControllerNavigationDirection;

// Which way the pages move: a larger page or position is forward.
enum class SorvikNavigationDirection { neutral, forward, reverse };

namespace sorvik {

// "Neutral", "Forward", "Reverse".
std::string_view description(SorvikNavigationDirection direction);
// neutral when equal, forward when `position` is greater, reverse otherwise
// (also when either is not a number).
SorvikNavigationDirection directionForPosition(CGFloat position, CGFloat previous);
SorvikNavigationDirection directionForPage(int page, int previousPage);
// The platform's reverse for reverse, its forward for the other two.
UIPageViewControllerNavigationDirection pageViewControllerNavDirection(SorvikNavigationDirection direction);

}  // namespace sorvik

// A scroll target of the page container.
struct SorvikPage {
    enum class Kind { next, previous, first, last, at };
    Kind kind = Kind::first;
    // The page of `at`; 0 for the others.
    int index = 0;

    static SorvikPage next() { return {Kind::next, 0}; }
    static SorvikPage previous() { return {Kind::previous, 0}; }
    static SorvikPage first() { return {Kind::first, 0}; }
    static SorvikPage last() { return {Kind::last, 0}; }
    static SorvikPage at(int index) { return {Kind::at, index}; }

    friend bool operator==(const SorvikPage&, const SorvikPage&) = default;
};

// The look of an animated programmatic page scroll: a whole-layer Core
// Animation transition of a style, for a duration.
struct SorvikTransition {
    enum class Style { push, fade, moveIn, reveal };

    Style style = Style::push;
    double duration = 0.3;

    // A 0.3 s push, what every container starts with.
    static SorvikTransition defaultTransition() { return {Style::push, 0.3}; }
    // The Core Animation type name of the style.
    static std::string_view rawValue(Style style);
    // None for any text that is not exactly one of the four names.
    static std::optional<Style> styleFromRawValue(std::string_view raw);

    // Gives the animation this duration and this style's type.
    void configure(CATransition& transition) const;
};
