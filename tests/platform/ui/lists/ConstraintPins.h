#pragma once

#include "platform/ui/layout/NSLayoutConstraint.h"

#include <memory>

// The constraints the table tests place their cells' content with, made
// active at once as a cell's set-up would.
namespace table_constraint_pins {

// `first`'s attribute `a` equal to `second`'s `b`, plus `constant`.
inline void pin(const AnyObject& first, NSLayoutAttribute a, const AnyObject& second, NSLayoutAttribute b,
                CGFloat constant = 0) {
    NSLayoutConstraint::activate(
        {std::make_shared<NSLayoutConstraint>(first, a, NSLayoutRelation::equal, second, b, 1, constant)});
}

// `view`'s own width or height fixed at `constant`; the constraint is
// handed back for a test that changes it.
inline std::shared_ptr<NSLayoutConstraint> fixSize(const AnyObject& view, NSLayoutAttribute attribute,
                                                   CGFloat constant) {
    auto made = std::make_shared<NSLayoutConstraint>(view, attribute, NSLayoutRelation::equal, nullptr,
                                                     NSLayoutAttribute::notAnAttribute, 1, constant);
    NSLayoutConstraint::activate({made});
    return made;
}

}  // namespace table_constraint_pins
