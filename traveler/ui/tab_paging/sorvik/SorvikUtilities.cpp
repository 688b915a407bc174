/*
 * Helpers for the page container: they fill a superview by constraints, read a view's forced
 * direction, and find the scroll view inside a page view controller.
 */
#include "traveler/ui/tab_paging/sorvik/SorvikUtilities.h"

#include "platform/ui/controllers/UIPageViewController.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIView.h"

namespace ext {

std::optional<std::vector<std::shared_ptr<NSLayoutConstraint>>> pinToSuperviewEdges(UIView& view) {
    auto superview = view.superview();
    if (!superview) return std::nullopt;
    // Left on, the autoresizing mask would add constraints of its own that conflict with the four
    // below. Each call adds four more to the superview; none is removed here.
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    const std::map<std::string, AnyObject, std::less<>> views{{"view", view.shared_from_this()}};
    auto constraints = NSLayoutConstraint::constraints("H:|-0-[view]-0-|", {}, {}, views);
    auto vertical = NSLayoutConstraint::constraints("V:|-0-[view]-0-|", {}, {}, views);
    constraints.insert(constraints.end(), vertical.begin(), vertical.end());
    superview->addConstraints(constraints);
    return constraints;
}

bool layoutIsRightToLeft(const UIView& view) {
    return view.semanticContentAttribute() == UISemanticContentAttribute::forceRightToLeft;
}

std::shared_ptr<UIScrollView> scrollView(UIPageViewController& pageViewController) {
    // Only direct subviews are searched, not deeper ones.
    for (const auto& subview : pageViewController.view()->subviews()) {
        if (auto scroll = std::dynamic_pointer_cast<UIScrollView>(subview)) return scroll;
    }
    return nullptr;
}

}  // namespace ext
