/*
 * Drives a router against a real window and checks which controller ends up on screen. A link text
 * or route object is looked up in one of two tables: screen factories serve viewController, push
 * and present, and handlers serve handler and open. Push and present then start from the topmost
 * controller unless the caller names a target, and a delegate may refuse. Application state is
 * shared by the whole process, so the fixture resets it before and after each test, while the
 * router is new every time.
 */
#include "traveler/navigator/Navigator.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIPageViewController.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/views/UIView.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ScreenWindow.h"
#include "tests/support/TestSupport.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"

#include <gtest/gtest.h>

namespace {

using VC = std::shared_ptr<UIViewController>;

VC named(const char* title) {
    auto vc = std::make_shared<UIViewController>();
    vc->setTitle(title);
    return vc;
}

// A window on screen whose root the test builds, and a fresh navigator.
class NavigatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIApplication::shared().resetForTesting();
        // The window starts without a root controller; tests that need one set it themselves,
        // directly or through tabsWithNavigation.
        window.show(nullptr);
    }
    void TearDown() override {
        // Moves the main loop on while the window and router still exist: gtest destroys the
        // fixture's members after TearDown, so this has to come before the reset and not in a
        // destructor.
        RunLoop::main().advance(1);
        UIApplication::shared().resetForTesting();
    }
    // A tab bar whose first tab is a navigation controller showing "home".
    std::shared_ptr<UINavigationController> tabsWithNavigation() {
        auto navigation = std::make_shared<UINavigationController>(named("home"));
        auto tabs = std::make_shared<UITabBarController>();
        tabs->setViewControllers({navigation, named("other")});
        window->setRootViewController(tabs);
        return navigation;
    }
    // The factory makes a new controller at each lookup. It keeps title and calls as plain
    // pointers, so a counter passed in must live as long as the route can still be used.
    void registerScreen(const std::string& pattern, const char* title, int* calls = nullptr) {
        router.register_(pattern, [title, calls](const URLConvertible&, const URLMatchValues&, const std::any&) {
            if (calls) ++*calls;
            return named(title);
        });
    }

    // Declared first, so the clock is in place before the window and router are built and goes
    // away after them.
    ScopedManualClock clock;
    ScreenWindow window;
    Navigator router;
};

TEST_F(NavigatorTest, TablesAreSeparateAndTheLastRegistrationWins) {
    registerScreen("koz://a", "first");
    registerScreen("koz://a", "second");
    EXPECT_EQ(router.viewController("koz://a")->title(), "second");
    // Only a screen factory: the link cannot be opened.
    EXPECT_FALSE(router.openURL("koz://a"));
    EXPECT_FALSE(router.openURL("koz://unknown"));
    EXPECT_FALSE(router.openURL("https://a"));

    int runs = 0;
    router.handle("koz://b/<int:id>", [&](const URLConvertible& url, const URLMatchValues& values, const std::any&) {
        ++runs;
        EXPECT_EQ(url.urlStringValue(), "koz://b/4?x=1");
        return matchInteger(values, "id") == 4;
    });
    // Asking for a handler binds the link without running it, hence 0 runs here. Each later call
    // runs the registered closure again with the full link, query included, which gives 2.
    auto handler = router.handler("koz://b/4?x=1");
    ASSERT_TRUE(handler);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(handler());
    EXPECT_TRUE(handler());
    EXPECT_EQ(runs, 2);
    // The handler table is never used for a screen.
    EXPECT_EQ(router.viewController("koz://b/4"), nullptr);
}

TEST_F(NavigatorTest, PushGoesOntoTheSelectedTabsStack) {
    auto navigation = tabsWithNavigation();
    registerScreen("koz://detail", "detail");
    // No target is given: the router has to find the navigation controller inside the selected tab
    // of the root by itself.
    auto pushed = router.pushURL("koz://detail");
    ASSERT_TRUE(pushed);
    EXPECT_EQ(navigation->topViewController(), pushed);
}

