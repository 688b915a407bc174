/*
 * Drives the base view controller inside real windows, navigation stacks and tab bars, and reads
 * the outcome from the navigation item, the presentation chain and the log. The fixture resets the
 * shared application state around each test and runs on a manual clock, so fades end when a test
 * advances the run loop. Whether back() pops or dismisses is told apart by a subclass that counts
 * pops and then lets them happen. The remaining tests cover activity, status bar, indicator,
 * titles, bar buttons, logging and the debug host screen, each on freshly made controllers.
 */
#include "traveler/ui/base/KOZViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UITabBar.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/FeatureScreens.h"
#include "tests/support/ScreenWindow.h"
#include "tests/support/TestSupport.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/ui/base/KOZBaseScreens.h"
#include "traveler/ui/base/KOZModalViewController.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/base/KOZTabBarController.h"
#include "traveler/extensions/ui/ColorName.h"

#include <gtest/gtest.h>

namespace {

// Adds nothing but a name of its own, which the log test expects to read back in place of the base
// class's.
class KOZThemeListViewController : public KOZViewController {};

// Counts what the left button and the two ways out reach.
class CountingScreen : public KOZViewController {
public:
    int pops = 0;
    // Counts and then pops for real, so the stack still changes. A dismissal does not pass through
    // here: pops staying 0 after back() shows that the screen was dismissed.
    void pop() override {
        ++pops;
        KOZViewController::pop();
    }
};

class BaseScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIApplication::shared().resetForTesting();
        UIImage::registerAsset("ic_navbar_back_md_gray_800", CGSize{24, 24});
        UIImage::registerAsset("ic_navbar_close_md_gray_800", CGSize{24, 24});
    }
    void TearDown() override {
        // Runs queued work while the images and the application state it may use are still in
        // place.
        RunLoop::main().drain();
        UIImage::removeAllAssets();
        UIApplication::shared().resetForTesting();
        resetFeatureScreensForTesting();
    }
    void show(const std::shared_ptr<UIViewController>& root) {
        window.show(root);
    }
    // Null both when there is no left item and when its custom view is not a button.
    static std::shared_ptr<UIButton> leftButton(UIViewController& screen) {
        auto item = screen.navigationItem()->leftBarButtonItem();
        return item ? std::dynamic_pointer_cast<UIButton>(item->customView) : nullptr;
    }
    // Tells a missing button ("none") from a button without a picture ("no image"), so a failed
    // comparison says which of the two happened.
    static std::string leftImage(UIViewController& screen) {
        auto button = leftButton(screen);
        if (!button) return "none";
        auto image = button->image(UIControlState::normal);
        return image ? image->name() : "no image";
    }

    // Declared before the window and so destroyed after it: the manual clock is still in force
    // while the window's controllers go away.
    ScopedManualClock clock;
    ScreenWindow window;
};

// Back for a pushed screen, close for a presented one, nothing for a root.
TEST_F(BaseScreenTest, AutomaticLeftButtonAndWhereBackGoes) {
    auto root = std::make_shared<CountingScreen>();
    auto navigation = std::make_shared<KOZNavigationController>(root);
    show(navigation);
    EXPECT_EQ(leftImage(*root), "none");
    root->back();  // a tab's or window's root pops, which changes nothing
    EXPECT_EQ(root->pops, 1);

    auto pushed = std::make_shared<CountingScreen>();
    navigation->pushViewController(pushed, false);
    EXPECT_EQ(leftImage(*pushed), "ic_navbar_back_md_gray_800");
    // Goes through the button's own action and not through back(), which also proves that the
    // button is wired to it.
    leftButton(*pushed)->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(pushed->pops, 1);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);

    auto presentedRoot = std::make_shared<CountingScreen>();
    auto presentedStack = std::make_shared<KOZNavigationController>(presentedRoot);
    root->present(presentedStack, false);
    // The first screen of its stack, like root, but the stack itself is presented; that alone
    // turns "no button" into a close button.
    EXPECT_EQ(leftImage(*presentedRoot), "ic_navbar_close_md_gray_800");
    EXPECT_TRUE(presentedRoot->isModal());
    // Presenting something does not make a screen modal; being presented does.
    EXPECT_FALSE(root->isModal());
    presentedRoot->back();
    // Zero pops and no presentation left: back() took the dismissal.
    EXPECT_EQ(presentedRoot->pops, 0);
    EXPECT_EQ(root->presentedViewController(), nullptr);

    // A screen without navigation controller is modal; its close button is
    // 50 wide at least and 44 high.
    auto bare = std::make_shared<CountingScreen>();
    root->present(bare, false);
    EXPECT_TRUE(bare->isModal());
    auto button = leftButton(*bare);
    ASSERT_TRUE(button);
    // The registered close image is 24 wide, less than the minimum, so the width comes out as 50.
    EXPECT_EQ(button->frame().size, (CGSize{50, 44}));
    bare->back();
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

