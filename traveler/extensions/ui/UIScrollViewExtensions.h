#pragma once

#include "platform/foundation/values/Geometry.h"

class UIScrollView;

namespace ext {

// Gives the parallax header attached to `scrollView` a new height at rest.
// The rows start below the header, so the content inset's top moves by the
// change and the scroll view comes to rest showing the whole header. Nothing
// happens without an attached header or when the height is already that.
void setParallaxHeaderHeight(UIScrollView& scrollView, CGFloat height);

}  // namespace ext
