/*
 * Checks the rows of the choice dialog: the title and icon appear at once, while the check mark
 * follows after a short delay, and a footer row has no selection style. Cells are made through
 * their models from a real table with registered nibs. A manual clock drives the delayed step, so
 * tests can look at a cell on either side of it.
 */
#include "tests/support/TestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/features/offer_list/KOZOfferListNibs.h"
#include "traveler/features/offer_list/dialog/KOZDialogTableViewCell.h"
#include "traveler/ui/cells/contract/CellNib.h"

#include <gtest/gtest.h>

namespace {

class DialogRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Nib and image registrations are shared by the whole process, so earlier ones are dropped
        // first and both are removed again in TearDown.
        UINib::unregisterAll();
        registerCellNibs();
        registerOfferListNibs();
        UIImage::registerAsset("ic_check", CGSize{24, 24});
        table = std::make_shared<UITableView>(CGRect{0, 0, 375, 600});
        table->registerNib("KOZDialogTableViewCell", "KOZDialogTableViewCell");
        table->registerNib("KOZDialogFooterTableViewCell", "KOZDialogFooterTableViewCell");
    }
    void TearDown() override {
        // A row may still have its delayed mark step queued; it's run here, while the table, nibs
        // and clock still exist.
        RunLoop::main().drain();
        UINib::unregisterAll();
        UIImage::removeAllAssets();
    }
    // The cell is dequeued and configured by the model, just as a data source would do it. The
    // result is null if the nib gives another cell type.
    std::shared_ptr<KOZDialogTableViewCell> row(bool marked, const std::string& title = "숙소") {
        auto model = std::make_shared<KOZDialogTableViewCellModel>(UIImage::named("ic_check"), title, marked);
        return std::dynamic_pointer_cast<KOZDialogTableViewCell>(model->cellForTableView(*table, IndexPath(0, 0)));
    }
    // Reads the mark from the view itself, not from the model, since the two can differ until the
    // delayed step has run.
    static bool checked(const std::shared_ptr<KOZDialogTableViewCell>& cell) {
        return !cell->checkImageView.lock()->isHidden();
    }

    ScopedManualClock clock;
    std::shared_ptr<UITableView> table;
};

TEST_F(DialogRowTest, TheMarkArrivesAfterATenthAndAPressEndHidesIt) {
    auto cell = row(true);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->titleLabel.lock()->text(), "숙소");
    EXPECT_FALSE(cell->isShowBottomLine());
    EXPECT_EQ(cell->selectedBackgroundView->backgroundColor(), UIColor::clear());
    EXPECT_FALSE(checked(cell));
    RunLoop::main().advance(0.1);
    EXPECT_TRUE(checked(cell));

    // A press shows the mark and its end hides it, on the current choice too.
    cell->setHighlighted(true, false);
    EXPECT_TRUE(checked(cell));
    cell->setHighlighted(false, false);
    EXPECT_FALSE(checked(cell));
    cell->setSelected(true, false);
    EXPECT_TRUE(checked(cell));

    // Configured again for an unmarked choice: the old mark stays until the step runs.
    cell->configureWithModel(std::make_shared<KOZDialogTableViewCellModel>(nullptr, "투어&티켓", false));
    EXPECT_TRUE(checked(cell));
    EXPECT_EQ(cell->titleLabel.lock()->text(), "투어&티켓");
    EXPECT_FALSE(cell->iconImageView.lock()->image());
    RunLoop::main().advance(0.1);
    EXPECT_FALSE(checked(cell));
}

TEST_F(DialogRowTest, TheFooterKeepsItsModelAndDrawsNoSelection) {
    auto model = std::make_shared<KOZDialogFooterTableViewCellModel>();
    auto footer = std::dynamic_pointer_cast<KOZDialogFooterTableViewCell>(model->cellForTableView(*table, IndexPath(0, 0)));
    ASSERT_TRUE(footer);
    // The footer holds the very same model object, not an equal copy.
    EXPECT_EQ(footer->model, model);
    EXPECT_FALSE(footer->isShowBottomLine());
    EXPECT_EQ(footer->selectionStyle, UITableViewCellSelectionStyle::none);
}

}  // namespace
