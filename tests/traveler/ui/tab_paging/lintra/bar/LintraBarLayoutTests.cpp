// Placing a bar over the pages, stretching its background into the system
// areas, and choosing its indicator.
#include "traveler/ui/tab_paging/lintra/bar/LintraBar.h"

#include "../LintraTestBars.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/UILayoutSupport.h"
#include "tests/support/CaseTable.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarBackgroundView.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraBlockIndicator.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraClearIndicator.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraDotIndicator.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraLineIndicator.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraBarTransitionStore.h"

#include <gtest/gtest.h>

#include <string>

// A namespace of its own: the program compiles its sources in unity batches.
namespace lintra_bar_layout_tests {

namespace {

// Writes one constraint as text, so a whole pinning can be compared as a list of strings. Item
// order counts: "superview.trailing=bar.trailing+0" is a different line from
// "bar.trailing=superview.trailing+0", and a positive constant would pull in opposite directions.
std::string describe(const NSLayoutConstraint& c, const AnyObject& bar) {
    const auto name = [&](const AnyObject& item) -> std::string {
        if (!item) return "-";
        // The bar is recognised by identity and a guide by its type. Whatever is left reads as
        // "superview", so a constraint tied to some other view would carry that word too; the
        // pinning test for the top checks the holder separately.
        if (item == bar) return "bar";
        if (std::dynamic_pointer_cast<UILayoutSupport>(item)) return "guide";
        return "superview";
    };
    const auto attribute = [](NSLayoutAttribute a) -> std::string {
        switch (a) {
        case NSLayoutAttribute::leading: return "leading";
        case NSLayoutAttribute::trailing: return "trailing";
        case NSLayoutAttribute::top: return "top";
        case NSLayoutAttribute::bottom: return "bottom";
        default: return "other";
        }
    };
    // The cast drops the fraction, so a constant of 0.5 would also print as "+0".
    return name(c.firstItem()) + "." + attribute(c.firstAttribute()) + "=" + name(c.secondItem()) + "." +
           attribute(c.secondAttribute()) + "+" + std::to_string(static_cast<int>(c.constant()));
}

// Puts the bar into the controller's view, because pinning needs a superview. Both members are
// initialised where they are declared, before the constructor's body runs, so they can be used
// there.
struct PinFixture {
    PinFixture() {
        controller->view()->addSubview(bar);
    }
    std::vector<std::string> pinned(const std::vector<std::shared_ptr<NSLayoutConstraint>>& list) const {
        std::vector<std::string> lines;
        for (const auto& c : list) lines.push_back(describe(*c, bar));
        return lines;
    }
    std::shared_ptr<UIViewController> controller = std::make_shared<UIViewController>();
    std::shared_ptr<TestEqualWidthBar> bar = LintraBar::make<TestEqualWidthBar>();
};

// The trailing pin names the superview first, and the leading pin names the bar first. With this
// order a positive constant would move both sides inwards.
TEST(LintraBarPinningTest, TopSpansTheSuperviewRightUnderTheGuide) {
    PinFixture f;
    auto result = f.bar->barAutoPinToTop(f.controller->topLayoutGuide());
    ASSERT_TRUE(result);
    EXPECT_EQ(f.pinned(*result), (std::vector<std::string>{"bar.leading=superview.leading+0",
                                                           "superview.trailing=bar.trailing+0",
                                                           "bar.top=guide.bottom+0"}));
    // Pinning has to turn this off. Otherwise the constraints derived from the bar's frame would
    // compete with the new pins.
    EXPECT_FALSE(f.bar->translatesAutoresizingMaskIntoConstraints());
    // Each constraint must be held by the view that contains both of its items, here the
    // controller's view, not by the bar.
    for (const auto& c : *result) EXPECT_EQ(c->holder(), f.controller->view()) << describe(*c, f.bar);
}

TEST(LintraBarPinningTest, BottomSpansTheSuperviewRightAboveTheGuide) {
    PinFixture f;
    auto result = f.bar->barAutoPinToBotton(f.controller->bottomLayoutGuide());
    ASSERT_TRUE(result);
    EXPECT_EQ(f.pinned(*result), (std::vector<std::string>{"bar.leading=superview.leading+0",
                                                           "superview.trailing=bar.trailing+0",
                                                           "guide.top=bar.bottom+0"}));
}

// Neither pin returns a list without a superview, and the autoresizing flag must still be on
// afterwards. A bar that could not be pinned therefore keeps being placed by its frame.
TEST(LintraBarPinningTest, WithoutASuperviewNothingIsPinnedOrChanged) {
    auto controller = std::make_shared<UIViewController>();
    auto bar = LintraBar::make<TestEqualWidthBar>();
    EXPECT_FALSE(bar->barAutoPinToTop(controller->topLayoutGuide()));
    EXPECT_FALSE(bar->barAutoPinToBotton(controller->bottomLayoutGuide()));
    EXPECT_TRUE(bar->translatesAutoresizingMaskIntoConstraints());
}

// --- the background under the status bar and the home indicator

constexpr CGFloat kStatusBar = 20;  // the stand-in's status bar
// It is neither 0 nor an expected inset, so a result of 7 shows that an edge was left alone, while
// 0 shows that it was reset.
constexpr CGFloat kEarlier = 7;     // a constant left from an earlier layout

struct ExtendCase {
    const char* name;
    LintraBarLocation location;
    // Empty means that the appearance says nothing about the background, which must act like
    // false.
    std::optional<bool> extend;
    UIEdgeInsets safeArea;
    bool insideTabBarController;
    // The expected constants of the background's top and bottom edges after the call. Both start
    // at kEarlier.
    CGFloat top;
    CGFloat bottom;
};

// Insets are listed as top, left, bottom, right. A top bar under a 20-point inset gets the top
// constant -20, which lifts the background by that much. With a navigation bar the inset is 20 +
// 44 = 64, and the top stays at 7 while the bottom is still reset to 0. A bottom bar gets +34,
// which pushes the edge down.
const ExtendCase kExtends[] = {
    {"TopReachesBehindTheStatusBar", LintraBarLocation::top, true, {kStatusBar, 0, 34, 0}, false, -kStatusBar, 0},
    {"TopUnderANavigationBarKeepsItsPlace", LintraBarLocation::top, true, {kStatusBar + 44, 0, 34, 0}, false, kEarlier,
     0},
    {"TopWithoutTheSwitchStaysInside", LintraBarLocation::top, false, {kStatusBar, 0, 34, 0}, false, 0, 0},
    {"AnUnsetSwitchCountsAsOff", LintraBarLocation::top, std::nullopt, {kStatusBar, 0, 34, 0}, false, 0, 0},
    {"BottomReachesIntoTheHomeIndicatorArea", LintraBarLocation::bottom, true, {kStatusBar, 0, 34, 0}, false, 0, 34},
    {"BottomInsideATabBarControllerStaysInside", LintraBarLocation::bottom, true, {kStatusBar, 0, 34, 0}, true, 0,
     0},
    {"BottomWithoutTheSwitchStaysInside", LintraBarLocation::bottom, false, {kStatusBar, 0, 34, 0}, false, 0, 0},
    {"PreferredIsNeitherEdge", LintraBarLocation::preferred, true, {kStatusBar, 0, 34, 0}, false, 0, 0},
};

class LintraBarBackgroundExtension : public CaseTest<ExtendCase> {};

// The edges are reached by index: 0 top, 1 leading, 2 bottom, 3 trailing. The two attribute checks
// tie the indices to the edges, so a changed order fails there and does not pass as a wrong
// constant.
CASE_TEST(LintraBarBackgroundExtension, MovesOnlyTheBackgroundsEdgeConstants) {
    const auto& c = GetParam();
    auto controller = std::make_shared<UIViewController>();
    // Declared outside the block so that the tab bar controller is still alive when the bar looks
    // at its surroundings.
    std::shared_ptr<UITabBarController> tabs;
    if (c.insideTabBarController) {
        tabs = std::make_shared<UITabBarController>();
        tabs->setViewControllers({controller});
    }
    controller->view()->setSafeAreaInsets(c.safeArea);
    auto bar = LintraBar::make<TestEqualWidthBar>();
    const auto& edges = bar->backgroundView()->constraints();
    ASSERT_EQ(edges.size(), 4u);
    // Only top and bottom get the earlier value. The leading and trailing edges start at 0 and
    // must end at 0.
    edges[0]->setConstant(kEarlier);
    edges[2]->setConstant(kEarlier);
    LintraBarAppearance appearance([&](LintraBarAppearance& a) { a.layout.extendBackgroundEdgeInsets = c.extend; });

    bar->extendBackgroundForSystemAreasIfNeeded(c.location, *controller, appearance);

    EXPECT_EQ(edges[0]->firstAttribute(), NSLayoutAttribute::top);
    EXPECT_EQ(edges[2]->firstAttribute(), NSLayoutAttribute::bottom);
    EXPECT_DOUBLE_EQ(edges[0]->constant(), c.top);
    EXPECT_DOUBLE_EQ(edges[2]->constant(), c.bottom);
    EXPECT_DOUBLE_EQ(edges[1]->constant(), 0);
    EXPECT_DOUBLE_EQ(edges[3]->constant(), 0);
}

INSTANTIATE_CASES(Locations, LintraBarBackgroundExtension, kExtends,
                  [](const auto& info) { return std::string(info.param.name); });

// The default appearance has the extension switched on, and a bottom bar over a 34-point inset
// would use it. The missing constraints are thus the one reason for nothing to happen, and the
// call must not index into the empty list.
TEST(LintraBarBackgroundExtensionTest, ABackgroundWithoutConstraintsIsLeftAlone) {
    auto controller = std::make_shared<UIViewController>();
    controller->view()->setSafeAreaInsets(UIEdgeInsets{kStatusBar, 0, 34, 0});
    auto bar = LintraBar::make<TestEqualWidthBar>();
    // The list is copied first, so the removal does not walk the same list that it is shortening.
    bar->backgroundView()->removeConstraints(std::vector(bar->backgroundView()->constraints()));
    bar->extendBackgroundForSystemAreasIfNeeded(LintraBarLocation::bottom, *controller,
                                                *LintraBarAppearance::defaultAppearance());
    EXPECT_TRUE(bar->backgroundView()->constraints().empty());
}

// --- choosing the indicator

struct IndicatorFixture {
    // Builds three items in a 300-point bar, so each item is 100 points wide. The store is set
    // before the build and, being declared before the bar, is destroyed after it.
    IndicatorFixture() {
        bar->transitionStore = store;
        bar->setItems(testItems(3));
        bar->clearAndConstructBar();
    }
    // Having an indicator is not enough: it must also sit in the content view. A null indicator
    // counts as not shown.
    bool shows(const std::shared_ptr<LintraIndicator>& indicator) const {
        return indicator && indicator->superview() == bar->contentView();
    }
    std::shared_ptr<LintraBarTransitionStore> store = std::make_shared<LintraBarTransitionStore>();
    std::shared_ptr<TestEqualWidthBar> bar = LintraBar::make<TestEqualWidthBar>(CGRect{0, 0, 300, 44});
};

TEST(LintraBarIndicatorTest, TheSameStyleAgainKeepsTheIndicatorAndItsState) {
    IndicatorFixture f;
    f.bar->setPreferredIndicatorStyle(LintraIndicatorStyle::line());
    // Read after the first call, since only the second, identical call has to keep the object. The
    // counter of added indicators catches a removal and a new placing of the same object, which
    // the pointer comparison would miss.
    auto shown = f.bar->indicator();
    ASSERT_TRUE(std::dynamic_pointer_cast<LintraLineIndicator>(shown));
    const int added = f.bar->indicatorsAdded;

    f.bar->setPreferredIndicatorStyle(LintraIndicatorStyle::line());

    EXPECT_EQ(f.bar->indicator(), shown);
    EXPECT_EQ(f.bar->indicatorsAdded, added);
}

TEST(LintraBarIndicatorTest, AnotherStyleReplacesTheIndicatorAndMovesItToThePosition) {
    IndicatorFixture f;
    // Progressive mode, a position other than 0 and a mask with a real frame are set up first, so
    // that each of them has something to lose or to carry over when the style changes.
    f.bar->setIndicatorIsProgressive(true);
    f.bar->updatePosition(2, SorvikNavigationDirection::forward);
    auto old = f.bar->indicator();
    f.bar->indicatorMaskView()->setFrame({10, 0, 50, 44});

    f.bar->setPreferredIndicatorStyle(LintraIndicatorStyle::dot());

    auto dot = std::dynamic_pointer_cast<LintraDotIndicator>(f.bar->indicator());
    ASSERT_TRUE(dot);
    EXPECT_TRUE(f.shows(dot));
    EXPECT_EQ(old->superview(), nullptr);
    // The old indicator must give up its own constraints as well as its superview, or they would
    // stay active on a view nobody shows.
    EXPECT_TRUE(old->constraints().empty());
    EXPECT_EQ(f.bar->indicatorMaskView()->frame(), CGRect::zero());
    // A dot cannot grow from the edge, so the bar leaves progressive mode,
    // and the new indicator sits on the third of three 100-point items.
    EXPECT_FALSE(f.bar->indicatorIsProgressive());
    EXPECT_DOUBLE_EQ(f.bar->indicatorLeftMargin->constant(), 200);
    EXPECT_DOUBLE_EQ(f.bar->indicatorWidth->constant(), 100);
    // The new indicator must report to this bar, or its later changes would not reach it. The cast
    // picks the delegate part of the bar, whose address can differ from that of the bar itself.
    EXPECT_EQ(dot->delegate().get(), static_cast<LintraIndicatorDelegate*>(f.bar.get()));
}

TEST(LintraBarIndicatorTest, AProgressiveCapableStyleKeepsProgressiveMode) {
    IndicatorFixture f;
    f.bar->setPreferredIndicatorStyle(LintraIndicatorStyle::clear());
    // Switched on while the clear indicator is in place. The change to a block must then carry the
    // mode over, unlike the change to a dot.
    f.bar->setIndicatorIsProgressive(true);
    f.bar->setPreferredIndicatorStyle(LintraIndicatorStyle::custom(LintraClass<LintraIndicator>::of<LintraBlockIndicator>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<LintraBlockIndicator>(f.bar->indicator()));
    EXPECT_TRUE(f.bar->indicatorIsProgressive());
}

// An empty preference is not treated as "the same style again": a new line replaces the old line.
// The local pointer keeps the old one alive, so the new object cannot reuse its address and the
// inequality means something.
TEST(LintraBarIndicatorTest, NoPreferenceBringsTheBarsDefaultBackEvenOfTheSameClass) {
    IndicatorFixture f;
    auto shown = f.bar->indicator();
    ASSERT_TRUE(std::dynamic_pointer_cast<LintraLineIndicator>(shown));

    f.bar->setPreferredIndicatorStyle(std::nullopt);

    auto fresh = f.bar->indicator();
    EXPECT_TRUE(std::dynamic_pointer_cast<LintraLineIndicator>(fresh));
    EXPECT_NE(fresh, shown);
    EXPECT_TRUE(f.shows(fresh));
    EXPECT_FALSE(f.shows(shown));
}

TEST(LintraBarIndicatorTest, ABarKindThatIgnoresPreferencesKeepsItsIndicator) {
    auto store = std::make_shared<LintraBarTransitionStore>();
    auto bar = LintraBar::make<TestFixedIndicatorBar>();
    bar->transitionStore = store;
    bar->setItems(testItems(2));
    bar->clearAndConstructBar();
    auto shown = bar->indicator();

    bar->setPreferredIndicatorStyle(LintraIndicatorStyle::dot());

    // The preference is stored even though this kind of bar does not act on it, so reading it back
    // gives dot while the old indicator stays.
    EXPECT_EQ(bar->indicator(), shown);
    EXPECT_EQ(bar->preferredIndicatorStyle(), LintraIndicatorStyle::dot());
}

// A custom style can carry no class. The old indicator is still taken away, nothing is added in
// its place, and later moves must cope with the missing indicator.
TEST(LintraBarIndicatorTest, AStyleWithoutAClassLeavesTheBarWithoutIndicator) {
    IndicatorFixture f;
    auto old = f.bar->indicator();
    const int added = f.bar->indicatorsAdded;

    f.bar->setPreferredIndicatorStyle(LintraIndicatorStyle::custom({}));

    EXPECT_EQ(f.bar->indicator(), nullptr);
    EXPECT_EQ(old->superview(), nullptr);
    EXPECT_EQ(f.bar->indicatorsAdded, added);
    f.bar->updatePosition(1, SorvikNavigationDirection::forward);  // no indicator: nothing to move
    EXPECT_EQ(f.bar->createIndicator(LintraIndicatorStyle::custom({})), nullptr);
}

// Creating an indicator does not place it: it comes back with a zero frame, already coloured from
// the default appearance. Callers such as the bar add it to a view themselves.
TEST(LintraBarIndicatorTest, EachStyleMakesItsOwnClassReadyBuilt) {
    auto bar = LintraBar::make<TestEqualWidthBar>();
    auto line = std::dynamic_pointer_cast<LintraLineIndicator>(bar->createIndicator(LintraIndicatorStyle::line()));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->frame(), CGRect::zero());
    EXPECT_EQ(line->backgroundColor(), LintraBarAppearance::defaultAppearance()->indicator.color);
    EXPECT_TRUE(std::dynamic_pointer_cast<LintraClearIndicator>(bar->createIndicator(LintraIndicatorStyle::clear())));
    EXPECT_TRUE(std::dynamic_pointer_cast<LintraDotIndicator>(bar->createIndicator(LintraIndicatorStyle::dot())));
}

}  // namespace

}  // namespace lintra_bar_layout_tests
