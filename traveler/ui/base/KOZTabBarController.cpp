#include "traveler/ui/base/KOZTabBarController.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UITabBar.h"
#include "platform/ui/controllers/UITabBarItemContentView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/config/vocabulary/TabBarMenu.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/services/KOZBadges.h"

#include <algorithm>

namespace {

// Empty screens under the real screens' names, until the application
// registers its own.
class KOZMainV2ViewController : public KOZViewController {};
class KOZWishlistContainerViewController : public KOZViewController {};
class KOZAskListViewController : public KOZViewController {};
class KOZTravelerReadyViewController : public KOZViewController {};
class KOZCommonForLogoutStateViewController : public KOZViewController {
public:
    explicit KOZCommonForLogoutStateViewController(EmptyTabbarMenu menu) : tabbarMenu(menu) {}
    EmptyTabbarMenu tabbarMenu;
};

constexpr int kTabCount = 5;
constexpr double kSlide = 0.35;

int indexOf(const std::vector<std::shared_ptr<UIViewController>>& tabs, const UIViewController* controller) {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i].get() == controller) return static_cast<int>(i);
    }
    return -1;
}

// The screen a tab stands for in analytics, by the tab's index.
std::string_view screenNameOfTab(int index) {
    using KOZStatistics2::Screen;
    switch (index) {
    case 0: return Screen::home.identifier();
    case 1: return Screen::wishlist.identifier();
    case 2: return Screen::message.identifier();
    case 3: return Screen::reservation.identifier();
    default: return isLogin() ? Screen::profile_login.identifier() : Screen::profile_logout.identifier();
    }
}

std::optional<KOZStatisticsData> tabEvent(int index, std::string_view screen) {
    using KOZStatistics2::Event;
    switch (index) {
    case 0: return Event::make.gnb_home(screen);
    case 1: return Event::make.gnb_wishlist(screen);
    case 2: return Event::make.gnb_message(screen);
    case 3: return Event::make.gnb_mytrip(screen);
    case 4: return Event::make.gnb_profile(screen);
    default: return std::nullopt;
    }
}

std::shared_ptr<KOZNavigationController> navigationOr(const std::function<std::shared_ptr<KOZNavigationController>()>& make) {
    auto made = make ? make() : nullptr;
    return made ? made : std::make_shared<KOZNavigationController>();
}

std::shared_ptr<UIViewController> screenOr(const std::function<std::shared_ptr<UIViewController>()>& make) {
    auto made = make ? make() : nullptr;
    return made ? made : std::make_shared<KOZViewController>();
}

std::shared_ptr<UIViewController> placeholder(EmptyTabbarMenu menu) {
    auto& make = KOZTabBarController::screens().logoutPlaceholder;
    auto made = make ? make(menu) : nullptr;
    return made ? made : std::make_shared<KOZCommonForLogoutStateViewController>(menu);
}

}  // namespace

KOZTabBarController::~KOZTabBarController() {
    for (const auto& token : observers_) NotificationCenter::defaultCenter().removeObserver(token);
}

KOZTabBarScreens& KOZTabBarController::screens() {
    static KOZTabBarScreens screens{
        .home = [] { return std::make_shared<KOZNavigationController>(std::make_shared<KOZMainV2ViewController>()); },
        .emptyTab = [] { return std::make_shared<KOZNavigationController>(); },
        // The profile screen is the application's to install; until then an empty stack.
        .profile = [] { return std::make_shared<KOZNavigationController>(std::make_shared<KOZViewController>()); },
        .wishlist = [] { return std::make_shared<KOZWishlistContainerViewController>(); },
        .askList = [] { return std::make_shared<KOZAskListViewController>(); },
        .travelerReady = [] { return std::make_shared<KOZTravelerReadyViewController>(); },
        .logoutPlaceholder =
            [](EmptyTabbarMenu menu) { return std::make_shared<KOZCommonForLogoutStateViewController>(menu); },
    };
    return screens;
}

std::function<void()>& KOZTabBarController::badgeRefresh() {
    static std::function<void()> refresh = [] { updateTabBarIconForNotification(TabBarMenu::all, std::nullopt); };
    return refresh;
}

void KOZTabBarController::viewDidLoad() {
    UITabBarController::viewDidLoad();
    setDelegate(std::dynamic_pointer_cast<UITabBarControllerDelegate>(sharedController()));
    tabBar()->barTintColor = ColorName::white.color();
    registerNotification();
    heal_.watch(view());

    auto& make = screens();
    auto home = navigationOr(make.home);
    previousController = home;
    home->setTabBarItem(TabBarMenu::main.item());

    auto wishlist = navigationOr(make.emptyTab);
    wishlist->setTabBarItem(TabBarMenu::wishlist.item());
    wishlist->setViewControllers({placeholder(EmptyTabbarMenu::wishlist)});

    auto ask = navigationOr(make.emptyTab);
    ask->setTabBarItem(TabBarMenu::ask.item());
    ask->setViewControllers({placeholder(EmptyTabbarMenu::message)});

    auto reservation = navigationOr(make.emptyTab);
    reservation->setTabBarItem(TabBarMenu::reservation.item());
    reservation->setViewControllers({placeholder(EmptyTabbarMenu::myReservation)});

    auto profile = screenOr(make.profile);
    profile->setTabBarItem(TabBarMenu::profile.item());

    setViewControllers({home, wishlist, ask, reservation, profile}, false);
    setViewController();
    KOZLog("tabbar - viewDidLoad");
}

