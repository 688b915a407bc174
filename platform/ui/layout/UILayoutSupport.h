#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/foundation/values/Object.h"

#include <functional>

class NSLayoutYAxisAnchor;
class NSLayoutDimension;

// A controller's top or bottom layout guide: the length of the bars that
// cover its view at that edge. The top one is the status bar's height plus
// the navigation bar's when the controller sits in a navigation controller
// whose bar shows, less how far below the window's top the view stands once
// it is in a window (0 for a view laid out below an opaque bar); the bottom one is the tab bar's height when the
// controller sits in a tab bar controller whose bar shows, plus the window's
// bottom safe-area inset. Read at the time of asking; made and owned by its
// controller (UIViewController::topLayoutGuide), which it refers to weakly:
// with the controller gone the length is 0. Main thread only.
class UILayoutSupport : public Object {
public:
    explicit UILayoutSupport(std::function<CGFloat()> length) : length_(std::move(length)) {}
    CGFloat length() const { return length_ ? length_() : 0; }

    NSLayoutYAxisAnchor topAnchor();
    NSLayoutYAxisAnchor bottomAnchor();
    NSLayoutDimension heightAnchor();

private:
    std::function<CGFloat()> length_;
};
