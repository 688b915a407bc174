/*
 * Checks how a navigation controller changes its stack and keeps parents, views, the bar and the
 * tab bar in step with it. Most tests build a stack from tracing screens, make a change, and
 * compare the stack and the order of appearance calls in a trace that is emptied each time it is
 * read. The later tests ask for changes from inside a running change: those wait for the running
 * one to end, then run in the order asked, though each pop returns its answer at once. Completions
 * come on the main queue, so a test must drain the run loop to see them.
 */
#include "platform/ui/controllers/UINavigationController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIPanGestureRecognizer.h"
#include "platform/ui/controllers/UITabBar.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "tests/platform/ui/UIViewControllerTestSupport.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace {

using UINavigationControllerTest = ControllerTest;

TEST_F(UINavigationControllerTest, RootKnowsItsNavigationControllerAsSoonAsItIsMade) {
    auto root = screen("Root");
    auto nav = std::make_shared<UINavigationController>(root);
    EXPECT_EQ(root->navigationController(), nav);
    EXPECT_EQ(nav->topViewController(), root);
    EXPECT_EQ(nav->viewControllers().size(), 1u);
}

TEST_F(UINavigationControllerTest, PopOnTheRootDoesNothingAndPopToRootPopsTheRest) {
    auto root = screen("Root");
    auto nav = std::make_shared<UINavigationController>(root);
    show(nav);
    EXPECT_EQ(nav->popViewController(true), nullptr);
    // An empty trace shows that the refused pop sent no appearance calls, and also that show()
    // leaves none of its own behind.
    EXPECT_EQ(takeTrace(), "");
    auto b = screen("B");
    auto c = screen("C");
    nav->pushViewController(b, false);
    nav->pushViewController(c, false);
    // Throws away the events of the two pushes, so that the next trace holds only the pop to the
    // root.
    takeTrace();
    auto popped = nav->popToRootViewController(true);
    // The popped screens come back from the bottom up and without the root: the stack Root, B, C
    // gives B, C.
    EXPECT_EQ(popped, (std::vector<std::shared_ptr<UIViewController>>{b, c}));
    // Only the leaving top and the arriving root change appearance.
    EXPECT_EQ(takeTrace(), "C.willDisappear Root.willAppear C.didDisappear Root.didAppear");
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(c->navigationController(), nullptr);
    EXPECT_TRUE(nav->popToRootViewController(false).empty());
}

TEST_F(UINavigationControllerTest, PushOfAScreenAlreadyInAStackIsIgnoredAndCompletionRunsLater) {
    auto root = screen("Root");
    auto nav = std::make_shared<UINavigationController>(root);
    show(nav);
    // Root is already in this stack, so the count stays at one and it is not stacked twice.
    nav->pushViewController(root, false);
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    bool done = false;
    nav->pushViewController(screen("B"), true, [&] { done = true; });
    EXPECT_FALSE(done);
    // Draining is enough even for an animated push: the completion waits for the main queue, not
    // for time to pass on the clock.
    RunLoop::main().drain();
    EXPECT_TRUE(done);
}

TEST_F(UINavigationControllerTest, SetViewControllersChangesTopWithAppearanceCalls) {
    auto root = screen("Root");
    auto nav = std::make_shared<UINavigationController>(root);
    show(nav);
    auto x = screen("X");
    auto y = screen("Y");
    // The last screen in the list becomes the top. Root leaves the stack altogether, and X goes in
    // beneath Y with a parent but no view of its own yet.
    nav->setViewControllers({x, y});
    EXPECT_EQ(takeTrace(), "Y.load Root.willDisappear Y.willAppear Root.didDisappear Y.didAppear");
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(x->navigationController(), nav);
    EXPECT_FALSE(x->isViewLoaded()) << "screens below the top load when shown";
    EXPECT_EQ(nav->navigationBar()->items().size(), 2u);
    EXPECT_EQ(nav->navigationBar()->topItem(), y->navigationItem());
}

