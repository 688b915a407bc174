#pragma once

#include "platform/foundation/values/Geometry.h"

class UIScrollView;

namespace ext {

// Gives the parallax header attached to `scrollView` a new height at rest.
// The rows start below the header, so the content inset's top moves by the
// change and the scroll view comes to rest showing the whole header. Nothing
// happens without an attached header or when the height is already that.
void setParallaxHeaderHeight(UIScrollView& scrollView, CGFloat height);

// The vertical offsets a list rests at, its adjusted insets (bars, banners
// lying over it) counted: at its top the first row stands just below the
// insets' top; at its end the last row ends just above their bottom, or the
// list stays at its top when its content fits in the room they leave.
CGFloat topOffset(const UIScrollView& scrollView);
CGFloat endOffset(const UIScrollView& scrollView);
// `y` brought within those two.
CGFloat restingOffset(const UIScrollView& scrollView, CGFloat y);

}  // namespace ext