// A tab's root is not modal: with a page presented over the tab bar, its
// back() pops, which changes nothing, and the page stays. So does one the tab
// bar has just taken out of its stack (a signed-out placeholder that hears of
// the log-in after the tab bar put the real screen in its place).
TEST_F(BaseScreenTest, ATabsRootGoingBackLeavesThePagePresentedOverTheTabs) {
    auto root = std::make_shared<CountingScreen>();
    auto tab = std::make_shared<KOZNavigationController>(root);
    auto other = std::make_shared<KOZNavigationController>(std::make_shared<KOZViewController>());
    auto tabs = window.showInTabs({tab, other});
    auto page = std::make_shared<KOZNavigationController>(std::make_shared<KOZViewController>());
    // Presented by the tab bar controller, an ancestor of root. Taking any presentation in reach
    // for its own would make root dismiss this page.
    tabs->present(page, false);
    RunLoop::main().drain();
    EXPECT_FALSE(root->isModal());
    root->back();
    RunLoop::main().drain();
    EXPECT_EQ(root->pops, 1);
    EXPECT_EQ(tabs->presentedViewController(), page);

    tab->setViewControllers({std::make_shared<KOZViewController>()}, false);
    RunLoop::main().drain();
    // From here root has no navigation controller, just like the bare presented screen in the test
    // above. The difference is that nobody presented it, so going back must leave the page alone.
    ASSERT_EQ(root->navigationController(), nullptr);
    root->back();
    RunLoop::main().drain();
    EXPECT_EQ(tabs->presentedViewController(), page);
}

TEST_F(BaseScreenTest, ActiveOnlyOnTopOfTheSelectedTab) {
    auto tabs = std::make_shared<KOZTabBarController>();
    show(tabs);
    // The tab bar controller builds its own tabs; the test takes the top screen of whichever is
    // selected.
    auto navigation = std::dynamic_pointer_cast<UINavigationController>(tabs->selectedViewController());
    auto top = std::dynamic_pointer_cast<KOZViewController>(navigation->topViewController());
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->isActive());
    auto above = std::make_shared<KOZViewController>();
    navigation->pushViewController(above, false);
    // Still in the selected tab, but covered by the pushed screen.
    EXPECT_FALSE(top->isActive());
    EXPECT_TRUE(above->isActive());
    auto presented = std::make_shared<KOZViewController>();
    tabs->present(presented, false);
    // In front of everything, yet not the top of the selected tab's stack, which is what
    // isActive() asks for.
    EXPECT_FALSE(presented->isActive());

    // Leaving a screen brings back a tab bar slid away.
    tabs->hideTabBarAnimated(true);
    presented->dismiss(false);
    navigation->popViewController(false);
    // Hiding slides the bar by its transform, so the identity means that it is back in place.
    EXPECT_TRUE(tabs->tabBar()->transform().isIdentity());
}

