/*
 * Drives the menu layout through a real collection view and checks the cell frames, content size,
 * selection progress, indicator and border it computes. A test first changes the shared options or
 * size cache, then calls make, which builds the layout, selects item 0 and lays it out. Later
 * changes to the state or the visible items are followed by relayout before results are read. Most
 * expected numbers follow from a menu 40 high with cells placed side by side.
 */
#include "traveler/ui/paging_menu/layout/PagingCollectionViewLayout.h"

#include "platform/ui/lists/UICollectionView.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/ui/paging_menu/PagingTestItems.h"
#include "traveler/ui/paging_menu/layout/PagingSizeCache.h"
#include "traveler/ui/paging_menu/options/PagingOptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class PagingCollectionViewLayoutTest : public ::testing::Test {
protected:
    // A menu of `width` showing items 0…n−1.
    void make(CGFloat width, int n) {
        layout = std::make_shared<PagingCollectionViewLayout>(options);
        layout->sizeCache = sizeCache;
        layout->visibleItems = PagingItems(itemRange(0, n - 1));
        layout->state = PagingState::selected(item(0));
        collectionView = std::make_shared<UICollectionView>(CGRect{0, 0, width, 40}, layout);
        relayout();
    }
    // Setting a property on the layout is not relied on to refresh it, so the old result is
    // invalidated, the collection view is asked for an item, and the layout is prepared once more
    // directly.
    void relayout() {
        layout->invalidateLayout();
        collectionView->layoutAttributesForItem(IndexPath(0, 0));
        layout->prepare();
    }
    // Throws if item i has no attributes, so it suits only items that were laid out.
    CGRect frame(int i) { return layout->layoutAttributes().at(IndexPath(i, 0))->frame; }
    // Writes each cell as x/width with three decimals. The rounding lets a width such as 343/3 be
    // compared as the text 114.333.
    std::string xs() {
        std::string s;
        char buffer[32];
        for (auto& [path, a] : layout->layoutAttributes()) {
            std::snprintf(buffer, sizeof buffer, "%s%.3f/%.3f", s.empty() ? "" : " ", a->frame.origin.x,
                          a->frame.size.width);
            s += buffer;
        }
        return s;
    }
    // The cast is unchecked and the result is dereferenced, so the item must have cell attributes.
    CGFloat progress(int i) {
        return std::static_pointer_cast<PagingCellLayoutAttributes>(layout->layoutAttributesForItem(IndexPath(i, 0)))
            ->progress;
    }
    // Needs a visible indicator: with a hidden one the layout returns null here.
    CGRect indicator() { return layout->indicatorLayoutAttributes()->frame; }

    // Declared before sizeCache because members are initialised in this order and the cache is
    // built from these options. Layout and cache share the one object, so a test changes both
    // through it.
    std::shared_ptr<PagingOptions> options = std::make_shared<PagingOptions>();
    std::shared_ptr<PagingSizeCache> sizeCache = std::make_shared<PagingSizeCache>(options);
    std::shared_ptr<PagingCollectionViewLayout> layout;
    std::shared_ptr<UICollectionView> collectionView;
};

struct FrameCase {
    const char* name;
    PagingMenuItemSize size;
    UIEdgeInsets insets;
    PagingMenuHorizontalAlignment alignment;
    PagingSelectedScrollPosition position;
    CGFloat width;
    int n;
    const char* frames;
    CGFloat contentWidth;
    UIEdgeInsets contentInsets;
};

class PagingLayoutFrames : public PagingCollectionViewLayoutTest, public WithCase<FrameCase> {};

CASE_TEST(PagingLayoutFrames, WidthsAlignmentAndInsets) {
    const auto& c = GetParam();
    options->menuItemSize = c.size;
    options->menuInsets = c.insets;
    options->menuHorizontalAlignment = c.alignment;
    options->selectedScrollPosition = c.position;
    make(c.width, c.n);
    EXPECT_EQ(xs(), c.frames);
    // The content width is not always the right edge of the last cell: two centred cells of 100
    // end at 287.5 in a menu of 375, while the content stays 200 wide.
    EXPECT_NEAR(layout->collectionViewContentSize().width, c.contentWidth, 1e-9);
    EXPECT_EQ(layout->contentInsets(), c.contentInsets);
    EXPECT_EQ(collectionView->contentSize(), layout->collectionViewContentSize());
}