TEST_F(UINavigationControllerTest, VisibleViewControllerCountsAPresentedScreen) {
    auto root = screen("Root");
    auto nav = std::make_shared<UINavigationController>(root);
    show(nav);
    EXPECT_EQ(nav->visibleViewController(), root);
    auto modal = screen("Modal");
    root->present(modal, false);
    // The modal is presented by the root and not pushed, so the visible screen changes while the
    // top of the stack stays the same.
    EXPECT_EQ(nav->visibleViewController(), modal);
    EXPECT_EQ(nav->topViewController(), root);
}

TEST_F(UINavigationControllerTest, BarKeepsItsLookAndHides) {
    auto nav = std::make_shared<UINavigationController>(screen("Root"));
    auto bar = nav->navigationBar();
    bar->isTranslucent = false;
    bar->barTintColor = UIColor::white();
    bar->titleTextAttributes = NSAttributes{{std::string(NSAttributedStringKey::foregroundColor), UIColor::red()}};
    nav->setNavigationBarHidden(true, true);
    EXPECT_TRUE(nav->isNavigationBarHidden());
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(nav->navigationBar(), bar);
    // The next line dereferences the attributes, so the test has to stop here if they are missing.
    ASSERT_TRUE(bar->titleTextAttributes);
    EXPECT_EQ(*attributeValue<UIColor>(*bar->titleTextAttributes, NSAttributedStringKey::foregroundColor), UIColor::red());
}

TEST_F(UINavigationControllerTest, BarButtonItemTapsRunTheActionOnlyWhenEnabled) {
    int taps = 0;
    auto item = std::make_shared<UIBarButtonItem>(std::optional<std::string>("닫기"), UIBarButtonItemStyle::plain,
                                                  [&](UIBarButtonItem&) { ++taps; });
    auto root = screen("Root");
    root->navigationItem()->setRightBarButtonItem(item);
    EXPECT_EQ(root->navigationItem()->rightBarButtonItem(), item);
    // This is the one tap that counts. The disabled item and the custom view item both return
    // false without running an action, which leaves the count at 1.
    EXPECT_TRUE(item->tap());
    item->isEnabled = false;
    EXPECT_FALSE(item->tap());
    auto custom = std::make_shared<UIBarButtonItem>(std::make_shared<UIView>());
    EXPECT_FALSE(custom->tap()) << "a custom view handles its own touches";
    EXPECT_EQ(taps, 1);
}

// Lets a test refuse the gesture by flipping one flag, without replacing the delegate.
struct RefusingDelegate : UIGestureRecognizerDelegate {
    bool allow = true;
    bool gestureRecognizerShouldBegin(UIGestureRecognizer&) override { return allow; }
};

TEST_F(UINavigationControllerTest, InteractivePopGesturePopsUnlessRefusedOrDisabled) {
    auto root = screen("Root");
    auto nav = std::make_shared<UINavigationController>(root);
    show(nav);
    nav->pushViewController(screen("B"), false);
    // The controller hands out the gesture by its base type; the cast is needed to reach drag(),
    // which plays the touches.
    auto gesture = std::dynamic_pointer_cast<UIPanGestureRecognizer>(nav->interactivePopGestureRecognizer());
    ASSERT_NE(gesture, nullptr);
    auto delegate = std::make_shared<RefusingDelegate>();
    gesture->setDelegate(delegate);
    // One whole swipe to the right, from x = 10 to x = 200. Both steps are needed, because a drag
    // that has begun must also end before the next swipe starts.
    auto swipe = [&] {
        gesture->drag(UIGestureRecognizer::State::began, {10, 0});
        gesture->drag(UIGestureRecognizer::State::ended, {200, 0});
    };
    delegate->allow = false;
    swipe();
    EXPECT_EQ(nav->viewControllers().size(), 2u);
    delegate->allow = true;
    // The delegate allows the gesture again before it is disabled, so this swipe can fail only
    // because of the disabling.
    gesture->setEnabled(false);
    swipe();
    EXPECT_EQ(nav->viewControllers().size(), 2u);
    gesture->setEnabled(true);
    swipe();
    EXPECT_EQ(nav->topViewController(), root);
    // Only the root is left after the pop above, so another swipe has nothing to take away and
    // must leave it in place.
    swipe();
    EXPECT_EQ(nav->topViewController(), root);
}

