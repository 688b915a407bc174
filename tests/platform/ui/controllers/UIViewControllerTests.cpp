/*
 * Checks how view controllers load, appear, present, dismiss and contain one another, largely by
 * comparing a shared trace of appearance calls with an exact string. Completions are queued and
 * cross-dissolves take time, so tests drain the main run loop for the first and advance it for the
 * second; what is checked before that is the state in mid-move. Refused presents are read from
 * standard error. The last part arranges screens from a table of cases and asks the application
 * which one is on top.
 */
#include "platform/ui/controllers/UIViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/views/UIView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/platform/ui/UIViewControllerTestSupport.h"
#include "tests/support/CaseTable.h"

#include "platform/ui/controllers/UIViewControllerTransitionCoordinator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using UIViewControllerTest = ControllerTest;

TEST_F(UIViewControllerTest, ViewLoadsLazilyOnceThroughLoadViewThenViewDidLoad) {
    struct Custom : UIViewController {
        int loads = 0, didLoads = 0;
        void loadView() override {
            ++loads;
            // The view has to be in place when this returns, because viewDidLoad comes next and
            // expects isViewLoaded to hold.
            setView(std::make_shared<UIView>(CGRect{0, 0, 10, 10}));
        }
        void viewDidLoad() override {
            ++didLoads;
            EXPECT_TRUE(isViewLoaded());
        }
    };
    auto vc = std::make_shared<Custom>();
    EXPECT_FALSE(vc->isViewLoaded());
    // Asks for the view without causing a load; the call to view() below is what starts one.
    EXPECT_EQ(vc->viewIfLoaded(), nullptr);
    auto v = vc->view();
    // Neither this nor the second view() finds anything left to load, so both counters stay at 1.
    vc->loadViewIfNeeded();
    EXPECT_EQ(vc->view(), v);
    EXPECT_EQ(v->frame().size.width, 10);
    EXPECT_EQ(vc->loads, 1);
    EXPECT_EQ(vc->didLoads, 1);
    // The view's next responder is its controller.
    EXPECT_EQ(v->next(), vc);
}

TEST_F(UIViewControllerTest, LifeCycleOrderAcrossPushPresentDismissAndPop) {
    auto a = screen("A");
    auto nav = std::make_shared<UINavigationController>(a);
    // Sets the root by hand instead of through show, so that A's own load and appearance are still
    // in the trace to be read.
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    EXPECT_EQ(takeTrace(), "A.load A.willAppear A.didAppear");

    auto b = screen("B");
    nav->pushViewController(b, true);
    // Nothing advances the run loop in this test: animated moves of the default style make all
    // their appearance calls before they return.
    EXPECT_EQ(takeTrace(), "B.load A.willDisappear B.willAppear A.didDisappear B.didAppear");

    auto c = screen("C");
    b->present(c, true);
    // Presented from a pushed screen, the whole stack is the presenter.
    EXPECT_EQ(c->presentingViewController(), nav);
    // The presenter is the navigation controller, yet a screen inside it is given the same answer,
    // so a pushed screen can ask for what it presented.
    EXPECT_EQ(b->presentedViewController(), c);
    // The did calls come in another order than in a push. There A.didDisappear came before
    // B.didAppear; here the new screen finishes first and the covered one last.
    EXPECT_EQ(takeTrace(), "C.load B.willDisappear C.willAppear C.didAppear B.didDisappear");

    c->dismiss(true);
    // As in the present, the screen coming into view finishes before the one that leaves.
    EXPECT_EQ(takeTrace(), "C.willDisappear B.willAppear B.didAppear C.didDisappear");
    EXPECT_EQ(nav->presentedViewController(), nullptr);

    nav->popViewController(true);
    EXPECT_EQ(takeTrace(), "B.willDisappear A.willAppear B.didDisappear A.didAppear");
}

