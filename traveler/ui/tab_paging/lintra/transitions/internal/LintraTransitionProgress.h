#pragma once

#include "platform/foundation/values/Geometry.h"

#include <cmath>

// How far a position has gone past its lower item, as every item
// transition counts it: the fractional part taken in single precision,
// keeping its sign (0.3 at 2.3, -0.3 at -0.3, 0.2 at 4.2 past the last).
inline CGFloat lintraTransitionProgress(CGFloat position) {
    float whole = 0;
    return static_cast<CGFloat>(std::modf(static_cast<float>(position), &whole));
}