void KOZTabBarController::viewWillAppear(bool animated) {
    UITabBarController::viewWillAppear(animated);
    (void)heal_.shown();
}

void KOZTabBarController::registerNotification() {
    auto& center = NotificationCenter::defaultCenter();
    std::weak_ptr<UIViewController> weak = sharedController();
    auto on = [weak](void (KOZTabBarController::*handler)()) {
        return [weak, handler](const Notification&) {
            if (auto self = std::dynamic_pointer_cast<KOZTabBarController>(weak.lock())) ((*self).*handler)();
        };
    };
    observers_.push_back(center.addObserver(ext::NotificationName::successLogin, on(&KOZTabBarController::didSuccessLogin)));
    observers_.push_back(
        center.addObserver(ext::NotificationName::successGetAuth, on(&KOZTabBarController::didSuccessLogin)));
    observers_.push_back(
        center.addObserver(ext::NotificationName::successLogout, on(&KOZTabBarController::didSuccessLogout)));
    observers_.push_back(center.addObserver(ext::NotificationName::updateBadge, [weak](const Notification& note) {
        if (auto self = std::dynamic_pointer_cast<KOZTabBarController>(weak.lock())) self->setBadgeValue(note);
    }));
}

void KOZTabBarController::didSuccessGetAuth() {
    if (auto& refresh = badgeRefresh()) refresh();
    setViewController();
}

void KOZTabBarController::didSuccessLogin() {
    if (auto& refresh = badgeRefresh()) refresh();
    setViewController();
}

void KOZTabBarController::didSuccessLogout() {
    if (auto& refresh = badgeRefresh()) refresh();
    setViewController();
}

void KOZTabBarController::setViewController() {
    auto tabs = viewControllers();
    auto tab = [&tabs](int index) {
        return index < static_cast<int>(tabs.size()) ? std::dynamic_pointer_cast<KOZNavigationController>(tabs[index])
                                                     : nullptr;
    };
    auto& make = screens();
    if (!isLogin()) {
        if (auto home = tab(0)) home->popToRootViewController(false);
    }
    if (auto wishlist = tab(1)) {
        wishlist->setViewControllers({isLogin() ? screenOr(make.wishlist) : placeholder(EmptyTabbarMenu::wishlist)});
    }
    if (auto ask = tab(2)) {
        if (isLogin()) {
            auto list = screenOr(make.askList);
            list->loadViewIfNeeded();
            ask->setViewControllers({list});
        } else {
            ask->setViewControllers({placeholder(EmptyTabbarMenu::message)});
        }
    }
    if (auto reservation = tab(3)) {
        if (isLogin()) {
            auto ready = screenOr(make.travelerReady);
            ready->loadViewIfNeeded();
            reservation->setViewControllers({ready});
        } else {
            reservation->setViewControllers({placeholder(EmptyTabbarMenu::myReservation)});
        }
    }
}

void KOZTabBarController::setBadgeValue(const Notification& notification) {
    auto badgeEntry = notification.userInfo.find("badge");
    auto indexEntry = notification.userInfo.find("index");
    if (badgeEntry == notification.userInfo.end() || indexEntry == notification.userInfo.end()) return;
    auto badge = badgeEntry->second.optBool();
    auto index = indexEntry->second.optInt();
    if (!badge || !index) return;
    // The check with the server behind a badge is a load of its own: one
    // that failed is asked again by the heal; one that answered leaves it.
    if (*index == TabBarMenu::ask.rawValue() || *index == TabBarMenu::profile.rawValue()) {
        const auto failedEntry = notification.userInfo.find("failed");
        const bool failed = failedEntry != notification.userInfo.end() && failedEntry->second.optBool().value_or(false);
        const TabBarMenu tab = *index == TabBarMenu::ask.rawValue() ? TabBarMenu::ask : TabBarMenu::profile;
        const std::string load = "badge." + std::to_string(*index);
        if (failed) heal_.failed(load, [tab] { updateTabBarIconForNotification(tab); });
        else heal_.answered(load);
    }
    auto tabs = viewControllers();
    // An index from outside is checked: a stray one changes nothing.
    if (*index < 0 || *index >= static_cast<std::int64_t>(tabs.size())) return;
    auto item = std::dynamic_pointer_cast<UIContentTabBarItem>(tabs[static_cast<std::size_t>(*index)]->tabBarItem());
    if (!item) return;
    item->setBadgeValue(*badge ? std::optional<std::string>("") : std::nullopt);
}

