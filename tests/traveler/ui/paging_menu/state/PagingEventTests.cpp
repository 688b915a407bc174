#include "traveler/ui/paging_menu/state/PagingEvent.h"

#include "platform/ui/views/UIScrollView.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/ui/paging_menu/PagingTestItems.h"
#include "traveler/ui/paging_menu/controller/TrioPageViewController.h"
#include "traveler/ui/paging_menu/layout/PagingCollectionViewLayout.h"
#include "traveler/ui/paging_menu/layout/ScrollViewEdge.h"
#include "traveler/ui/paging_menu/options/PagingOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(PagingEvent, AnimatedOnlyForSelect) {
    EXPECT_EQ(PagingEvent::select(item(1), PagingDirection::none, false).animated(), false);
    EXPECT_EQ(PagingEvent::select(item(1), PagingDirection::none, true).animated(), true);
    EXPECT_EQ(PagingEvent::scroll(0.5).animated(), std::nullopt);
    EXPECT_EQ(PagingEvent::removeAll().animated(), std::nullopt);
}

TEST(PagingEvent, DirectionTurnsIntoThePagersDirection) {
    EXPECT_EQ(pageViewControllerNavigationDirection(PagingDirection::reverse),
              TrioPageViewControllerNavigationDirection::reverse);
    EXPECT_EQ(pageViewControllerNavigationDirection(PagingDirection::forward),
              TrioPageViewControllerNavigationDirection::forward);
    EXPECT_EQ(pageViewControllerNavigationDirection(PagingDirection::none),
              TrioPageViewControllerNavigationDirection::forward);
}

TEST(PagingEvent, TweenExtrapolatesWithoutClamping) {
    EXPECT_EQ(tween(10, 20, 0.25), 12.5);
    EXPECT_EQ(tween(10, 20, 0), 10);
    EXPECT_EQ(tween(10, 20, -1), 0);
    EXPECT_EQ(tween(10, 20, 2), 30);
}

TEST(PagingEvent, TransitionsCompareEveryField) {
    EXPECT_EQ((PagingTransition{{1, 2}, 10}), (PagingTransition{{1, 2}, 10}));
    EXPECT_NE((PagingTransition{{1, 2}, 10}), (PagingTransition{{1, 2}, 10.5}));
}

TEST(InvalidationStateTest, SumKeepsTheStrongest) {
    using S = InvalidationState;
    EXPECT_EQ(S::sizes + S::nothing, S::sizes);
    EXPECT_EQ(S::nothing + S::nothing, S::nothing);
    EXPECT_EQ(S::everything + S::sizes, S::everything);
    EXPECT_EQ(S::nothing + S::everything, S::everything);
}

TEST(InvalidationStateTest, ContextsAreClassifiedEverythingFirst) {
    PagingInvalidationContext plainPaging;
    EXPECT_EQ(invalidationState(plainPaging), InvalidationState::nothing);
    PagingInvalidationContext sizes;
    sizes.invalidateSizes = true;
    EXPECT_EQ(invalidationState(sizes), InvalidationState::sizes);
    UICollectionViewLayoutInvalidationContext platform;
    EXPECT_EQ(invalidationState(platform), InvalidationState::nothing);

    // The collection view's own reload counts the data source again.
    struct Recorder : PagingCollectionViewLayout {
        using PagingCollectionViewLayout::PagingCollectionViewLayout;
        void prepare() override {}
    };
    auto layout = std::make_shared<Recorder>(std::make_shared<PagingOptions>());
    layout->invalidationState = InvalidationState::nothing;
    layout->invalidateLayout(sizes);
    EXPECT_EQ(layout->invalidationState, InvalidationState::sizes);
    layout->invalidateLayout();
    EXPECT_EQ(layout->invalidationState, InvalidationState::everything);
}

TEST(PagingStateTest, PropertiesByCase) {
    EXPECT_EQ(PagingState::empty().currentPagingItem(), std::nullopt);
    EXPECT_EQ(PagingState::empty().upcomingPagingItem(), std::nullopt);
    EXPECT_EQ(PagingState::empty().progress(), 0);
    const auto selected = PagingState::selected(item(1));
    EXPECT_EQ(selected.currentPagingItem(), item(1));
    EXPECT_EQ(selected.upcomingPagingItem(), std::nullopt);
    EXPECT_EQ(selected.progress(), 0);
    const auto past = PagingState::scrolling(item(9), std::nullopt, 0.3, {4, 0}, 12);
    EXPECT_EQ(past.currentPagingItem(), item(9));
    EXPECT_EQ(past.upcomingPagingItem(), std::nullopt);
    EXPECT_EQ(past.progress(), 0.3);
    EXPECT_EQ(past.distance(), 12);
    EXPECT_NE(PagingState::selected(item(1)), PagingState::selected(item(2)));
}

TEST(AnyPagingItemTest, ComparesAsItsOwnType) {
    const AnyPagingItem a = PagingIndexItem(1, "A"), sameA = PagingIndexItem(1, "A");
    const AnyPagingItem b = PagingIndexItem(1, "B"), a2 = PagingIndexItem(2, "A");
    EXPECT_EQ(a, sameA);
    EXPECT_NE(a, b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_TRUE(a < a2);
    EXPECT_EQ(a.hashValue(), 1u);
    EXPECT_EQ(b.hashValue(), 1u);
    ASSERT_NE(a.as<PagingIndexItem>(), nullptr);
    EXPECT_EQ(a.as<PagingIndexItem>()->title(), "A");
}

struct NearCase {
    const char* name;
    CGPoint offset;
    UIEdgeInsets inset;
    CGSize content;
    Edge edge;
    CGFloat clearance;
    bool near;
};

class ScrollViewNear : public CaseTest<NearCase> {};

CASE_TEST(ScrollViewNear, AnswersForTheEdge) {
    const auto& c = GetParam();
    auto view = std::make_shared<UIScrollView>(CGRect{0, 0, 100, 50});
    view->setContentSize(c.content);
    view->setContentInset(c.inset);
    view->setContentOffset(c.offset);
    EXPECT_EQ(ext::near(*view, c.edge, c.clearance), c.near);
}

const NearCase kNear[] = {
    {"NarrowContentIsAtLeft", {0, 0}, {}, {80, 50}, Edge::left, 0, true},
    {"NarrowContentIsAtRight", {0, 0}, {}, {80, 50}, Edge::right, 0, true},
    {"ExactlyAtTheEnd", {200, 0}, {}, {300, 50}, Edge::right, 0, true},
    {"ExactlyAtTheEndNegativeClearance", {200, 0}, {}, {300, 50}, Edge::right, -1, false},
    {"StartWithLeftInset", {-16, 0}, {0, 16, 0, 0}, {300, 50}, Edge::left, 0, true},
    {"OnePointInWithLeftInset", {-15, 0}, {0, 16, 0, 0}, {300, 50}, Edge::left, 0, false},
    {"OnePointInWithClearance", {-15, 0}, {0, 16, 0, 0}, {300, 50}, Edge::left, 1, true},
    {"TopCountsTheInset", {0, -10}, {10, 0, 0, 0}, {100, 300}, Edge::top, 0, true},
    {"BottomIgnoresTheInset", {0, 240}, {0, 0, 20, 0}, {100, 300}, Edge::bottom, 0, false},
    {"BottomReached", {0, 250}, {}, {100, 300}, Edge::bottom, 0, true},
};

INSTANTIATE_CASES(Edges, ScrollViewNear, kNear,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
