/*
 * Exercises the shared UIApplication: opening URLs, notification permissions, windows, and the
 * simulate calls that stand in for the keyboard, life cycle and status bar. A test changes the
 * application's state, then reads it back or compares the names an observer collected, in order.
 * The application and the default notification centre outlive a test, so observers are removed by
 * token before the locals they write to go away, and several tests end by checking what
 * resetForTesting restores. URL completions need a turn of the run loop, while the notifications
 * are expected before the simulate call returns.
 */
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIInterfaceOrientation.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/platform/ui/UIViewControllerTestSupport.h"

#include <gtest/gtest.h>

namespace {

using UIApplicationTest = ControllerTest;

TEST_F(UIApplicationTest, OpenIsRecordedAndSucceedsOnlyForInstalledSchemes) {
    auto& app = UIApplication::shared();
    app.setInstalledSchemes({"https", "line"});
    std::vector<std::string> results;
    for (auto text : {"https://www.kozuna.com/a", "line://msg/text/hi", "kakaolink://send", "LINE://x"}) {
        auto url = URL::fromString(text);
        ASSERT_TRUE(url) << text;
        // Takes text by copy because the completion runs in the drain below, after the loop
        // variable is gone; results outlives the drain and can be held by reference.
        app.open(*url, [&, text](bool ok) { results.push_back(std::string(text) + (ok ? ":yes" : ":no")); });
    }
    EXPECT_TRUE(results.empty()) << "completions come later";
    RunLoop::main().drain();
    // The upper-case scheme matches its lower-case entry, so schemes compare without regard to
    // case, and completions arrive in the order of the calls.
    EXPECT_EQ(results, (std::vector<std::string>{"https://www.kozuna.com/a:yes", "line://msg/text/hi:yes",
                                                 "kakaolink://send:no", "LINE://x:yes"}));
    // The refused URL is recorded too, which makes four and not three.
    EXPECT_EQ(app.openedURLs().size(), 4u);
    app.resetForTesting();
    EXPECT_TRUE(app.openedURLs().empty());
    // The list set above had no tel, so the reset also puts the schemes back.
    EXPECT_TRUE(app.canOpenURL(*URL::fromString("tel:01012345678")));
}

TEST_F(UIApplicationTest, NotificationKindsAreUnknownUntilTheApplicationAskedAndForgottenOnReset) {
    auto& app = UIApplication::shared();
    EXPECT_FALSE(app.currentUserNotificationTypes()) << "nothing asked yet";
    // An empty set is an answer, distinct from no answer: the optional now holds a value in which
    // no kind is allowed.
    app.setCurrentUserNotificationTypes(UIUserNotificationTypes{});
    ASSERT_TRUE(app.currentUserNotificationTypes());
    EXPECT_TRUE(app.currentUserNotificationTypes()->isEmpty()) << "the user allowed nothing";
    // One allowed kind out of the three is enough for the set not to be empty.
    app.setCurrentUserNotificationTypes(UIUserNotificationTypes{false, true, false});
    EXPECT_FALSE(app.currentUserNotificationTypes()->isEmpty());
    app.resetForTesting();
    EXPECT_FALSE(app.currentUserNotificationTypes());
}

TEST_F(UIApplicationTest, WindowsBringTheirRootOnAndOffScreen) {
    auto a = screen("A");
    window->setRootViewController(a);
    // Setting the root loads its view even while the window is hidden; the appearance calls wait
    // until the window is shown. Reading the trace also clears it, so each check sees just the new
    // events.
    EXPECT_EQ(takeTrace(), "A.load") << "a hidden window shows nothing";
    window->makeKeyAndVisible();
    EXPECT_EQ(takeTrace(), "A.willAppear A.didAppear");
    EXPECT_TRUE(window->isKeyWindow());
    EXPECT_EQ(UIApplication::shared().keyWindow(), window);
    EXPECT_EQ(UIApplication::shared().windows().size(), 1u);
    EXPECT_EQ(a->view()->window(), window);
    auto b = screen("B");
    window->setRootViewController(b);
    // The new view is loaded before the old one is told anything, then both "will" calls come
    // ahead of both "did" calls.
    EXPECT_EQ(takeTrace(), "B.load A.willDisappear B.willAppear A.didDisappear B.didAppear");
    window->setHidden(true);
    EXPECT_EQ(takeTrace(), "B.willDisappear B.didDisappear");
    // Hiding the window also gives up its key status, leaving the application with no key window.
    EXPECT_EQ(UIApplication::shared().keyWindow(), nullptr);
}

TEST_F(UIApplicationTest, KeyboardHarnessPostsFramesAndDurations) {
    std::vector<std::string> names;
    // Optionals, so that a notification posted without the entry fails the comparison instead of
    // passing as a zero.
    std::optional<CGRect> endFrame;
    std::optional<double> duration;
    auto& center = NotificationCenter::defaultCenter();
    auto t1 = center.addObserver(UIKeyboardWillShowNotification, [&](const Notification& n) {
        names.push_back(n.name);
        auto frame = n.userInfo.find(UIKeyboardFrameEndUserInfoKey);
        if (frame != n.userInfo.end()) endFrame = frame->second.rect();
        auto d = n.userInfo.find(UIKeyboardAnimationDurationUserInfoKey);
        if (d != n.userInfo.end()) duration = d->second.optDouble();
    });
    auto t2 = center.addObserver(UIKeyboardDidHideNotification, [&](const Notification& n) { names.push_back(n.name); });
    UIApplication::shared().simulateKeyboardShow({0, 552, 375, 260}, 0.3);
    UIApplication::shared().simulateKeyboardHide();
    EXPECT_EQ(names, (std::vector<std::string>{"UIKeyboardWillShowNotification", "UIKeyboardDidHideNotification"}));
    EXPECT_EQ(endFrame, (CGRect{0, 552, 375, 260}));
    EXPECT_EQ(duration, 0.3);
    center.removeObserver(t1);
    center.removeObserver(t2);
}

TEST_F(UIApplicationTest, StateHarnessPostsTheLifeCycleNotifications) {
    std::vector<std::string> names;
    auto token = NotificationCenter::defaultCenter().addObserver("", [&](const Notification& n) {
        // Keeps other notifications on the shared centre out of the list, which is compared whole.
        if (n.name.starts_with("UIApplication")) names.push_back(n.name);
    });
    auto& app = UIApplication::shared();
    // One call passes through the state in between: going to the background first resigns active,
    // and coming back enters the foreground before becoming active, so two calls post four names.
    app.simulateState(UIApplicationState::background);
    app.simulateState(UIApplicationState::active);
    EXPECT_EQ(app.applicationState(), UIApplicationState::active);
    EXPECT_EQ(names, (std::vector<std::string>{"UIApplicationWillResignActiveNotification",
                                               "UIApplicationDidEnterBackgroundNotification",
                                               "UIApplicationWillEnterForegroundNotification",
                                               "UIApplicationDidBecomeActiveNotification"}));
    NotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(UIApplicationTest, HidingOrShowingTheStatusBarChangesItsFrameOnceAndKeepsTheAnimation) {
    auto& app = UIApplication::shared();
    std::vector<std::string> posted;
    std::vector<NotificationToken> tokens;
    // Watches both names with one list, so its size grows by two for each change and its order
    // shows "will" before "did".
    for (auto name : {UIApplicationWillChangeStatusBarFrameNotification, UIApplicationDidChangeStatusBarFrameNotification})
        tokens.push_back(NotificationCenter::defaultCenter().addObserver(
            name, [&](const Notification& n) { posted.push_back(n.name); }));
    app.setStatusBarHidden(true, UIStatusBarAnimation::fade);
    EXPECT_TRUE(app.isStatusBarHidden());
    EXPECT_EQ(app.statusBarFrame().size.height, 0);
    EXPECT_EQ(app.lastStatusBarAnimation(), UIStatusBarAnimation::fade);
    EXPECT_EQ(posted, (std::vector<std::string>{"UIApplicationWillChangeStatusBarFrameNotification",
                                                "UIApplicationDidChangeStatusBarFrameNotification"}));
    app.setStatusBarHidden(true);
    EXPECT_EQ(posted.size(), 2u) << "hiding a hidden bar changes no frame";
    app.setStatusBarHidden(false, UIStatusBarAnimation::slide);
    EXPECT_EQ(posted.size(), 4u);
    EXPECT_EQ(app.statusBarFrame().size.height, 20);
    // Posts the pair although the bar was neither hidden nor shown, taking the count from 4 to 6.
    app.simulateStatusBarFrameChange();
    EXPECT_EQ(posted.size(), 6u);
    for (const auto& token : tokens) NotificationCenter::defaultCenter().removeObserver(token);
    app.resetForTesting();
    EXPECT_EQ(app.lastStatusBarAnimation(), UIStatusBarAnimation::none);
}

}  // namespace
