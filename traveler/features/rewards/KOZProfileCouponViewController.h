#pragma once

#include "platform/ui/views/SegmentedPagerController.h"
#include "traveler/features/rewards/KOZRewardsSupport.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <optional>
#include <string>

class UIButton;
class UIScrollView;

// The coupon box, "쿠폰": a scroll view holding the 88-point register area
// (its button `coupon.register` opens the coupon registration) above the
// pager of the two coupon lists. The lists' "ProfileCouponSetScrollView"
// ("show" as a flag) scrolls the register area into view or 88 points away;
// any other value is ignored.
//
// A `code` handed over before the view loads (the coupons link) opens the
// registration with it once the screen has first appeared, so the
// registration always lies over a screen that is on show. Main thread only.
class KOZProfileCouponViewController : public KOZViewController {
public:
    static constexpr CGFloat registAreaHeight = 88;
    static constexpr const char* registButtonIdentifier = "coupon.register";

    KOZProfileCouponViewController() = default;

    // A coupon code to register when the screen first appears.
    std::optional<std::string> code;
    std::weak_ptr<UIScrollView> scrollView;
    std::weak_ptr<UIButton> registButton;

    virtual void setScrollViewInset(const Notification& notification);
    // The register button: "click_register", then the registration, empty.
    virtual void registButtonAction();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void viewDidAppear(bool animated) override;

private:
    void presentRegistration(const std::optional<std::string>& handedCode);

    bool codeHandled_ = false;
    rewards::Observers observers_;
};

// The two coupon tabs, "사용가능한 쿠폰" and "지난 쿠폰", in a 40-point white
// tab bar with a blue500 stripe under the whole selected tab. The pages are
// the two coupon lists, made here in that order. Main thread only.
class KOZCouponPagerViewController : public SegmentedPagerController {
public:
    KOZCouponPagerViewController() = default;

    int numberOfPages() override { return 2; }
    std::string titleForPage(int index) override;
    CGFloat heightForSegmentedControl() override { return 40; }
    std::shared_ptr<UIViewController> viewControllerForPage(int index) override;

    void viewDidLoad() override;
};
