// The bar base: its rebuild order, its appearance and its transitions.
#include "traveler/ui/tab_paging/lintra/bar/LintraBar.h"

#include "../LintraTestBars.h"
#include "platform/ui/drawing/CALayer.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarBackgroundView.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraStaticButtonBar.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraBlockIndicator.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraDotIndicator.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraLineIndicator.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraBarTransitionStore.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraItemColorCrossfadeTransition.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraItemMaskTransition.h"
#include "traveler/ui/tab_paging/lintra/views/Separator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes down the steps a rebuild takes, in order.
class RecordingBar : public TestEqualWidthBar {
public:
    using TestEqualWidthBar::TestEqualWidthBar;
    // Does not call the base, so no item views are made and the content view later holds just the
    // indicator. The suffix "empty" records that the view had been cleared before this step was
    // reached.
    void construct(UIView& view, const std::vector<Item>& items) override {
        steps.push_back("construct " + std::to_string(items.size()) + (view.subviews().empty() ? " empty" : ""));
    }
    // Unlike construct, the remaining overrides note their step and pass it on, so the indicator
    // is really placed, styled and moved.
    void add(const std::shared_ptr<LintraIndicator>& indicator, UIView& view) override {
        steps.push_back("add");
        TestEqualWidthBar::add(indicator, view);
    }
    void updateForAppearance(const Appearance& a, const Appearance& d) override {
        steps.push_back("appearance");
        TestEqualWidthBar::updateForAppearance(a, d);
    }
    void updateForPosition(CGFloat position, NavigationDirection direction, LintraIndexRange range,
                           const CGRect& bounds) override {
        // Whole positions are enough here. With three items the first one reads "position 0 to 2",
        // where 2 is the last index of the range.
        steps.push_back("position " + std::to_string(static_cast<int>(position)) + " to " +
                        std::to_string(range.upperBound));
        TestEqualWidthBar::updateForPosition(position, direction, range, bounds);
    }
    std::vector<std::string> steps;
};

TEST(LintraBarTest, ARebuildClearsConstructsPlacesStylesAndMovesInThatOrder) {
    auto bar = LintraBar::make<RecordingBar>(CGRect{0, 0, 300, 44});
    auto source = std::make_shared<TestItemsSource>();
    source->items = testItems(3);
    bar->contentView()->addSubview(std::make_shared<UIView>());  // left from an earlier build
    // If this early position were stored, the recorded moves would go to 1 instead of 0.
    bar->updatePosition(1, SorvikNavigationDirection::forward);  // no items yet: ignored

    bar->setDataSource(source);

    // The appearance has no preferred style, so the bar's default indicator
    // is made anew and placed once more before the move.
    EXPECT_EQ(bar->steps, (std::vector<std::string>{"construct 3 empty", "add", "add", "position 0 to 2",
                                                    "appearance", "position 0 to 2"}));
    EXPECT_FALSE(bar->isHidden());
    ASSERT_TRUE(bar->indicator());
    EXPECT_EQ(bar->indicator()->superview(), bar->contentView());
    // Only the indicator of the second placing is left: both the stale view and the indicator
    // placed first must be gone.
    EXPECT_EQ(bar->contentView()->subviews().size(), 1u);
}

TEST(LintraBarTest, NoItemsHideTheBarAndTheBaseAsksForItsKindsIndicator) {
    // The capture starts before the bar is made, because the message is already written while the
    // bar creates its first indicator.
    ScopedKOZLogCapture log;
    // Leaves the default indicator style to the base, which answers with a fallback and logs a
    // reminder. The log must hold this one line and nothing else.
    class PlainBar : public LintraBar {
    public:
        using LintraBar::LintraBar;
    };
    auto bar = LintraBar::make<PlainBar>();
    EXPECT_FALSE(bar->isHidden());  // not hidden before the first load
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               R"(["indicatorStyle() returning default. This should be overridden in subclass"])"}));
    // A reload without a data source counts as having no items. After that, setting the items is
    // enough to hide or show the bar, with no rebuild in between.
    bar->reloadData();
    EXPECT_TRUE(bar->isHidden());
    bar->setItems(std::vector<LintraBarItem>{});
    EXPECT_TRUE(bar->isHidden());
    bar->setItems(testItems(1));
    EXPECT_FALSE(bar->isHidden());
}

