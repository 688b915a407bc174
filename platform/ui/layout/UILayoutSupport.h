#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/foundation/values/Object.h"

#include <functional>
#include <memory>

class NSLayoutYAxisAnchor;
class NSLayoutDimension;
class UIView;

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
    enum class Edge { top, bottom };

    explicit UILayoutSupport(std::function<CGFloat()> length, Edge edge = Edge::top,
                             std::function<std::shared_ptr<UIView>()> owningView = {})
        : length_(std::move(length)), view_(std::move(owningView)), edge_(edge) {}
    CGFloat length() const { return length_ ? length_() : 0; }
    // The edge of the view the guide covers from, and the view (its
    // controller's, once loaded): a constraint to the guide is solved with
    // that view's subviews, the top guide spanning its top `length` points,
    // the bottom one its bottom `length`.
    Edge edge() const { return edge_; }
    std::shared_ptr<UIView> owningView() const { return view_ ? view_() : nullptr; }

    NSLayoutYAxisAnchor topAnchor();
    NSLayoutYAxisAnchor bottomAnchor();
    NSLayoutDimension heightAnchor();

private:
    std::function<CGFloat()> length_;
    std::function<std::shared_ptr<UIView>()> view_;
    Edge edge_;
};