using Align = PagingMenuHorizontalAlignment;
using Position = PagingSelectedScrollPosition;
// With sizeToFit, cells stretch only if their minimum widths alone underfill the menu. Three of
// 120 make 360, less than 375, so they share what the insets leave: (375 - 32) / 3 = 114.333,
// which is below the minimum. Three of 150 make 450 and keep their width. The center position adds
// (320 - 100) / 2 = 110 at both ends, giving 300 + 220 = 520.
const FrameCase kFrames[] = {
    {"FullRowPacked", PagingMenuItemSize::sizeToFit(150, 40), {}, Align::left, Position::preferCentered, 375, 3,
     "0.000/150.000 150.000/150.000 300.000/150.000", 450, {}},
    {"UnderFullRowStretched", PagingMenuItemSize::sizeToFit(150, 40), {}, Align::left, Position::preferCentered, 375,
     2, "0.000/187.500 187.500/187.500", 375, {}},
    {"StretchedBelowTheMinimumWithInsets", PagingMenuItemSize::sizeToFit(120, 40), {0, 16, 0, 16}, Align::left,
     Position::preferCentered, 375, 3, "16.000/114.333 130.333/114.333 244.667/114.333", 375, {0, 16, 0, 16}},
    {"FixedCentred", PagingMenuItemSize::fixed(100, 40), {}, Align::center, Position::preferCentered, 375, 2,
     "87.500/100.000 187.500/100.000", 200, {}},
    {"FixedLeft", PagingMenuItemSize::fixed(100, 40), {}, Align::left, Position::preferCentered, 375, 2,
     "0.000/100.000 100.000/100.000", 200, {}},
    {"CenterScrollPositionAddsRoomAtBothEnds", PagingMenuItemSize::fixed(100, 40), {}, Align::left, Position::center,
     320, 3, "110.000/100.000 210.000/100.000 310.000/100.000", 520, {0, 110, 0, 110}},
    {"NoItems", PagingMenuItemSize::fixed(100, 40), {0, 4, 0, 6}, Align::left, Position::left, 320, 0, "", 10,
     {0, 4, 0, 6}},
};

