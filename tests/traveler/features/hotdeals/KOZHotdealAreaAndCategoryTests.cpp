/*
 * Checks the hot deal area bar and the category cell as built views, without a screen or a server.
 * The bar tests feed texts through `updateView` and read labels, visibility and icon back as one
 * string, then send button taps to see which handlers run. The cell test takes the longer path of
 * nib, table, data source and reload, since the cell is produced by the table. Images and nibs are
 * registered through static calls, so each test registers what it needs and clears it afterwards.
 */
#include "traveler/features/hotdeals/KOZHotdealCategoryCell.h"
#include "traveler/features/hotdeals/KOZHotdealCategoryView.h"

#include "platform/json/JSON.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <gtest/gtest.h>

namespace {

class HotdealAreaBar : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected strings contain these asset names, so both images must be registered before
        // a bar is built.
        UIImage::registerAsset("ic_country_option", CGSize{20, 20});
        UIImage::registerAsset("ic_country-city", CGSize{20, 20});
    }
    void TearDown() override { UIImage::removeAllAssets(); }
    // "parent | child (shown or hidden) | icon"
    static std::string shown(const KOZHotdealCategoryView& bar) {
        // The bar's parts are reached through `lock()` and used unchecked, so the caller must keep
        // the bar alive. A "?" in the result marks a missing text or image, which differs from an
        // empty text.
        const auto icon = bar.parentIcon.lock()->image();
        return bar.parentLabel.lock()->text().value_or("?") + " | " + bar.childLabel.lock()->text().value_or("?") + " (" +
               (bar.childView.lock()->isHidden() ? "hidden" : "shown") + ") | " +
               (icon ? icon->name() : std::string("?"));
    }
};

TEST_F(HotdealAreaBar, ShowsTheChosenAreasAsTheOwnerNamesThem) {
    auto bar = KOZHotdealCategoryView::make(CGRect{0, 0, 375, 48});
    ASSERT_TRUE(bar->contentView);
    EXPECT_EQ(bar->contentView->frame(), (CGRect{0, 0, 375, 48}));
    EXPECT_EQ(shown(*bar), "전체 지역 |  (hidden) | ic_country_option");
    struct Case { const char* name; std::string root, child, expected; } cases[] = {
        {"a top area alone", "일본", "일본 전체", "일본 | 일본 전체 (shown) | ic_country-city"},
        {"a top area and an inner area", "일본", "오사카", "일본 | 오사카 (shown) | ic_country-city"},
        {"empty root text", "", "", "전체 지역 |  (hidden) | ic_country_option"},
        {"a blank stays a blank", " ", "", "  |  (hidden) | ic_country_option"},
        {"an empty child hides the part whatever the root", "태국", "", "태국 |  (hidden) | ic_country_option"},
    };
    // One bar runs through all cases, so each also proves that the state before it is undone: the
    // third, with empty texts, must hide the "오사카" left by the second and bring back "전체 지역" and
    // the first icon.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bar->updateView(c.root, c.child);
        EXPECT_EQ(shown(*bar), c.expected);
    }
}

TEST_F(HotdealAreaBar, TapsReachTheHandlersOnlyOnceSet) {
    auto bar = KOZHotdealCategoryView::make();
    // Walks the whole view tree by identifier, so the test doesn't depend on how the buttons are
    // nested. `walk` is a `std::function` captured by reference because it calls itself.
    auto find = [&](const std::string& id) {
        std::shared_ptr<UIButton> found;
        std::function<void(const std::shared_ptr<UIView>&)> walk = [&](const std::shared_ptr<UIView>& view) {
            if (auto button = std::dynamic_pointer_cast<UIButton>(view); button && view->accessibilityIdentifier() == id)
                found = button;
            for (const auto& sub : view->subviews()) walk(sub);
        };
        walk(bar);
        return found;
    };
    auto parent = find("hotdeal.area.parent");
    auto child = find("hotdeal.area.child");
    ASSERT_TRUE(parent && child);
    parent->sendActions(UIControlEvents::touchUpInside);  // no handler yet: nothing
    std::vector<std::string> taps;
    bar->parentButtonHandler = [&] { taps.push_back("parent"); };
    bar->childButtonHandler = [&] { taps.push_back("child"); };
    parent->sendActions(UIControlEvents::touchUpInside);
    child->sendActions(UIControlEvents::touchUpInside);
    // Exactly two entries: the tap sent before the handlers were set is not delivered later.
    EXPECT_EQ(taps, (std::vector<std::string>{"parent", "child"}));
}

TEST(KOZHotdealCategoryCell, KeepsItsLabelsFillsGray60WhenSelectedAndDrawsNoLines) {
    // Starts from an empty nib registry, so the cell can come only from the nib registered next.
    UINib::unregisterAll();
    registerCellNib<KOZHotdealCategoryCell>();
    auto table = std::make_shared<UITableView>(CGRect{0, 0, 375, 600});
    auto data = TableViewDataSource::make(table);
    ext::register_<KOZHotdealCategoryCell>(*table);
    auto theme = makeModel<KOZTheme>(*JSON::parse(R"({"id": 4, "title": "온천"})"));
    auto model = std::make_shared<KOZHotdealCategoryCellModel>(theme);
    EXPECT_EQ(model->reuseIdentifier, "KOZHotdealCategoryCell");
    EXPECT_FALSE(model->selected);
    data->addSection(0)->append(model);
    table->reloadData();
    auto cell = std::dynamic_pointer_cast<KOZHotdealCategoryCell>(table->cellForRow(IndexPath(0, 0)));
    ASSERT_TRUE(cell);
    // The theme is titled "온천", yet both labels keep their own texts: the model doesn't overwrite
    // them.
    EXPECT_EQ(cell->countryLabel.lock()->text(), "국가");
    EXPECT_EQ(cell->cityLabel.lock()->text(), "도시");
    ASSERT_TRUE(cell->model());
    EXPECT_EQ(cell->model()->theme, theme);
    ASSERT_TRUE(cell->selectedBackgroundView);
    EXPECT_EQ(cell->selectedBackgroundView->backgroundColor(), ColorName::gray60.color());
    EXPECT_FALSE(cell->isShowBottomLine());
    EXPECT_FALSE(cell->isShowTopLine());
    UINib::unregisterAll();
}

}  // namespace
