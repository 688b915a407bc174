// The bar base's state rules: hiding, collapse and recovery, the progressive
// switch, what positions it takes, taps, the views it accepts, and the
// kit's small view helpers and values.
#include "traveler/ui/tab_paging/lintra/bar/LintraBar.h"

#include "../LintraTestBars.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/ui/tab_paging/lintra/bar/KOZLintraBar.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarBackgroundView.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraViewUtilities.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraClearIndicator.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraLineIndicator.h"
#include "traveler/ui/tab_paging/lintra/views/Separator.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// Records every position the bar reacts to, with its direction.
class PositionBar : public TestEqualWidthBar {
public:
    using TestEqualWidthBar::TestEqualWidthBar;
    // Writes the position in tenths, so half positions survive the cast: 1.5 becomes "15". With
    // three items and no direction the line reads "15 neutral 0-2". The call then goes on to the
    // base, so the bar really moves.
    void updateForPosition(CGFloat position, NavigationDirection direction, LintraIndexRange range,
                           const CGRect& bounds) override {
        moves.push_back(std::to_string(static_cast<int>(position * 10)) + (direction == NavigationDirection::neutral ? " neutral" : " moving") +
                        " 0-" + std::to_string(range.upperBound));
        TestEqualWidthBar::updateForPosition(position, direction, range, bounds);
    }
    std::vector<std::string> moves;
};

// A built bar of `items` items resting at `position`, its record emptied.
std::shared_ptr<PositionBar> barAt(int items, CGFloat position) {
    // The order matters: a position is ignored while there are no items, so they are set and built
    // first. The record is emptied last, which leaves only the moves a test causes itself.
    auto bar = LintraBar::make<PositionBar>(CGRect{0, 0, 300, 44});
    bar->setItems(testItems(items));
    bar->clearAndConstructBar();
    bar->updatePosition(position, SorvikNavigationDirection::forward);
    bar->moves.clear();
    return bar;
}

// Sets this one rule; the other values stay as the appearance's defaults, so the height is auto
// unless the bar collapses.
std::shared_ptr<LintraBarAppearance> hidingSingleItems() {
    return std::make_shared<LintraBarAppearance>(
        [](LintraBarAppearance& a) { a.state.shouldHideWhenSingleItem = true; });
}

// Hidden and collapsed are two separate results. Hidden is the view's own flag; collapsed means an
// explicit height of 0 and no subviews left in the bar.
struct HidingCase {
    const char* name;
    std::optional<int> items;  // none: the source answers no list
    bool hideSingle;
    bool hidden;
    std::optional<LintraBarHeight> height;  // none: auto
    bool collapsed;
};

class LintraBarHiding : public CaseTest<HidingCase> {};

// The appearance goes in before the data source, so the single-item rule is already known when the
// first list arrives. Setting the source loads it without a separate reload.
CASE_TEST(LintraBarHiding, FollowsTheItemCountAndTheSingleItemRule) {
    const auto& c = GetParam();
    auto bar = LintraBar::make<TestEqualWidthBar>(CGRect{0, 0, 300, 44});
    auto source = std::make_shared<TestItemsSource>();
    if (c.items) source->items = testItems(*c.items);
    if (c.hideSingle) bar->setAppearance(hidingSingleItems());

    bar->setDataSource(source);

    EXPECT_EQ(bar->isHidden(), c.hidden);
    EXPECT_EQ(bar->height(), c.height.value_or(LintraBarHeight::auto_()));
    EXPECT_EQ(bar->subviews().empty(), c.collapsed);
}

// Without the rule, a missing or an empty list hides the bar but leaves its views and its auto
// height. With the rule, one item collapses the bar without hiding it, no list does both, and two
// items do neither.
const HidingCase kHidingCases[] = {
    {"NoList", std::nullopt, false, true, std::nullopt, false},
    {"EmptyList", 0, false, true, std::nullopt, false},
    {"OneItem", 1, false, false, std::nullopt, false},
    {"TwoItems", 2, false, false, std::nullopt, false},
    {"NoListHidingSingles", std::nullopt, true, true, LintraBarHeight::explicit_(0), true},
    {"OneItemHidingSingles", 1, true, false, LintraBarHeight::explicit_(0), true},
    {"TwoItemsHidingSingles", 2, true, false, std::nullopt, false},
};

