#pragma once

#include "platform/ui/layout/NSLayoutConstraint.h"

#include <memory>

// The constraints a cell's interface file would hold, made active in code:
// `first.firstAttribute == second.secondAttribute + constant`. A cell keeps
// those it changes later as weak outlets; the views they join keep them.
inline std::shared_ptr<NSLayoutConstraint> pinConstraint(const AnyObject& first, NSLayoutAttribute firstAttribute,
                                                         const AnyObject& second, NSLayoutAttribute secondAttribute,
                                                         CGFloat constant = 0) {
    auto made = std::make_shared<NSLayoutConstraint>(first, firstAttribute, NSLayoutRelation::equal, second,
                                                     secondAttribute, 1, constant);
    NSLayoutConstraint::activate({made});
    return made;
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
