#include "platform/ui/layout/NSLayoutConstraint.h"

#include "platform/ui/layout/UILayoutGuide.h"
#include "platform/ui/layout/UILayoutSupport.h"
#include "platform/ui/layout/internal/ConstraintConflict.h"
#include "platform/ui/views/UIView.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The view an item stands for in the hierarchy: itself, or a guide's owner.
std::shared_ptr<UIView> viewOf(const AnyObject& item) {
    if (auto view = std::dynamic_pointer_cast<UIView>(item)) return view;
    if (auto guide = std::dynamic_pointer_cast<UILayoutGuide>(item)) return guide->owningView();
    if (auto support = std::dynamic_pointer_cast<UILayoutSupport>(item)) return support->owningView();
    return nullptr;
}

// Whether a container's layout reads an item: the container itself, a
// guide of its own, or one of its direct subviews.
bool readBy(const UIView* container, const AnyObject& item) {
    if (!item || !container) return !item;
    if (auto view = std::dynamic_pointer_cast<UIView>(item))
        return view.get() == container || view->superview().get() == container;
    return viewOf(item).get() == container;
}

// Whether the layout of the view it is installed on, or of that view's
// superview, reads both its items.
bool readWhereInstalled(const UIView& installed, const AnyObject& first, const AnyObject& second) {
    const auto above = installed.superview();
    for (const UIView* container : {&installed, static_cast<const UIView*>(above.get())})
        if (container && readBy(container, first) && readBy(container, second)) return true;
    return false;
}

bool sameObject(const std::weak_ptr<Object>& a, const std::weak_ptr<Object>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

NSLayoutConstraint::NSLayoutConstraint(const AnyObject& firstItem, NSLayoutAttribute firstAttribute,
                                       NSLayoutRelation relation, const AnyObject& secondItem,
                                       NSLayoutAttribute secondAttribute, CGFloat multiplier, CGFloat constant)
    : firstItem_(firstItem), secondItem_(secondItem), firstAttribute_(firstAttribute),
      secondAttribute_(secondItem ? secondAttribute : NSLayoutAttribute::notAnAttribute), relation_(relation),
      multiplier_(multiplier), constant_(constant) {}

std::shared_ptr<UIView> NSLayoutConstraint::installationView(const AnyObject& firstItem,
                                                             const AnyObject& secondItem) {
    auto first = viewOf(firstItem);
    if (!first) return nullptr;
    if (!secondItem) return first;
    auto second = viewOf(secondItem);
    if (!second) return nullptr;
    std::vector<UIView*> chain;
    for (auto v = first; v; v = v->superview()) chain.push_back(v.get());
    for (auto v = second; v; v = v->superview()) {
        for (UIView* candidate : chain) {
            if (candidate == v.get()) return v;
        }
    }
    return nullptr;
}

void NSLayoutConstraint::setConstant(CGFloat constant) {
    if (constant == constant_) return;
    constant_ = constant;
    if (auto view = holder()) view->constraintsChanged();
}

void NSLayoutConstraint::setPriority(UILayoutPriority priority) {
    if (priority == priority_) return;
    priority_ = priority;
    if (auto view = holder()) view->constraintsChanged();
}

void NSLayoutConstraint::setActive(bool active) {
    auto self = std::static_pointer_cast<NSLayoutConstraint>(weak_from_this().lock());
    if (!self) return;  // not owned by a shared_ptr: nothing can hold it
    if (!active) {
        if (auto view = holder()) view->removeConstraint(self);
        return;
    }
    if (isActive()) return;
    auto secondItem = this->secondItem();
    // A second item that is gone cannot be installed anywhere.
    if (!secondItem && !sameObject(secondItem_, {})) return;
    auto view = installationView(firstItem(), secondItem);
    if (!view) return;
    view->addConstraint(self);
    // Items in different containers (a view pinned to its grandparent): no
    // layout reads it, and that is said once, here.
    if (!readWhereInstalled(*view, firstItem(), secondItem))
        std::fprintf(stderr, "The constraint %s is not read: its items stand in different containers\n",
                     describeConstraint(*this).c_str());
}

void NSLayoutConstraint::activate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& list) {
    for (const auto& c : list) {
        if (c) c->setActive(true);
    }
}

void NSLayoutConstraint::deactivate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& list) {
    for (const auto& c : list) {
        if (c) c->setActive(false);
    }
}

bool NSLayoutConstraint::matches(const NSLayoutConstraint& other) const {
    return sameObject(firstItem_, other.firstItem_) && sameObject(secondItem_, other.secondItem_) &&
           firstAttribute_ == other.firstAttribute_ && secondAttribute_ == other.secondAttribute_ &&
           relation_ == other.relation_ && multiplier_ == other.multiplier_ && priority_ == other.priority_;
}
