#include "traveler/extensions/ui/Util.h"

#include "tests/support/FeatureScreens.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ScreenWindow.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

using VC = std::shared_ptr<UIViewController>;

// Builds a screen tree on the key window and names the screen the walk must
// find.
struct TopCase {
    const char* name;
    std::function<VC(const std::shared_ptr<UIWindow>&)> build;
};

// Titles turn up in the failure message, where they tell the screens of a tree apart.
VC named(const char* title) {
    auto vc = std::make_shared<UIViewController>();
    vc->setTitle(title);
    return vc;
}

// A paging container as the kit above this area makes one: a screen with
// a current page, which the lookup installed by the fixture reads.
class PagerStandIn : public UIViewController {
public:
    explicit PagerStandIn(VC page) : page(std::move(page)) { setTitle("pager"); }
    // May be null: a container without a page, for which the lookup is expected to give the
    // container itself.
    VC page;
};

std::shared_ptr<PagerStandIn> pager(VC page) { return std::make_shared<PagerStandIn>(std::move(page)); }

const TopCase kTopCases[] = {
    {"PlainRoot",
     [](const auto& window) {
         auto root = named("root");
         window->setRootViewController(root);
         return root;
     }},
    {"TabWithNavigationGivesItsVisibleScreen",
     [](const auto& window) {
         auto detail = named("detail");
         auto navigation = std::make_shared<UINavigationController>(named("list"));
         auto tabs = std::make_shared<UITabBarController>();
         tabs->setViewControllers({navigation, named("other")});
         window->setRootViewController(tabs);
         // detail now lies over list in the selected tab, the first by default, so the walk goes
         // tabs, navigation, detail.
         navigation->pushViewController(detail, false);
         return detail;
     }},
    {"TabWithPlainScreen",
     [](const auto& window) {
         auto second = named("second");
         auto tabs = std::make_shared<UITabBarController>();
         tabs->setViewControllers({named("first"), second});
         // Moves off the initial tab, so an answer that took the first one would fail.
         tabs->setSelectedIndex(1);
         window->setRootViewController(tabs);
         return second;
     }},
    {"EmptyNavigationGivesItself",
     [](const auto& window) {
         auto navigation = std::make_shared<UINavigationController>();
         window->setRootViewController(navigation);
         return std::static_pointer_cast<UIViewController>(navigation);
     }},
    {"ModalOverTabsWins",
     [](const auto& window) {
         auto tabs = std::make_shared<UITabBarController>();
         tabs->setViewControllers({std::make_shared<UINavigationController>(named("list"))});
         window->setRootViewController(tabs);
         auto modal = named("modal");
         // The modal is presented by the tab controller and wins over list, which is still on the
         // selected tab's stack.
         tabs->present(modal, false);
         return modal;
     }},
    {"ModalNavigationIsLookedInto",
     [](const auto& window) {
         auto root = named("root");
         window->setRootViewController(root);
         auto form = named("form");
         // The navigation controller is what gets presented; the walk has to step into it to reach
         // form.
         root->present(std::make_shared<UINavigationController>(form), false);
         return form;
     }},
    {"ChainOfModalsToItsEnd",
     [](const auto& window) {
         auto root = named("root");
         window->setRootViewController(root);
         auto first = named("first");
         auto second = named("second");
         root->present(first, false);
         // second is presented by first, not by root, so following one presentation is not enough.
         first->present(second, false);
         return second;
     }},
    {"NavigationWithPagerGivesItsPage",
     [](const auto& window) {
         auto page = named("page");
         window->setRootViewController(std::make_shared<UINavigationController>(pager(page)));
         return page;
     }},
    {"NavigationWithPagerWithoutPageGivesThePager",
     [](const auto& window) {
         auto empty = pager(nullptr);
         window->setRootViewController(std::make_shared<UINavigationController>(empty));
         return std::static_pointer_cast<UIViewController>(empty);
     }},
    {"PagerRootGivesItsPage",
     [](const auto& window) {
         auto page = named("page");
         window->setRootViewController(pager(page));
         return page;
     }},
    {"PagerRootWithoutPageGivesItself",
     [](const auto& window) {
         auto empty = pager(nullptr);
         window->setRootViewController(empty);
         return std::static_pointer_cast<UIViewController>(empty);
     }},
    {"PagerPresentedModallyGivesItsPage",
     [](const auto& window) {
         auto root = named("root");
         window->setRootViewController(root);
         auto page = named("page");
         root->present(std::make_shared<UINavigationController>(pager(page)), false);
         return page;
     }},
    {"PagerInSelectedTabIsNotLookedInto",
     [](const auto& window) {
         // The same navigation and pager pair gives the page when it is the window's root; under a
         // tab the walk stops at the pager. A change to the paging step has to keep this
         // difference.
         auto inTab = pager(named("page"));
         auto tabs = std::make_shared<UITabBarController>();
         tabs->setViewControllers({std::make_shared<UINavigationController>(inTab)});
         window->setRootViewController(tabs);
         return std::static_pointer_cast<UIViewController>(inTab);
     }},
};