TEST_F(UIViewControllerTest, OverStylesLeaveTheScreenBehindWithoutAppearanceCalls) {
    for (auto style : {UIModalPresentationStyle::overFullScreen, UIModalPresentationStyle::overCurrentContext,
                       UIModalPresentationStyle::custom}) {
        // Each style gets fresh screens and a new root, so no round depends on the state the one
        // before left.
        auto a = screen("A");
        show(a);
        auto b = screen("B");
        b->modalPresentationStyle = style;
        a->present(b, false);
        EXPECT_EQ(takeTrace(), "B.load B.willAppear B.didAppear");
        EXPECT_EQ(a->appearance(), UIViewControllerAppearance::appeared);
        b->dismiss(false);
        EXPECT_EQ(takeTrace(), "B.willDisappear B.didDisappear");
    }
}

TEST_F(UIViewControllerTest, CompletionsRunLaterOnTheMainQueueInCallOrder) {
    auto a = screen("A");
    show(a);
    std::string order;
    auto b = screen("B");
    a->present(b, true, [&] { order += "presented "; });
    // Asked before the present's completion has had a chance to run. Both completions wait in the
    // queue and keep their order.
    b->dismiss(true, [&] { order += "dismissed"; });
    EXPECT_EQ(order, "") << "a completion never runs inside the call";
    RunLoop::main().drain();
    EXPECT_EQ(order, "presented dismissed");
}

TEST_F(UIViewControllerTest, DismissWithNothingPresentedDismissesItselfAndARepeatDoesNothing) {
    auto a = screen("A");
    show(a);
    auto b = screen("B");
    a->present(b, false);
    int completions = 0;
    // This is the one completion that counts. By the next call B is no longer presented, and a
    // dismissal with nothing to dismiss drops its completion.
    b->dismiss(false, [&] { ++completions; });
    b->dismiss(false, [&] { ++completions; });
    a->dismiss(false, [&] { ++completions; });  // a window root presents nothing and is not presented
    RunLoop::main().drain();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(b->presentingViewController(), nullptr);
}

TEST_F(UIViewControllerTest, DismissInsideAPresentedStackDismissesTheStack) {
    auto a = screen("A");
    show(a);
    auto inner = screen("Inner");
    auto modalNav = std::make_shared<UINavigationController>(inner);
    a->present(modalNav, false);
    auto deeper = screen("Deeper");
    modalNav->pushViewController(deeper, false);
    takeTrace();
    // Deeper presents nothing and was pushed, not presented, so the request passes to the
    // navigation controller around it, which A presented.
    deeper->dismiss(false);
    EXPECT_EQ(a->presentedViewController(), nullptr);
    // Inner is not in the trace: it had disappeared already when Deeper was pushed over it.
    EXPECT_EQ(takeTrace(), "Deeper.willDisappear A.willAppear A.didAppear Deeper.didDisappear");
}

TEST_F(UIViewControllerTest, DismissOnAPushedScreenRemovesEveryPresentedScreenAbove) {
    auto a = screen("A");
    auto nav = std::make_shared<UINavigationController>(a);
    show(nav);
    auto b = screen("B");
    nav->pushViewController(b, false);
    auto c = screen("C");
    auto d = screen("D");
    b->present(c, false);
    c->present(d, false);
    takeTrace();
    // B is not presented itself, but the stack it belongs to presents C. The dismissal therefore
    // removes C and D and leaves B where it is.
    b->dismiss(false);
    EXPECT_EQ(nav->presentedViewController(), nullptr);
    EXPECT_EQ(c->presentedViewController(), nullptr);
    // C sat covered under D: only the screen on top leaves visibly.
    EXPECT_EQ(takeTrace(), "D.willDisappear B.willAppear B.didAppear D.didDisappear");
}

