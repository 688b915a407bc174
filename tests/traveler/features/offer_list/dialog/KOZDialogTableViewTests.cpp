/*
 * Exercises the drop-down dialog that lists verticals: filling it, sliding it open, closing it by
 * the backdrop and choosing a row. Data flows from the update call into sections of row models,
 * and a choice goes back through the select handler. The fixture records each chosen title along
 * with whether the dialog was hidden at that moment, which exposes the order of reporting and
 * closing. Opening and closing are animated, so tests advance the manual clock before checking the
 * final state.
 */
#include "tests/support/TestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/features/offer_list/KOZOfferListNibs.h"
#include "traveler/features/offer_list/dialog/KOZDialogTableView.h"
#include "traveler/features/offer_list/dialog/KOZDialogTableViewCell.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <gtest/gtest.h>

namespace {

class VerticalDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        UINib::unregisterAll();
        registerCellNibs();
        registerOfferListNibs();
        // The dialog looks its icons up by name, so these must be registered before rows are
        // built; otherwise the row text would read "none".
        for (const char* icon : {"ic_vertical_tour_md_gray_800", "ic_vertical_airtel_md_gray_800",
                                 "ic_vertical_hotel_md_gray_800", "ic_check"})
            UIImage::registerAsset(icon, CGSize{24, 24});
        dialog = KOZDialogTableView::make(CGRect{0, 0, 375, 667});
        // Starts hidden so that showing the dialog has a visible effect to check.
        dialog->setHidden(true);
        dialog->selectHandler = [this](const std::string& title) {
            chosen.push_back(title);
            hiddenWhenChosen.push_back(dialog->isHidden());
        };
    }
    void TearDown() override {
        UINib::unregisterAll();
        UIImage::removeAllAssets();
    }

    // Each row as "title:icon" plus "*" for a marked one, the footer as "footer".
    std::string rows() {
        std::string out;
        for (const auto& section : dialog->dataSource->sections())
            for (const auto& item : section->items) {
                std::string row = "footer";
                if (auto vertical = std::dynamic_pointer_cast<KOZDialogTableViewCellModel>(item)) {
                    // The icon names share the 12-character prefix "ic_vertical_", so the next
                    // four letters tell them apart: "tour", "airt" for airtel and "hote" for
                    // hotel. A name shorter than the prefix would make the substring call throw.
                    row = vertical->titleText + ":" + (vertical->iconImage ? vertical->iconImage->name().substr(12, 4) : "none") +
                          (vertical->selected ? "*" : "");
                }
                out += (out.empty() ? "" : " ") + row;
            }
        return out;
    }
    std::shared_ptr<UITableView> table() { return dialog->tableView().lock(); }

    ScopedManualClock clock;
    std::shared_ptr<KOZDialogTableView> dialog;
    std::vector<std::string> chosen;
    std::vector<bool> hiddenWhenChosen;
};

