#pragma once

#include "platform/foundation/values/Geometry.h"

#include <optional>

class UINavigationItem;

namespace ext {

// The distance between the screen's right edge and the navigation item's
// outermost right bar button, kept as the trailing layout margin of that
// button's custom view (the text and image buttons of KOZViewController
// have one). An item without a right button, or whose outermost right
// button has no custom view, keeps the bar's own distance: nothing changes.
void setRightMargin(UINavigationItem& item, CGFloat margin);
// That margin as it stands; none without an outermost right custom view.
std::optional<CGFloat> rightMargin(const UINavigationItem& item);

}  // namespace ext