INSTANTIATE_CASES(Cases, LintraBarHiding, kHidingCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(LintraBarCollapseTest, AReloadWithMoreItemsBringsTheCollapsedBarBack) {
    auto bar = LintraBar::make<TestEqualWidthBar>(CGRect{0, 0, 300, 44});
    auto parent = std::make_shared<UIView>(CGRect{0, 0, 300, 600});
    parent->addSubview(bar);
    // Counted before the collapse, as the number the bar has to return to. More pins would mean
    // that the recovery added a second set, fewer that it lost some.
    const auto pins = bar->constraints().size();
    bar->setAppearance(hidingSingleItems());
    auto source = std::make_shared<TestItemsSource>();
    source->items = testItems(1);
    bar->setDataSource(source);
    ASSERT_TRUE(bar->subviews().empty());
    EXPECT_EQ(bar->intrinsicContentSize().height, 0);

    // Only the source changes here, so the reload alone has to notice that the bar should grow
    // back.
    source->items = testItems(3);
    bar->reloadData();

    EXPECT_EQ(bar->height(), LintraBarHeight::auto_());
    ASSERT_EQ(bar->subviews().size(), 3u);
    // The order of the views must be restored too: the separator goes back between the background
    // and the content view.
    EXPECT_EQ(bar->subviews()[1], std::static_pointer_cast<UIView>(bar->bottomSeparator()));
    EXPECT_EQ(bar->constraints().size(), pins);
    // A count alone would also accept pins that are still listed but switched off, so each one is
    // checked to be active.
    for (const auto& constraint : bar->constraints()) EXPECT_TRUE(constraint->isActive());
    EXPECT_EQ(bar->indicator()->superview(), bar->contentView());
    EXPECT_NE(bar->intrinsicContentSize().height, 0);
}

TEST(LintraBarCollapseTest, RebuildsAndNewIndicatorsLeaveNoConstraintsBehind) {
    auto bar = LintraBar::make<TestEqualWidthBar>(CGRect{0, 0, 300, 44});
    auto source = std::make_shared<TestItemsSource>();
    source->items = testItems(3);
    bar->setDataSource(source);
    const auto onBar = bar->constraints().size();
    const auto onContent = bar->contentView()->constraints().size();
    ASSERT_EQ(onContent, 2u);  // the indicator's bottom and left margin

    // Each round rebuilds the bar and replaces the indicator twice, by a new default one and by a
    // dot. A constraint left behind by any of these steps would make the totals grow from round to
    // round.
    for (int round = 0; round < 3; ++round) {
        bar->reloadData();
        bar->setAppearance(nullptr);  // no preferred style: a new default indicator each time
        bar->setPreferredIndicatorStyle(LintraIndicatorStyle::dot());
    }

    EXPECT_EQ(bar->constraints().size(), onBar);
    EXPECT_EQ(bar->contentView()->constraints().size(), onContent);
    // The right number could still hold constraints of a replaced indicator, so each of them must
    // start from the current one.
    for (const auto& constraint : bar->contentView()->constraints())
        EXPECT_EQ(constraint->firstItem(), std::static_pointer_cast<Object>(bar->indicator()));
}

TEST(LintraViewUtilitiesTest, ARemovedViewTakesTheConstraintsThatTieItAlong) {
    auto root = std::make_shared<UIView>();
    auto parent = std::make_shared<UIView>();
    auto child = std::make_shared<UIView>();
    auto inner = std::make_shared<UIView>();
    auto sibling = std::make_shared<UIView>();
    root->addSubview(parent);
    parent->addSubview(child);
    parent->addSubview(sibling);
    child->addSubview(inner);
    // Activation hands each constraint to the nearest view that contains both items. The inner
    // view's tie to the root is therefore held two levels above the child, and the removal has to
    // look through all ancestors, not just the direct superview.
    NSLayoutConstraint::activate({
        child->topAnchor().constraintEqualTo(parent->topAnchor()),        // held by parent
        inner->leftAnchor().constraintEqualTo(root->leftAnchor()),        // held by root
        inner->topAnchor().constraintEqualTo(child->topAnchor()),         // held by child
        sibling->topAnchor().constraintEqualTo(parent->topAnchor()),      // not about child
        child->widthAnchor().constraintEqualToConstant(10),               // child's own
    });

    ext::removeFromSuperviewWithConstraints(*child);

    EXPECT_EQ(child->superview(), nullptr);
    EXPECT_TRUE(root->constraints().empty());
    ASSERT_EQ(parent->constraints().size(), 1u);
    EXPECT_EQ(parent->constraints().front()->firstItem(), std::static_pointer_cast<Object>(sibling));
    // The two that remain lie wholly inside the removed subtree: the inner view's top and the
    // child's width. They stay valid wherever the child is added next.
    EXPECT_EQ(child->constraints().size(), 2u);
    ext::removeFromSuperviewWithConstraints(*child);  // no superview: nothing happens
}

TEST(LintraBarProgressiveTest, OnlyAChangeAnimatesTheIndicatorToThePosition) {
    auto bar = barAt(3, 1.5);
    // The animation records belong to the class UIView and are shared by all bars, so what
    // building this one may have left is cleared before counting.
    UIView::resetAnimationRecords();

    // The bar is not progressive at this point, so setting false again must cause neither an
    // animation nor a move.
    bar->setIndicatorIsProgressive(false);
    EXPECT_EQ(UIView::animationCount(), 0);
    EXPECT_TRUE(bar->moves.empty());

    // A real change causes one animation of 0.3 seconds, in which the bar is sent to its present
    // position, 1.5, without a direction.
    bar->setIndicatorIsProgressive(true);
    EXPECT_EQ(UIView::animationCount(), 1);
    ASSERT_TRUE(UIView::lastAnimation());
    EXPECT_EQ(UIView::lastAnimation()->duration, 0.3);
    EXPECT_EQ(bar->moves, (std::vector<std::string>{"15 neutral 0-2"}));
}

TEST(LintraBarProgressiveTest, NeedsAnIndicatorThatCanGrow) {
    auto bar = LintraBar::make<TestEqualWidthBar>(CGRect{0, 0, 300, 44});
    bar->setItems(testItems(3));
    bar->clearAndConstructBar();
    bar->setPreferredIndicatorStyle(LintraIndicatorStyle::custom({}));
    ASSERT_FALSE(bar->indicator());

    bar->setAppearance(std::make_shared<LintraBarAppearance>([](LintraBarAppearance& a) {
        // The empty custom style is repeated in the appearance because an unset preference would
        // bring the default indicator back. Progressive mode is then refused for want of an
        // indicator, while bouncing, which needs no check of this kind, is taken over.
        a.indicator.preferredStyle = LintraIndicatorStyle::custom({});
        a.indicator.isProgressive = true;
        a.indicator.bounces = true;
    }));
    EXPECT_FALSE(bar->indicatorIsProgressive());
    EXPECT_TRUE(bar->indicatorBounces);
}

TEST(LintraBarPositionTest, AnAppearanceMovesBackToTheLastPositionWithoutDirection) {
    auto bar = barAt(4, 2.5);

    bar->setAppearance(std::make_shared<LintraBarAppearance>(
        [](LintraBarAppearance& a) { a.indicator.preferredStyle = LintraIndicatorStyle::dot(); }));

    // The indicator changes from a line to a dot here, yet one move is recorded, not one for the
    // new indicator and another for the appearance.
    EXPECT_EQ(bar->currentPosition(), 2.5);
    EXPECT_EQ(bar->moves, (std::vector<std::string>{"25 neutral 0-3"}));
}

struct IgnoredPositionCase {
    const char* name;
    // The list given to the bar after it was built with three items; empty stands for no list at
    // all.
    std::optional<int> items;
    CGFloat position;
};

class LintraBarIgnoredPosition : public CaseTest<IgnoredPositionCase> {};

// The bar rests at 1 and is then sent somewhere it must refuse. Replaying the current position
// shows which value was stored: with items left it gives "10 neutral 0-2", and a wrongly accepted
// 2 would give "20". A record of the refused call itself would say "moving".
CASE_TEST(LintraBarIgnoredPosition, LeavesTheBarWhereItWas) {
    const auto& c = GetParam();
    auto bar = barAt(3, 1);
    if (c.items)
        bar->setItems(testItems(*c.items));
    else
        bar->setItems(std::nullopt);

    bar->updatePosition(c.position, SorvikNavigationDirection::reverse);
    bar->updateForCurrentPosition();

    EXPECT_EQ(bar->currentPosition(), 1);
    const bool stillMoves = c.items && *c.items > 0;
    EXPECT_EQ(bar->moves, stillMoves ? std::vector<std::string>{"10 neutral 0-2"} : std::vector<std::string>{});
}

// The first two rows have a valid position but nothing to move over. The last two have items, but
// a position that is not finite and so has no meaning as an item index.
const IgnoredPositionCase kIgnoredPositions[] = {
    {"NoItems", std::nullopt, 2},
    {"EmptyItems", 0, 2},
    {"NotANumber", 3, std::numeric_limits<CGFloat>::quiet_NaN()},
    {"Infinite", 3, std::numeric_limits<CGFloat>::infinity()},
};

INSTANTIATE_CASES(Cases, LintraBarIgnoredPosition, kIgnoredPositions,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(LintraBarSelectionTest, ATappedItemReachesTheResponderWhileItLives) {
    class Responder : public LintraBarResponder {
    public:
        bool barShouldSelectItemAt(LintraBar&, int) override { return true; }
        void barDidSelectItemAt(LintraBar& bar, int index) override {
            selected.push_back(index);
            from = &bar;
        }
        std::vector<int> selected;
        LintraBar* from = nullptr;
    };
    auto bar = LintraBar::make<TestEqualWidthBar>();
    bar->itemSelected(0);  // nobody listens: nothing happens
    auto responder = std::make_shared<Responder>();
    bar->setResponder(responder);
    bar->itemSelected(2);
    EXPECT_EQ(responder->selected, (std::vector<int>{2}));
    EXPECT_EQ(responder->from, bar.get());
    // This was the last strong reference. The bar must not keep its responder alive, so the next
    // tap finds nobody and the getter answers null.
    responder.reset();
    bar->itemSelected(1);
    EXPECT_FALSE(bar->responder());
}

// Follows a changed weight from the indicator to the bar through the delegate. The bar must drop
// its intrinsic size exactly once and finish the layout within the same call, which is why no
// layout is still pending.
TEST(LintraBarLayoutInvalidationTest, AThickerLineLaysTheBarOutAgain) {
    auto bar = LintraBar::make<TestEqualWidthBar>(CGRect{0, 0, 300, 44});
    bar->setItems(testItems(2));
    bar->clearAndConstructBar();
    auto line = std::dynamic_pointer_cast<LintraLineIndicator>(bar->indicator());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->delegate().get(), static_cast<LintraIndicatorDelegate*>(bar.get()));
    const int before = bar->intrinsicContentSizeInvalidationCount();
    line->setWeight(LintraIndicatorLineWeight::thin);
    EXPECT_EQ(bar->intrinsicContentSizeInvalidationCount(), before + 1);
    EXPECT_FALSE(bar->needsLayout());
}

using LintraBarDeathTest = ::testing::Test;

// Each EXPECT_DEATH runs its statement in a child process, so the bar in this process is unharmed
// and can be used again below. The message is matched against what the dying process prints.
TEST_F(LintraBarDeathTest, AViewAddedStraightOntoTheBarStopsTheProgram) {
    auto bar = LintraBar::make<TestEqualWidthBar>();
    const char* message = "Please add subviews to the contentView rather than directly onto the LintraBar";
    EXPECT_DEATH(bar->addSubview(std::make_shared<UIView>()), message);
    EXPECT_DEATH(bar->insertSubview(std::make_shared<UILabel>(), 0), message);
    // Its own views may come again, and anything may go into the content.
    bar->addSubview(bar->backgroundView());
    bar->contentView()->addSubview(std::make_shared<UIView>());
    // Still three: adding the background again moves it instead of doubling it, and the extra view
    // counts in the content view, not in the bar.
    EXPECT_EQ(bar->subviews().size(), 3u);
}

TEST(KOZLintraBarTest, ShowsOnlyItsLabelAndNeverPlacesItsClearIndicator) {
    auto bar = LintraBar::make<KOZLintraBar>(CGRect{0, 0, 320, 60});
    EXPECT_TRUE(std::dynamic_pointer_cast<LintraClearIndicator>(bar->indicator()));
    bar->setItems(testItems(3));
    bar->clearAndConstructBar();

    const auto& content = bar->contentView();
    ASSERT_EQ(content->subviews().size(), 1u);
    auto label = std::dynamic_pointer_cast<UILabel>(content->subviews().front());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "This is a custom LintraBar");
    EXPECT_EQ(label->textAlignment(), NSTextAlignment::center);
    EXPECT_EQ(label->textColor(), UIColor::white());
    std::vector<std::pair<NSLayoutAttribute, CGFloat>> pins;
    // The content view may hold other constraints, so only those that start from the label are
    // collected.
    for (const auto& constraint : content->constraints())
        if (constraint->firstItem() == label) pins.emplace_back(constraint->firstAttribute(), constraint->constant());
    // The bottom constant is negative because the label comes first: its bottom lies 12 points
    // above the other edge. In a content view 60 points high, that leaves the label 60 - 12 - 12 =
    // 36.
    EXPECT_EQ(pins, (std::vector<std::pair<NSLayoutAttribute, CGFloat>>{{NSLayoutAttribute::top, 12},
                                                                       {NSLayoutAttribute::leading, 0},
                                                                       {NSLayoutAttribute::bottom, -12},
                                                                       {NSLayoutAttribute::trailing, 0}}));
    EXPECT_EQ(bar->indicator()->superview(), nullptr);

    bar->setAppearance(std::make_shared<LintraBarAppearance>(
        [](LintraBarAppearance& a) { a.indicator.preferredStyle = LintraIndicatorStyle::line(); }));
    // This kind of bar does follow a preferred style and makes the line, but still leaves it out
    // of the view tree.
    EXPECT_TRUE(std::dynamic_pointer_cast<LintraLineIndicator>(bar->indicator()));
    EXPECT_EQ(bar->indicator()->superview(), nullptr);
}

