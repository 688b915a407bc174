#include "platform/ui/layout/UILayoutGuide.h"

#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/views/UIView.h"

UILayoutGuide::UILayoutGuide(Kind kind, const std::shared_ptr<UIView>& owningView)
    : kind_(kind), owningView_(owningView),
      identifier_(kind == Kind::safeArea ? "UIViewSafeAreaLayoutGuide" : "UIViewLayoutMarginsGuide") {}

CGRect UILayoutGuide::layoutFrame() const {
    auto view = owningView();
    if (!view) return {};
    const CGRect bounds = view->bounds();
    return inset(bounds, kind_ == Kind::safeArea ? view->safeAreaInsets() : view->layoutMargins());
}

namespace {
AnyObject self(const UILayoutGuide& guide) {
    return std::const_pointer_cast<Object>(guide.weak_from_this().lock());
}
}  // namespace

NSLayoutXAxisAnchor UILayoutGuide::leadingAnchor() { return {self(*this), NSLayoutAttribute::leading}; }
NSLayoutXAxisAnchor UILayoutGuide::trailingAnchor() { return {self(*this), NSLayoutAttribute::trailing}; }
NSLayoutXAxisAnchor UILayoutGuide::leftAnchor() { return {self(*this), NSLayoutAttribute::left}; }
NSLayoutXAxisAnchor UILayoutGuide::rightAnchor() { return {self(*this), NSLayoutAttribute::right}; }
NSLayoutXAxisAnchor UILayoutGuide::centerXAnchor() { return {self(*this), NSLayoutAttribute::centerX}; }
NSLayoutYAxisAnchor UILayoutGuide::topAnchor() { return {self(*this), NSLayoutAttribute::top}; }
NSLayoutYAxisAnchor UILayoutGuide::bottomAnchor() { return {self(*this), NSLayoutAttribute::bottom}; }
NSLayoutYAxisAnchor UILayoutGuide::centerYAnchor() { return {self(*this), NSLayoutAttribute::centerY}; }
NSLayoutDimension UILayoutGuide::widthAnchor() { return {self(*this), NSLayoutAttribute::width}; }
NSLayoutDimension UILayoutGuide::heightAnchor() { return {self(*this), NSLayoutAttribute::height}; }