// A presented screen that closes itself as it loads or appears is closed
// once its presentation has landed, faded or not: its view leaves the
// window and the presenter is back on screen, never covered by a screen
// nothing presents any more.
TEST_F(UIViewControllerTest, ADismissalAskedDuringAPresentationRunsOnceItHasLanded) {
    using Moment = AskingController::Moment;
    for (const bool faded : {false, true}) {
        for (const Moment moment : {Moment::load, Moment::willAppear, Moment::didAppear}) {
            SCOPED_TRACE(std::string(faded ? "faded " : "") + std::to_string(static_cast<int>(moment)));
            auto root = screen("Root");
            show(root);
            auto leaver = std::make_shared<AskingController>("Leaver", trace, moment,
                                                             [](UIViewController& self) { self.dismiss(false); });
            auto nav = std::make_shared<UINavigationController>(leaver);
            // The style goes on the navigation controller because that is what gets presented; the
            // screen that asks to leave is inside it.
            if (faded) nav->modalTransitionStyle = UIModalTransitionStyle::crossDissolve;
            root->present(nav, faded);
            // One duration is enough for both moves: the present fades, but the screen closes
            // itself with an unanimated dismissal.
            if (faded) RunLoop::main().advance(UIViewController::systemTransitionDuration);
            EXPECT_EQ(root->presentedViewController(), nullptr);
            EXPECT_EQ(nav->presentingViewController(), nullptr);
            EXPECT_EQ(nav->view()->superview(), nullptr) << "the closed screen's view left the window";
            EXPECT_EQ(root->appearance(), UIViewControllerAppearance::appeared);
            // The same string holds for all six rounds. Even when asked from load, the dismissal
            // begins after Root.didDisappear, the last call of the presentation.
            EXPECT_EQ(takeTrace(), "Leaver.load Root.willDisappear Leaver.willAppear Leaver.didAppear Root.didDisappear "
                                   "Leaver.willDisappear Root.willAppear Root.didAppear Leaver.didDisappear");
        }
    }
}

// A screen that presents from its viewDidAppear as a dismissal over it lands
// (the next prompt once a form closes) shows what it asked, whether the
// dismissal faded or not and whether the screen sits in a container that is
// the presenter: the dismissed screen is gone before the screen comes back.
TEST_F(UIViewControllerTest, APresentAskedAsADismissalLandsIsShown) {
    struct PresentingOnReturn : TracingController {
        using TracingController::TracingController;
        std::shared_ptr<UIViewController> next;
        void viewDidAppear(bool animated) override {
            // Goes first so that Root.didAppear is in the trace before the present adds Next.load,
            // the order looked for below.
            TracingController::viewDidAppear(animated);
            // Clears next before presenting. When Next is dismissed and this screen appears again,
            // there is nothing left to present, and the host ends up presenting nothing.
            if (next) present(std::exchange(next, nullptr), false);
        }
    };
    for (const bool faded : {false, true}) {
        for (const bool contained : {false, true}) {
            SCOPED_TRACE(std::string(faded ? "faded" : "at once") + (contained ? ", in a container" : ""));
            auto root = std::make_shared<PresentingOnReturn>("Root", trace);
            std::shared_ptr<UIViewController> host = root;
            // Root still makes the requests, but its container is now the presenter, so the checks
            // below compare with host and not with root.
            if (contained) host = std::make_shared<UINavigationController>(root);
            show(host);
            auto cover = screen("Cover");
            if (faded) cover->modalTransitionStyle = UIModalTransitionStyle::crossDissolve;
            root->present(cover, false);
            auto next = screen("Next");
            // Handed over after show and the cover's present; set earlier, it would go up on
            // root's first appearance.
            root->next = next;
            trace->clear();

            cover->dismiss(faded);
            // An unanimated dismissal has landed already, so only the faded one needs time to
            // pass.
            if (faded) RunLoop::main().advance(UIViewController::systemTransitionDuration);
            RunLoop::main().drain();

            EXPECT_EQ(host->presentedViewController(), next);
            EXPECT_EQ(next->presentingViewController(), host);
            EXPECT_EQ(cover->presentingViewController(), nullptr);
            EXPECT_EQ(next->appearance(), UIViewControllerAppearance::appeared);
            EXPECT_EQ(root->appearance(), UIViewControllerAppearance::disappeared) << "Next covers it";
            ASSERT_NE(next->view()->superview(), nullptr);
            EXPECT_TRUE(next->view()->superview()->isWindow());
            EXPECT_EQ(cover->view()->superview(), nullptr);
            // Looks for just this pair side by side: the present asked in viewDidAppear goes ahead
            // at once, with no other appearance call in between.
            EXPECT_NE(takeTrace().find("Root.didAppear Next.load"), std::string::npos);
            next->dismiss(false);
            RunLoop::main().drain();
            EXPECT_EQ(host->presentedViewController(), nullptr);
        }
    }
}

