#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/controllers/UIViewControllerTransitioning.h"
#include "traveler/ui/base/EmptyTabbarMenu.h"
#include "traveler/ui/kit/failure/KOZLoadHeal.h"

#include <functional>
#include <memory>
#include <vector>

class KOZNavigationController;
struct Notification;

// The screens the root tab bar shows. The tab bar knows no feature screen:
// the application registers these factories at start-up. The defaults make
// empty screens under the real screens' class names, so the shell runs
// before the features are wired; because its slots start filled, it is the
// tab bar's own (KOZTabBarController::screens()) rather than a screens
// struct that empties to nothing (KOZBaseScreens).
struct KOZTabBarScreens {
    // Tab 0: a navigation stack holding the home screen.
    std::function<std::shared_ptr<KOZNavigationController>()> home;
    // Tabs 1 to 3: an empty navigation stack each.
    std::function<std::shared_ptr<KOZNavigationController>()> emptyTab;
    // Tab 4: the profile tab, shown as it is.
    std::function<std::shared_ptr<UIViewController>()> profile;
    // The roots of tabs 1 to 3 while a user is logged in.
    std::function<std::shared_ptr<UIViewController>()> wishlist;
    std::function<std::shared_ptr<UIViewController>()> askList;
    std::function<std::shared_ptr<UIViewController>()> travelerReady;
    // Their root while nobody is logged in: the logged-out placeholder.
    std::function<std::shared_ptr<UIViewController>(EmptyTabbarMenu)> logoutPlaceholder;
};

// The application's root: five tabs (home, wish list, messages,
// reservations, profile) with the items of TabBarMenu.
// - Tabs 1 to 3 show their real screens while a user is logged in and the
//   logged-out placeholder otherwise; "SuccessLogin" and "SuccessLogout"
//   refresh the badges and rebuild them (new screens every time; logged out,
//   the home tab also goes back to its root). "SuccessGetAuth", the account
//   read again, is a log-in to the tab bar: it goes to didSuccessLogin(), so
//   the badges are asked again and the three tabs are new screens even when
//   the sign-in did not change (a screen pushed on one of them goes). A
//   launch with a kept login therefore may ask a tab's first lists twice:
//   once as the tab bar is built, once when the launch's report reads the
//   account; the rooms' first page and the home feed still share a request
//   that is on its way (KOZBadges, KOZStartupFeed). didSuccessGetAuth() does
//   the same and nothing calls it.
// - "UpdateBadge" ("badge" flag, "index" 0 to 4) shows or hides a tab's red
//   dot. One that says "failed" (its check with the server got no answer or
//   a refusal) is a failed load of the kit's heal: the messages' or the
//   notifications' check is asked again, once, when the network answers
//   again (or when the tab bar is shown again), until one answers; anything
//   else in it is ignored.
// - Every tab the user chooses posts its gnb_* event naming the screen of the
//   tab being left; choosing the shown tab again scrolls it to the top
//   (not the wish list).
// - moveRootViewController / moveRootViewControllers jump to a tab's root
//   for the router and other screens; an index outside 0 to 4 is ignored.
// It is its own tab-bar delegate. Main thread only.
class KOZTabBarController : public UITabBarController, public UITabBarControllerDelegate {
public:
    enum class TabBar : int { all = -1, main = 0, wishlist, ask, reservation, profile };

    KOZTabBarController() = default;
    ~KOZTabBarController() override;

    static KOZTabBarScreens& screens();
    // How a login change refreshes the badges (from the server, or cleared
    // when nobody is logged in); replaceable so tests stay off the network.
    static std::function<void()>& badgeRefresh();

    // The tab's controller chosen last through the select hook.
    std::shared_ptr<UIViewController> previousController;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    virtual void registerNotification();
    virtual void didSuccessGetAuth();
    virtual void didSuccessLogin();
    virtual void didSuccessLogout();
    // Rebuilds tabs 1 to 3 for the current login state.
    virtual void setViewController();

    void setBadgeValue(const Notification& notification);
    void moveRootViewController(int index, int subIndex = -1);
    void moveRootViewControllers(bool isShowMain = false);
    // Slides the tab bar 50 points down (hide) or back, over 0.3 s.
    void hideTabBarAnimated(bool hide);

    // The slide between tabs, a new TransitioningObject for every change.
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForTransition(
        UIViewController& from, UIViewController& to);

    // UITabBarControllerDelegate
    bool shouldSelect(UITabBarController& tabBarController, UIViewController& viewController) override;
    void didSelect(UITabBarController& tabBarController, UIViewController& viewController) override;

private:
    std::vector<NotificationToken> observers_;
    int indexBeforeTap_ = -1;
    // The badges' checks that failed, each asked again by the heal.
    KOZLoadHeal heal_;
};

// Slides the arriving tab in from the side of its index over 0.35 s: from
// the right when moving to a higher index, from the left otherwise, in place
// when the tabs cannot be found in the root tab bar. Always completes.
class TransitioningObject : public UIViewControllerAnimatedTransitioning {
public:
    double transitionDuration(const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;
    void animateTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;
};