// Subviews are drawn in list order, so the background lies lowest and the content on top. The
// tests for collapse and recovery rely on the same three places.
TEST(LintraBarTest, ATreeOfBackgroundSeparatorAndContent) {
    auto bar = LintraBar::make<TestEqualWidthBar>();
    const auto& views = bar->subviews();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0], bar->backgroundView());
    EXPECT_EQ(views[1], std::static_pointer_cast<UIView>(bar->bottomSeparator()));
    EXPECT_EQ(views[2], bar->contentView());
    // A mask works through its alpha, so an opaque colour lets through what lies under the mask's
    // frame.
    EXPECT_EQ(bar->indicatorMaskView()->backgroundColor(), UIColor::black());
    EXPECT_TRUE(std::dynamic_pointer_cast<LintraLineIndicator>(bar->indicator()));
    EXPECT_EQ(bar->indicator()->superview(), nullptr);  // placed by the first rebuild
}

struct AppearanceFixture {
    // Builds the bar before any appearance is applied, so each test starts from items and an
    // indicator that are already in place.
    explicit AppearanceFixture(int items) {
        bar->transitionStore = store;
        bar->setItems(testItems(items));
        bar->clearAndConstructBar();
    }
    // Makes a new appearance for each call. What the function does not set has the default value,
    // not the value from the call before.
    void apply(const std::function<void(LintraBarAppearance&)>& configure) {
        bar->setAppearance(std::make_shared<LintraBarAppearance>(configure));
    }
    std::shared_ptr<LintraBarTransitionStore> store = std::make_shared<LintraBarTransitionStore>();
    std::shared_ptr<TestEqualWidthBar> bar = LintraBar::make<TestEqualWidthBar>(CGRect{0, 0, 300, 44});
};

TEST(LintraBarAppearanceTest, ASingleItemBarCollapsesUntilAnAppearanceNoLongerHidesIt) {
    AppearanceFixture two(2);
    two.apply([](LintraBarAppearance& a) {
        a.state.shouldHideWhenSingleItem = true;
        a.layout.height = LintraBarHeight::explicit_(50);
    });
    EXPECT_EQ(two.bar->height(), LintraBarHeight::explicit_(50));
    EXPECT_EQ(two.bar->intrinsicContentSize().height, 50);
    // The rule stays on but the height is no longer given, so the bar has to go from 50 back to
    // auto. With two items the rule itself has no effect.
    two.apply([](LintraBarAppearance& a) { a.state.shouldHideWhenSingleItem = true; });
    EXPECT_EQ(two.bar->height(), LintraBarHeight::auto_());

    AppearanceFixture one(1);
    // Taken while the bar is whole, for comparison after the recovery.
    const auto pins = one.bar->constraints().size();
    one.apply([](LintraBarAppearance& a) { a.state.shouldHideWhenSingleItem = true; });
    EXPECT_EQ(one.bar->height(), LintraBarHeight::explicit_(0));
    EXPECT_TRUE(one.bar->subviews().empty());
    EXPECT_TRUE(one.bar->constraints().empty());
    // Applied to a bar that is already collapsed. The second collapse must change nothing, and
    // above all must not spoil what the recovery below needs.
    one.apply([](LintraBarAppearance& a) { a.state.shouldHideWhenSingleItem = true; });
    EXPECT_TRUE(one.bar->subviews().empty());

    // Back from 0: the same three views, pinned once, the items still in
    // the content view.
    one.apply([](LintraBarAppearance&) {});
    EXPECT_EQ(one.bar->height(), LintraBarHeight::auto_());
    ASSERT_EQ(one.bar->subviews().size(), 3u);
    EXPECT_EQ(one.bar->subviews()[0], one.bar->backgroundView());
    EXPECT_EQ(one.bar->subviews()[2], one.bar->contentView());
    // The same number as before the collapse, so the pins were neither doubled nor lost on the
    // way.
    EXPECT_EQ(one.bar->constraints().size(), pins);
    EXPECT_EQ(one.bar->indicator()->superview(), one.bar->contentView());
}