TEST_F(NavigatorTest, PushFailsQuietlyWithoutANavigationController) {
    tabsWithNavigation();
    auto modal = named("modal");
    // The modal becomes the topmost controller and has no navigation controller around it. The
    // stack in the tab bar beneath it is not used instead, so the push has nowhere to go.
    window->rootViewController()->present(modal, false);
    int made = 0;
    registerScreen("koz://detail", "detail", &made);
    EXPECT_EQ(router.pushURL("koz://detail"), nullptr);
    EXPECT_EQ(made, 1);  // made, then released
    // A navigation controller is never pushed.
    router.register_("koz://nav", [](const URLConvertible&, const URLMatchValues&, const std::any&) -> VC {
        return std::make_shared<UINavigationController>(named("inner"));
    });
    // A usable target is passed here, so the null answer can't come from a missing stack; it comes
    // from the kind of controller the factory made.
    EXPECT_EQ(router.pushURL("koz://nav", {}, std::make_shared<UINavigationController>(named("x"))), nullptr);
    // A present without a target presents over the modal.
    EXPECT_TRUE(router.presentURL("koz://detail"));
    EXPECT_EQ(modal->presentedViewController()->title(), "detail");
}

TEST_F(NavigatorTest, PresentIsBareUnlessWrappedAndNeverWrapsANavigationController) {
    auto root = named("root");
    window->setRootViewController(root);
    registerScreen("koz://x", "x");
    auto bare = router.presentURL("koz://x");
    ASSERT_TRUE(bare);
    EXPECT_EQ(root->presentedViewController(), bare);
    // Clears the screen so that the next present starts from the root again and not from the
    // controller just shown.
    root->dismiss(false);

    // The caller gets the inner screen back, not the wrapper. The wrapper is what the root
    // presents, so it has to be fetched from there.
    auto inner = router.presentURL("koz://x", {}, Navigator::navigationController());
    ASSERT_TRUE(inner);
    auto wrapper = std::dynamic_pointer_cast<UINavigationController>(root->presentedViewController());
    ASSERT_TRUE(wrapper);
    EXPECT_EQ(wrapper->viewControllers().front(), inner);
    root->dismiss(false);

    auto navigation = std::make_shared<UINavigationController>(named("n"));
    // A wrapper is asked for, yet the navigation controller itself is returned and presented, so
    // no second one is put around it.
    EXPECT_EQ(router.presentViewController(navigation, Navigator::navigationController(), nullptr, false, {}),
              navigation);
    EXPECT_EQ(root->presentedViewController(), navigation);
}

struct Veto : NavigatorDelegate {
    bool shouldPush(const VC&, const std::shared_ptr<UINavigationController>&) override { return false; }
    bool shouldPresent(const VC&, const VC&) override { return false; }
};

TEST_F(NavigatorTest, DelegateCanRefuseAndNoWindowMeansNothing) {
    auto navigation = tabsWithNavigation();
    registerScreen("koz://x", "x");
    auto veto = std::make_shared<Veto>();
    router.setDelegate(veto);
    EXPECT_EQ(router.pushURL("koz://x"), nullptr);
    EXPECT_EQ(router.presentURL("koz://x"), nullptr);
    // Still just "home": a refused push leaves the stack as it was.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    veto.reset();  // held weakly: gone, nothing refuses any more
    EXPECT_TRUE(router.pushURL("koz://x"));

    UIApplication::shared().resetForTesting();
    // The delegate is already gone here, so these null answers come from the reset application and
    // not from a refusal.
    EXPECT_EQ(router.pushURL("koz://x"), nullptr);
    EXPECT_EQ(router.presentURL("koz://x"), nullptr);
}

TEST_F(NavigatorTest, TopMostWalksPagesAndChildren) {
    auto pages = std::make_shared<UIPageViewController>();
    window->setRootViewController(pages);
    auto one = named("one");
    EXPECT_EQ(Navigator::topMost(), pages);  // no page shown
    pages->setViewControllers({one}, UIPageViewControllerNavigationDirection::forward, false);
    EXPECT_EQ(Navigator::topMost(), one);

    auto parent = named("parent");
    auto child = named("child");
    parent->addChild(child);
    // The child is linked twice, as a child controller and through its view inside the parent's
    // view. The expectation below covers the case where both links are in place.
    parent->view()->addSubview(child->view());
    window->setRootViewController(parent);
    EXPECT_EQ(Navigator::topMost(), child);
}