TEST_F(UIViewControllerTest, PresentingWhileAlreadyPresentingIsIgnored) {
    auto a = screen("A");
    show(a);
    a->present(screen("B"), false);
    bool ran = false;
    auto other = screen("Other");
    a->present(other, false, [&] { ran = true; });
    RunLoop::main().drain();
    EXPECT_FALSE(ran);
    EXPECT_EQ(other->presentingViewController(), nullptr);
    // The refusal comes before the refused screen's view is touched, so it has not even been
    // loaded.
    EXPECT_FALSE(other->isViewLoaded());
}

// A controller that cannot show what it presents refuses the present: its
// completion never runs, nothing reaches the window, one line says why.
struct RefusedCase {
    const char* name;
    // Sets the scene up on the root shown in the window; returns the presenter.
    std::function<std::shared_ptr<UIViewController>(const std::shared_ptr<std::string>& trace,
                                                    const std::shared_ptr<UIViewController>& root)>
        presenter;
    // The complete standard error text, newline included. Controllers appear by class and not by
    // the name given to screen, which is why both sides read TracingController.
    std::string line;
};

class RefusedPresentTest : public ControllerTest, public WithCase<RefusedCase> {};

const std::vector<RefusedCase> kRefusedCases = {
    {"NeverInAWindow", [](const auto& trace, const auto&) -> std::shared_ptr<UIViewController> {
         // Never made a root or presented, so it has no window; the root on screen plays no part
         // in this case.
         return std::make_shared<TracingController>("Off", trace);
     },
     "Refused to present TracingController on TracingController, whose view is not in the window\n"},
    {"DismissedAlready",
     [](const auto& trace, const auto& root) -> std::shared_ptr<UIViewController> {
         auto sheet = std::make_shared<TracingController>("Sheet", trace);
         root->present(sheet, false);
         // Without animation the sheet has left the window when this returns, so the message is
         // the same as for a screen that was never shown.
         sheet->dismiss(false);
         return sheet;
     },
     "Refused to present TracingController on TracingController, whose view is not in the window\n"},
    {"FadingOut",
     [](const auto& trace, const auto& root) -> std::shared_ptr<UIViewController> {
         auto sheet = std::make_shared<TracingController>("Sheet", trace);
         sheet->modalTransitionStyle = UIModalTransitionStyle::crossDissolve;
         root->present(sheet, false);
         // An animated cross-dissolve is still running when the presenter is returned. That makes
         // this a dismissal in progress, with a message of its own, where the unanimated one above
         // is already over.
         sheet->dismiss(true);
         return sheet;
     },
     "Refused to present TracingController on TracingController, which is being dismissed\n"},
};

