#include "traveler/features/rewards/KOZProfileCouponViewController.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/views/ParallaxHeader.h"
#include "platform/ui/views/SegmentedControl.h"
#include "platform/ui/views/UIScrollView.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/extensions/ui/controls/SegmentedControlExtensions.h"
#include "traveler/features/rewards/KOZProfileCouponListViewController.h"
#include "traveler/features/rewards/KOZProfilePointRegistViewController.h"
#include "traveler/ui/base/KOZNavigationController.h"

void KOZProfileCouponViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    std::weak_ptr<KOZProfileCouponViewController> weak = rewards::shared(*this);
    observers_.add(ext::NotificationName::profileCouponSetScrollView, [weak](const Notification& notification) {
        if (auto self = weak.lock()) self->setScrollViewInset(notification);
    });
    updateNavigation(std::optional<std::string>("쿠폰"));

    auto root = view();
    root->setBackgroundColor(ColorName::white.color());
    const auto bounds = root->bounds();
    // The scroll view fills the screen's view and the pager below the
    // register area is as tall as the scroll view, so with the register
    // area scrolled away the tabs stand at the view's top and the lists
    // fill the rest, whatever room the bars leave.
    constexpr UIViewAutoresizing flexibleSize = UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight;
    auto scroll = std::make_shared<UIScrollView>(bounds);
    scroll->setAutoresizingMask(flexibleSize);
    scroll->setAccessibilityIdentifier("coupon.scroll");
    // Its content is its own height and the register area: insetting it for
    // a tab bar shown over the screen would carry the tabs past the top at
    // its end. The lists inside keep clear of that bar by their own insets.
    scroll->contentInsetAdjustmentBehavior = UIScrollViewContentInsetAdjustmentBehavior::never;
    scroll->setContentSize(CGSize{bounds.size.width, bounds.size.height + registAreaHeight});
    root->addSubview(scroll);
    scrollView = scroll;

    auto button = std::make_shared<UIButton>(CGRect{20, 20, bounds.size.width - 40, registAreaHeight - 40});
    button->setTitle(std::string("쿠폰 등록하기"), UIControlState::normal);
    button->setTitleColor(ColorName::blue500.color(), UIControlState::normal);
    button->setAccessibilityIdentifier(registButtonIdentifier);
    button->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->registButtonAction();
        },
        UIControlEvents::touchUpInside);
    scroll->addSubview(button);
    registButton = button;

    auto pager = std::make_shared<KOZCouponPagerViewController>();
    addChild(pager);
    pager->view()->setFrame(CGRect{0, registAreaHeight, bounds.size.width, bounds.size.height});
    pager->view()->setAutoresizingMask(flexibleSize);
    scroll->addSubview(pager->view());
    pager->didMove(rewards::shared(*this));
}

void KOZProfileCouponViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    (void)ext::showOpaqueNavigationBar(*this, animated, {.hidesBottomLine = false});
}

void KOZProfileCouponViewController::viewDidLayoutSubviews() {
    KOZViewController::viewDidLayoutSubviews();
    if (auto scroll = scrollView.lock()) {
        const CGSize size = scroll->bounds().size;
        scroll->setContentSize(CGSize{size.width, size.height + registAreaHeight});
    }
}

void KOZProfileCouponViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::Screen::make.my_coupon().post();
    ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::my_coupon.identifier()));
    if (codeHandled_) return;
    codeHandled_ = true;
    if (code && !code->empty()) presentRegistration(code);
}

void KOZProfileCouponViewController::registButtonAction() {
    KOZStatistics2::Event::make.click_register(KOZStatistics2::Screen::my_coupon.identifier()).post();
    presentRegistration(std::nullopt);
}

void KOZProfileCouponViewController::presentRegistration(const std::optional<std::string>& handedCode) {
    auto registration = std::make_shared<KOZProfilePointRegistViewController>();
    registration->automaticallyAdjustsScrollViewInsets = false;
    registration->code = handedCode;
    KOZPresenter::present(std::make_shared<KOZNavigationController>(registration), sharedController());
}

void KOZProfileCouponViewController::setScrollViewInset(const Notification& notification) {
    auto entry = notification.userInfo.find(std::string_view("show"));
    if (entry == notification.userInfo.end() || !entry->second.isBool()) return;
    const bool show = entry->second.optBool().value_or(false);
    auto scroll = scrollView.lock();
    if (!scroll) return;
    const auto bounds = scroll->bounds();
    scroll->scrollRectToVisible(CGRect{bounds.origin.x, show ? 0 : registAreaHeight, bounds.size.width,
                                       bounds.size.height},
                                true);
}

std::string KOZCouponPagerViewController::titleForPage(int index) {
    switch (index) {
        case 0: return "사용가능한 쿠폰";
        case 1: return "지난 쿠폰";
        default: return "";
    }
}

std::shared_ptr<UIViewController> KOZCouponPagerViewController::viewControllerForPage(int index) {
    switch (index) {
        case 0: return std::make_shared<KOZProfileCouponEnableViewController>();
        case 1: return std::make_shared<KOZProfileCouponDisableViewController>();
        default: return nullptr;
    }
}

void KOZCouponPagerViewController::viewDidLoad() {
    SegmentedPagerController::viewDidLoad();
    view()->setBackgroundColor(ColorName::white.color());
    auto header = parallaxHeader();
    header->setView(nullptr);
    header->setHeight(0);
    header->setMinimumHeight(0);
    pager()->bounces = false;
    ext::styleUnderlinedTabs(*segmentedControl(), ColorName::blue500.color(), ColorName::blue500.color());
}