struct ResizeCase {
    const char* name;
    CGSize image;
    CGSize target;
    std::optional<CGSize> resized;  // none: the image itself comes back
};

class LintraImageResize : public CaseTest<ResizeCase> {};

CASE_TEST(LintraImageResize, KeepsTheAspectAtTheTargetWidth) {
    const auto& c = GetParam();
    // Scale 3 and the template mode differ from what a resized image must have, 2 and automatic,
    // so values merely copied from the source would be noticed.
    auto image = std::make_shared<UIImage>("tab.icon", c.image, 3.0, UIImage::RenderingMode::alwaysTemplate);
    auto result = ext::resize(image, c.target);
    ASSERT_TRUE(result);
    if (!c.resized) {
        EXPECT_EQ(result, image);
        return;
    }
    EXPECT_NE(result, image);
    EXPECT_EQ(result->size(), *c.resized);
    EXPECT_EQ(result->scale(), 2.0);  // the screen's
    EXPECT_EQ(result->name(), "tab.icon");
    EXPECT_EQ(result->renderingMode(), UIImage::RenderingMode::automatic);
}

// Without a positive width and height there is no aspect to keep, and the same object comes back.
// The last row matters because a NaN fails every ordered comparison: a test for "zero or less"
// alone would let it through.
const ResizeCase kResizeCases[] = {
    {"Halved", {48, 24}, {24, 99}, CGSize{24, 12}},
    {"Enlarged", {10, 30}, {20, 0}, CGSize{20, 60}},
    {"NoWidth", {0, 24}, {24, 24}, std::nullopt},
    {"NoHeight", {24, 0}, {24, 24}, std::nullopt},
    {"ZeroTarget", {24, 24}, {0, 24}, std::nullopt},
    {"NegativeTarget", {24, 24}, {-5, 24}, std::nullopt},
    {"TargetNotANumber", {24, 24}, {std::numeric_limits<CGFloat>::quiet_NaN(), 24}, std::nullopt},
};