// Goes through two appearances in turn. The first sets nearly everything to values that differ
// from the defaults, so that the second can show which of them fall back.
TEST(LintraBarAppearanceTest, IndicatorSettingsResolveAgainstTheDefaults) {
    AppearanceFixture f(3);
    f.apply([](LintraBarAppearance& a) {
        a.indicator.bounces = true;
        a.indicator.compresses = true;
        a.indicator.isProgressive = true;
        a.indicator.color = UIColor::red();
        a.indicator.lineWeight = LintraIndicatorLineWeight::thick;
        a.indicator.useRoundedCorners = true;
        a.style.bottomSeparatorColor = UIColor::gray();
        a.style.bottomSeparatorShadow = true;
        a.style.background = LintraBarBackgroundStyle::solid(UIColor::white());
    });
    EXPECT_TRUE(f.bar->indicatorBounces);
    // Both bouncing and compressing were asked for; bouncing wins and the other is switched off.
    EXPECT_FALSE(f.bar->indicatorCompresses);  // never both
    EXPECT_TRUE(f.bar->indicatorIsProgressive());
    auto line = std::dynamic_pointer_cast<LintraLineIndicator>(f.bar->indicator());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->backgroundColor(), UIColor::red());
    EXPECT_EQ(line->weight(), LintraIndicatorLineWeight::thick);
    EXPECT_TRUE(line->useRoundedCorners());
    EXPECT_EQ(f.bar->bottomSeparator()->color(), UIColor::gray());
    EXPECT_TRUE(f.bar->bottomSeparator()->isShowShadow());
    EXPECT_EQ(f.bar->backgroundView()->style(), LintraBarBackgroundStyle::solid(UIColor::white()));

    // A dot cannot be progressive, whatever the appearance asks; unset
    // values fall back to the defaults.
    f.apply([](LintraBarAppearance& a) {
        a.indicator.preferredStyle = LintraIndicatorStyle::dot();
        a.indicator.isProgressive = true;
        a.indicator.color = std::nullopt;
        a.style.bottomSeparatorColor = std::nullopt;
    });
    EXPECT_TRUE(std::dynamic_pointer_cast<LintraDotIndicator>(f.bar->indicator()));
    EXPECT_FALSE(f.bar->indicatorIsProgressive());
    // The second appearance does not mention bouncing, so the value from the first must not
    // linger.
    EXPECT_FALSE(f.bar->indicatorBounces);
    // A dot takes the indicator colour as its tint, while the line above takes the same setting as
    // its background colour.
    EXPECT_EQ(f.bar->indicator()->tintColor(), LintraBarAppearance::defaultAppearance()->indicator.color);
    EXPECT_EQ(f.bar->bottomSeparator()->color(), UIColor::clear());
}

