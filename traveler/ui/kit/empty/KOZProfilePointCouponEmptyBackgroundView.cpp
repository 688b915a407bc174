/*
 * Puts one centred sentence behind an empty rewards list and keeps it sized to the view. make()
 * builds the content, installs it and remembers it weakly, so that layoutSubviews() can fit it to
 * the current bounds. After that setType() only changes what the content already has, the label's
 * text and the centring constraint's constant, through outlets filled while the content was built.
 */
#include "traveler/ui/kit/empty/KOZProfilePointCouponEmptyBackgroundView.h"

#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/kit/KitSupport.h"

// The header's extern declaration gives this const external linkage; without it the name would be
// private to this source.
const std::string kKOZProfilePointCouponEmptyBackgroundView = "KOZProfilePointCouponEmptyBackgroundView";

namespace {

constexpr CGFloat kRewardsEmptyCouponOffset = -40;
constexpr CGFloat kRewardsEmptyMargin = 20;

std::shared_ptr<UIView> buildRewardsEmptyContent(const AnyObject& owner) {
    auto container = std::make_shared<UIView>();
    container->setAutoresizingMask(kit::kFlexibleSize);
    auto label = std::make_shared<UILabel>();
    label->setNumberOfLines(0);
    label->setTextAlignment(NSTextAlignment::center);
    label->setFont(ext::font::regular(14));
    label->setTextColor(ColorName::gray500.color());
    label->setText(std::string("내역이 없습니다."));
    container->addSubview(label);
    // Centred on the list's height and as wide as the margins leave, as many
    // lines tall as the sentence takes: a label with only its height's
    // centre placed stands at no size and shows nothing.
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Kept in a variable because setType() later changes its constant. At 0 the label's centre is
    // the container's: 300 in a container 600 tall. With the coupon offset of -40 it stands at
    // 260, since y grows downwards.
    auto centerY = std::make_shared<NSLayoutConstraint>(label, NSLayoutAttribute::centerY, NSLayoutRelation::equal,
                                                        container, NSLayoutAttribute::centerY, 1, 0);
    NSLayoutConstraint::activate({
        centerY,
        label->leadingAnchor().constraintEqualTo(container->leadingAnchor(), kRewardsEmptyMargin),
        container->trailingAnchor().constraintEqualTo(label->trailingAnchor(), kRewardsEmptyMargin),
    });
    if (auto view = std::dynamic_pointer_cast<KOZProfilePointCouponEmptyBackgroundView>(owner)) {
        view->textLabel = label;
        view->labelCenterYConstraint = centerY;
    }
    return container;
}

}  // namespace

std::shared_ptr<KOZProfilePointCouponEmptyBackgroundView> KOZProfilePointCouponEmptyBackgroundView::make(
    const CGRect& frame) {
    auto view = std::make_shared<KOZProfilePointCouponEmptyBackgroundView>(frame);
    auto content = view->loadViewFromNib();
    kit::installContent(*view, content, false);
    // Until this is set, layoutSubviews() finds no content to size, which also holds for a view
    // constructed without make().
    view->content_ = content;
    return view;
}

void KOZProfilePointCouponEmptyBackgroundView::layoutSubviews() {
    UIView::layoutSubviews();
    // Bounds rather than frame, as the content is placed in this view's own coordinates: a view
    // grown from zero to 375 by 500 gives its content that same size.
    if (auto content = content_.lock()) content->setFrame(bounds());
}

std::shared_ptr<UIView> KOZProfilePointCouponEmptyBackgroundView::loadViewFromNib() {
    return kit::loadNib(*this, kKOZProfilePointCouponEmptyBackgroundView, buildRewardsEmptyContent);
}

void KOZProfilePointCouponEmptyBackgroundView::setType(ListType type) {
    auto label = textLabel.lock();
    auto centerY = labelCenterYConstraint.lock();
    switch (type) {
        case ListType::point:
            if (label) label->setText(emptyPointText);
            break;
        case ListType::coupon:
            if (label) label->setText(emptyCouponText);
            // The offset is assigned, not added, so setting a coupon type repeatedly leaves it at
            // -40.
            if (centerY) centerY->setConstant(kRewardsEmptyCouponOffset);
            break;
        case ListType::usedCoupon:
            if (label) label->setText(emptyUsedCouponText);
            if (centerY) centerY->setConstant(kRewardsEmptyCouponOffset);
            break;
    }
    // Stored even where an outlet is gone and its change was skipped.
    type_ = type;
}