INSTANTIATE_CASES(Cases, LintraImageResize, kResizeCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(LintraImageResizeTest, NoImageGivesNone) { EXPECT_EQ(ext::resize(nullptr, {24, 24}), nullptr); }

// The removal goes one level deep. The first subview loses its superview but keeps its own child,
// so it can be used again elsewhere.
TEST(LintraViewUtilitiesTest, RemoveAllSubviewsEmptiesTheViewAndLeavesTheSubviewsWhole) {
    auto view = std::make_shared<UIView>();
    auto first = std::make_shared<UIView>();
    first->addSubview(std::make_shared<UIView>());
    view->addSubview(first);
    view->addSubview(std::make_shared<UIView>());
    ext::removeAllSubviews(*view);
    EXPECT_TRUE(view->subviews().empty());
    EXPECT_EQ(first->superview(), nullptr);
    EXPECT_EQ(first->subviews().size(), 1u);
    ext::removeAllSubviews(*view);  // nothing left: nothing happens
}

TEST(LintraBarItemTest, EachInitialiserSetsOnlyWhatItNames) {
    auto image = std::make_shared<UIImage>("tab", CGSize{20, 20});
    const LintraBarItem titled("전체", 7);
    EXPECT_EQ(titled.title, "전체");
    EXPECT_FALSE(titled.image);
    // The context is a std::any, and the cast must name the stored type exactly, here int; any
    // other type would throw.
    EXPECT_EQ(std::any_cast<int>(titled.context), 7);
    const LintraBarItem pictured(image);
    EXPECT_FALSE(pictured.title);
    EXPECT_EQ(pictured.image, image);
    EXPECT_FALSE(pictured.context.has_value());
    const LintraBarItem both("여행 후기", image);
    EXPECT_EQ(both.title, "여행 후기");
    EXPECT_EQ(both.image, image);
}

TEST(LintraBarBackgroundTest, EveryAssignmentRebuildsEvenOfAnEqualStyle) {
    auto background = LintraBarBackgroundView::make();
    const auto& container = background->subviews().front();
    background->setStyle(LintraBarBackgroundStyle::solid(UIColor::red()));
    // Held by value, so the replaced view stays alive. Its address cannot be given to the new
    // view, and the inequality below proves a rebuild.
    const auto first = container->subviews().front();
    background->setStyle(LintraBarBackgroundStyle::solid(UIColor::red()));
    ASSERT_EQ(container->subviews().size(), 1u);
    EXPECT_NE(container->subviews().front(), first);
    EXPECT_EQ(first->superview(), nullptr);

    background->setStyle(LintraBarBackgroundStyle::blur(UIBlurEffect::Style::dark));
    ASSERT_EQ(container->subviews().size(), 1u);
    auto blur = std::dynamic_pointer_cast<UIVisualEffectView>(container->subviews().front());
    ASSERT_TRUE(blur);
    EXPECT_EQ(blur->effect(), UIBlurEffect(UIBlurEffect::Style::dark));
    // The description contains the number of the effect's style, 2 for dark.
    EXPECT_EQ(background->style().description(), "blur2");
}

}  // namespace