TEST_F(BaseScreenTest, EveryAppearanceStartsDarkWithTheWhiteBar) {
    auto screen = std::make_shared<KOZViewController>();
    auto navigation = std::make_shared<KOZNavigationController>(screen);
    show(navigation);
    EXPECT_TRUE(screen->isStatusBarStyleDefault);
    EXPECT_TRUE(navigation->isStatusBarStyleDefault);
    EXPECT_TRUE(navigation->navigationBar()->viewWithTag(NAVIGATION_BAR_BOTTOM_VIEW_TAG)->isHidden());
    EXPECT_EQ(navigation->navigationBar()->barTintColor, ColorName::white.color());

    // Changes the screen and its navigation controller together; the controller's flag is checked
    // as well because it keeps a copy of its own.
    screen->setStatusBarStyleLight();
    EXPECT_EQ(screen->preferredStatusBarStyle(), UIStatusBarStyle::lightContent);
    EXPECT_FALSE(navigation->isStatusBarStyleDefault);
    auto other = std::make_shared<KOZViewController>();
    // Push and pop without animation give the first screen a second appearance, and that must undo
    // the light style set above.
    navigation->pushViewController(other, false);
    navigation->popViewController(false);
    EXPECT_EQ(screen->preferredStatusBarStyle(), UIStatusBarStyle::default_);

    // Compared as a difference, since the earlier style changes and appearances may have counted
    // too.
    const int before = screen->statusBarAppearanceUpdateCount();
    screen->setStatusBarHidden(false);
    EXPECT_EQ(screen->statusBarAppearanceUpdateCount(), before + 1);
}

TEST_F(BaseScreenTest, IndicatorBlocksTouchesUntilOneStop) {
    auto screen = std::make_shared<KOZViewController>();
    show(screen);
    // The indicator is 42 high and its top sits at the middle minus 42 plus the offset. In a view
    // 667 high the middle is 333.5, so an offset of 40 gives 331.5 and no offset gives 291.5.
    const CGFloat middle = screen->view()->frame().size.height / 2;
    screen->stopIndicator();  // idle already: stays idle
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    RunLoop::main().advance(0.3);
    EXPECT_TRUE(screen->bgView->isHidden());

    screen->startIndicator(40);
    EXPECT_EQ(screen->indicator->frame().origin.y, middle - 2);
    EXPECT_EQ(screen->indicator->frame().size, (CGSize{42, 42}));
    EXPECT_EQ(screen->indicator->color, ColorName::blue400.color());
    // Started again while running: the indicator moves to the new offset and keeps turning.
    screen->startIndicator();
    EXPECT_EQ(screen->indicator->frame().origin.y, middle - 42);
    EXPECT_TRUE(screen->indicator->isAnimating());
    EXPECT_FALSE(screen->view()->isUserInteractionEnabled());
    EXPECT_FALSE(screen->bgView->isHidden());
    EXPECT_EQ(screen->bgView->backgroundColor(), UIColor::withWhite(1.0, 0.7));

    // One stop ends both starts. Starts are not counted, so callers need not pair them with stops.
    screen->stopIndicator();
    EXPECT_FALSE(screen->indicator->isAnimating());
    // Touches come back at once, while the white cover is still fading.
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    EXPECT_FALSE(screen->bgView->isHidden());  // until the fade ends
    RunLoop::main().advance(0.3);
    EXPECT_TRUE(screen->bgView->isHidden());
}

TEST_F(BaseScreenTest, EmptyTitleFadesOutToAnEmptyLabelThatIsReused) {
    auto screen = std::make_shared<KOZViewController>();
    show(std::make_shared<KOZNavigationController>(screen));
    // The explicit optional selects the plain title, as opposed to the typed ViewType used further
    // down.
    screen->updateNavigation(std::optional<std::string>("서울"));
    auto label = std::dynamic_pointer_cast<UILabel>(screen->navigationItem()->titleView());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "서울");
    EXPECT_EQ(label->textColor(), ColorName::gray800.color());

    // No title at all: the label stays as the title view, but ends up transparent and without text
    // once the 0.3 seconds have passed.
    screen->updateNavigation(std::optional<std::string>());
    RunLoop::main().advance(0.3);
    auto emptied = std::dynamic_pointer_cast<UILabel>(screen->navigationItem()->titleView());
    // The same object, not an equal one: emptying the title must not swap the label.
    ASSERT_EQ(emptied, label);
    EXPECT_EQ(emptied->alpha(), 0);
    EXPECT_FALSE(emptied->text().has_value());

    // A typed title view gives way to a new label.
    screen->updateNavigation(KOZNavigationBar::ViewType{KOZNavigationBar::Default{"typed"}});
    screen->updateNavigation(std::optional<std::string>("again"));
    auto fresh = std::dynamic_pointer_cast<UILabel>(screen->navigationItem()->titleView());
    ASSERT_TRUE(fresh);
    // The old label was displaced by the typed view and is not brought back.
    EXPECT_NE(fresh, label);
}

