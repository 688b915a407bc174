/*
 * Builds a placeholder screen in code and keeps one optional floating banner in step with a
 * display rule. tabbarMenu picks the title, icon and analytics name; title and icon are read once,
 * so it has to be set before the view loads. Loading, appearing and the home-data notification
 * feed updateBottomBanner, which asks checkAddBottomBanner and then adds or removes the view.
 * Whether a banner is showing is read from the root view's subviews, not from a field. The rule's
 * stored inputs sit in KOZUserDefault, outside this object, so a new instance sees the same
 * closing date.
 */
#include "traveler/features/screens/KOZCommonForLogoutStateViewController.h"

#include "platform/foundation/dates/Date.h"
#include "platform/foundation/url/URL.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/UILayoutGuide.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UILabelExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/FlightWebViewPage.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/kit/banner/KOZFloatingBannerView.h"

namespace {

// A closed pop-up banner rests this long before the placeholder shows it.
constexpr double kLogoutBannerPause = 24 * 60 * 60;
// Applied at the left, right and bottom. addBottomBanner takes 16 off the screen width, twice this
// value, so the two have to change together.
constexpr CGFloat kLogoutBannerMargin = 8;
constexpr const char* kSigninLink = "koz://signin";

}  // namespace

// Ends the subscriptions made in viewDidLoad. After didSuccessLogin the list is already empty, so
// no token is given back twice.
KOZCommonForLogoutStateViewController::~KOZCommonForLogoutStateViewController() {
    for (const auto& token : observers_) NotificationCenter::defaultCenter().removeObserver(token);
}

// The result points at a string literal and stays valid for the whole run. With no default label
// in the switch, compiler warnings can point out an enumerator added later; the final return
// serves values outside the enum.
std::string_view KOZCommonForLogoutStateViewController::title(EmptyTabbarMenu menu) {
    switch (menu) {
    case EmptyTabbarMenu::message: return "메시지";
    case EmptyTabbarMenu::myReservation: return "예약내역";
    case EmptyTabbarMenu::wishlist: return "위시리스트";
    case EmptyTabbarMenu::notification: return "알림 센터";
    }
    return "";
}

std::string_view KOZCommonForLogoutStateViewController::iconName(EmptyTabbarMenu menu) {
    switch (menu) {
    case EmptyTabbarMenu::message: return "ic_message_empty";
    case EmptyTabbarMenu::myReservation: return "ic_reservation_empty";
    case EmptyTabbarMenu::wishlist: return "ic_wishlist_empty";
    case EmptyTabbarMenu::notification: return "ic_noti_empty";
    }
    return "";
}

// An empty name is the signal that viewDidAppear, loginButtonAction and the banner's tap handler
// use to skip their KOZStatistics2 posts.
std::string_view KOZCommonForLogoutStateViewController::screenName() const {
    using KOZStatistics2::Screen;
    switch (tabbarMenu) {
    case EmptyTabbarMenu::message: return Screen::message.identifier();
    case EmptyTabbarMenu::myReservation: return Screen::mytrip.identifier();
    case EmptyTabbarMenu::wishlist: return Screen::wishlist.identifier();
    case EmptyTabbarMenu::notification: return {};
    }
    return {};
}