INSTANTIATE_CASES(Menus, PagingLayoutFrames, kFrames,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(PagingCollectionViewLayoutTest, WithoutItemsTheCenterPositionKeepsThePreviousContent) {
    options->menuItemSize = PagingMenuItemSize::fixed(100, 40);
    options->selectedScrollPosition = PagingSelectedScrollPosition::center;
    make(320, 3);
    layout->visibleItems = PagingItems();
    relayout();
    // These are the values of the three items laid out before: 300 for the cells plus 110 on each
    // side.
    EXPECT_EQ(layout->collectionViewContentSize().width, 520);
    EXPECT_EQ(layout->contentInsets(), (UIEdgeInsets{0, 110, 0, 110}));
}

TEST_F(PagingCollectionViewLayoutTest, WithoutASizeCacheNoCellIsLaidOut) {
    make(375, 3);
    layout->sizeCache = nullptr;
    relayout();
    EXPECT_TRUE(layout->layoutAttributes().empty());
    const auto elements = layout->layoutAttributesForElements({0, 0, 10, 10});
    // The two elements left are the indicator and the border, which do not depend on the cells
    // being laid out.
    EXPECT_EQ(elements.size(), 2u);
}

TEST_F(PagingCollectionViewLayoutTest, ASingleItemAtRestIsFullySelectedWithTheIndicatorUnderIt) {
    make(375, 1);
    EXPECT_EQ(progress(0), 1);
    // The only item is stretched to 375. The left inset of 8 moves the indicator to 8 and narrows
    // it to 367; the right inset is not taken off as well.
    EXPECT_EQ(indicator(), (CGRect{8, 36, 367, 4}));
}

TEST_F(PagingCollectionViewLayoutTest, ScrollingBlendsCellProgressAndTheIndicator) {
    options->menuItemSize = PagingMenuItemSize::fixed(100, 40);
    make(320, 6);
    // Items 2 and 3 are neither first nor last, so no end inset applies and x is 200 + 0.3 * 100 =
    // 230.
    layout->state = PagingState::scrolling(item(2), item(3), 0.3, {}, 0);
    relayout();
    EXPECT_DOUBLE_EQ(progress(2), 0.7);
    EXPECT_DOUBLE_EQ(progress(3), 0.3);
    EXPECT_EQ(progress(1), 0);
    EXPECT_DOUBLE_EQ(indicator().origin.x, 230);
    EXPECT_DOUBLE_EQ(indicator().size.width, 100);

    // Progress is negative when moving back, but the cells blend by its size: item 2 keeps 0.7 and
    // item 1 gets 0.3, while the indicator moves left to 200 - 30 = 170.
    layout->state = PagingState::scrolling(item(2), item(1), -0.3, {}, 0);
    relayout();
    EXPECT_DOUBLE_EQ(progress(2), 0.7);
    EXPECT_DOUBLE_EQ(progress(1), 0.3);
    EXPECT_DOUBLE_EQ(indicator().origin.x, 170);
}

TEST_F(PagingCollectionViewLayoutTest, SwipingPastTheLastItemMovesTowardAnImaginaryCell) {
    options->menuItemSize = PagingMenuItemSize::fixed(100, 40);
    make(320, 4);
    // No upcoming item exists, yet the current cell still fades and the indicator still moves, as
    // if another cell followed.
    layout->state = PagingState::scrolling(item(3), std::nullopt, 0.3, {}, 0);
    relayout();
    // From item 3 (300…400, right inset 8: width 92) toward 400…500 (also the right end).
    EXPECT_DOUBLE_EQ(indicator().origin.x, 330);
    EXPECT_DOUBLE_EQ(indicator().size.width, 92);
    EXPECT_DOUBLE_EQ(progress(3), 0.7);
}

TEST_F(PagingCollectionViewLayoutTest, DelegateWidthsNarrowTheCurrentAndWidenTheUpcoming) {
    sizeCache->implementsWidthDelegate = true;
    sizeCache->widthForPagingItem = [](const AnyPagingItem&, bool selected) -> std::optional<CGFloat> {
        return selected ? 120 : 80;
    };
    // Without this the first item would take the left inset and shift the numbers below.
    options->indicatorOptions.insets = {};
    make(320, 4);
    layout->state = PagingState::scrolling(item(0), item(1), 0.25, {}, 0);
    relayout();
    // A quarter of the way, the current cell has lost a quarter of the 40 between the two widths,
    // 120 - 10 = 110, and the upcoming one has gained as much, 80 + 10 = 90. Item 1 therefore
    // starts at 110.
    EXPECT_EQ(frame(0).size.width, 110);
    EXPECT_EQ(frame(1).size.width, 90);
    EXPECT_EQ(frame(1).origin.x, 110);
    // Both ends of the indicator use the full selected width: 0…120 toward 110…230.
    EXPECT_DOUBLE_EQ(indicator().origin.x, 27.5);
    EXPECT_DOUBLE_EQ(indicator().size.width, 120);
}

TEST_F(PagingCollectionViewLayoutTest, ACurrentItemBeforeTheLoadedOnesPutsTheIndicatorOutsideTheMenu) {
    options->menuItemSize = PagingMenuItemSize::fixed(100, 40);
    options->indicatorOptions.spacing = {0, 5, 0, 5};
    make(320, 4);
    layout->visibleItems = PagingItems(itemRange(2, 5));
    layout->state = PagingState::selected(item(0));
    relayout();
    // Item 0 precedes the loaded items 2 to 5, so the indicator is measured on a cell at -100 to
    // 0. Spacing of 5 on each side gives x -95 and width 90.
    EXPECT_EQ(indicator().origin.x, -95);
    EXPECT_EQ(indicator().size.width, 90);
}

TEST_F(PagingCollectionViewLayoutTest, ElementsAreEveryCellThenIndicatorThenBorder) {
    make(375, 5);
    // The rectangle is only 90 wide, yet all five cells come back: it does not filter the result.
    const auto elements = layout->layoutAttributesForElements({0, 0, 90, 10});
    ASSERT_EQ(elements.size(), 7u);
    EXPECT_EQ(elements[5]->representedElementKind, "PagingIndicatorKind");
    EXPECT_EQ(elements[5]->indexPath, IndexPath(0, 0));
    EXPECT_EQ(elements[6]->representedElementKind, "PagingBorderKind");
    EXPECT_EQ(elements[6]->indexPath, IndexPath(1, 0));
    EXPECT_EQ(layout->layoutAttributesForDecorationView("other", IndexPath(0, 0)), nullptr);
    EXPECT_EQ(layout->borderLayoutAttributes()->frame, (CGRect{8, 39, 734, 1}));
}

TEST_F(PagingCollectionViewLayoutTest, AHiddenIndicatorLeavesCellsAndBorder) {
    options->indicatorOptions = PagingIndicatorOptions::hidden();
    make(375, 2);
    const auto elements = layout->layoutAttributesForElements({});
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[2]->representedElementKind, "PagingBorderKind");
    EXPECT_EQ(layout->indicatorLayoutAttributes(), nullptr);
}