CASE_TEST(RefusedPresentTest, TheCompletionNeverRunsAndOneLineSaysWhy) {
    const auto& c = GetParam();
    auto root = screen("Root");
    show(root);
    auto presenter = c.presenter(trace, root);
    auto alert = screen("Alert");
    bool ran = false;
    // Starts after the presenter has been set up, so that only what the refused present writes is
    // compared.
    testing::internal::CaptureStderr();
    presenter->present(alert, true, [&] { ran = true; });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
    // Lets the sheet of the fading case finish leaving; until then the root could not present the
    // alert below. It also gives a wrongly queued completion the chance to show itself.
    RunLoop::main().advance(1);
    RunLoop::main().drain();
    EXPECT_FALSE(ran);
    EXPECT_EQ(alert->presentingViewController(), nullptr);
    EXPECT_NE(alert->appearance(), UIViewControllerAppearance::appeared);
    // Asks isViewLoaded first because view() would load the view, and the check itself would then
    // change what it checks.
    EXPECT_FALSE(alert->isViewLoaded() && alert->view()->window());
    // What stays presents it.
    root->present(alert, false, [&] { ran = true; });
    RunLoop::main().drain();
    EXPECT_TRUE(ran);
    // The refused alert is still usable: the same object now goes up on the root.
    EXPECT_EQ(alert->view()->window(), window);
}

INSTANTIATE_CASES(Cases, RefusedPresentTest, kRefusedCases, [](const auto& info) { return std::string(info.param.name); });

// A controller presents one controller at a time: a second present, while
// the first stands or is still rising, is refused with one line naming
// both, its completion never run; once the first has gone it presents.
TEST_F(UIViewControllerTest, ASecondPresentIsRefusedWithOneLine) {
    auto root = screen("Root");
    show(root);
    // The first round has the sheet standing when the second present comes, the next has it still
    // fading in.
    for (const bool rising : {false, true}) {
        auto sheet = screen("Sheet");
        // Counts only in the animated round, where it keeps the sheet rising past the end of the
        // present call.
        sheet->modalTransitionStyle = UIModalTransitionStyle::crossDissolve;
        root->present(sheet, rising);
        auto second = screen("Second");
        bool ran = false;
        testing::internal::CaptureStderr();
        root->present(second, false, [&] { ran = true; });
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Refused to present TracingController on TracingController, which is already presenting "
                  "TracingController\n");
        // Ends the fade of the rising round, so that the sheet is fully up before it is dismissed,
        // and shows that the refused present was not merely put off.
        RunLoop::main().advance(1);
        EXPECT_FALSE(ran);
        EXPECT_EQ(second->presentingViewController(), nullptr);
        EXPECT_EQ(root->presentedViewController(), sheet);
        // Called on the root, which presents the sheet, so it is the sheet that goes and the root
        // that stays.
        root->dismiss(false);
        RunLoop::main().drain();
        // The same controller that was refused a moment ago; the refusal left nothing on it that
        // blocks a new present.
        root->present(second, false, [&] { ran = true; });
        RunLoop::main().drain();
        EXPECT_TRUE(ran);
        // Frees the root again, since the next round starts with a present of its own.
        root->dismiss(false);
        RunLoop::main().drain();
    }
}

