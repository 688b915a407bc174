#pragma once

#include "platform/ui/views/UIView.h"

#include <memory>
#include <string>

class NSLayoutConstraint;
class UILabel;

extern const std::string kKOZProfilePointCouponEmptyBackgroundView;

// The one-sentence background behind an empty rewards list: the point
// history, the usable coupons or the past coupons. The list screen makes it
// with make() (zero frame; the content follows the view's size), installs it
// as its table's background view, sets `type` once and alone decides
// visibility.
//
// The content comes from the nib kKOZProfilePointCouponEmptyBackgroundView:
// a centred label, 20 points in from either side and as tall as its lines,
// whose vertical centring constraint the coupon lists move up by 40. Until `type` is first set the label keeps the nib's own text and
// offset, although type() reads `coupon`. Setting `point` leaves the offset
// as it is. Main thread only.
class KOZProfilePointCouponEmptyBackgroundView : public UIView {
public:
    enum class ListType { point, coupon, usedCoupon };

    const std::string emptyPointText = "포인트 내역이 없습니다.";
    const std::string emptyCouponText = "보유한 쿠폰이 없습니다.";
    const std::string emptyUsedCouponText = "사용한 쿠폰이 없습니다.";

    static std::shared_ptr<KOZProfilePointCouponEmptyBackgroundView> make(const CGRect& frame = {});
    using UIView::UIView;

    ListType type() const { return type_; }
    // Every assignment, also of the value it holds, rewrites the label.
    void setType(ListType type);

    std::weak_ptr<UILabel> textLabel;
    std::weak_ptr<NSLayoutConstraint> labelCenterYConstraint;

    virtual std::shared_ptr<UIView> loadViewFromNib();
    // The nib's content takes the view's bounds: a table sizes its
    // background view after it was made at zero size.
    void layoutSubviews() override;

private:
    ListType type_ = ListType::coupon;
    std::weak_ptr<UIView> content_;
};
