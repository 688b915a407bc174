/*
 * Puts the coupon box on a window and checks how it reacts to a link code, the register button,
 * scroll notifications and its own appearance. The fixture sets the code before showing the
 * screen, then finds the results by walking from it: the registration through the presented
 * navigation stack, the pager through the child controllers. Table-driven cases cover the code and
 * the scrolling, while plain tests cover analytics, layout under a tab bar and the two pages.
 * Outlets are weak, so the fixture's `screen` pointer has to live as long as they are read.
 */
#include "traveler/features/rewards/KOZProfileCouponViewController.h"

#include "tests/traveler/features/rewards/RewardsTestSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/SegmentedControl.h"
#include "platform/ui/views/UIScrollView.h"
#include "tests/support/CaseTable.h"
#include "tests/support/FrameReading.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UITabBar.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/rewards/KOZProfileCouponListViewController.h"
#include "traveler/features/rewards/KOZProfilePointRegistViewController.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_profile_coupon_view_controller_tests {

namespace {

using namespace rewards_test;

class CouponBoxTest : public RewardsScreenTest {
protected:
    // The code is assigned before the screen is shown, because the box acts on it when it appears;
    // set afterwards, it would miss that first appearance.
    void open(std::optional<std::string> code = std::nullopt) {
        screen = std::make_shared<KOZProfileCouponViewController>();
        screen->code = std::move(code);
        show(screen);
        settle();
    }
    // Null stands for "no registration open": nothing presented, something other than a navigation
    // stack, an empty stack, or another screen at its root. Tests can therefore use the result
    // directly as a yes or no.
    std::shared_ptr<KOZProfilePointRegistViewController> registration() const {
        auto presented = std::dynamic_pointer_cast<UINavigationController>(screen->presentedViewController());
        if (!presented || presented->viewControllers().empty()) return nullptr;
        return std::dynamic_pointer_cast<KOZProfilePointRegistViewController>(presented->viewControllers().front());
    }
    // The pager is embedded as a child controller, so it is searched for by type and does not
    // depend on its position among the children.
    std::shared_ptr<KOZCouponPagerViewController> pager() const {
        for (const auto& child : screen->children())
            if (auto found = std::dynamic_pointer_cast<KOZCouponPagerViewController>(child)) return found;
        return nullptr;
    }

