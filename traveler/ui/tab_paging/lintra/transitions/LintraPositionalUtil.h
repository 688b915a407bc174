#pragma once

#include "platform/foundation/values/Geometry.h"
#include "traveler/ui/tab_paging/sorvik/SorvikTypes.h"

#include <utility>

// Arithmetic from a fractional page position to item indices.
class LintraPositionalUtil {
public:
    // The items on each side of `position`, each kept within minimum and
    // maximum: (floor, ceiling). When minimum exceeds maximum the pair is
    // (minimum, maximum). A position that is not a number counts as
    // `minimum`; an infinite one is clamped like any other.
    static std::pair<int, int> lowerAndUpperIndex(CGFloat position, int minimum, int maximum);
    // The item a move heads for: the floor going back, else the ceiling,
    // kept within lowerBound ..< upperBound.
    static int targetIndex(CGFloat position, SorvikNavigationDirection direction, int lowerBound, int upperBound);
};
