#pragma once

// The row the layout's tests overflow: views side by side, each at least 4
// past the one before (the first past the container's leading edge), at
// least 8 wide and 30 at priority 250, the container's trailing edge after
// the last. In 20 points a view they cannot all be 30, so propagation does
// not solve it and the optional widths give way.

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIView.h"

#include <memory>
#include <vector>

namespace overflowing_row {

inline void activate(const AnyObject& first, NSLayoutAttribute a, NSLayoutRelation relation, const AnyObject& second,
                     NSLayoutAttribute b, CGFloat constant, float priority = 1000) {
    auto made = std::make_shared<NSLayoutConstraint>(first, a, relation, second, b, 1, constant);
    made->setPriority(UILayoutPriority(priority));
    made->setActive(true);
}

// `count` views in 20 points a view, each first framed at (i, 7, 5, 9), so a
// layout that places nothing shows.
struct OverflowingRow {
    std::shared_ptr<UIView> container = std::make_shared<UIView>();
    std::vector<std::shared_ptr<UIView>> views;

    explicit OverflowingRow(int count) {
        using A = NSLayoutAttribute;
        using R = NSLayoutRelation;
        container->setFrame({0, 0, 20.0 * count, 100});
        for (int i = 0; i < count; ++i) {
            auto view = std::make_shared<UIView>();
            view->setTranslatesAutoresizingMaskIntoConstraints(false);
            view->setFrame({static_cast<CGFloat>(i), 7, 5, 9});
            container->addSubview(view);
            const AnyObject before = i ? AnyObject(views.back()) : AnyObject(container);
            activate(view, A::leading, R::greaterThanOrEqual, before, i ? A::trailing : A::leading, 4);
            activate(view, A::width, R::greaterThanOrEqual, nullptr, A::notAnAttribute, 8);
            activate(view, A::width, R::equal, nullptr, A::notAnAttribute, 30, 250);
            activate(view, A::top, R::equal, container, A::top, 0);
            activate(view, A::height, R::equal, nullptr, A::notAnAttribute, 20);
            views.push_back(view);
        }
        activate(container, A::trailing, R::greaterThanOrEqual, views.back(), A::trailing, 0);
    }
};

}  // namespace overflowing_row