// Dismissing the bottom of a chain takes the chain and every view of it out
// of the window; while it fades, what it takes says so, and the move's
// coordinator tells when it has landed, when what stays can present.
TEST_F(UIViewControllerTest, ADismissalTakesTheChainAndItsViewsAndSaysWhenItHasLanded) {
    auto root = screen("Root");
    show(root);
    auto sheet = screen("Sheet");
    sheet->modalTransitionStyle = UIModalTransitionStyle::crossDissolve;
    root->present(sheet, false);
    auto alert = screen("Alert");
    // Leaves the sheet's view in the window beneath the alert, so the dismissal has two views to
    // take out and not just the top one.
    alert->modalPresentationStyle = UIModalPresentationStyle::overFullScreen;
    sheet->present(alert, false);
    ASSERT_EQ(alert->view()->window(), window);
    // Both presents were unanimated and are over. A coordinator exists while a move is running and
    // not after it.
    EXPECT_EQ(sheet->transitionCoordinator(), nullptr);

    // The root presents the sheet and the sheet the alert, so one call at the bottom takes both.
    // The sheet's cross-dissolve makes it last long enough to be looked at midway.
    root->dismiss(true);
    EXPECT_TRUE(sheet->isBeingDismissed() && alert->isBeingDismissed());
    EXPECT_FALSE(root->isBeingDismissed());
    auto coordinator = sheet->transitionCoordinator();
    ASSERT_NE(coordinator, nullptr);
    // All three screens hand out one coordinator, the staying root included, so any of them can be
    // asked when the move lands.
    EXPECT_EQ(alert->transitionCoordinator(), coordinator);
    EXPECT_EQ(root->transitionCoordinator(), coordinator);
    std::string landed;
    // Passes no animation, just the completion. It notes whether the root had let go of the chain
    // by then and presents at once, which would be refused if the root were still presenting.
    coordinator->animate(nullptr, [&] {
        landed = root->presentedViewController() ? "still presenting" : "landed";
        root->present(screen("Next"), false);
    });
    // Runs what is queued without letting time pass. The fade is still under way, so landed has to
    // be empty.
    RunLoop::main().drain();
    EXPECT_EQ(landed, "");

    RunLoop::main().advance(UIViewController::systemTransitionDuration);
    RunLoop::main().drain();
    EXPECT_EQ(landed, "landed");
    // Both links of the chain must be fully released: no presenter, nothing presented, no window,
    // and no longer marked as being dismissed.
    for (const auto& gone : {sheet, alert}) {
        EXPECT_FALSE(gone->isBeingDismissed());
        EXPECT_EQ(gone->presentingViewController(), nullptr);
        EXPECT_EQ(gone->presentedViewController(), nullptr);
        EXPECT_EQ(gone->appearance(), UIViewControllerAppearance::disappeared);
        EXPECT_EQ(gone->view()->window(), nullptr);
    }
    // This screen was made inside the completion and no variable holds it, so it is found through
    // the root and known by its name.
    auto next = std::dynamic_pointer_cast<TracingController>(root->presentedViewController());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->name(), "Next");
    EXPECT_EQ(next->view()->window(), window);
}

TEST_F(UIViewControllerTest, ChildAddedToAScreenOnScreenAppearsAndFindsItsContainers) {
    auto a = screen("A");
    auto nav = std::make_shared<UINavigationController>(a);
    auto tabs = std::make_shared<UITabBarController>();
    tabs->setViewControllers({nav});
    show(tabs);
    auto child = screen("Child");
    a->addChild(child);
    // Asking for the child's view here is what loads it, and adding it to a view already on screen
    // is why the child has to appear as well.
    a->view()->addSubview(child->view());
    child->didMove(a);
    EXPECT_EQ(takeTrace(), "Child.load Child.willAppear Child.didAppear");
    EXPECT_EQ(child->parent(), a);
    // The child is in no stack or tab itself; both are found by going up through its parents, from
    // A to the navigation controller and on to the tabs.
    EXPECT_EQ(child->navigationController(), nav);
    EXPECT_EQ(child->tabBarController(), tabs);
    // A parent's later transitions reach its children.
    nav->pushViewController(screen("B"), false);
    // In each step the parent's call comes just before its child's, and the pairs keep the usual
    // order of a push.
    EXPECT_EQ(takeTrace(), "B.load A.willDisappear Child.willDisappear B.willAppear A.didDisappear "
                           "Child.didDisappear B.didAppear");
    child->willMove(nullptr);
    child->removeFromParent();
    EXPECT_TRUE(a->children().empty());
    EXPECT_EQ(child->navigationController(), nullptr);
}

TEST_F(UIViewControllerTest, StatusBarUpdatesAreCountedAndTheTopScreenSetsTheStyle) {
    struct Light : UIViewController {
        UIStatusBarStyle preferredStatusBarStyle() const override { return UIStatusBarStyle::lightContent; }
    };
    auto a = screen("A");
    show(a);
    EXPECT_EQ(UIApplication::shared().statusBarStyle(), UIStatusBarStyle::default_);
    auto light = std::make_shared<Light>();
    a->present(light, false);
    EXPECT_EQ(UIApplication::shared().statusBarStyle(), UIStatusBarStyle::lightContent);
    light->setNeedsStatusBarAppearanceUpdate();
    light->setNeedsStatusBarAppearanceUpdate();
    // Every call counts, even two in a row with nothing changed between them, and the present
    // itself added none.
    EXPECT_EQ(light->statusBarAppearanceUpdateCount(), 2);
    light->dismiss(false);
    // Once the light screen has gone, the style is taken from A again; nothing has to ask for an
    // update.
    EXPECT_EQ(UIApplication::shared().statusBarStyle(), UIStatusBarStyle::default_);
}