TEST_F(BaseScreenTest, BarButtonsAndTheTypedTitleWidth) {
    auto screen = std::make_shared<KOZViewController>();
    show(std::make_shared<KOZNavigationController>(screen));
    // Called without arguments it leaves both sides without a button.
    screen->updateNavigationBar();
    EXPECT_EQ(screen->navigationItem()->leftBarButtonItem(), nullptr);
    EXPECT_EQ(screen->navigationItem()->rightBarButtonItem(), nullptr);

    // Wider than the 50 minimum of a bar button, so the picture sets the button's width and shows
    // up in the title's width below.
    auto wide = std::make_shared<UIImage>("wide", CGSize{60, 24});
    screen->updateNavigationBar("닫기", wide, "저장");
    auto left = std::dynamic_pointer_cast<UIButton>(screen->navigationItem()->leftBarButtonItem()->customView);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->image(UIControlState::normal), wide);
    auto right = std::dynamic_pointer_cast<UIButton>(screen->navigationItem()->rightBarButtonItem()->customView);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->titleColor(UIControlState::normal), ColorName::gray800.color());

    // A left button 60 wide and no wider right one: 2 × (16 + 60) narrower than the screen.
    screen->navigationItem()->setRightBarButtonItem(nullptr);
    // Set after the right button is gone, since the width is worked out from the buttons present.
    // On a screen 375 wide the title gets 375 - 152 = 223.
    screen->updateNavigation(KOZNavigationBar::ViewType{KOZNavigationBar::Default{"Tokyo"}});
    auto title = screen->navigationItem()->titleView();
    // Without this flag the loop would pass on a title that has no active width constraint at all.
    bool found = false;
    for (const auto& constraint : title->constraints()) {
        if (constraint->isActive() && constraint->firstAttribute() == NSLayoutAttribute::width) {
            EXPECT_EQ(constraint->constant(), SCREEN_WIDTH() - 152);
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(BaseScreenTest, LogsLoadAndReleaseUnderItsOwnName) {
    // Alive before the screen is made and after it is released, so it catches the first line and
    // the last.
    ScopedKOZLogCapture log;
    {
        auto screen = std::make_shared<KOZThemeListViewController>();
        screen->loadViewIfNeeded();
        screen->tappedInCity({});
    }
    // Stops the test here if lines are missing, before the indexing below reads past the end.
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0], R"(["### KOZThemeListViewController viewDidLoad() called"])");
    EXPECT_EQ(log.lines()[1], R"(["tappedInCity"])");
    // Written when the block above drops its last reference. In a base class destructor the object
    // no longer has its derived type, so the derived name has to be obtained some other way than
    // by asking for the type there.
    EXPECT_EQ(log.lines()[2], R"(["### KOZThemeListViewController deinit called"])");
}

TEST_F(BaseScreenTest, DebugHostSwitcherGoesOnTheTopMostScreen) {
    auto root = std::make_shared<KOZViewController>();
    show(root);
    auto presented = std::make_shared<KOZViewController>();
    root->present(presented, false);
    // Empties the shared table, so a factory registered elsewhere cannot answer for the "none
    // registered" half.
    KOZBaseScreens::shared() = {};
    // A reference into the shared object, so the assignment below registers the switcher for real.
    auto& factory = KOZBaseScreens::shared().makeDebugChangeHost;
    root->showDebugChangeHostVC();
    EXPECT_FALSE(presented->presentedViewController()) << "no switcher registered: nothing";

    auto switcher = std::make_shared<KOZViewController>();
    factory = [switcher] { return switcher; };
    // Asked of root, which is covered; the switcher has to land on the presented screen, because
    // that is the one with nothing over it yet.
    root->showDebugChangeHostVC();
    EXPECT_EQ(presented->presentedViewController(), switcher);
}

}  // namespace