TEST_F(PagingCollectionViewLayoutTest, InvalidationsAddUpUntilTheNextPreparation) {
    make(375, 3);
    // Holding the old object keeps its address in use, so the pointer comparisons below can tell a
    // new border from a kept one.
    auto border = layout->borderLayoutAttributes();
    PagingInvalidationContext sizes;
    sizes.invalidateSizes = true;
    layout->invalidateLayout(sizes);
    // The collection view prepared at once; sizes keep the decorations.
    EXPECT_EQ(layout->invalidationState, InvalidationState::nothing);
    EXPECT_EQ(layout->borderLayoutAttributes(), border);
    // Set by hand because invalidateLayout would prepare at once and clear the state. Adding a
    // plain context must not weaken a pending sizes invalidation.
    layout->invalidationState = InvalidationState::sizes;
    layout->invalidationState = layout->invalidationState + invalidationState(UICollectionViewLayoutInvalidationContext());
    EXPECT_EQ(layout->invalidationState, InvalidationState::sizes);
    layout->invalidateLayout();
    EXPECT_NE(layout->borderLayoutAttributes(), border);
}

TEST_F(PagingCollectionViewLayoutTest, RegisteredDecorationsAreMadeFromTheOptionsFactories) {
    int made = 0;
    options->indicatorClass = [&made] {
        ++made;
        return std::make_shared<PagingIndicatorView>(CGRect{});
    };
    make(375, 2);
    layout->registerIndicatorClass();
    layout->registerBorderClass();
    // The classes are registered after make has laid out the menu, so a new pass is needed before
    // the views are created.
    relayout();
    collectionView->layoutIfNeeded();
    auto view = collectionView->decorationView(PagingCollectionViewLayout::PagingIndicatorKind, IndexPath(0, 0));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(made, 1);
    // The factory sets no colour, so this one has to arrive through the layout attributes.
    EXPECT_EQ(view->backgroundColor(), options->indicatorColor);
    EXPECT_NE(collectionView->decorationView(PagingCollectionViewLayout::PagingBorderKind, IndexPath(1, 0)), nullptr);
}

TEST(PagingCellLayoutAttributesTest, CopyAndEqualityCarryProgress) {
    PagingCellLayoutAttributes a(IndexPath(1, 0));
    a.progress = 0.5;
    auto copy = std::static_pointer_cast<PagingCellLayoutAttributes>(a.copy());
    EXPECT_EQ(copy->progress, 0.5);
    EXPECT_TRUE(*copy == a);
    copy->progress = 0.25;
    EXPECT_FALSE(*copy == a);
}

}  // namespace