TEST(LintraBarAppearanceTest, DefaultsAreCompleteAndEveryReadIsANewObject) {
    auto first = LintraBarAppearance::defaultAppearance();
    auto second = LintraBarAppearance::defaultAppearance();
    ASSERT_NE(first, second);
    // Changing one default object must not show in another: the second still has a spacing of 20
    // after the first was set to 8. With a shared object, one bar's changes would reach all
    // others.
    first->layout.interItemSpacing = 8;
    EXPECT_EQ(second->layout.interItemSpacing, 20.0);

    const auto& d = *second;
    EXPECT_EQ(d.state.color, UIColor(0, 0, 0, 0.5));
    EXPECT_EQ(d.state.selectedColor, UIColor::black());
    EXPECT_EQ(d.text.font, UIFont::systemFont(16));
    EXPECT_EQ(d.layout.height, LintraBarHeight::auto_());
    EXPECT_EQ(d.layout.edgeInset, 16.0);
    EXPECT_EQ(d.layout.itemVerticalPadding, 12.0);
    EXPECT_EQ(d.layout.minimumItemWidth, 44.0);
    EXPECT_EQ(d.layout.itemDistribution, LintraBarAppearance::Layout::ItemDistribution::leftAligned);
    EXPECT_EQ(d.layout.extendBackgroundEdgeInsets, true);
    EXPECT_EQ(d.style.background, LintraBarBackgroundStyle::blur(UIBlurEffect::Style::extraLight));
    EXPECT_EQ(d.style.bottomSeparatorColor, UIColor::clear());
    EXPECT_EQ(d.style.bottomSeparatorShadow, false);
    EXPECT_EQ(d.style.imageRenderingMode, UIImage::RenderingMode::alwaysTemplate);
    EXPECT_EQ(d.indicator.color, UIColor::systemBlue());
    EXPECT_EQ(d.indicator.lineWeight, LintraIndicatorLineWeight::normal);
    EXPECT_EQ(d.interaction.isScrollEnabled, true);
    EXPECT_FALSE(d.indicator.preferredStyle);
    EXPECT_FALSE(d.style.showEdgeFade);

    // The function works on an object already filled with defaults, so the edge inset stays 16. A
    // value emptied on purpose stays empty in the appearance; the default takes its place only
    // when a bar applies it.
    LintraBarAppearance configured([](LintraBarAppearance& a) {
        a.layout.interItemSpacing = 8;
        a.state.color = std::nullopt;
    });
    EXPECT_EQ(configured.layout.interItemSpacing, 8.0);
    EXPECT_FALSE(configured.state.color);
    EXPECT_EQ(configured.layout.edgeInset, 16.0);
}

TEST(LintraBarAppearanceTest, AnUnsetItemColourFallsBackToTheDefaultOnABarOfButtons) {
    auto bar = LintraBar::make<LintraFixedButtonBar>(CGRect{0, 0, 375, 44});
    bar->setItems(testItems(3));
    bar->clearAndConstructBar();
    bar->setAppearance(std::make_shared<LintraBarAppearance>([](LintraBarAppearance& a) {
        // Red and gray differ from the defaults, so a colour left over from this appearance could
        // not be mistaken for a fallback.
        a.state.color = UIColor::red();
        a.state.selectedColor = UIColor::gray();
    }));
    ASSERT_EQ(bar->color(), UIColor::red());

    bar->setAppearance(std::make_shared<LintraBarAppearance>([](LintraBarAppearance& a) {
        a.state.color = std::nullopt;
        a.layout.interItemSpacing = 8;
    }));
    // The normal colour was emptied and the selected one just not mentioned. Both end at the
    // defaults, half-transparent black and black, with nothing left of red or gray.
    EXPECT_EQ(bar->color(), UIColor(0, 0, 0, 0.5));
    EXPECT_EQ(bar->selectedColor(), UIColor::black());
}

TEST(LintraBarBackgroundTest, HoldsOneViewOfItsStyleBetweenFourEdges) {
    auto background = LintraBarBackgroundView::make({0, 0, 320, 44});
    ASSERT_EQ(background->subviews().size(), 1u);
    // The container stays the same while its single view is swapped, so one reference serves for
    // the whole test.
    const auto& container = background->subviews().front();
    ASSERT_EQ(container->subviews().size(), 1u);
    auto blur = std::dynamic_pointer_cast<UIVisualEffectView>(container->subviews().front());
    ASSERT_TRUE(blur);
    EXPECT_EQ(blur->effect(), UIBlurEffect(UIBlurEffect::Style::extraLight));

    background->setStyle(LintraBarBackgroundStyle::solid(UIColor::red()));
    ASSERT_EQ(container->subviews().size(), 1u);
    EXPECT_EQ(container->subviews().front()->backgroundColor(), UIColor::red());
    background->setStyle(LintraBarBackgroundStyle::clear());
    // The clear style makes no view at all, not a transparent one.
    EXPECT_TRUE(container->subviews().empty());

    std::vector<NSLayoutAttribute> edges;
    // The order is part of the contract: the bar moves the top and bottom edges of its background
    // by their places 0 and 2 in this list.
    for (const auto& c : background->constraints()) edges.push_back(c->firstAttribute());
    EXPECT_EQ(edges, (std::vector<NSLayoutAttribute>{NSLayoutAttribute::top, NSLayoutAttribute::leading,
                                                     NSLayoutAttribute::bottom, NSLayoutAttribute::trailing}));
}

