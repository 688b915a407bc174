/*
 * Draws one tab item and its badge. The item's constructor sets the colours and hands a badge view
 * to the base item, and choosing the tab, for the first time or again, ends in the same icon
 * bounce. The badge decides its size from its optional value and then, in its layout pass, places
 * its background and label inside whatever bounds it was given.
 */
#include "traveler/ui/base/KOZTabBarItemContentView.h"

#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "traveler/extensions/UIFontExtensions.h"
#include "traveler/ui/kit/ColorName.h"

#include <algorithm>
#include <limits>

namespace {
constexpr CGFloat kDot = 6;
}

KOZTabBarItemContentView::KOZTabBarItemContentView(const CGRect& frame) : UITabBarItemContentView(frame) {
    renderingMode = UIImage::RenderingMode::alwaysOriginal;
    textColor = ColorName::gray600.color();
    highlightTextColor = ColorName::blue500.color();
    auto badge = std::make_shared<KOZTabBarItemBadgeView>(CGRect{});
    badge->badgeColor = ColorName::red400.color();
    badge->badgeValue = "";
    setBadgeView(badge);
    badgeOffset = CGPoint{12.5, -18.0};
}

void KOZTabBarItemContentView::updateLayout() {
    UITabBarItemContentView::updateLayout();
    // Set after the base layout, so the base pass cannot leave another font on the title.
    titleLabel()->setFont(ext::font::semiBold(10));
}

void KOZTabBarItemContentView::select(bool animated, Completion completion) {
    (void)animated;
    // The state changes before updateDisplay(), so the redraw sees the item as selected.
    setSelectedState(true);
    updateDisplay();
    bounceAnimation();
    if (completion) completion();
}

void KOZTabBarItemContentView::reselect(bool animated, Completion completion) {
    (void)animated;
    bounceAnimation();
    if (completion) completion();
}

void KOZTabBarItemContentView::badgeChangedAnimation(bool animated, Completion completion) {
    (void)completion;
    UITabBarItemContentView::badgeChangedAnimation(animated, nullptr);
}

void KOZTabBarItemContentView::bounceAnimation() {
    auto bounce = std::make_shared<CAKeyframeAnimation>("transform.scale");
    bounce->values = {CGFloat{1.0}, CGFloat{0.9}, CGFloat{1.0}};
    bounce->duration = duration_;
    bounce->timingFunction = "cubic";
    // No key: a new bounce sits beside one still running instead of replacing it.
    imageView()->layer().add(bounce, "");
}

CGSize KOZTabBarItemBadgeView::sizeThatFits(CGSize) const {
    if (!badgeValue) return {kDot, kDot};
    UILabel measuring;
    measuring.setText(*badgeValue);
    // An unbounded size lets the label report its full text width: 20 wide gives a badge of 30 by
    // 6.
    const CGFloat big = std::numeric_limits<CGFloat>::max();
    const CGFloat labelWidth = measuring.sizeThatFits(CGSize{big, big}).width;
    return {std::max(kDot, labelWidth + 10), kDot};
}

void KOZTabBarItemBadgeView::layoutSubviews() {
    UITabBarItemBadgeView::layoutSubviews();
    auto background = imageView();
    auto label = badgeLabel();
    if (!badgeValue) {
        background->setHidden(true);
        label->setHidden(true);
        return;
    }
    background->setHidden(false);
    label->setHidden(false);
    const CGRect b = bounds();
    if (badgeValue->empty()) {
        // The bounds can be wider than the dot: in bounds of 10 by 6 the dot sits at x 2, y 0.
        background->setFrame(CGRect{(b.size.width - kDot) / 2, (b.size.height - kDot) / 2, kDot, kDot});
    } else {
        background->setFrame(b);
    }
    // Needs the frame set above; a height of 6 gives a radius of 3, so the square dot becomes a
    // circle.
    background->layer().cornerRadius = background->frame().size.height / 2;
    label->sizeToFit();
    const CGRect f = background->frame();
    label->setCenter(CGPoint{f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
}
