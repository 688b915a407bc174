// The constraint members of UIView, kept apart from the view's geometry.
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/UILayoutGuide.h"
#include "platform/ui/views/UIView.h"

#include <cstdint>

#include <algorithm>

void UIView::addConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint) {
    if (!constraint) return;
    auto self = sharedView();
    if (!self) return;
    if (auto current = constraint->holder()) {
        if (current.get() == this) return;
        current->removeConstraint(constraint);
    }
    constraints_.push_back(constraint);
    constraint->holder_ = self;
    static std::uint64_t installed = 0;
    constraint->installedOrder_ = ++installed;
    constraintsChanged();
}

void UIView::constraintsChanged() {
    // The view and the containers that solve its constraints with its
    // siblings' or fit it by them.
    layoutInputsChanged();
    markFittingContainers();
}

void UIView::addConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& list) {
    for (const auto& c : list) addConstraint(c);
}

void UIView::removeConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint) {
    // The caller may pass an element of constraints() itself, which the erase
    // destroys: hold the constraint first.
    const std::shared_ptr<NSLayoutConstraint> removed = constraint;
    auto it = std::find(constraints_.begin(), constraints_.end(), removed);
    if (it == constraints_.end()) return;
    constraints_.erase(it);
    removed->holder_.reset();
    constraintsChanged();
}

void UIView::removeConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& list) {
    // removeConstraints(constraints()) is the usual way to clear a view: walk
    // a copy, since each removal changes the list itself.
    const std::vector<std::shared_ptr<NSLayoutConstraint>> removed = list;
    for (const auto& c : removed) removeConstraint(c);
}

NSLayoutXAxisAnchor UIView::leadingAnchor() { return {sharedView(), NSLayoutAttribute::leading}; }
NSLayoutXAxisAnchor UIView::trailingAnchor() { return {sharedView(), NSLayoutAttribute::trailing}; }
NSLayoutXAxisAnchor UIView::leftAnchor() { return {sharedView(), NSLayoutAttribute::left}; }
NSLayoutXAxisAnchor UIView::rightAnchor() { return {sharedView(), NSLayoutAttribute::right}; }
NSLayoutXAxisAnchor UIView::centerXAnchor() { return {sharedView(), NSLayoutAttribute::centerX}; }
NSLayoutYAxisAnchor UIView::topAnchor() { return {sharedView(), NSLayoutAttribute::top}; }
NSLayoutYAxisAnchor UIView::bottomAnchor() { return {sharedView(), NSLayoutAttribute::bottom}; }
NSLayoutYAxisAnchor UIView::centerYAnchor() { return {sharedView(), NSLayoutAttribute::centerY}; }
NSLayoutDimension UIView::widthAnchor() { return {sharedView(), NSLayoutAttribute::width}; }
NSLayoutDimension UIView::heightAnchor() { return {sharedView(), NSLayoutAttribute::height}; }

std::shared_ptr<UILayoutGuide> UIView::safeAreaLayoutGuide() {
    if (!safeAreaGuide_) safeAreaGuide_ = std::make_shared<UILayoutGuide>(UILayoutGuide::Kind::safeArea, sharedView());
    return safeAreaGuide_;
}

std::shared_ptr<UILayoutGuide> UIView::layoutMarginsGuide() {
    if (!marginsGuide_) {
        marginsGuide_ = std::make_shared<UILayoutGuide>(UILayoutGuide::Kind::layoutMargins, sharedView());
    }
    return marginsGuide_;
}