    std::shared_ptr<KOZProfileCouponViewController> screen;
};

struct CodeCase {
    const char* name;
    std::optional<std::string> code;
    bool opens;
};

// An empty code counts as no code: a link that carries the parameter without a value must not open
// the form.
const CodeCase kCodeCases[] = {
    {"NoCode", std::nullopt, false},
    {"EmptyCode", "", false},
    {"ACode", "abcd1234efgh5678", true},
};

class CouponBoxCode : public CouponBoxTest, public WithCase<CodeCase> {};

CASE_TEST(CouponBoxCode, ALinkCodeOpensTheRegistrationOnceTheBoxHasAppeared) {
    const auto& c = GetParam();
    open(c.code);
    auto regist = registration();
    EXPECT_EQ(regist != nullptr, c.opens);
    if (!regist) return;
    EXPECT_EQ(regist->code, c.code) << "handed on untouched";
    // The form receives the raw code and does the formatting itself: sixteen lower-case characters
    // become four upper-case groups with three hyphens.
    EXPECT_EQ(regist->inputTextfield.lock()->text(), "ABCD-1234-EFGH-5678");
    screen->dismiss(false);
    RunLoop::main().drain();
    // The appearance is called by hand to imitate the return from the closed form. If the box kept
    // its code, the form would open again each time the traveller came back.
    screen->viewDidAppear(false);
    EXPECT_FALSE(registration()) << "the code is honoured once";
}

INSTANTIATE_CASES(CouponBox, CouponBoxCode, kCodeCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(CouponBoxTest, TheRegisterButtonReportsAndOpensAnEmptyRegistration) {
    open();
    // Opening the box has already reported the screen, so the log is emptied to make the tap's
    // event the first line that front() reads.
    FIRAnalytics::resetForTesting();
    ASSERT_TRUE(screen->registButton.lock()->simulateTap());
    RunLoop::main().drain();
    EXPECT_EQ(analytics({"firebase_screen"}).front(), "click_register firebase_screen=my_coupon");
    ASSERT_TRUE(registration());
    EXPECT_EQ(registration()->inputTextfield.lock()->text(), "");
}

TEST_F(CouponBoxTest, EveryAppearanceReportsTheScreen) {
    open();
    // One appearance came with open() and this is the second, hence two reports below.
    screen->viewDidAppear(false);
    int views = 0;
    for (const auto& line : analytics())
        if (line == "screen my_coupon") ++views;
    EXPECT_EQ(views, 2);
}

struct ScrollCase {
    const char* name;
    std::optional<Variant::Map> userInfo;
    CGFloat offset;
};

// The starting offset of 40 differs from both outcomes, so a row expecting 40 proves that nothing
// moved. The flag has to be a real boolean: the text "true" and the integer 1 are both ignored.
const ScrollCase kScrollCases[] = {
    {"HideMovesByTheRegisterArea", Variant::Map{{"show", Variant(false)}}, 88},
    {"ShowBringsItBack", Variant::Map{{"show", Variant(true)}}, 0},
    {"NoUserInfo", std::nullopt, 40},
    {"NoShowKey", Variant::Map{{"hide", Variant(true)}}, 40},
    {"NotAFlag", Variant::Map{{"show", Variant(std::string("true"))}}, 40},
    {"ANumberIsNoFlag", Variant::Map{{"show", Variant(std::int64_t{1})}}, 40},
};

class CouponBoxScroll : public CouponBoxTest, public WithCase<ScrollCase> {};

CASE_TEST(CouponBoxScroll, MovesTheRegisterAreaOnlyForAFlag) {
    const auto& c = GetParam();
    // The manual clock is in place before the screen opens, so the scroll animation runs on time
    // that the test advances itself.
    ScopedManualClock clock;
    open();
    auto scroll = screen->scrollView.lock();
    scroll->setContentOffset(CGPoint{0, 40});
    // A case without user info is posted as an empty map, which like the wrong key gives the
    // observer no flag to act on.
    NotificationCenter::defaultCenter().post(ext::NotificationName::profileCouponSetScrollView, nullptr,
                                             c.userInfo.value_or(Variant::Map{}));
    // Past the scroll's animation.
    RunLoop::main().advance(UIScrollView::scrollAnimationDuration + 0.1);
    EXPECT_EQ(scroll->contentOffset().y, c.offset);
}

INSTANTIATE_CASES(CouponBox, CouponBoxScroll, kScrollCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Pushed on the profile tab's navigation, the tab bar shown over its
// bottom: scrolled to its end, the box has moved its register area away and
// no further, its tabs right below the bar, where a finger reaches them.
TEST_F(CouponBoxTest, AtItsEndTheTabsStandBelowTheBarWhereTheTabBarShowsAtScreenWidth) {
    screen = std::make_shared<KOZProfileCouponViewController>();
    auto profile = std::make_shared<KOZViewController>();
    auto stack = std::make_shared<UINavigationController>(profile);
    auto tabs = window.showInTabs({stack});
    stack->pushViewController(screen, false);
    settle();
    ASSERT_FALSE(tabs->tabBar()->isHidden());
    auto root = screen->view()->window();
    root->layoutIfNeeded();
    auto scroll = screen->scrollView.lock();
    // The farthest offset is content height less visible height plus the bottom inset. For
    // illustration, a content of 700 in bounds of 661 with an inset of 49 ends at 88. An end
    // beyond the register area would slide the tabs under the navigation bar; a shorter one would
    // leave part of the area showing.
    const CGFloat end =
        scroll->contentSize().height - scroll->bounds().size.height + scroll->adjustedContentInset().bottom;
    EXPECT_EQ(end, screen->registAreaHeight);
    scroll->setContentOffset(CGPoint{0, end});
    // Moving the offset changes where the strip stands on screen, so layout runs again before the
    // frames are read.
    root->layoutIfNeeded();
    const CGRect bar = frame_reading::onScreen(*stack->navigationBar());
    const CGRect strip = frame_reading::onScreen(*pager()->segmentedControl());
    EXPECT_EQ(strip.minY(), bar.maxY());
}

TEST_F(CouponBoxTest, TheTabsNameTheTwoListsInTheirOrder) {
    open();
    auto tabs = pager();
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->titleForPage(0), "사용가능한 쿠폰");
    EXPECT_EQ(tabs->titleForPage(1), "지난 쿠폰");
    EXPECT_EQ(tabs->heightForSegmentedControl(), 40);
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZProfileCouponEnableViewController>(tabs->viewControllerForPage(0)));
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZProfileCouponDisableViewController>(tabs->viewControllerForPage(1)));
    // Pages count from zero, and asking past the last one yields null instead of a controller.
    EXPECT_FALSE(tabs->viewControllerForPage(2));
    EXPECT_EQ(tabs->segmentedControl()->selectionIndicatorColor, ColorName::blue500.color());
}

}  // namespace

}  // namespace koz_profile_coupon_view_controller_tests