void KOZCommonForLogoutStateViewController::loadView() {
    const CGFloat width = SCREEN_WIDTH();
    setView(std::make_shared<UIView>(CGRect{0, 0, width, SCREEN_HEIGHT()}));
    view()->setBackgroundColor(ColorName::white.color());

    // Frames are worked out once from the screen width: at 375 the icon starts at x 147.5 and the
    // button at 87.5, both centred. Downwards the icon ends at 220, the label runs from 236 to 260
    // and the button starts at 284.
    auto icon = std::make_shared<UIImageView>(CGRect{(width - 80) / 2, 140, 80, 80});
    view()->addSubview(icon);
    // The outlet is weak because the root view owns the icon; users must lock it and cope with
    // null.
    iconImageView = icon;

    auto label = std::make_shared<UILabel>(CGRect{20, 236, width - 40, 24});
    label->setFont(ext::font::regular(15));
    label->setTextColor(ColorName::gray600.color());
    label->setTextAlignment(NSTextAlignment::center);
    view()->addSubview(label);
    infoLabel = label;

    auto login = std::make_shared<UIButton>(CGRect{(width - 200) / 2, 284, 200, 48});
    login->setTitle(std::string("로그인"), UIControlState::normal);
    login->setTitleColor(ColorName::white.color(), UIControlState::normal);
    login->setBackgroundColor(ColorName::blue500.color());
    // The button belongs to the view and the view to this controller, so a strong capture in the
    // action would form a cycle.
    std::weak_ptr<KOZCommonForLogoutStateViewController> weak =
        std::static_pointer_cast<KOZCommonForLogoutStateViewController>(sharedController());
    login->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->loginButtonAction();
        },
        UIControlEvents::touchUpInside);
    view()->addSubview(login);
}

void KOZCommonForLogoutStateViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    edgesForExtendedLayout = UIRectEdge::none;

    // The notification centre holds these blocks until their tokens are removed, which the
    // destructor does. A strong capture would keep the controller alive and the destructor from
    // running, so the blocks lock a weak pointer for the length of one call.
    std::weak_ptr<KOZCommonForLogoutStateViewController> weak =
        std::static_pointer_cast<KOZCommonForLogoutStateViewController>(sharedController());
    auto& center = NotificationCenter::defaultCenter();
    observers_.push_back(center.addObserver(ext::NotificationName::successLogin, [weak](const Notification&) {
        if (auto self = weak.lock()) self->didSuccessLogin();
    }));
    observers_.push_back(
        center.addObserver(ext::NotificationName::mainHomeDataUpdated, [weak](const Notification& notification) {
            if (auto self = weak.lock()) self->didMainHomeDataUpdated(notification);
        }));

    // The nib must connect both outlets; without them there is nothing to show.
    auto label = infoLabel.lock();
    auto icon = iconImageView.lock();
    if (label) ext::setAttributedString(*label, std::string(message), 3, 0);

    auto titleLabel = std::make_shared<UILabel>(CGRect{});
    titleLabel->setText(std::string(title(tabbarMenu)));
    titleLabel->setFont(ext::font::medium(17));
    titleLabel->setTextColor(ColorName::gray800.color());
    if (icon) icon->setImage(UIImage::named(iconName(tabbarMenu)));
    navigationItem()->setTitleView(titleLabel);

    // With no home data yet, the empty list still goes through the rule: it can remove a banner
    // but not add one. The later mainHomeDataUpdated notification then brings the list.
    updateBottomBanner(mainPopupBanner().value_or(std::vector<std::shared_ptr<KOZBannerProtocol>>{}));
}

void KOZCommonForLogoutStateViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) {
        navigation->setNavigationBarHidden(false, true);
        if (auto bar = navigation->navigationBar()) ext::setBottomBorderLine(*bar, isHiddenNavigationBarBottomBorderLine);
    }
    setStatusBarStyleDefault();
    // The answer may have changed while the screen was away, for example because the day's pause
    // ran out or a login was recorded. A banner already in place is not doubled, since
    // addBottomBanner looks for one first.
    updateBottomBanner(mainPopupBanner().value_or(std::vector<std::shared_ptr<KOZBannerProtocol>>{}));
}

void KOZCommonForLogoutStateViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    const auto screen = screenName();
    if (screen.empty()) return;
    using KOZStatistics2::Screen;
    switch (tabbarMenu) {
    case EmptyTabbarMenu::message: Screen::make.message().post(); break;
    case EmptyTabbarMenu::myReservation: Screen::make.mytrip().post(); break;
    case EmptyTabbarMenu::wishlist: Screen::make.wishlist().post(); break;
    case EmptyTabbarMenu::notification: break;
    }
    ext::setCurrentScreenName(*this, std::string(screen));
}

