/*
 * Pins down what the shared row, cell and view model bases promise their subclasses. Separator
 * rows are woken and laid out as from a nib, then their border views are inspected after each
 * change of setting. Tap reporting is driven by firing the gesture recognizer directly, and the
 * view model is built through its make function so that the set-up hook runs. The cases share no
 * fixture; each builds its own objects.
 */
#include "traveler/ui/base/KOZBaseViewModel.h"
#include "traveler/ui/base/KOZCollectionViewCell.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <gtest/gtest.h>

namespace {

// A separator row as its nib gives it: 60 high, lines attached.
std::shared_ptr<KOZSeparatorTableViewCell> wokenRow() {
    auto cell = std::make_shared<KOZSeparatorTableViewCell>(CGRect{0, 0, SCREEN_WIDTH(), 60});
    cell->awakeFromNib();
    cell->setNeedsLayout();
    cell->layoutIfNeeded();
    return cell;
}

TEST(KOZSeparatorTableViewCell, NibRowDrawsOnlyTheBottomLineFlushWithItsEdge) {
    auto cell = wokenRow();
    // The line sits at the row's height less its own, 60 - 0.5 = 59.5, and is inset by 20 on both
    // sides, which takes 40 off the width.
    EXPECT_EQ(cell->bottomBorder->frame(), (CGRect{20, 59.5, SCREEN_WIDTH() - 40, 0.5}));
    EXPECT_EQ(cell->bottomBorder->backgroundColor(), ColorName::gray200.color());
    EXPECT_EQ(cell->layer().sublayers().size() >= 2, true);
    EXPECT_FALSE(cell->isShowTopLine());
    // The top line starts switched off, and its view has no frame until it is shown.
    EXPECT_EQ(cell->topBorder->frame(), CGRect{});

    // Shown at once, without waiting for a layout pass.
    cell->setIsShowTopLine(true);
    EXPECT_EQ(cell->topBorder->frame(), (CGRect{20, 0, SCREEN_WIDTH() - 40, 0.5}));
    EXPECT_FALSE(cell->topBorder->isHidden());
}

TEST(KOZSeparatorTableViewCell, BottomLineIgnoresYAndKeepsItsFrameWhileHidden) {
    auto cell = wokenRow();
    // The y of 100 is deliberately outside the row. x, width and height are taken as given, but y
    // is worked out again as 60 - 1 = 59.
    cell->bottomSeparatorFrame = CGRect{0, 100, 375, 1};
    cell->setNeedsLayout();
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->bottomBorder->frame(), (CGRect{0, 59, 375, 1}));
    // Set on the view itself, so hiding and showing the line must not put the default grey back.
    cell->bottomBorder->setBackgroundColor(ColorName::blue500.color());  // a subclass's own colour
    cell->setIsShowBottomLine(false);
    EXPECT_TRUE(cell->bottomBorder->isHidden());
    EXPECT_EQ(cell->bottomBorder->frame(), (CGRect{0, 59, 375, 1}));
    cell->setIsShowBottomLine(true);
    EXPECT_FALSE(cell->bottomBorder->isHidden());
    EXPECT_EQ(cell->bottomBorder->backgroundColor(), ColorName::blue500.color());
}

TEST(KOZSeparatorTableViewCell, ApplyingASeparatorValueConfiguresTheWholeLine) {
    auto cell = wokenRow();
    cell->applyTop(std::make_shared<KOZSeparatorView>(CGRect{0, 0, 100, 1}, ColorName::red400.color(), true));
    // No layout pass runs between applying the value and reading it, so the frame and colour must
    // be set at once.
    EXPECT_EQ(cell->topBorder->frame(), (CGRect{0, 0, 100, 1}));
    EXPECT_EQ(cell->topBorder->backgroundColor(), ColorName::red400.color());
    // Null also clears the stored frame, not just the visibility; otherwise a reused row would
    // keep the previous model's geometry.
    cell->applyTop(nullptr);  // a reused row whose model has no line
    EXPECT_FALSE(cell->isShowTopLine());
    EXPECT_TRUE(cell->topBorder->isHidden());
    EXPECT_EQ(cell->topSeparatorFrame, CGRect{});
}

