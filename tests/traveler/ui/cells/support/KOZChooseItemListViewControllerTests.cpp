/*
 * Presents a bottom sheet with a list of choices on a plain root controller and checks its size,
 * its marked row and how it closes. Each test builds a sheet through `present`, acts on it, then
 * reads the outcome from `rows` and from the two vectors filled by the completion handler. Time
 * moves when a test advances the run loop under the manual clock, so the state before and after a
 * dismissal can be checked apart.
 */
#include "tests/support/ScreenWindow.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/cells/support/KOZChooseItemListViewController.h"

#include <gtest/gtest.h>

namespace {

class ChooseItemSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::make_shared<UIViewController>();
        window.show(root);
    }
    std::shared_ptr<KOZChooseItemListViewController> present(std::vector<std::string> items, std::optional<int> current) {
        auto sheet = std::make_shared<KOZChooseItemListViewController>();
        sheet->items = std::move(items);
        sheet->currentSelectedItemIndex = current;
        // Runs while the choice is being reported, so `stillUp` catches whether a sheet was still
        // presented at that moment; entry i of both vectors belongs to the same report.
        sheet->completeHandler = [this](int index) {
            reported.push_back(index);
            stillUp.push_back(root->presentedViewController() != nullptr);
        };
        root->present(sheet, false);
        return sheet;
    }
    // Each row as "text colour-mark": "*" marks the current row (blue, with
    // the check), "-" any other (gray, no accessory).
    std::string rows(const std::shared_ptr<KOZChooseItemListViewController>& sheet) {
        auto table = sheet->tableView().lock();
        // Constraints are not solved here: give the list room for every row.
        table->setFrame(CGRect{0, 0, 375, 1000});
        // Rebuilds the cells so their marks reflect the index selected now.
        table->reloadData();
        std::string out;
        for (int r = 0; r < table->numberOfRows(0); ++r) {
            auto cell = table->cellForRow(IndexPath(r, 0));
            if (!cell) return "no cell at " + std::to_string(r);
            const bool blue = cell->textLabel()->textColor() == sheet->selectedColor;
            const bool checked = cell->accessoryView() == sheet->checkedImageView;
            const bool gray = cell->textLabel()->textColor() == sheet->deselectedColor;
            // "?" stands for a row whose colour and accessory disagree, such as blue text without
            // the check, so a half-applied mark fails the comparison.
            out += (out.empty() ? "" : " ") + cell->textLabel()->text().value_or("") +
                   (blue && checked ? "*" : (gray && !cell->accessoryView() ? "-" : "?"));
        }
        return out;
    }

    // Declared first, so it is destroyed last and the manual time outlasts the window and the root
    // controller.
    ScopedManualClock clock;
    std::shared_ptr<UIViewController> root;
    ScreenWindow window;
    std::vector<int> reported;
    std::vector<bool> stillUp;
};

TEST_F(ChooseItemSheetTest, TheListIsSizedByItsRowsAndMarksOnlyTheCurrentOne) {
    struct Case {
        const char* name;
        std::vector<std::string> items;
        std::optional<int> current;
        CGFloat height;
        const char* rows;
    };
    // The height is 49 per row plus 20: five rows give 5 * 49 + 20 = 265, two give 118, none gives
    // 20. An index of 9 in a two-row list marks nothing.
    const Case cases[] = {
        {"five, third current", {"전체", "a", "b", "c", "d"}, 2, 265, "전체- a- b* c- d-"},
        {"none current", {"전체", "a"}, std::nullopt, 118, "전체- a-"},
        {"current past the list", {"전체", "a"}, 9, 118, "전체- a-"},
        {"empty", {}, 0, 20, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sheet = present(c.items, c.current);
        EXPECT_EQ(sheet->tableViewHeightConstraint.lock()->constant(), c.height);
        auto table = sheet->tableView().lock();
        // The list stands that high on the sheet's bottom edge, so every row shows.
        EXPECT_EQ(table->frame().size.height, c.height);
        EXPECT_EQ(table->frame().origin.y + c.height, sheet->view()->bounds().size.height);
        EXPECT_EQ(table->rowHeight, 49);
        EXPECT_EQ(table->contentInset().top, 10);
        // Comes after the frame checks because `rows` stretches the table to a height of 1000.
        EXPECT_EQ(rows(sheet), c.rows);
        sheet->dismiss(false);
        RunLoop::main().advance(0.1);
    }
}

TEST_F(ChooseItemSheetTest, ARowTapReportsItsIndexBeforeDismissing) {
    auto sheet = present({"전체", "a", "b"}, 1);
    sheet->selectRow(1);  // the current row reports all the same
    EXPECT_EQ(reported, std::vector<int>{1});
    EXPECT_EQ(stillUp, std::vector<bool>{true});
    EXPECT_EQ(rows(sheet), "전체- a* b-");
    // The dismissal is issued from the delayed animation's body.
    RunLoop::main().advance(0.41);
    EXPECT_EQ(root->presentedViewController(), nullptr);

    // The vectors are not cleared between the two sheets, so the final list holds 1 from the first
    // and 2 from this one.
    auto second = present({"전체", "a", "b"}, 1);
    second->tableView().lock()->userSelectRow(IndexPath(2, 0));
    EXPECT_EQ(rows(second), "전체- a- b*");
    EXPECT_EQ(reported, (std::vector<int>{1, 2}));
}

TEST_F(ChooseItemSheetTest, ATapOutsideClosesWithoutReporting) {
    auto sheet = present({"전체", "a"}, 0);
    UITapGestureRecognizer tap;
    // The handler is called directly, with a recognizer that the test has attached to no view.
    sheet->tappedInOutside(tap);
    RunLoop::main().advance(1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(sheet->currentSelectedItemIndex, 0);
}

}  // namespace
