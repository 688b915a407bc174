#pragma once

#include "platform/foundation/Geometry.h"

class UIScrollView;

enum class Edge { left, right, top, bottom };

namespace ext {
// Whether the scroll view is at (or within `clearance` of) an edge of its
// content: left and top count the content inset, right and bottom do not.
// A positive clearance answers true earlier, a negative one later.
bool near(const UIScrollView& scrollView, Edge edge, CGFloat clearance = 0);
}  // namespace ext
