/*
 * Runs the five-tab shell in a window and checks how it reacts to login notes, badge notes, user
 * choices and jumps made in code. Login state is global: the helpers change it first and then post
 * the note that makes the shell rebuild its gated tabs. Analytics events and a counting badge hook
 * make side effects visible, and a manual clock lets animations finish on demand. The shell
 * remembers the last tab the user chose, and that memory, not the selected index, supplies the
 * screen named in the next event.
 */
#include "traveler/ui/base/KOZTabBarController.h"

#include "tests/support/FeatureScreens.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/controllers/UITabBar.h"
#include "platform/ui/controllers/UITabBarItemContentView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ScreenWindow.h"
#include "tests/support/TestSupport.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/services/KOZBadges.h"

#include <gtest/gtest.h>

namespace {

// A screen with a scroll view scrolled down, to see the tab's re-tap.
class ScrollingScreen : public KOZViewController {
public:
    void viewDidLoad() override {
        KOZViewController::viewDidLoad();
        scroll = std::make_shared<UIScrollView>(CGRect{0, 0, 320, 400});
        scroll->setContentOffset(CGPoint{0, 300});
        view()->addSubview(scroll);
    }
    // Null until the view has loaded, so a test must load the screen before reading it.
    std::shared_ptr<UIScrollView> scroll;
};

// The shell in a key window, logged out, with analytics and the badge
// refresh recorded.
class TabBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIApplication::shared().resetForTesting();
        FIRAnalytics::resetForTesting();
        // The shell is built below from the current login state, so the user is cleared before it
        // is created.
        setLoginUser(nullptr);
        // Put in place before the shell exists, so a refresh from any point of its life is
        // counted.
        KOZTabBarController::badgeRefresh() = [this] { ++refreshes; };
        tabs = std::make_shared<KOZTabBarController>();
        window.show(tabs);
        // A second reset, after the shell is on screen, drops whatever showing it logged. Tests
        // then see only the events they cause.
        FIRAnalytics::resetForTesting();
    }
    void TearDown() override {
        // Pending work runs first, while the shell and the login state it may read are still
        // there.
        RunLoop::main().drain();
        resetFeatureScreensForTesting();
        setLoginUser(nullptr);
        UIApplication::shared().resetForTesting();
    }

    void logIn() {
        // Token and user are both set before the note goes out, so whatever reacts to it finds the
        // new state complete.
        KOZUserDefault::setValue(KOZKeys::token, Variant("token"));
        setLoginUser(std::make_shared<KOZUser>());
        NotificationCenter::defaultCenter().post(ext::NotificationName::successLogin);
    }
    void logOut() {
        KOZUserDefault::removeValue(KOZKeys::token);
        setLoginUser(nullptr);
        NotificationCenter::defaultCenter().post(ext::NotificationName::successLogout);
    }
    // An index outside the tabs throws; a tab that is not a navigation controller comes back as
    // null.
    std::shared_ptr<UINavigationController> tab(int index) {
        return std::dynamic_pointer_cast<UINavigationController>(tabs->viewControllers().at(index));
    }
    std::string rootName(int index) { return ext::runtimeClassName(*tab(index)->viewControllers().front()); }
    // The roots of tabs 1 to 3, the ones that depend on login.
    std::string roots() { return rootName(1) + " " + rootName(2) + " " + rootName(3); }
    // The tab events posted so far, as "event<-screen" pairs.
    static std::string events() {
        std::string out;
        // An entry reads "gnb_home<-home": the event's name, then its firebase_screen value. Both
        // at() and the dereference require each event to carry that value as text.
        for (const auto& e : FIRAnalytics::loggedEvents()) {
            if (!out.empty()) out += ' ';
            out += e.name + "<-" + *e.parameters.at("firebase_screen").text();
        }
        return out;
    }
    // No value means no badge, while an empty string is a badge without text. Tests must keep the
    // two apart.
    std::optional<std::string> badge(int index) { return tabs->viewControllers().at(index)->tabBarItem()->badgeValue(); }

    // Members are destroyed in reverse order, so the clock and the home outlive the window and the
    // shell.
    ScopedManualClock clock;
    ScopedTempHome home;
    ScreenWindow window;
    std::shared_ptr<KOZTabBarController> tabs;
    int refreshes = 0;
};

TEST_F(TabBarTest, LoggedOutShowsThePlaceholdersAndTheItems) {
    ASSERT_EQ(tabs->viewControllers().size(), 5u);
    EXPECT_EQ(roots(), "KOZCommonForLogoutStateViewController KOZCommonForLogoutStateViewController "
                       "KOZCommonForLogoutStateViewController");
    EXPECT_EQ(rootName(0), "KOZMainV2ViewController");
    EXPECT_EQ(tabs->previousController, tabs->viewControllers()[0]);
    const char* titles[] = {"홈", "위시리스트", "메시지", "예약내역", "프로필"};
    for (int i = 0; i < 5; ++i) {
        auto item = std::dynamic_pointer_cast<UIContentTabBarItem>(tabs->viewControllers()[i]->tabBarItem());
        // Stops the test before a null item is dereferenced; the index tells which tab it was.
        ASSERT_TRUE(item) << i;
        EXPECT_EQ(item->title, titles[i]);
    }
}