TEST_F(UINavigationControllerTest, PushingAScreenThatHidesTheBottomBarHidesTheTabBar) {
    auto nav = std::make_shared<UINavigationController>(screen("Root"));
    auto tabs = std::make_shared<UITabBarController>();
    tabs->setViewControllers({nav});
    show(tabs);
    auto detail = screen("Detail");
    // Set before the push, since the tab bar's state is checked straight after it. The pop brings
    // the bar back because the root does not ask for it to be hidden.
    detail->hidesBottomBarWhenPushed = true;
    nav->pushViewController(detail, false);
    EXPECT_TRUE(tabs->tabBar()->isHidden());
    nav->popViewController(false);
    EXPECT_FALSE(tabs->tabBar()->isHidden());
}

struct LeaveCase {
    const char* name;
    // When the pushed screen asks to be popped. All three moments fall inside the push, before it
    // has finished.
    AskingController::Moment moment;
};

const LeaveCase kLeaveCases[] = {
    {"AsItLoads", AskingController::Moment::load},
    {"AsItWillAppear", AskingController::Moment::willAppear},
    {"AsItHasAppeared", AskingController::Moment::didAppear},
};

class PopDuringPush : public ControllerTest, public WithCase<LeaveCase> {};

// The push ends first, then the pop: the user is back on the root, its view
// shown and the tab bar back, never on a screen the stack no longer holds.
CASE_TEST(PopDuringPush, APopAskedWhileTheScreenIsPushedRunsOnceThePushHasFinished) {
    auto root = screen("Root");
    auto nav = std::make_shared<UINavigationController>(root);
    auto tabs = std::make_shared<UITabBarController>();
    tabs->setViewControllers({nav});
    show(tabs);
    std::shared_ptr<UIViewController> answered;
    auto leaver = std::make_shared<AskingController>("Leaver", trace, GetParam().moment, [&](UIViewController& self) {
        // Runs inside the push, so the pop can only be queued here. It still returns the leaver at
        // once, and the result is kept to be checked after the push.
        answered = self.navigationController()->popViewController(true);
    });
    leaver->hidesBottomBarWhenPushed = true;
    // Nothing drains the run loop after this call: both the push and the pop waiting behind it are
    // over when it returns, even though both are asked with animation.
    nav->pushViewController(leaver, true);

    // The same trace is expected for every moment. The leaver gets its full set of appearing calls
    // before the first disappearing one, even when it asked to leave while loading.
    EXPECT_EQ(takeTrace(), "Leaver.load Root.willDisappear Leaver.willAppear Root.didDisappear Leaver.didAppear "
                           "Leaver.willDisappear Root.willAppear Leaver.didDisappear Root.didAppear");
    EXPECT_EQ(answered, leaver) << "the pop answers the screen it pops";
    EXPECT_EQ(nav->viewControllers(), (std::vector<std::shared_ptr<UIViewController>>{root}));
    EXPECT_EQ(leaver->parent(), nullptr);
    // The views must follow the stack too: the root's view is back inside the controller's and the
    // leaver's is in no view at all.
    EXPECT_EQ(root->view()->superview(), nav->view());
    EXPECT_EQ(leaver->view()->superview(), nullptr);
    EXPECT_EQ(nav->navigationBar()->items().size(), 1u);
    EXPECT_FALSE(tabs->tabBar()->isHidden());
}

INSTANTIATE_CASES(Moments, PopDuringPush, kLeaveCases, [](const auto& info) { return std::string(info.param.name); });