// Styles are compared by kind and content, so two separately made solid reds are equal while
// another colour or another blur effect is not. Setting an equal style on a background still
// rebuilds its view.
TEST(LintraBarBackgroundTest, StylesCompareByWhatTheyDescribe) {
    EXPECT_EQ(LintraBarBackgroundStyle::solid(UIColor::red()), LintraBarBackgroundStyle::solid(UIColor::red()));
    EXPECT_NE(LintraBarBackgroundStyle::solid(UIColor::red()), LintraBarBackgroundStyle::solid(UIColor::black()));
    EXPECT_NE(LintraBarBackgroundStyle::blur(UIBlurEffect::Style::extraLight),
              LintraBarBackgroundStyle::blur(UIBlurEffect::Style::dark));
    EXPECT_EQ(LintraBarBackgroundStyle::clear().description(), "none");
    EXPECT_EQ(LintraBarBackgroundStyle::blur(UIBlurEffect::Style::extraLight).description(), "blur0");
}

TEST(LintraBarTransitionStoreTest, HandsOutOneTransitionPerClassBoundToTheAskingBar) {
    auto store = std::make_shared<LintraBarTransitionStore>();
    auto bar = LintraBar::make<TestEqualWidthBar>();
    auto indicatorTransition = store->indicatorTransition(*bar);
    ASSERT_TRUE(std::dynamic_pointer_cast<LintraStaticBarIndicatorTransition>(indicatorTransition));
    // The transition acts on the bar it knows, so the store has to tie it to the bar that asks.
    EXPECT_EQ(indicatorTransition->lintraBar(), bar);
    EXPECT_EQ(store->indicatorTransition(*bar), indicatorTransition);

    // The indicator decides how the items change: a line gets a colour crossfade, a block gets a
    // mask that follows it. The indicators are temporaries and live until the end of the call.
    auto crossfade = store->itemTransition(*bar, *LintraLineIndicator::make());
    EXPECT_TRUE(std::dynamic_pointer_cast<LintraItemColorCrossfadeTransition>(crossfade));
    auto mask = store->itemTransition(*bar, *LintraBlockIndicator::make());
    EXPECT_TRUE(std::dynamic_pointer_cast<LintraItemMaskTransition>(mask));

    class PlainBar : public LintraBar {
    public:
        using LintraBar::LintraBar;
        // Overridden only so that the bar has a style of its own and the base does not log its
        // reminder.
        LintraIndicatorStyle defaultIndicatorStyle() const override { return LintraIndicatorStyle::clear(); }
    };
    // A bar that derives straight from the base gets no indicator transition, so callers must be
    // ready for null.
    EXPECT_EQ(store->indicatorTransition(*LintraBar::make<PlainBar>()), nullptr);
}

TEST(LintraBarTransitionStoreTest, TheMaskFollowsABlockIndicator) {
    auto store = std::make_shared<LintraBarTransitionStore>();
    auto bar = LintraBar::make<TestEqualWidthBar>(CGRect{0, 0, 300, 44});
    bar->transitionStore = store;
    bar->setItems(testItems(3));
    bar->clearAndConstructBar();
    bar->setPreferredIndicatorStyle(LintraIndicatorStyle::custom(LintraClass<LintraIndicator>::of<LintraBlockIndicator>()));
    // No layout pass runs in this test, so the frame is set by hand. With three items on 300
    // points, the second one covers 100 to 200.
    bar->indicator()->setFrame({100, 0, 100, 44});  // where its constraints would put it

    // Moving to 1 makes the transition copy the indicator's frame to the mask. The store has to be
    // set on the bar for this to happen.
    bar->updatePosition(1, SorvikNavigationDirection::forward);
    EXPECT_EQ(bar->indicatorMaskView()->frame(), (CGRect{100, 0, 100, 44}));

    // Without an indicator there is nothing to follow, so the mask must shrink to zero and not
    // stay over the second item.
    bar->setPreferredIndicatorStyle(LintraIndicatorStyle::custom({}));
    EXPECT_EQ(bar->indicatorMaskView()->frame(), CGRect::zero());
}

}  // namespace