// Login, an authentication refresh and logout each refresh the badges and
// rebuild tabs 1 to 3 with new screens; logging out also takes the home tab
// back to its root.
TEST_F(TabBarTest, LoginStateRebuildsTheThreeGatedTabs) {
    // Puts a second screen on a gated tab, so that a count of 1 after login shows the stack was
    // replaced.
    tab(1)->pushViewController(std::make_shared<KOZViewController>(), false);
    logIn();
    EXPECT_EQ(roots(), "KOZWishlistContainerViewController KOZAskListViewController KOZTravelerReadyViewController");
    EXPECT_EQ(tab(1)->viewControllers().size(), 1u);
    // The message tab's root has its view loaded by the login itself, although the tab was never
    // selected.
    EXPECT_TRUE(tab(2)->viewControllers().front()->isViewLoaded());
    EXPECT_EQ(refreshes, 1);

    // The account read again is a log-in to the tab bar, for the same
    // sign-in too: the badges are asked again and a screen pushed on a
    // gated tab goes with its tab's new root.
    auto wishlist = tab(1)->viewControllers().front();
    tab(2)->pushViewController(std::make_shared<KOZViewController>(), false);
    NotificationCenter::defaultCenter().post(ext::NotificationName::successGetAuth);
    // The old root is still held here, so a new screen can't reuse its address: different pointers
    // prove a rebuild.
    EXPECT_NE(tab(1)->viewControllers().front(), wishlist) << "the same sign-in read again";
    EXPECT_EQ(tab(2)->viewControllers().size(), 1u);
    EXPECT_EQ(roots(), "KOZWishlistContainerViewController KOZAskListViewController KOZTravelerReadyViewController");
    EXPECT_EQ(refreshes, 2);

    tab(0)->pushViewController(std::make_shared<KOZViewController>(), false);
    logOut();
    EXPECT_EQ(roots(), "KOZCommonForLogoutStateViewController KOZCommonForLogoutStateViewController "
                       "KOZCommonForLogoutStateViewController");
    EXPECT_EQ(tab(0)->viewControllers().size(), 1u);
    // One refresh for each of the three notes: login, authentication read again, logout.
    EXPECT_EQ(refreshes, 3);
}

TEST_F(TabBarTest, BadgesFollowUpdateBadgeAndIgnoreStrayNotes) {
    auto& center = NotificationCenter::defaultCenter();
    center.post(ext::NotificationName::updateBadge, nullptr, {{"badge", Variant(true)}, {"index", Variant(2)}});
    EXPECT_EQ(badge(2), "");
    auto item = std::dynamic_pointer_cast<UIContentTabBarItem>(tabs->viewControllers()[2]->tabBarItem());
    // The item's own content view must show the same badge as the item.
    EXPECT_EQ(item->contentView()->badgeValue(), "");

    const Variant::Map stray[] = {
        {{"badge", Variant(false)}},                          // no index
        {{"badge", Variant(false)}, {"index", Variant(7)}},   // no such tab
        {{"badge", Variant(false)}, {"index", Variant(-1)}},  // all is no single tab
        {{"badge", Variant(0)}, {"index", Variant(2)}},       // not a flag
        {{"badge", Variant(false)}, {"index", Variant("2")}}, // not an integer
        {},
    };
    for (const auto& info : stray) center.post(ext::NotificationName::updateBadge, nullptr, info);
    // The notes carry false, zero or nothing, so had one been acted on, the badge set above could
    // have gone. Its presence shows they were ignored.
    EXPECT_EQ(badge(2), "");

    center.post(ext::NotificationName::updateBadge, nullptr, {{"badge", Variant(false)}, {"index", Variant(2)}});
    EXPECT_EQ(badge(2), std::nullopt);
    setNewNotification(true);  // the configuration's own poster, profile tab
    EXPECT_EQ(badge(4), "");
}

// Each choice posts the event of the tab chosen, naming the tab being left.
TEST_F(TabBarTest, TabChoicesPostTheirEventsAndReTapScrolls) {
    auto screen = std::make_shared<ScrollingScreen>();
    tab(2)->setViewControllers({screen});
    // The scroll view is made on loading, so it has to exist at its offset of 300 before the tab
    // is tapped.
    screen->loadViewIfNeeded();

    tabs->userSelect(1);
    tabs->userSelect(3);
    tabs->userSelect(4);
    tabs->userSelect(0);
    tabs->userSelect(2);
    // Choosing the tab that is already selected is the re-tap: it still posts an event, with the
    // tab named as its own origin.
    tabs->userSelect(2);
    tabs->userSelect(1);
    tabs->userSelect(1);
    // A tab's event name and its screen name can differ: tab 3 is gnb_mytrip when chosen and
    // reservation when left. Leaving tab 4 gives profile_logout because nobody is logged in.
    EXPECT_EQ(events(), "gnb_wishlist<-home gnb_mytrip<-wishlist gnb_profile<-reservation gnb_home<-profile_logout "
                        "gnb_message<-home gnb_message<-message gnb_wishlist<-message gnb_wishlist<-wishlist");
    // Gives the scroll to the top time to finish; the offset goes from 300 to 0.
    RunLoop::main().advance(1);
    EXPECT_EQ(screen->scroll->contentOffset(), (CGPoint{0, 0}));
}

