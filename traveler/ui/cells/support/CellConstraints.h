#pragma once

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIView.h"

#include <memory>

// The constraints a cell's interface file would hold, made active in code:
// `first.firstAttribute (relation) second.secondAttribute + constant`. A
// cell keeps those it changes later as weak outlets; the views they join
// keep them. As in an interface file, a view they place (each item but the
// view holding the constraint) no longer translates its autoresizing mask.
inline std::shared_ptr<NSLayoutConstraint> relateConstraint(const AnyObject& first, NSLayoutAttribute firstAttribute,
                                                            NSLayoutRelation relation, const AnyObject& second,
                                                            NSLayoutAttribute secondAttribute, CGFloat constant = 0) {
    auto made =
        std::make_shared<NSLayoutConstraint>(first, firstAttribute, relation, second, secondAttribute, 1, constant);
    NSLayoutConstraint::activate({made});
    const auto holder = made->holder();
    for (const auto& item : {first, second}) {
        auto view = std::dynamic_pointer_cast<UIView>(item);
        if (view && second && view != holder) view->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    return made;
}

// `first.firstAttribute == second.secondAttribute + constant`.
inline std::shared_ptr<NSLayoutConstraint> pinConstraint(const AnyObject& first, NSLayoutAttribute firstAttribute,
                                                         const AnyObject& second, NSLayoutAttribute secondAttribute,
                                                         CGFloat constant = 0) {
    return relateConstraint(first, firstAttribute, NSLayoutRelation::equal, second, secondAttribute, constant);
}

// `view.attribute >= constant`: a least width or height, as a text that
// wraps keeps the height of its one line.
inline std::shared_ptr<NSLayoutConstraint> leastSizeConstraint(const AnyObject& view, NSLayoutAttribute attribute,
                                                               CGFloat constant) {
    return relateConstraint(view, attribute, NSLayoutRelation::greaterThanOrEqual, nullptr,
                            NSLayoutAttribute::notAnAttribute, constant);
}

// `view.attribute == constant` (a width or a height).
inline std::shared_ptr<NSLayoutConstraint> sizeConstraint(const AnyObject& view, NSLayoutAttribute attribute,
                                                          CGFloat constant) {
    return pinConstraint(view, attribute, nullptr, NSLayoutAttribute::notAnAttribute, constant);
}

// Sets the constant of a constraint outlet that is still there.
inline void setConstant(const std::weak_ptr<NSLayoutConstraint>& outlet, CGFloat constant) {
    if (auto constraint = outlet.lock()) constraint->setConstant(constant);
}

// Adds `view` to `container` and pins its four edges to the container's,
// as an interface file lays out a view that fills its cell.
inline void addFilling(const std::shared_ptr<UIView>& container, const std::shared_ptr<UIView>& view) {
    using A = NSLayoutAttribute;
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    container->addSubview(view);
    pinConstraint(view, A::top, container, A::top);
    pinConstraint(view, A::left, container, A::left);
    pinConstraint(container, A::right, view, A::right);
    pinConstraint(container, A::bottom, view, A::bottom);
}

// A cell placed for `width` points starts that wide, its content view with
// it, as a cell loaded from its interface file does: its table then sets it
// to the row's width, and the masks of the views placed by frame carry them
// to that width.
inline void startAtDesignedWidth(UIView& cell, UIView& content, CGFloat width) {
    const CGRect frame = cell.frame();
    cell.setFrame({frame.origin, {width, frame.size.height}});
    content.setFrame({{0, 0}, {width, frame.size.height}});
}
