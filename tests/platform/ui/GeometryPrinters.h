/*
 * Prints geometry values as plain numbers for GoogleTest, which falls back to raw bytes for types
 * it cannot print; inline lets several test sources include the header.
 */
#pragma once

#include "platform/foundation/values/Geometry.h"

#include <ostream>

// Readable failure messages for geometry values (found by argument lookup).
inline void PrintTo(const CGPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(const CGSize& s, std::ostream* os) { *os << s.width << "×" << s.height; }
inline void PrintTo(const CGRect& r, std::ostream* os) {
    *os << "{" << r.origin.x << ", " << r.origin.y << ", " << r.size.width << ", " << r.size.height << "}";
}
// Looks just like a rect; the order is top, left, bottom, right.
inline void PrintTo(const UIEdgeInsets& i, std::ostream* os) {
    *os << "{" << i.top << ", " << i.left << ", " << i.bottom << ", " << i.right << "}";
}
