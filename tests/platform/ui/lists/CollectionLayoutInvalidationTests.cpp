#include "platform/ui/lists/UICollectionView.h"

#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UICollectionViewLayout.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A context with a flag of its own, as layouts add them.
class SizesContext : public UICollectionViewLayoutInvalidationContext {
public:
    bool invalidateSizes = false;
};

// One row of 40-point items plus an optional underline decoration; writes
// every invalidation it receives as "everything|counts|sizes|plain".
class RecordingLayout : public UICollectionViewLayout {
public:
    using UICollectionViewLayout::invalidateLayout;
    void invalidateLayout(const UICollectionViewLayoutInvalidationContext& context) override {
        UICollectionViewLayout::invalidateLayout(context);
        std::string entry;
        auto add = [&](const char* word) { entry += entry.empty() ? word : std::string("+") + word; };
        if (context.invalidateEverything()) add("everything");
        if (context.invalidateDataSourceCounts()) add("counts");
        if (auto sized = dynamic_cast<const SizesContext*>(&context); sized && sized->invalidateSizes) add("sizes");
        contexts.push_back(entry.empty() ? "plain" : entry);
    }
    void prepare() override {
        ++prepares;
        items.clear();
        auto cv = collectionView();
        const int count = cv ? cv->numberOfItems(0) : 0;
        for (int i = 0; i < count; ++i) {
            auto a = std::make_shared<UICollectionViewLayoutAttributes>(IndexPath(i, 0));
            a->frame = {40.0 * i, 0, 40, 40};
            items.push_back(a);
        }
        underline.reset();
        if (showUnderline) {
            underline = UICollectionViewLayoutAttributes::forDecorationView("Underline", IndexPath(0, 0));
            underline->frame = {0, 38, 40.0 * count, 2};
            underline->zIndex = 5;
        }
    }
    CGSize collectionViewContentSize() const override { return {40.0 * items.size(), 40}; }
    std::vector<std::shared_ptr<UICollectionViewLayoutAttributes>> layoutAttributesForElements(
        const CGRect&) const override {
        auto all = items;
        if (underline) all.push_back(underline);
        return all;
    }
    std::shared_ptr<UICollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath& p) const override {
        return p.section == 0 && p.item() >= 0 && p.item() < static_cast<int>(items.size()) ? items[p.item()] : nullptr;
    }
    std::shared_ptr<UICollectionViewLayoutAttributes> layoutAttributesForDecorationView(
        std::string_view kind, const IndexPath&) const override {
        return kind == "Underline" ? underline : nullptr;
    }

    std::vector<std::string> contexts;
    std::vector<std::shared_ptr<UICollectionViewLayoutAttributes>> items;
    std::shared_ptr<UICollectionViewLayoutAttributes> underline;
    bool showUnderline = true;
    int prepares = 0;
};

class Items : public UICollectionViewDataSource {
public:
    int numberOfItemsInSection(UICollectionView&, int) override { return count; }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& cv, const IndexPath& p) override {
        return cv.dequeueReusableCell("cell", p);
    }
    int count = 3;
};

class UnderlineView : public UICollectionReusableView {
public:
    void apply(const UICollectionViewLayoutAttributes& attributes) override {
        UICollectionReusableView::apply(attributes);
        ++applied;
    }
    int applied = 0;
};

class CollectionInvalidationTest : public ::testing::Test {
protected:
    void SetUp() override {
        layout->registerDecorationClass<UnderlineView>("Underline");
        view->registerClass<UICollectionViewCell>("cell");
        view->setDataSource(items);
        view->layoutIfNeeded();
        layout->contexts.clear();
    }
    ScopedManualClock clock;
    std::shared_ptr<RecordingLayout> layout = std::make_shared<RecordingLayout>();
    std::shared_ptr<UICollectionView> view = std::make_shared<UICollectionView>(CGRect{0, 0, 320, 40}, layout);
    std::shared_ptr<Items> items = std::make_shared<Items>();
};

struct InvalidationCase {
    const char* name;
    std::function<void(UICollectionView&, RecordingLayout&, Items&)> act;
    const char* context;
};

const InvalidationCase kInvalidationCases[] = {
    {"ReloadData", [](UICollectionView& cv, RecordingLayout&, Items&) { cv.reloadData(); }, "everything+counts"},
    {"InsertItems",
     [](UICollectionView& cv, RecordingLayout&, Items& items) {
         items.count = 4;
         cv.insertItems({IndexPath(3, 0)});
     },
     "counts"},
    {"ContextlessInvalidate", [](UICollectionView&, RecordingLayout& l, Items&) { l.invalidateLayout(); }, "everything"},
    {"AppContextWithOwnFlag",
     [](UICollectionView&, RecordingLayout& l, Items&) {
         SizesContext context;
         context.invalidateSizes = true;
         l.invalidateLayout(context);
     },
     "sizes"},
    {"SizeChange", [](UICollectionView& cv, RecordingLayout&, Items&) { cv.setFrame({0, 0, 200, 40}); }, "plain"},
};

class CollectionInvalidation : public CollectionInvalidationTest,
                               public WithCase<InvalidationCase> {};

CASE_TEST(CollectionInvalidation, EveryInvalidationArrivesAsAContextAndPreparesAgain) {
    const auto& c = GetParam();
    const int prepares = layout->prepares;
    c.act(*view, *layout, *items);
    view->layoutIfNeeded();
    EXPECT_EQ(layout->contexts, std::vector<std::string>{c.context});
    EXPECT_EQ(layout->prepares, prepares + 1);
}

INSTANTIATE_CASES(Cases, CollectionInvalidation, kInvalidationCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(CollectionInvalidationTest, DecorationViewIsMadeByKindAndFollowsItsAttributes) {
    auto decoration = std::dynamic_pointer_cast<UnderlineView>(view->decorationView("Underline", IndexPath(0, 0)));
    ASSERT_TRUE(decoration);
    EXPECT_EQ(decoration->superview(), view);
    EXPECT_EQ(decoration->frame(), (CGRect{0, 38, 120, 2}));

    items->count = 5;
    view->reloadData();
    EXPECT_EQ(view->decorationView("Underline", IndexPath(0, 0)), decoration) << "the same view is kept";
    EXPECT_EQ(decoration->frame(), (CGRect{0, 38, 200, 2}));

    layout->showUnderline = false;
    layout->invalidateLayout();
    EXPECT_EQ(view->decorationView("Underline", IndexPath(0, 0)), nullptr);
    EXPECT_EQ(decoration->superview(), nullptr);

    layout->showUnderline = true;
    layout->invalidateLayout();
    EXPECT_EQ(view->decorationView("Underline", IndexPath(0, 0)), decoration) << "reused from the pool";
}

TEST_F(CollectionInvalidationTest, UnregisteredDecorationKindShowsNothing) {
    layout->registerDecoration(nullptr, "Underline");
    layout->invalidateLayout();
    EXPECT_EQ(view->decorationView("Underline", IndexPath(0, 0)), nullptr);
}

}  // namespace
