/*
 * Runs two cell bases through a real table's register, dequeue and reload cycle. Nib factories are
 * registered first, then each test registers one cell type with the table, sets the matching
 * identifier on the shared data source and reloads. The cells that come out show whether reuse
 * clears their selection and whether waking from a nib styles them.
 */
#include "platform/ui/lists/IndexPath.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/ui/base/KOZNewOfferDetailTableViewCell.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/extensions/ui/ColorName.h"

#include <gtest/gtest.h>

namespace {

// Both classes are empty on purpose: the names are what count, since the nib name and reuse
// identifier are derived from the type, and the behaviour under test comes from the base.
class KOZLoaderTableViewCell : public KOZTableViewCell {};
class KOZOfferDetailPriceCell : public KOZNewOfferDetailTableViewCell {};

// Three rows of one kind of cell, so a reload sends them through the pool.
struct Rows : UITableViewDataSource {
    // Must be set before reloadData and match a type registered with the table, because each row
    // is dequeued under it.
    std::string identifier;
    int numberOfRowsInSection(UITableView&, int) override { return 3; }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& indexPath) override {
        return table.dequeueReusableCell(identifier, indexPath);
    }
};

class CellBases : public ::testing::Test {
protected:
    void SetUp() override {
        // The nib registry is static and outlives a test, so it is emptied before registering and
        // again in TearDown.
        UINib::unregisterAll();
        UINib::registerNib(ext::nibName<KOZLoaderTableViewCell>(),
                           [](const AnyObject&) { return std::make_shared<KOZLoaderTableViewCell>(); });
        UINib::registerNib(ext::nibName<KOZOfferDetailPriceCell>(),
                           [](const AnyObject&) { return std::make_shared<KOZOfferDetailPriceCell>(); });
        table_ = std::make_shared<UITableView>(CGRect{0, 0, 320, 600});
        table_->setDataSource(rows_);
    }
    void TearDown() override { UINib::unregisterAll(); }

    std::shared_ptr<Rows> rows_ = std::make_shared<Rows>();
    std::shared_ptr<UITableView> table_;
};

TEST_F(CellBases, ADerivedCellIsReusedUnderItsOwnNameWithSelectionCleared) {
    ext::register_<KOZLoaderTableViewCell>(*table_);
    rows_->identifier = ext::reuseIdentifier<KOZLoaderTableViewCell>();
    table_->reloadData();
    auto first = table_->cellForRow(IndexPath(0, 0));
    ASSERT_NE(std::dynamic_pointer_cast<KOZLoaderTableViewCell>(first), nullptr);
    EXPECT_EQ(first->reuseIdentifier(), "KOZLoaderTableViewCell");
    // Dirties one pooled cell, so the checks after the second reload have something to find if
    // reuse did not clear it.
    first->setSelected(true);
    first->setHighlighted(true);

    table_->reloadData();
    auto visible = table_->visibleCells();
    ASSERT_EQ(visible.size(), 3u);
    // Summing covers the whole pool: three rows reused once each give 1 + 1 + 1 = 3, while a row
    // built afresh would add 0 and leave the total short.
    int reused = 0;
    for (const auto& cell : visible) {
        EXPECT_FALSE(cell->isSelected());
        EXPECT_FALSE(cell->isHighlighted());
        reused += cell->reuseCountForTesting();
    }
    EXPECT_EQ(reused, 3);  // every row came back out of the pool
}

TEST_F(CellBases, AnOfferDetailRowWakesWithTheGreySelectionBackground) {
    ext::register_<KOZOfferDetailPriceCell>(*table_);
    rows_->identifier = ext::reuseIdentifier<KOZOfferDetailPriceCell>();
    table_->reloadData();
    auto cell = table_->cellForRow(IndexPath(1, 0));
    ASSERT_NE(cell, nullptr);
    // Checked before the next line dereferences it; the background view exists only because the
    // cell was woken from its nib.
    ASSERT_NE(cell->selectedBackgroundView, nullptr);
    EXPECT_EQ(cell->selectedBackgroundView->backgroundColor(), ColorName::gray60.color());

    // Made in code (no nib), the row keeps the platform's selection look.
    KOZOfferDetailPriceCell plain;
    EXPECT_EQ(plain.selectedBackgroundView, nullptr);
}

}  // namespace
