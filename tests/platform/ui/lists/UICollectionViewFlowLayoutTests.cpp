#include "platform/ui/lists/UICollectionViewFlowLayout.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace ui_collection_view_flow_layout_tests {

namespace {

struct Items : UICollectionViewDataSource, UICollectionViewDelegateFlowLayout {
    std::vector<int> counts{7};
    std::optional<CGSize> size;
    std::optional<UIEdgeInsets> inset;
    std::optional<CGFloat> lineSpacing;
    int numberOfSections(UICollectionView&) override { return static_cast<int>(counts.size()); }
    int numberOfItemsInSection(UICollectionView&, int section) override { return counts.at(section); }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& cv, const IndexPath& path) override {
        return cv.dequeueReusableCell("Cell", path);
    }
    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&, const IndexPath&) override {
        return size;
    }
    std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView&, UICollectionViewLayout&, int) override {
        return inset;
    }
    std::optional<CGFloat> minimumLineSpacingForSectionAt(UICollectionView&, UICollectionViewLayout&, int) override {
        return lineSpacing;
    }
};

struct GridCase {
    const char* name;
    CGSize viewSize;
    UICollectionViewScrollDirection direction;
    // Layout properties, then the delegate's answers (none = not answered).
    CGSize itemSize;
    CGFloat lineSpacing, interitemSpacing;
    UIEdgeInsets sectionInset;
    std::optional<CGSize> delegateSize;
    std::optional<UIEdgeInsets> delegateInset;
    int items;
    // Expected frames of items 0, 1 and the last one, and the content size.
    CGRect first, second, last;
    CGSize content;
};

class FlowLayoutGridTest : public CaseTest<GridCase> {};

CASE_TEST(FlowLayoutGridTest, ComputesFramesAndContentSize) {
    const auto& c = GetParam();
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->scrollDirection = c.direction;
    layout->itemSize = c.itemSize;
    layout->minimumLineSpacing = c.lineSpacing;
    layout->minimumInteritemSpacing = c.interitemSpacing;
    layout->sectionInset = c.sectionInset;
    auto cv = std::make_shared<UICollectionView>(CGRect{{0, 0}, c.viewSize}, layout);
    cv->registerClass<UICollectionViewCell>("Cell");
    auto items = std::make_shared<Items>();
    items->counts = {c.items};
    items->size = c.delegateSize;
    items->inset = c.delegateInset;
    cv->setDataSource(items);
    cv->setDelegate(items);
    cv->reloadData();
    EXPECT_EQ(cv->layoutAttributesForItem(IndexPath(0, 0))->frame, c.first);
    EXPECT_EQ(cv->layoutAttributesForItem(IndexPath(1, 0))->frame, c.second);
    EXPECT_EQ(cv->layoutAttributesForItem(IndexPath(c.items - 1, 0))->frame, c.last);
    EXPECT_EQ(cv->contentSize(), c.content);
    EXPECT_EQ(cv->layoutAttributesForItem(IndexPath(c.items, 0)), nullptr);
}

const GridCase kGridCases[] = {
    // 3 columns of 100 with 10 between fit 320 (100+10+100+10+100 = 320): 7 items make 3 lines.
    {"VerticalGridWraps", {320, 480}, UICollectionViewScrollDirection::vertical, {100, 100}, 10, 10, {},
     std::nullopt, std::nullopt, 7, {0, 0, 100, 100}, {110, 0, 100, 100}, {0, 220, 100, 100}, {320, 320}},
    // Insets shrink the line: only two items of 100 fit in 320 - 2×20.
    {"VerticalGridWithInsets", {320, 480}, UICollectionViewScrollDirection::vertical, {100, 100}, 5, 10,
     {10, 20, 30, 20}, std::nullopt, std::nullopt, 5, {20, 10, 100, 100}, {130, 10, 100, 100},
     {20, 220, 100, 100}, {320, 10 + 3 * 100 + 2 * 5 + 30}},
    // The delegate's size and inset win over the layout's.
    {"DelegateAnswersOverride", {375, 600}, UICollectionViewScrollDirection::vertical, {50, 50}, 0, 0, {},
     CGSize{187.5, 264}, UIEdgeInsets{0, 0, 0, 0}, 4, {0, 0, 187.5, 264}, {187.5, 0, 187.5, 264},
     {187.5, 264, 187.5, 264}, {375, 528}},
    // A view one item tall holds a single horizontal line.
    {"HorizontalLine", {320, 120}, UICollectionViewScrollDirection::horizontal, {100, 120}, 8, 8,
     {0, 16, 0, 16}, std::nullopt, std::nullopt, 5, {16, 0, 100, 120}, {124, 0, 100, 120},
     {16 + 4 * 108, 0, 100, 120}, {16 + 5 * 100 + 4 * 8 + 16, 120}},
    // A taller view stacks items in columns before moving right.
    {"HorizontalColumns", {300, 210}, UICollectionViewScrollDirection::horizontal, {100, 100}, 10, 10, {},
     std::nullopt, std::nullopt, 3, {0, 0, 100, 100}, {0, 110, 100, 100}, {110, 0, 100, 100}, {210, 210}},
};

INSTANTIATE_CASES(Grids, FlowLayoutGridTest, kGridCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(UICollectionViewFlowLayoutTest, HeadersTakeTheirReferenceSizeAndInvalidationRecomputes) {
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->itemSize = {100, 50};
    layout->headerReferenceSize = {0, 40};
    auto cv = std::make_shared<UICollectionView>(CGRect{0, 0, 320, 480}, layout);
    cv->registerClass<UICollectionViewCell>("Cell");
    auto items = std::make_shared<Items>();
    items->counts = {1, 1};
    cv->setDataSource(items);
    cv->reloadData();
    EXPECT_EQ(layout->layoutAttributesForSupplementaryView(UICollectionElementKindSectionHeader, IndexPath(0, 1))->frame,
              (CGRect{0, 90, 320, 40}));
    EXPECT_EQ(cv->contentSize().height, 180);
    layout->itemSize = {100, 70};
    layout->invalidateLayout();
    EXPECT_EQ(layout->invalidationCount(), 1);
    EXPECT_EQ(cv->contentSize().height, 220);
    EXPECT_EQ(cv->cellForItem(IndexPath(0, 1))->frame(), (CGRect{0, 150, 100, 70}));
}

}  // namespace

}  // namespace ui_collection_view_flow_layout_tests
