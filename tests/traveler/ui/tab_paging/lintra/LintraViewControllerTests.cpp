// The tab pager: where its bar goes, what feeds and moves the bar, taps,
// configuration changes, and bars the client places itself.
#include "traveler/ui/tab_paging/lintra/LintraViewController.h"

#include "platform/ui/controllers/UIViewControllerTransitionCoordinator.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/UILayoutSupport.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/ui/tab_paging/lintra/LintraPagerTestSupport.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarBackgroundView.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraScrollingButtonBar.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraStaticButtonBar.h"

#include <cmath>
#include <limits>
#include <string>

// A namespace of its own: the program compiles its sources in unity batches.
namespace lintra_view_controller_tests {

namespace {

using lintra_pager_test::BoundsRecordingBar;
using lintra_pager_test::LintraPagerTest;
using lintra_pager_test::RecordingBarDelegate;

// "top" when a constraint ties the bar's top to the top guide, "bottom"
// for the bottom guide, "" when neither.
std::string pinnedEdge(const UIViewController& controller, const LintraBar& bar) {
    auto root = controller.viewIfLoaded();
    if (!root) return "";
    for (const auto& c : root->constraints()) {
        const bool barFirst = c->firstItem().get() == &bar;
        const bool barSecond = c->secondItem().get() == &bar;
        if (!barFirst && !barSecond) continue;
        const auto other = barFirst ? c->secondItem() : c->firstItem();
        if (!std::dynamic_pointer_cast<UILayoutSupport>(other)) continue;
        const auto mine = barFirst ? c->firstAttribute() : c->secondAttribute();
        if (mine == NSLayoutAttribute::top) return "top";
        if (mine == NSLayoutAttribute::bottom) return "bottom";
    }
    return "";
}

// The bar's console lines among everything logged.
std::vector<std::string> barErrorLines(const ScopedKOZLogCapture& log) {
    std::vector<std::string> found;
    for (const auto& line : log.lines()) {
        if (line.find("LintraBar Error:") != std::string::npos || line.find("Escaping now.") != std::string::npos)
            found.push_back(line);
    }
    return found;
}

template <class Bar>
LintraBarStyle styleOf() {
    return LintraBarStyle::custom(LintraClass<LintraBar>::of<Bar>());
}

struct PlacementCase {
    const char* name;
    LintraBarStyle style;
    LintraBarLocation location;
    std::string edge;
    // The appearance asks for 44; the line bar is its line's 2 points tall
    // whatever the appearance asks.
    CGFloat height;
};

class LintraPagerPlacementTest : public LintraPagerTest, public WithCase<PlacementCase> {};

CASE_TEST(LintraPagerPlacementTest, PutsTheBarOverThePagesAtItsEdge) {
    const auto& c = GetParam();
    auto appearance = std::make_shared<LintraBarAppearance>();
    appearance->layout.height = LintraBarHeight::explicit_(44);
    auto shown = show(3, 3, [&](LintraBarConfig& config) {
        config.setStyle(c.style);
        config.setLocation(c.location);
        config.setAppearance(appearance);
    });
    auto bar = shown->lintraBar;
    ASSERT_TRUE(bar);
    EXPECT_TRUE(c.style.rawType().isClassOf(*bar));
    EXPECT_EQ(bar->superview(), shown->view());
    EXPECT_EQ(pinnedEdge(*shown, *bar), c.edge);
    EXPECT_EQ(bar->layer().zPosition, std::numeric_limits<float>::max());
    EXPECT_FALSE(bar->isHidden());
    const CGRect frame = bar->frame();
    EXPECT_EQ(frame.size.width, shown->view()->bounds().size.width);
    EXPECT_EQ(frame.size.height, c.height);
    if (c.edge == "top") {
        EXPECT_EQ(frame.minY(), shown->topLayoutGuide()->length());
    } else {
        EXPECT_EQ(frame.maxY(), shown->view()->bounds().maxY() - shown->bottomLayoutGuide()->length());
    }
    EXPECT_EQ(shown->activeLintraBar(), bar);
}

const PlacementCase kPlacementCases[] = {
    {"DefaultsAtTheTop", LintraBarStyle::scrollingButtonBar(), LintraBarLocation::preferred, "top", 44},
    {"ButtonBarAsked", LintraBarStyle::buttonBar(), LintraBarLocation::bottom, "bottom", 44},
    {"LineBarPreferred", LintraBarStyle::bar(), LintraBarLocation::preferred, "bottom", 2},
    {"LineBarAskedAtTheTop", LintraBarStyle::bar(), LintraBarLocation::top, "top", 2},
    {"CustomPreferred", styleOf<TestEqualWidthBar>(), LintraBarLocation::preferred, "top", 44},
    {"CustomAtTheBottom", styleOf<TestEqualWidthBar>(), LintraBarLocation::bottom, "bottom", 44},
};

INSTANTIATE_CASES(Styles, LintraPagerPlacementTest, kPlacementCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(LintraPagerTest, BeforeTheViewLoadsThereIsNoBarAndChangesAreOnlyStored) {
    pager = std::make_shared<lintra_pager_test::TestTabPager>(2);
    pager->bar->setStyle(LintraBarStyle::buttonBar());
    pager->embedBar(std::make_shared<UIView>());
    EXPECT_FALSE(pager->lintraBar);
    EXPECT_FALSE(pager->embeddingView);
    EXPECT_FALSE(pager->bar->handler.lock());
}

TEST_F(LintraPagerTest, LoadingMakesThePagerTheDelegateAndTheConfigurationsHandler) {
    auto shown = show(2, 2);
    EXPECT_EQ(shown->delegate(), std::static_pointer_cast<SorvikViewControllerDelegate>(shown));
    EXPECT_EQ(shown->bar->handler.lock(), std::static_pointer_cast<LintraBarConfigHandler>(shown));
    EXPECT_FALSE(shown->automaticallyAdjustsScrollViewInsets);
    ASSERT_TRUE(shown->lintraBar->items());
    EXPECT_EQ(shown->lintraBar->items()->size(), 2u);
}

TEST_F(LintraPagerTest, ItemsBeyondTheStylesLimitLeaveTheBarEmptyWithTwoLinesPerReload) {
    ScopedKOZLogCapture log;
    auto shown = show(6, 6, [](LintraBarConfig& config) { config.setStyle(LintraBarStyle::buttonBar()); });
    const std::vector<std::string> lines{
        "[\"LintraBar Error:\\nItems in bar.items exceed the available count for the current bar style: (5).\"]",
        "[\"Either reduce the number of items or use a different style. Escaping now.\"]"};
    EXPECT_EQ(barErrorLines(log), lines);
    EXPECT_FALSE(shown->lintraBar->items());
    EXPECT_TRUE(shown->lintraBar->isHidden());

    shown->bar->setItems(testItems(6));
    EXPECT_EQ(barErrorLines(log).size(), 4u);
    shown->bar->setItems(testItems(5));
    EXPECT_EQ(barErrorLines(log).size(), 4u);
    EXPECT_FALSE(shown->lintraBar->isHidden());
}

struct PositionCase {
    const char* name;
    int items;
    CGFloat position;
    bool reachesBar;
};

class LintraPagerPositionTest : public LintraPagerTest, public WithCase<PositionCase> {};

CASE_TEST(LintraPagerPositionTest, MovesTheBarOnlyWhereItemsAndPagesAgree) {
    const auto& c = GetParam();
    auto shown = show(4, c.items, [](LintraBarConfig& config) { config.setStyle(styleOf<TestEqualWidthBar>()); });
    ASSERT_EQ(shown->lintraBar->currentPosition(), 0);
    shown->didScrollTo(*shown, {c.position, 0}, SorvikNavigationDirection::forward, false);
    EXPECT_EQ(shown->lintraBar->currentPosition(), c.reachesBar ? c.position : 0);
}

const PositionCase kPositionCases[] = {
    {"FewerItemsBelowTheLast", 3, 1.5, true},
    {"FewerItemsAtTheLast", 3, 2, false},
    {"FewerItemsBeyondTheLast", 3, 2.5, false},
    {"AsManyItemsAsPagesAtTheLast", 4, 3, true},
    {"NotANumber", 4, std::nan(""), false},
    {"Infinite", 4, std::numeric_limits<CGFloat>::infinity(), false},
};

INSTANTIATE_CASES(Positions, LintraPagerPositionTest, kPositionCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(LintraPagerTest, AnAnimatedPageChangeMovesTheIndicatorOnceInPointThreeSeconds) {
    auto shown = show(4, 4, [](LintraBarConfig& config) { config.setStyle(styleOf<TestEqualWidthBar>()); });
    auto bar = shown->lintraBar;
    UIView::resetAnimationRecords();

    ASSERT_TRUE(shown->scrollToPage(SorvikPage::at(2), true));
    EXPECT_EQ(bar->currentPosition(), 2);
    ASSERT_TRUE(UIView::lastAnimation());
    EXPECT_EQ(UIView::lastAnimation()->duration, 0.3);

    // Reports of the transition's frames and layout passes leave it alone.
    shown->didScrollTo(*shown, {0.5, 0}, SorvikNavigationDirection::forward, true);
    shown->currentPosition = CGPoint{0.5, 0};
    shown->view()->setNeedsLayout();
    shown->layoutView();
    EXPECT_EQ(bar->currentPosition(), 2);

    settle();
    EXPECT_EQ(shown->currentIndex(), 2);
    EXPECT_EQ(bar->currentPosition(), 2);
    // Once landed, layout passes follow the container again.
    shown->didScrollTo(*shown, {1.5, 0}, SorvikNavigationDirection::reverse, false);
    EXPECT_EQ(bar->currentPosition(), 1.5);
}

TEST_F(LintraPagerTest, AnItemTapScrollsToItsPageUnlessTheDelegateRefuses) {
    auto delegate = std::make_shared<RecordingBarDelegate>();
    delegate->refusedIndex = 1;
    auto shown = show(3, 3, [&](LintraBarConfig& config) {
        config.setStyle(styleOf<TestEqualWidthBar>());
        config.delegate = delegate;
    });
    auto& bar = *shown->lintraBar;
    EXPECT_FALSE(shown->barShouldSelectItemAt(bar, 1));
    EXPECT_TRUE(shown->barShouldSelectItemAt(bar, 2));

    bar.itemSelected(2);
    settle();
    EXPECT_EQ(delegate->selected, std::vector<int>{2});
    EXPECT_EQ(shown->currentIndex(), 2);

    shown->bar->delegate.reset();
    EXPECT_TRUE(shown->barShouldSelectItemAt(bar, 1));
    bar.itemSelected(0);
    settle();
    EXPECT_EQ(shown->currentIndex(), 0);
}

TEST_F(LintraPagerTest, ARefusedButtonTapChangesNothing) {
    auto delegate = std::make_shared<RecordingBarDelegate>();
    delegate->refusedIndex = 1;
    auto shown = show(3, 3, [&](LintraBarConfig& config) {
        config.setStyle(LintraBarStyle::buttonBar());
        config.delegate = delegate;
    });
    auto buttons = std::dynamic_pointer_cast<LintraButtonBar>(shown->lintraBar);
    ASSERT_TRUE(buttons);
    ASSERT_EQ(buttons->buttons.size(), 3u);
    buttons->buttons[1]->sendActions(UIControlEvents::touchUpInside);
    settle();
    EXPECT_TRUE(delegate->selected.empty());
    EXPECT_EQ(shown->currentIndex(), 0);
}

TEST_F(LintraPagerTest, AStyleOfAnotherClassRebuildsTheBarWithTheAppearanceInPlace) {
    auto appearance = std::make_shared<LintraBarAppearance>();
    appearance->state.color = UIColor::red();
    auto shown = show(3, 3, [&](LintraBarConfig& config) { config.setAppearance(appearance); });
    auto first = shown->lintraBar;

    // Same class as the default style: the bar stays.
    shown->bar->setStyle(styleOf<LintraScrollingButtonBar>());
    EXPECT_EQ(shown->lintraBar, first);

    shown->bar->setLocation(LintraBarLocation::bottom);
    shown->bar->setStyle(LintraBarStyle::buttonBar());
    auto second = shown->lintraBar;
    ASSERT_NE(second, first);
    EXPECT_FALSE(first->superview());
    EXPECT_EQ(second->superview(), shown->view());
    EXPECT_EQ(second->appearance(), appearance);
    EXPECT_EQ(pinnedEdge(*shown, *second), "bottom");
}

TEST_F(LintraPagerTest, ABarMovedElsewhereByTheClientStaysThere) {
    auto shown = show(2, 2);
    auto holder = std::make_shared<UIView>();
    holder->addSubview(shown->lintraBar);
    shown->bar->setLocation(LintraBarLocation::bottom);
    EXPECT_EQ(shown->lintraBar->superview(), holder);
}

TEST_F(LintraPagerTest, AnAttachedBarTakesTheItemsTheAppearanceAndThePositions) {
    auto shown = show(3, 3);
    auto managed = shown->lintraBar;
    auto client = LintraBar::make<TestEqualWidthBar>();
    shown->attach(client);

    EXPECT_TRUE(managed->isHidden());
    EXPECT_FALSE(client->isHidden());
    EXPECT_EQ(shown->activeLintraBar(), client);
    EXPECT_EQ(client->transitionStore.lock(), shown->barTransitionStore);

    // Style and location wait; appearance and items reach the client's bar.
    shown->bar->setStyle(LintraBarStyle::buttonBar());
    shown->bar->setLocation(LintraBarLocation::bottom);
    EXPECT_EQ(shown->lintraBar, managed);
    EXPECT_EQ(pinnedEdge(*shown, *managed), "top");
    auto appearance = std::make_shared<LintraBarAppearance>();
    shown->bar->setAppearance(appearance);
    EXPECT_EQ(client->appearance(), appearance);
    shown->bar->setItems(testItems(2));
    ASSERT_TRUE(client->items());
    EXPECT_EQ(client->items()->size(), 2u);
    shown->didScrollTo(*shown, {0.5, 0}, SorvikNavigationDirection::forward, false);
    EXPECT_EQ(client->currentPosition(), 0.5);

    shown->layoutView();
    EXPECT_EQ(shown->bar->requiredInsets.barInsets, UIEdgeInsets{});

    EXPECT_EQ(shown->detachAttachedBar(), client);
    EXPECT_FALSE(client->dataSource());
    EXPECT_FALSE(client->transitionStore.lock());
    EXPECT_EQ(shown->activeLintraBar(), managed);
    EXPECT_FALSE(managed->isHidden());
}

TEST_F(LintraPagerTest, DetachingWithNothingAttachedChangesNothing) {
    auto shown = show(2, 2);
    const auto insets = shown->bar->requiredInsets;
    EXPECT_FALSE(shown->detachAttachedBar());
    EXPECT_EQ(shown->activeLintraBar(), shown->lintraBar);
    EXPECT_EQ(shown->bar->requiredInsets, insets);
}

TEST_F(LintraPagerTest, AnEmbeddedBarFillsTheClientViewAndComesBack) {
    auto shown = show(2, 2);
    auto holder = std::make_shared<UIView>(CGRect{0, 0, 300, 50});
    shown->embedBar(holder);
    EXPECT_EQ(shown->lintraBar->superview(), holder);
    EXPECT_EQ(shown->lintraBar->frame(), holder->bounds());
    EXPECT_EQ(shown->bar->requiredInsets.barInsets, UIEdgeInsets{});
    // The same view again is no misuse.
    shown->embedBar(*holder);
    EXPECT_EQ(shown->lintraBar->superview(), holder);

    // A style change while embedded builds the new bar in the client view.
    shown->bar->setStyle(LintraBarStyle::buttonBar());
    EXPECT_EQ(shown->lintraBar->superview(), holder);

    shown->disembedBar();
    EXPECT_FALSE(shown->embeddingView);
    EXPECT_EQ(shown->lintraBar->superview(), shown->view());
    EXPECT_EQ(shown->bar->requiredInsets.barInsets.top, shown->lintraBar->frame().size.height);
}

using LintraPagerDeathTest = LintraPagerTest;

TEST_F(LintraPagerDeathTest, MisuseStopsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto shown = show(2, 2);
    shown->attach(LintraBar::make<TestEqualWidthBar>());
    EXPECT_DEATH(shown->attach(LintraBar::make<TestEqualWidthBar>()),
                 "Lintra - You must detach the currently attached bar before attempting to attach a new bar\\.");
    shown->detachAttachedBar();
    shown->embedBar(std::make_shared<UIView>());
    EXPECT_DEATH(shown->embedBar(std::make_shared<UIView>()),
                 "Lintra - The bar must be disembedded from the view it is currently embedded in first\\. Use "
                 "disembedBar\\(\\)\\.");
}

TEST_F(LintraPagerTest, RotatingMovesTheBarForTheNewSize) {
    auto shown = show(3, 3, [](LintraBarConfig& config) { config.setStyle(styleOf<BoundsRecordingBar>()); });
    auto bar = std::static_pointer_cast<BoundsRecordingBar>(shown->lintraBar);
    bar->boundsSeen.clear();
    UIViewControllerTransitionCoordinator coordinator;
    shown->viewWillTransition({667, 375}, coordinator);
    ASSERT_FALSE(bar->boundsSeen.empty());
    EXPECT_EQ(bar->boundsSeen.back(), (CGRect{{0, 0}, {667, 375}}));
}

struct ExtendCase {
    const char* name;
    LintraBarLocation location;
    bool stretched;
};

class LintraPagerExtendTest : public LintraPagerTest, public WithCase<ExtendCase> {};

CASE_TEST(LintraPagerExtendTest, StretchesTheBackgroundOnlyForAnExplicitTop) {
    auto appearance = std::make_shared<LintraBarAppearance>();
    appearance->layout.extendBackgroundEdgeInsets = true;
    auto shown = show(2, 2, [&](LintraBarConfig& config) {
        config.setAppearance(appearance);
        config.setLocation(GetParam().location);
    });
    shown->view()->setSafeAreaInsets(UIEdgeInsets{UIApplication::shared().statusBarFrame().size.height, 0, 0, 0});
    shown->layoutView();
    const auto& edges = shown->lintraBar->backgroundView()->constraints();
    ASSERT_FALSE(edges.empty());
    EXPECT_EQ(edges.front()->constant() != 0, GetParam().stretched);
}

const ExtendCase kExtendCases[] = {
    {"Preferred", LintraBarLocation::preferred, false},
    {"Top", LintraBarLocation::top, true},
};

INSTANTIATE_CASES(Locations, LintraPagerExtendTest, kExtendCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace lintra_view_controller_tests