// Changes asked during a change run in the order asked, each on the stack
// the one before it left.
TEST_F(UINavigationControllerTest, ChangesAskedDuringAPushRunInTheirOrderAfterIt) {
    auto root = screen("Root");
    auto nav = std::make_shared<UINavigationController>(root);
    show(nav);
    auto next = screen("Next");
    bool pushed = false;
    auto first = std::make_shared<AskingController>("First", trace, AskingController::Moment::load,
                                                    [&](UIViewController& self) {
                                                        // Runs while First loads, with the stack already
                                                        // Root, First. The three changes wait and then give
                                                        // Root, First, Next, then Root, then Root, First.
                                                        auto navigation = self.navigationController();
                                                        navigation->pushViewController(next, false,
                                                                                       [&] { pushed = true; });
                                                        (void)navigation->popToRootViewController(false);
                                                        // First is still on the stack when this is asked,
                                                        // and a push of a stacked screen is ignored. It goes
                                                        // through because that is judged when its turn
                                                        // comes, after the pop to the root has taken First
                                                        // away.
                                                        navigation->pushViewController(self.sharedController(), false);
                                                    });
    nav->pushViewController(first, false);
    EXPECT_EQ(nav->viewControllers(), (std::vector<std::shared_ptr<UIViewController>>{root, first}));
    EXPECT_EQ(first->view()->superview(), nav->view());
    // Next was pushed and popped again by the waiting changes, so it must not be left with a
    // parent.
    EXPECT_EQ(next->parent(), nullptr);
    EXPECT_FALSE(pushed) << "a deferred push's completion still comes on the main queue";
    RunLoop::main().drain();
    EXPECT_TRUE(pushed);
}


// A screen that runs `appeared` every time it has appeared.
class AppearingController : public UIViewController {
public:
    std::function<void(UIViewController&)> appeared;
    void viewDidAppear(bool animated) override {
        UIViewController::viewDidAppear(animated);
        // The callback may be unset, as it is for the parent while the controller is first shown.
        if (appeared) appeared(*this);
    }
};

// A parent that pushes a screen every time it appears, under screens that
// pop themselves as they appear: each change asks the next while it runs,
// and the rounds go on from one place, at one depth of calls, until the
// parent stops pushing, however many there are.
TEST_F(UINavigationControllerTest, ChangesThatEachAskTheNextGoRoundAtOneDepthOfCalls) {
    auto parent = std::make_shared<AppearingController>();
    auto nav = std::make_shared<UINavigationController>(parent);
    show(nav);
    constexpr int kRounds = 5000;
    int rounds = 0;
    int deeper = 0;
    std::optional<std::uintptr_t> depth;
    // Makes a new screen for each round. Its callback reaches the controller through the screen it
    // is given and captures nothing, so the screen holds no reference to itself.
    const auto leaver = [] {
        auto screen = std::make_shared<AppearingController>();
        screen->appeared = [](UIViewController& self) { (void)self.navigationController()->popViewController(false); };
        return screen;
    };
    // Set only after show(), so the parent's first appearance is not counted. Round 1 is its
    // return after the first leaver has popped itself.
    parent->appeared = [&](UIViewController& self) {
        // Where this call's frame stands: the same every round, or the
        // rounds stop before the stack runs out.
        const volatile char here = 0;
        const auto at = reinterpret_cast<std::uintptr_t>(&here);
        if (!depth) depth = at;
        // A different address means this call runs at another stack depth. Returning without a
        // push ends the chain, so a failure shows up as a nonzero count and too few rounds instead
        // of a crash.
        if (at != *depth) {
            ++deeper;
            return;
        }
        // Rounds 1 to 4999 each push another leaver and round 5000 pushes none, which lets the
        // chain end. With the push below that makes 5000 leavers.
        if (++rounds < kRounds) self.navigationController()->pushViewController(leaver(), false);
    };
    // Starts the chain, and returns only when all the rounds are over, since the checks follow
    // without a drain.
    nav->pushViewController(leaver(), false);
    EXPECT_EQ(rounds, kRounds);
    EXPECT_EQ(deeper, 0) << "a change ran inside another's end";
    EXPECT_EQ(nav->viewControllers(), (std::vector<std::shared_ptr<UIViewController>>{parent}));
    EXPECT_EQ(parent->view()->superview(), nav->view());
    EXPECT_EQ(nav->navigationBar()->items().size(), 1u);
}