// --- the top-most walk

struct WalkCase {
    const char* name;
    // Builds the screens under a tab bar controller of two tabs and returns the expected top.
    std::function<std::shared_ptr<UIViewController>(UITabBarController&, UINavigationController& first,
                                                    UINavigationController& second)>
        arrange;
};

class TopMostWalkTest : public ControllerTest, public WithCase<WalkCase> {};

CASE_TEST(TopMostWalkTest, FindsTheScreenOnTop) {
    auto firstRoot = screen("FirstRoot");
    auto secondRoot = screen("SecondRoot");
    auto first = std::make_shared<UINavigationController>(firstRoot);
    auto second = std::make_shared<UINavigationController>(secondRoot);
    auto tabs = std::make_shared<UITabBarController>();
    tabs->setViewControllers({first, second});
    show(tabs);
    // The case is arranged after the tabs are on screen, so its pushes and presents act on
    // controllers that are in the window.
    auto expected = GetParam().arrange(*tabs, *first, *second);
    EXPECT_EQ(UIApplication::topMostViewController(), expected);
}

const WalkCase kWalkCases[] = {
    {"SelectedTabRoot", [](UITabBarController&, UINavigationController& first,
                           UINavigationController&) { return first.topViewController(); }},
    {"PushedScreenOfSecondTab",
     [](UITabBarController& tabs, UINavigationController&, UINavigationController& second) {
         // Selects the second tab before pushing there. With the first still selected, the walk
         // would end at FirstRoot and not see the pushed screen.
         tabs.setSelectedIndex(1);
         auto pushed = std::make_shared<UIViewController>();
         second.pushViewController(pushed, false);
         return std::static_pointer_cast<UIViewController>(pushed);
     }},
    {"PresentedOverTabs",
     [](UITabBarController&, UINavigationController& first, UINavigationController&) {
         auto modal = std::make_shared<UIViewController>();
         // Presented from a screen deep inside the tabs, yet it lies over them all, so the walk
         // must prefer it to the selected tab's own top screen.
         first.topViewController()->present(modal, false);
         return modal;
     }},
    {"PushedInsidePresentedStack",
     [](UITabBarController&, UINavigationController& first, UINavigationController&) {
         auto modalRoot = std::make_shared<UIViewController>();
         auto modalNav = std::make_shared<UINavigationController>(modalRoot);
         first.topViewController()->present(modalNav, false);
         auto deeper = std::make_shared<UIViewController>();
         // The walk cannot stop at the presented controller: it has to enter that stack and take
         // its top, which is not the modal root.
         modalNav->pushViewController(deeper, false);
         return deeper;
     }},
    {"PresentedOnPresented",
     [](UITabBarController&, UINavigationController& first, UINavigationController&) {
         auto one = std::make_shared<UIViewController>();
         auto two = std::make_shared<UIViewController>();
         first.topViewController()->present(one, false);
         // Two presents in a chain; the walk has to follow it to the end and not stop at the
         // first.
         one->present(two, false);
         return two;
     }},
};

INSTANTIATE_CASES(Walks, TopMostWalkTest, kWalkCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIViewControllerTest, TopMostIsNullWithoutKeyWindow) {
    // The reset leaves the application without a key window, so the walk has no root to start from
    // and gives null.
    UIApplication::shared().resetForTesting();
    EXPECT_EQ(UIApplication::topMostViewController(), nullptr);
}

}  // namespace
