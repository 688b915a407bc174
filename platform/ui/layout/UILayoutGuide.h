#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/foundation/values/Object.h"

#include <memory>
#include <string>

class UIView;
class NSLayoutXAxisAnchor;
class NSLayoutYAxisAnchor;
class NSLayoutDimension;

// A rectangle of a view that constraints can refer to: the view's safe area
// or its layout margins. Owned by its view (UIView::safeAreaLayoutGuide), which
// it refers to weakly. Its frame is read from the owning view's bounds and
// insets at the time of asking; with no owning view left it is zero.
class UILayoutGuide : public Object {
public:
    enum class Kind { safeArea, layoutMargins };

    UILayoutGuide(Kind kind, const std::shared_ptr<UIView>& owningView);

    std::shared_ptr<UIView> owningView() const { return owningView_.lock(); }
    Kind kind() const { return kind_; }
    const std::string& identifier() const { return identifier_; }
    CGRect layoutFrame() const;

    NSLayoutXAxisAnchor leadingAnchor();
    NSLayoutXAxisAnchor trailingAnchor();
    NSLayoutXAxisAnchor leftAnchor();
    NSLayoutXAxisAnchor rightAnchor();
    NSLayoutXAxisAnchor centerXAnchor();
    NSLayoutYAxisAnchor topAnchor();
    NSLayoutYAxisAnchor bottomAnchor();
    NSLayoutYAxisAnchor centerYAnchor();
    NSLayoutDimension widthAnchor();
    NSLayoutDimension heightAnchor();

private:
    Kind kind_;
    std::weak_ptr<UIView> owningView_;
    std::string identifier_;
};