// A route that records what its factory and handler are handed.
class ProbeRoute : public KOZNavigatorProtocol {
public:
    // The default link matches the pattern with id 9; tests pass other links to reach the case
    // without a screen and the case without a match.
    explicit ProbeRoute(std::string link = "koz://probe/9") : link_(std::move(link)) {}
    std::string deeplinkPattern() const override { return "koz://probe/<int:id>"; }
    std::string deeplink() const override { return link_; }
    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible&, const URLMatchValues& values,
                                                            const std::any& context) const override {
        // Kept as an address to compare with the route under test. Nothing here keeps that route
        // alive, so it must not be dereferenced later.
        lastContext = routeContext<ProbeRoute>(context);
        lastID = matchInteger(values, "id");
        // Id 0 stands for a route that matches but yields no screen.
        if (lastID == 0) return nullptr;
        return named("probe");
    }
    // Static, so the const factory can write them and a test can read them whichever instance made
    // the screen. They keep their values between tests.
    inline static const ProbeRoute* lastContext = nullptr;
    inline static std::optional<std::int64_t> lastID;

private:
    std::string link_;
};

TEST_F(NavigatorTest, RouteObjectsPassThemselvesToPushAndPresentButNotToOpen) {
    auto navigation = tabsWithNavigation();
    // One setup call fills both tables with the same pattern, which is why the route can be pushed
    // and presented as well as opened.
    router.setup<ProbeRoute>();
    EXPECT_EQ(router.viewControllerPatterns(), std::vector<std::string>{"koz://probe/<int:id>"});
    EXPECT_EQ(router.handlerPatterns(), std::vector<std::string>{"koz://probe/<int:id>"});

    ProbeRoute route;
    auto pushed = router.push(route);
    ASSERT_TRUE(pushed);
    EXPECT_EQ(ProbeRoute::lastContext, &route);
    EXPECT_EQ(ProbeRoute::lastID, 9);
    EXPECT_EQ(navigation->topViewController(), pushed);

    auto presented = router.present(route);
    ASSERT_TRUE(presented);
    // As with links, the inner screen is returned, so the wrapper is reached through its parent.
    auto wrapper = std::dynamic_pointer_cast<UINavigationController>(presented->parent());
    ASSERT_TRUE(wrapper);  // route objects are wrapped by default
    EXPECT_TRUE(wrapper->presentingViewController());
    window->rootViewController()->dismiss(false);

    // Set to a non-null address first. The null seen after open then proves that the factory ran
    // again and was given no route as its context.
    ProbeRoute::lastContext = &route;
    navigator().topViewControllerLookup = nullptr;
    EXPECT_TRUE(router.open(route));  // the default handler
    EXPECT_EQ(ProbeRoute::lastContext, nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<UINavigationController>(window->rootViewController()->presentedViewController()));
    window->rootViewController()->dismiss(false);

    // A factory without a screen: the default handler answers false.
    EXPECT_FALSE(router.open(ProbeRoute("koz://probe/0")));
    EXPECT_FALSE(window->rootViewController()->presentedViewController());
    // This link does not fit the route's own pattern, so no handler is found, unlike the line
    // above, where a handler runs and answers false.
    EXPECT_FALSE(router.open(ProbeRoute("koz://elsewhere")));
}

TEST_F(NavigatorTest, DefaultOpenHandlerRunsTheApplicationStepFirst) {
    window->setRootViewController(named("root"));
    int before = 0;
    // The step belongs to the shared navigator, not to this test's router, and the replacement
    // refers to a local counter. It has to be put back before the test returns, or a later open
    // would call into a dead stack frame.
    auto keep = navigator().willOpenWithDefaultHandler;
    navigator().willOpenWithDefaultHandler = [&] { ++before; };
    router.setup<ProbeRoute>();
    EXPECT_FALSE(router.open(ProbeRoute("koz://probe/0")));
    EXPECT_EQ(before, 1);  // even when no screen comes of it
    navigator().willOpenWithDefaultHandler = keep;
}

}  // namespace