class TopViewControllerBTest : public CaseTest<TopCase> {
protected:
    void SetUp() override {
        UIApplication::shared().resetForTesting();
        // The result has two levels: std::nullopt means the screen is no paging container, while
        // an optional holding null means a container without a page. Returning container->page
        // wraps it in the optional even when it is null, and that keeps the two apart.
        Util::pagingContainerPage() = [](const VC& screen) -> std::optional<VC> {
            auto container = std::dynamic_pointer_cast<PagerStandIn>(screen);
            if (!container) return std::nullopt;
            return container->page;
        };
    }
    void TearDown() override {
        resetFeatureScreensForTesting();
        UIApplication::shared().resetForTesting();
    }
    ScopedManualClock clock;
};

CASE_TEST(TopViewControllerBTest, FindsTheScreenOnTop) {
    ScreenWindow window;
    // Shows the window without a root first; the case's build function then sets the root.
    window.show(nullptr);
    const VC expected = GetParam().build(window.window());
    RunLoop::main().advance(1);
    const VC found = Util::topViewControllerB();
    ASSERT_TRUE(found);
    EXPECT_EQ(found, expected) << "found " << found->title().value_or("(untitled)");
}

INSTANTIATE_CASES(Trees, TopViewControllerBTest, kTopCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(TopViewControllerBEdgeTest, NoKeyWindowOrRootGivesNothing) {
    UIApplication::shared().resetForTesting();
    EXPECT_EQ(Util::topViewControllerB(), nullptr);
    ScreenWindow window;
    // The first check has no window at all; this one has a window whose root is still missing.
    window.show(nullptr);
    EXPECT_EQ(Util::topViewControllerB(), nullptr);
    UIApplication::shared().resetForTesting();
}

// The first lookup stops at a tab's own screen: routes present on it.
TEST(TopViewControllerTest, GivesTheSelectedTabItselfOrTheLastModal) {
    UIApplication::shared().resetForTesting();
    ScopedManualClock clock;
    EXPECT_EQ(Util::topViewController(), nullptr);
    ScreenWindow window;
    window.show(nullptr);
    auto navigation = std::make_shared<UINavigationController>(named("list"));
    // A second screen is pushed so that the result tells the two lookups apart: this one gives
    // navigation, where the deep one would give detail.
    navigation->pushViewController(named("detail"), false);
    auto tabs = std::make_shared<UITabBarController>();
    tabs->setViewControllers({navigation, named("other")});
    window->setRootViewController(tabs);
    EXPECT_EQ(Util::topViewController(), navigation);
    auto modal = std::make_shared<UINavigationController>(named("form"));
    tabs->present(modal, false);
    // Read before the clock moves: the modal counts as soon as it is presented, and it is returned
    // itself, not its form.
    EXPECT_EQ(Util::topViewController(), modal);
    RunLoop::main().advance(1);
    UIApplication::shared().resetForTesting();
}

struct CaseCompare {
    const char* name;
    std::optional<std::string> text;
    const char* compare;
    bool equal;
};

// Absent text equals nothing, not even an empty string, while two empty strings are equal. Two
// rows need more than lowering ASCII letters: a capital sigma has to match the final form ς, and ß
// has to match SS, which changes the length in characters from 6 to 7.
const CaseCompare kCaseCompares[] = {
    {"SameText", "facebook", "facebook", true},
    {"DiffersInCase", "FaceBook", "facebook", true},
    {"AbsentText", std::nullopt, "facebook", false},
    {"AbsentVersusEmpty", std::nullopt, "", false},
    {"BothEmpty", "", "", true},
    {"DifferentText", "kakao", "naver", false},
    {"Prefix", "face", "facebook", false},
    {"GreekFinalSigma", "ΟΔΟΣ", "οδος", true},
    {"SharpSFullMapping", "straße", "STRASSE", true},
    {"HangulUnchanged", "한글", "한글", true},
};

class EqualsIgnoreCaseTest : public CaseTest<CaseCompare> {};

CASE_TEST(EqualsIgnoreCaseTest, ComparesWithoutLetterCase) {
    EXPECT_EQ(Util::equalsIgnoreCase(GetParam().text, GetParam().compare), GetParam().equal);
}

INSTANTIATE_CASES(Texts, EqualsIgnoreCaseTest, kCaseCompares,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Empty classes that differ just in type, which is what the search goes by.
class ContainedScreen : public UIViewController {};
class OtherScreen : public UIViewController {};

TEST(ContainedViewControllerTest, FindsTheClassAmongScreensAndInsideNavigationStacks) {
    auto contained = std::make_shared<ContainedScreen>();
    auto other = std::make_shared<OtherScreen>();
    auto stack = std::make_shared<UINavigationController>(other);
    stack->pushViewController(contained, false);
    using Screens = std::vector<std::shared_ptr<UIViewController>>;

    EXPECT_FALSE(Util::containedViewController<ContainedScreen>(Screens{}));
    EXPECT_TRUE(Util::containedViewController<ContainedScreen>(Screens{other, contained}));
    EXPECT_FALSE(Util::containedViewController<ContainedScreen>(Screens{other}));
    EXPECT_TRUE(Util::containedViewController<ContainedScreen>(Screens{stack})) << "looked for inside the stack";
    EXPECT_FALSE(Util::containedViewController<UINavigationController>(Screens{stack}))
        << "a navigation controller itself is not tested, only its stack";
    // Here the inner navigation controller sits on the outer one's stack, so it is tested like any
    // other screen and found.
    EXPECT_TRUE(Util::containedViewController<UINavigationController>(Screens{std::make_shared<UINavigationController>(
        std::make_shared<UINavigationController>(other))}));
}

}  // namespace