// Adds the first banner when the rule allows it; removes any otherwise. An
// empty list, or a first banner of another kind, changes nothing.
void KOZCommonForLogoutStateViewController::updateBottomBanner(
    const std::vector<std::shared_ptr<KOZBannerProtocol>>& banners) {
    if (!checkAddBottomBanner()) {
        removeBottomBanner();
        return;
    }
    if (banners.empty()) return;
    if (auto banner = std::dynamic_pointer_cast<KOZBanner>(banners.front())) addBottomBanner(banner);
}

bool KOZCommonForLogoutStateViewController::checkAddBottomBanner() {
    // A missing value counts as no recorded login. This branch removes the banner itself, so a
    // direct call to this check can change the screen, not just report on it.
    if (KOZUserDefault::boolean(KOZKeys::hasLoginRecord).value_or(false)) {
        removeBottomBanner();
        return false;
    }
    const auto closed = KOZUserDefault::date(KOZKeys::lastCloseMainPopupBannerDate);
    if (!closed) return false;
    if (isLogin()) return false;
    // The limit is inclusive: for a banner closed at second 1,000,000 the answer is false at
    // 1,086,399 and true from 1,086,400 on. Both sides use the device's clock, so changing that
    // clock moves the moment.
    return closed->timeIntervalSince1970() + kLogoutBannerPause <= Date::now().timeIntervalSince1970();
}

void KOZCommonForLogoutStateViewController::addBottomBanner(const std::shared_ptr<KOZBanner>& banner) {
    // Testing isViewLoaded() before view() means a call made early returns without touching the
    // view.
    if (!banner || !isViewLoaded()) return;
    auto root = view();
    // At most one floating banner is added here: if one is present it stays with its current
    // content, and the new banner is ignored.
    for (const auto& subview : root->subviews())
        if (std::dynamic_pointer_cast<KOZFloatingBannerView>(subview)) return;

    auto floating = KOZFloatingBannerView::make();
    floating->updateBanner(*banner);
    // The name is copied into a string the tap handler can own, because the handler runs long
    // after this call. It holds the banner by shared pointer for the same reason and needs nothing
    // from the controller.
    const auto screen = std::string(screenName());
    floating->bannerButtonHandler = [banner, screen] {
        auto url = URL::fromString(banner->link());
        // A link that does not parse ends the tap here, with no navigation and no click event.
        if (!url) return;
        navigator().openURL(*url);
        KOZStatistics::event(KOZStatistics::event::clickPopup{std::string(QxChannel::MAIN)}).post();
        if (!screen.empty())
            KOZStatistics2::Event::make.click_banner(screen, StatPropertyValue::layer, banner->ID()).post();
    };
    std::weak_ptr<KOZCommonForLogoutStateViewController> weak =
        std::static_pointer_cast<KOZCommonForLogoutStateViewController>(sharedController());
    floating->closeButtonHandler = [weak] {
        // The date is stored outside the weak check, so the closing counts even if the controller
        // has gone. It restarts the pause that checkAddBottomBanner measures.
        KOZUserDefault::setValue(KOZKeys::lastCloseMainPopupBannerDate, Variant(Date::now()));
        if (auto self = weak.lock()) self->removeBottomBanner();
        KOZStatistics::event(KOZStatistics::event::clickClosePopup{std::string(QxChannel::MAIN)}).post();
    };
    const CGFloat width = SCREEN_WIDTH() - 16;
    // Keeps the banner's proportions at any screen width: 375 gives a width of 359 and a height of
    // 59.8, while 414 gives 398 and about 66.3.
    const CGFloat height = width * 59.8 / 359;
    floating->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The banner must be in the root view before activation, since constraints between two views
    // need a common ancestor.
    root->addSubview(floating);
    NSLayoutConstraint::activate(std::vector<std::shared_ptr<NSLayoutConstraint>>{
        floating->heightAnchor().constraintEqualToConstant(height),
        floating->leftAnchor().constraintEqualTo(root->leftAnchor(), kLogoutBannerMargin),
        // Above the tab bar, which the screen extends under.
        floating->bottomAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->bottomAnchor(), -kLogoutBannerMargin),
        floating->rightAnchor().constraintEqualTo(root->rightAnchor(), -kLogoutBannerMargin),
    });
}