// Changes asked while another runs answer from the stack the changes
// before them leave: a pop behind a push the screen that push brings,
// which is the one it pops, and the pops after it what each takes away.
TEST_F(UINavigationControllerTest, AChangeAskedBehindOthersAnswersWhatItWillDo) {
    auto root = screen("Root");
    auto below = screen("Below");
    auto nav = std::make_shared<UINavigationController>(root);
    // Pushed before the controller is shown, so the root is covered from the start and its view
    // has not loaded. That is why Root.load comes so late in the trace below.
    nav->pushViewController(below, false);
    show(nav);
    auto brought = screen("Brought");
    std::shared_ptr<UIViewController> popped;
    std::optional<std::vector<std::shared_ptr<UIViewController>>> poppedTo;
    std::vector<std::shared_ptr<UIViewController>> poppedToRoot;
    // Starts as the root and not as null, so the null expected below can only have come from the
    // pop.
    std::shared_ptr<UIViewController> poppedOnRoot = root;
    std::shared_ptr<UIViewController> asking;
    asking = std::make_shared<AskingController>("Asking", trace, AskingController::Moment::load,
                                                [&](UIViewController& self) {
                                                    auto navigation = self.navigationController();
                                                    // The stack is Root, Below, Asking here. Behind this
                                                    // push, the pop takes Brought, the pop to Below
                                                    // takes Asking, the pop to the root takes Below, and
                                                    // the last pop finds only the root and answers null.
                                                    navigation->pushViewController(brought, false);
                                                    popped = navigation->popViewController(false);
                                                    poppedTo = navigation->popToViewController(below, false);
                                                    poppedToRoot = navigation->popToRootViewController(false);
                                                    poppedOnRoot = navigation->popViewController(false);
                                                });
    nav->pushViewController(asking, false);

    EXPECT_EQ(popped, brought) << "the pop answers the screen it pops, not the one on top when it was asked";
    EXPECT_EQ(poppedTo, (std::vector<std::shared_ptr<UIViewController>>{asking}));
    EXPECT_EQ(poppedToRoot, (std::vector<std::shared_ptr<UIViewController>>{below}));
    EXPECT_EQ(poppedOnRoot, nullptr) << "the changes before it leave the root alone";
    EXPECT_EQ(nav->viewControllers(), (std::vector<std::shared_ptr<UIViewController>>{root}));
    // Every screen that was popped is let go by its parent, including Brought, which was on the
    // stack only between two waiting changes.
    for (const auto& gone : std::vector<std::shared_ptr<UIViewController>>{below, brought, asking}) EXPECT_EQ(gone->parent(), nullptr);
    EXPECT_EQ(root->view()->superview(), nav->view());
    // The answers were given early, but each change still runs in full: Brought loads, appears and
    // disappears although its pop was asked before it was ever shown. The last pop, on the root
    // alone, adds nothing.
    EXPECT_EQ(takeTrace(), "Asking.load Below.willDisappear Asking.willAppear Below.didDisappear Asking.didAppear "
                           "Brought.load Asking.willDisappear Brought.willAppear Asking.didDisappear "
                           "Brought.didAppear Brought.willDisappear Asking.willAppear Brought.didDisappear "
                           "Asking.didAppear Asking.willDisappear Below.willAppear Asking.didDisappear "
                           "Below.didAppear Root.load Below.willDisappear Root.willAppear Below.didDisappear Root.didAppear");
}

}  // namespace