// Keeps plain pointers for comparing identity only; the test's own shared pointer keeps the cell
// alive meanwhile.
struct Listener : KOZCommonTableViewCellDelegate {
    std::vector<UITableViewCell*> cells;
    void didSelectCell(const std::shared_ptr<UITableViewCell>& cell) override { cells.push_back(cell.get()); }
};

TEST(KOZCommonTableViewCell, EachTapReportsTheCellOnce) {
    auto cell = std::make_shared<KOZCommonTableViewCell>(CGRect{0, 0, 320, 44});
    cell->awakeFromNib();
    // Waking the cell is what attaches the recognizer. A second one would report each tap twice.
    ASSERT_EQ(cell->gestureRecognizers().size(), 1u);
    auto tap = cell->gestureRecognizers().front();
    tap->fire();  // no delegate: nothing
    // Held in a local until the end, so the listener outlives the taps whether or not the cell
    // owns its delegate.
    auto listener = std::make_shared<Listener>();
    cell->delegate = listener;
    tap->fire();
    tap->fire();
    // Two entries for three taps: the one fired before the delegate was set is neither reported
    // nor kept for later.
    EXPECT_EQ(listener->cells, (std::vector<UITableViewCell*>{cell.get(), cell.get()}));
}

TEST(KOZCollectionViewCell, HooksAcceptAnything) {
    KOZCollectionViewCell cell;
    // Null data is a legal argument for the base hook.
    cell.updateCellWithData(nullptr);
    cell.updateCellWithSelected(true);
    SUCCEED();
}

// Records what is already in place when setupDataSource runs. A virtual call from the base
// constructor would not reach this override, and sections_ would not be set yet, so the hook has
// to run after construction is complete.
class ThemeListViewModel : public KOZBaseViewModel, public KOZBaseViewModelProtocol {
public:
    explicit ThemeListViewModel(int sections) : sections_(sections) {}
    void setupDataSource() override {
        ++setups;
        seenSections = sections_;  // its own fields are set by now
        hadDataSource = dataSource != nullptr;
    }
    void updateNewValue() override {}
    int setups = 0;
    int seenSections = 0;
    bool hadDataSource = false;

private:
    int sections_;
};

TEST(KOZBaseViewModel, StartsNotLoadedAndSetsItselfUpOnce) {
    auto table = std::make_shared<UITableView>(CGRect{0, 0, 320, 480});
    auto model = KOZBaseViewModel::make<ThemeListViewModel>(table, 3);
    EXPECT_EQ(model->state(), RequestState::notLoaded);
    EXPECT_FALSE(model->updateStateHandlerBlock);
    ASSERT_TRUE(model->dataSource);
    EXPECT_EQ(model->dataSource->tableView(), table);
    // Exactly one call, made by make itself; a caller that invoked the hook again would set the
    // model up twice.
    EXPECT_EQ(model->setups, 1);
    EXPECT_EQ(model->seenSections, 3);
    EXPECT_TRUE(model->hadDataSource);
}

TEST(KOZBaseViewModel, EveryAssignmentReachesTheHandlerInstalledBeforeIt) {
    auto model = KOZBaseViewModel::make<ThemeListViewModel>(std::make_shared<UITableView>(CGRect{}), 0);
    // This assignment is not replayed once a handler is installed, so it is absent from the list
    // below.
    model->setState(RequestState::isLoading);  // no handler: nothing called
    std::vector<RequestState> seen;
    model->updateStateHandlerBlock = [&seen](RequestState state) { seen.push_back(state); };
    model->setState(RequestState::isLoading);
    // Repeating the same state still calls the handler; assignments are not filtered for equality.
    model->setState(RequestState::isLoading);
    model->setState(RequestState::loaded);
    EXPECT_EQ(seen, (std::vector<RequestState>{RequestState::isLoading, RequestState::isLoading,
                                               RequestState::loaded}));
    EXPECT_EQ(model->state(), RequestState::loaded);
}

}  // namespace