TEST_F(VerticalDialogTest, RowsTakeTheirIconByTitleAndMarkTheCurrentIgnoringCase) {
    struct Case {
        const char* name;
        std::vector<std::string> verticals;
        std::string selected;
        const char* rows;
    };
    // Icons are chosen by exact known titles and any other title here gets the tour icon, as "관광
    // 명소" and "a" do. The mark compares titles, not positions, so duplicates are both marked, and
    // an unknown selection marks none. The footer is present even with no verticals.
    const Case cases[] = {
        {"empty", {}, "숙소", "footer"},
        {"three verticals", {"투어&티켓", "숙소", "에어텔"}, "숙소", "투어&티켓:tour 숙소:hote* 에어텔:airt footer"},
        {"other title, case-blind mark", {"관광 명소", "Tour"}, "TOUR", "관광 명소:tour Tour:tour* footer"},
        {"twins both marked", {"a", "a"}, "a", "a:tour* a:tour* footer"},
        {"no match", {"투어&티켓"}, "없음", "투어&티켓:tour footer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One dialog serves all cases, so each update must fully replace the rows of the one
        // before.
        dialog->updateData(c.verticals, c.selected);
        EXPECT_EQ(rows(), c.rows);
        // The height constraint follows the table's content, so the dialog is as tall as its rows.
        // The close animation uses the same height as its distance.
        EXPECT_EQ(dialog->tableViewConstraintHeight.lock()->constant(), table()->contentSize().height);
        EXPECT_GT(table()->contentSize().height, 0);
    }
}

TEST_F(VerticalDialogTest, ShowSlidesDownAndTheBackdropClosesWithoutAChoice) {
    dialog->updateData({"투어&티켓", "숙소"}, "숙소");
    const CGFloat height = dialog->tableViewConstraintHeight.lock()->constant();
    dialog->show();
    EXPECT_FALSE(dialog->isHidden());
    // The end values are in place as soon as the call returns, without any time passing; the clock
    // is then advanced to let the animation finish.
    EXPECT_EQ(dialog->tableViewConstraintTop.lock()->constant(), 0);
    EXPECT_DOUBLE_EQ(dialog->dimmedView.lock()->alpha(), 0.76);
    RunLoop::main().advance(0.3);

    UITapGestureRecognizer tap;
    dialog->dimmedViewClick(tap);
    // The dialog stays visible while it slides out and is hidden once the animation is over,
    // within 0.26 seconds.
    EXPECT_FALSE(dialog->isHidden());
    RunLoop::main().advance(0.26);
    EXPECT_TRUE(dialog->isHidden());
    // Closed means shifted up by its full height, just out of view, with the backdrop fully
    // transparent.
    EXPECT_EQ(dialog->tableViewConstraintTop.lock()->constant(), -height);
    EXPECT_EQ(dialog->dimmedView.lock()->alpha(), 0);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(dialog->selectedVertical, "숙소");
}

TEST_F(VerticalDialogTest, AVerticalTapMovesTheCheckReportsAndCloses) {
    dialog->updateData({"투어&티켓", "숙소"}, "숙소");
    dialog->show();
    RunLoop::main().advance(0.3);
    // The table is given a fixed frame and reloaded so that its rows are laid out and can be
    // selected.
    table()->setFrame(CGRect{0, 0, 375, 600});
    table()->reloadData();
    // The footer only deselects.
    table()->userSelectRow(IndexPath(0, 1));
    EXPECT_TRUE(chosen.empty());
    // Waits longer than the closing animation takes, so a dialog that had started to close on the
    // footer tap would be hidden by now.
    RunLoop::main().advance(0.3);
    EXPECT_FALSE(dialog->isHidden());

    table()->userSelectRow(IndexPath(0, 0));
    EXPECT_EQ(chosen, std::vector<std::string>{"투어&티켓"});
    // The handler ran while the dialog was still showing, so the choice is reported before closing
    // ends.
    EXPECT_EQ(hiddenWhenChosen, std::vector<bool>{false});
    // The model marks move with the tap: the new row gains the star and the old one loses it, with
    // the order unchanged.
    EXPECT_EQ(rows(), "투어&티켓:tour* 숙소:hote footer");
    EXPECT_EQ(dialog->selectedVertical, "투어&티켓");
    RunLoop::main().advance(0.26);
    EXPECT_TRUE(dialog->isHidden());
}

TEST_F(VerticalDialogTest, ARowShowsItsCheckOnceItsMarkIsApplied) {
    dialog->updateData({"투어&티켓", "숙소"}, "숙소");
    table()->setFrame(CGRect{0, 0, 375, 600});
    table()->reloadData();
    // The second row of the first section is the current choice, the first row is not. Cells are
    // available because the table was framed and reloaded above.
    auto marked = std::dynamic_pointer_cast<KOZDialogTableViewCell>(table()->cellForRow(IndexPath(1, 0)));
    auto plain = std::dynamic_pointer_cast<KOZDialogTableViewCell>(table()->cellForRow(IndexPath(0, 0)));
    ASSERT_TRUE(marked && plain);
    // The cell applies its mark after a tenth of a second, so the check is made just past that.
    RunLoop::main().advance(0.11);
    EXPECT_FALSE(marked->checkImageView.lock()->isHidden());
    EXPECT_TRUE(plain->checkImageView.lock()->isHidden());
    EXPECT_EQ(marked->titleLabel.lock()->text(), "숙소");
}

}  // namespace