TEST_F(TabBarTest, ProfileIsNamedByLoginState) {
    // The name of the profile screen follows the login state, so logging in first turns
    // profile_logout into profile_login.
    logIn();
    tabs->userSelect(4);
    tabs->userSelect(0);
    EXPECT_EQ(events(), "gnb_profile<-home gnb_home<-profile_login");
}

// A jump in code posts nothing and leaves the last chosen tab as it was.
TEST_F(TabBarTest, MovingToARootIsQuietAndBoundsChecked) {
    tab(3)->pushViewController(std::make_shared<KOZViewController>(), false);
    // Selects tab 3 and takes its stack back to the root, dropping the screen pushed above.
    tabs->moveRootViewController(3, 5);
    EXPECT_EQ(tabs->selectedIndex(), 3);
    EXPECT_EQ(tab(3)->viewControllers().size(), 1u);
    EXPECT_TRUE(FIRAnalytics::loggedEvents().empty());
    EXPECT_EQ(tabs->previousController, tabs->viewControllers()[0]);

    // Valid indexes run from 0 to 4. Both calls lie just outside and must leave tab 3 selected.
    tabs->moveRootViewController(5);
    tabs->moveRootViewController(-1);
    EXPECT_EQ(tabs->selectedIndex(), 3);

    tabs->userSelect(0);
    // Tab 3 was on screen, yet the event names home as the tab left, because the jump did not
    // update the remembered choice.
    EXPECT_EQ(events(), "gnb_home<-home");

    tab(2)->pushViewController(std::make_shared<KOZViewController>(), false);
    tabs->moveRootViewControllers(true);
    EXPECT_EQ(tabs->selectedIndex(), 0);
    // Tab 2 was not the selected one, so stacks out of sight are taken back to their roots too.
    EXPECT_EQ(tab(2)->viewControllers().size(), 1u);
}

TEST_F(TabBarTest, HidingTheTabBarSlidesItDownAndBack) {
    tabs->hideTabBarAnimated(true);
    // Hidden means moved 50 points down by a transform, so showing the bar again only needs the
    // identity.
    EXPECT_EQ(tabs->tabBar()->transform(), CGAffineTransform::makeTranslation(0, 50));
    tabs->hideTabBarAnimated(false);
    EXPECT_TRUE(tabs->tabBar()->transform().isIdentity());
}

struct SlideCase {
    const char* name;
    int from, to;
    // Where the new screen starts, one container width of 375 to the left or right. The old screen
    // leaves by the same distance the other way.
    CGFloat toStartX;
};

class TabSlideTest : public TabBarTest, public WithCase<SlideCase> {};

// Moving to a higher index brings the new screen in from the right; lower,
// from the left.
CASE_TEST(TabSlideTest, SlidesBySideOfTheIndex) {
    const SlideCase& c = GetParam();
    auto container = std::make_shared<UIView>(CGRect{0, 0, 375, 667});
    auto fromView = std::make_shared<UIView>(CGRect{0, 0, 375, 667});
    auto toView = std::make_shared<UIView>(CGRect{0, 0, 375, 667});
    bool completed = false;
    auto animator = tabs->animationControllerForTransition(*tabs->viewControllers()[c.from], *tabs->viewControllers()[c.to]);
    // The context is assembled by hand, so the animator runs without a real tab change. Its
    // callback writes to a local, which is why the clock is advanced before the test returns.
    auto context = std::make_shared<UIViewControllerContextTransitioning>(
        UIViewControllerContextTransitioning::Parts{.containerView = container,
                                                    .from = tabs->viewControllers()[c.from],
                                                    .to = tabs->viewControllers()[c.to],
                                                    .fromView = fromView,
                                                    .toView = toView,
                                                    .animator = animator},
        [&](bool done) { completed = done; });
    EXPECT_EQ(animator->transitionDuration(context), 0.35);
    animator->animateTransition(context);
    // The frame already holds its final value when the animation starts. From tab 3 to 1, toStartX
    // is -375, so the old view ends at 375.
    EXPECT_EQ(fromView->frame().origin.x, -c.toStartX);
    // The animator itself must add the new view, and as the topmost one.
    EXPECT_EQ(container->subviews().back(), toView);
    // 0.4 seconds is just past the duration of 0.35, so completion must have been reported.
    RunLoop::main().advance(0.4);
    EXPECT_TRUE(completed);
}

INSTANTIATE_CASES(Moves, TabSlideTest,
                  {SlideCase{"ThreeToOneFromTheLeft", 3, 1, -375},
                   SlideCase{"ZeroToFourFromTheRight", 0, 4, 375}},
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