void KOZCommonForLogoutStateViewController::removeBottomBanner() {
    if (!isViewLoaded()) return;
    // Iterates over a copy of the list, because removeFromSuperview changes the view's own list
    // during the loop.
    const auto subviews = view()->subviews();
    for (const auto& subview : subviews)
        if (std::dynamic_pointer_cast<KOZFloatingBannerView>(subview)) subview->removeFromSuperview();
}

void KOZCommonForLogoutStateViewController::didMainHomeDataUpdated(const Notification& notification) {
    auto entry = notification.userInfo.find("mainHomeData");
    // A notification without the entry, or with an object of another type, leaves the banner as it
    // is; the display rule is not checked then either.
    if (entry == notification.userInfo.end()) return;
    auto home = std::dynamic_pointer_cast<KOZMainV2Protocol>(entry->second.object());
    if (!home) return;
    updateBottomBanner(home->popupBanners());
}

// The subscriptions go first, so a second login notification cannot step back or run the handler
// again. The notification block holds a strong pointer during this call, which keeps the object
// valid for the lines after back() even if the navigation stack lets go of it.
void KOZCommonForLogoutStateViewController::didSuccessLogin() {
    for (const auto& token : observers_) NotificationCenter::defaultCenter().removeObserver(token);
    observers_.clear();
    back();
    // Runs a local copy, so the handler may replace or clear loginSuccessHandler while it is
    // running.
    if (auto handler = loginSuccessHandler) handler();
    removeBottomBanner();
}

void KOZCommonForLogoutStateViewController::loginButtonAction() {
    const auto screen = screenName();
    if (!screen.empty()) KOZStatistics2::Event::make.click_login(screen).post();
    // The sign-in route by its link: the route belongs to the application.
    navigator().presentURL(kSigninLink, {}, Navigator::navigationController());
}

void KOZCommonForLogoutStateViewController::updateRightBarButtonForReservationTab() {
    auto button = std::make_shared<UIButton>(CGRect{0, 0, 80, 44});
    button->setTitle(std::string("항공예약내역"), UIControlState::normal);
    if (auto label = button->titleLabel()) label->setFont(ext::font::regular(14));
    button->setTitleColor(ColorName::blue500.color(), UIControlState::normal);
    std::weak_ptr<KOZCommonForLogoutStateViewController> weak =
        std::static_pointer_cast<KOZCommonForLogoutStateViewController>(sharedController());
    button->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->presentFlightReservationList();
        },
        UIControlEvents::touchUpInside);
    // Fixes the size by constraints as well as by frame, so it holds if the bar lays out its
    // custom view with Auto Layout.
    NSLayoutConstraint::activate(std::vector<std::shared_ptr<NSLayoutConstraint>>{
        button->widthAnchor().constraintEqualToConstant(80),
        button->heightAnchor().constraintEqualToConstant(44),
    });
    navigationItem()->setRightBarButtonItem(std::make_shared<UIBarButtonItem>(button));
}

// The event names the mytrip screen directly instead of asking screenName(), so it is the same
// whatever tabbarMenu holds.
void KOZCommonForLogoutStateViewController::presentFlightReservationList() {
    KOZStatistics2::Event::make
        .click_appbar(KOZStatistics2::Screen::mytrip.identifier(), StatPropertyValue::flight_reservation)
        .post();
    (void)navigator().push(KOZFlightsLink(FlightWebViewPage::list{}));
}