void KOZTabBarController::moveRootViewController(int index, int subIndex) {
    (void)subIndex;
    auto tabs = viewControllers();
    if (index < 0 || index >= static_cast<int>(tabs.size())) return;
    setSelectedIndex(index);
    if (presentedViewController()) dismiss(true);
    if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(tabs[static_cast<std::size_t>(index)])) {
        KOZLog("moveRootViewController");
        navigation->popToRootViewController(true);
    }
}

void KOZTabBarController::moveRootViewControllers(bool isShowMain) {
    (void)isShowMain;
    if (presentedViewController()) dismiss(true);
    for (const auto& tab : viewControllers()) {
        if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(tab)) {
            navigation->popToRootViewController(false);
        }
    }
}

void KOZTabBarController::hideTabBarAnimated(bool hide) {
    auto bar = tabBar();
    UIView::animate(0.3, [bar, hide] {
        bar->setTransform(hide ? CGAffineTransform::makeTranslation(0, 50) : CGAffineTransform::identity());
    });
}

std::shared_ptr<UIViewControllerAnimatedTransitioning> KOZTabBarController::animationControllerForTransition(
    UIViewController&, UIViewController&) {
    return std::make_shared<TransitioningObject>();
}

bool KOZTabBarController::shouldSelect(UITabBarController&, UIViewController&) {
    indexBeforeTap_ = selectedIndex();
    return true;
}

void KOZTabBarController::didSelect(UITabBarController&, UIViewController& viewController) {
    auto tabs = viewControllers();
    const int newIndex = indexOf(tabs, &viewController);

    // The item views bounce on every choice, the shown tab's too.
    if (newIndex >= 0) {
        auto chosen = std::dynamic_pointer_cast<UIContentTabBarItem>(viewController.tabBarItem());
        if (newIndex == indexBeforeTap_) {
            if (chosen) chosen->contentView()->reselect(true, nullptr);
        } else {
            if (indexBeforeTap_ >= 0 && indexBeforeTap_ < static_cast<int>(tabs.size())) {
                auto left = std::dynamic_pointer_cast<UIContentTabBarItem>(tabs[indexBeforeTap_]->tabBarItem());
                if (left) left->contentView()->deselect(true, nullptr);
            }
            if (chosen) chosen->contentView()->select(true, nullptr);
        }
    }

    const int previousIndex = previousController ? indexOf(tabs, previousController.get()) : -1;
    if (previousIndex >= 0) {
        if (auto event = tabEvent(newIndex, screenNameOfTab(previousIndex))) event->post();
    }
    if (previousController.get() == &viewController && newIndex != 1) ext::scrollToTop(viewController);
    if (newIndex >= 0) previousController = tabs[static_cast<std::size_t>(newIndex)];
}

// --- slide between tabs ---------------------------------------------------------------

double TransitioningObject::transitionDuration(const std::shared_ptr<UIViewControllerContextTransitioning>&) {
    return kSlide;
}

void TransitioningObject::animateTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) {
    auto fromView = context->view(UITransitionContextKey::from);
    auto toView = context->view(UITransitionContextKey::to);
    if (!fromView || !toView) {
        // Nothing to slide; the transition must still end.
        context->completeTransition(true);
        return;
    }
    CGFloat direction = -1;
    auto from = context->viewController(UITransitionContextKey::from);
    auto to = context->viewController(UITransitionContextKey::to);
    if (from && to) {
        auto window = UIApplication::shared().keyWindow();
        auto root = window ? std::dynamic_pointer_cast<KOZTabBarController>(window->rootViewController()) : nullptr;
        if (root) {
            const int fromIndex = indexOf(root->viewControllers(), from.get());
            const int toIndex = indexOf(root->viewControllers(), to.get());
            direction = fromIndex < 0 || toIndex < 0 ? 0 : (fromIndex > toIndex ? 1 : -1);
        } else {
            direction = 0;
        }
    }
    auto container = context->containerView();
    container->addSubview(fromView);
    container->addSubview(toView);
    const CGRect toFrame = toView->frame();
    toView->setFrame(CGRect{-direction * toFrame.size.width, 0, toFrame.size.width, toFrame.size.height});
    const CGRect fromFrame = fromView->frame();
    const CGRect fromEnd{direction * fromFrame.size.width, 0, fromFrame.size.width, fromFrame.size.height};
    UIView::animate(
        transitionDuration(context),
        [toView, fromView, fromEnd] {
            toView->setFrame(CGRect{0, 0, SCREEN_WIDTH(), SCREEN_HEIGHT()});
            fromView->setFrame(fromEnd);
        },
        [context](bool) { context->completeTransition(true); });
}
