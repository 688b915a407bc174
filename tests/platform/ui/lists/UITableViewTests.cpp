/*
 * Drives a UITableView through loading, scrolling, selection, batch updates and layout, and checks
 * what it asks of its data source and where it places rows and headers. One Source object serves
 * as both data source and delegate: a test sets its fields, calls the table, then reads back the
 * recorded calls, the cells and the geometry. Changing Source does nothing by itself, as the table
 * keeps the counts of its last load until a reload or an update. Rows are 44 points high unless a
 * test says otherwise, so a 200-point viewport at offset zero meets five, the last in part.
 */
#include "platform/ui/lists/UITableView.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

// A namespace of its own: the program compiles its sources in unity batches.
namespace ui_table_view_tests {

namespace {

// Counts its trips through the reuse pool and logs selection changes, which lets a test tell a
// recycled cell from a new one. Both overrides call the base first, so the cell still behaves as a
// plain one.
class CountingCell : public UITableViewCell {
public:
    int prepared = 0;
    // One letter per setSelected call, "S" for on and "s" for off, so repeated calls show as well
    // as the final state.
    std::string selectionTrace;
    void prepareForReuse() override {
        UITableViewCell::prepareForReuse();
        ++prepared;
    }
    void setSelected(bool selected, bool animated) override {
        UITableViewCell::setSelected(selected, animated);
        selectionTrace += selected ? "S" : "s";
    }
};

// A data source over a vector of row counts, recording what it was asked.
struct Source : UITableViewDataSource, UITableViewDelegate {
    std::vector<int> rows{5};
    // Paths in the order cells were requested. Tests clear it after the first load when they want
    // only the requests of a later step.
    std::vector<IndexPath> asked;
    std::vector<IndexPath> displayed;
    std::vector<std::string> events;
    int sectionQuestions = 0;
    // Three states: outer empty lets the tapped row through, outer set with an inner path selects
    // that path instead, and outer set with an inner empty refuses the tap.
    std::optional<std::optional<IndexPath>> redirect;
    // Rows missing here answer nullopt from heightForRowAt, which leaves their height to the
    // table's own rowHeight.
    std::map<IndexPath, CGFloat> heights;
    // Put before each row's text: what the data says now.
    std::string version;

    int numberOfSections(UITableView&) override {
        ++sectionQuestions;
        return static_cast<int>(rows.size());
    }
    // The checked at() throws for a section that is not in the data, so a question about a wrong
    // section fails the test instead of reading past the vector.
    int numberOfRowsInSection(UITableView&, int section) override { return rows.at(section); }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& path) override {
        asked.push_back(path);
        auto cell = table.dequeueReusableCell("Cell", path);
        // The text carries the version and the path, so a cell left over from older data or from
        // another row can be told by its label.
        cell->textLabel()->setText(version + path.description());
        return cell;
    }
    void willDisplay(UITableView&, UITableViewCell&, const IndexPath& path) override { displayed.push_back(path); }
    std::optional<CGFloat> heightForRowAt(UITableView&, const IndexPath& path) override {
        auto it = heights.find(path);
        if (it == heights.end()) return std::nullopt;
        return it->second;
    }
    std::optional<IndexPath> willSelectRowAt(UITableView&, const IndexPath& path) override {
        // Logged before the answer is chosen, so a refused or redirected tap still leaves its
        // event, under the row that was tapped.
        events.push_back("willSelect" + path.description());
        if (redirect) return *redirect;
        return path;
    }
    void didSelectRowAt(UITableView&, const IndexPath& path) override {
        events.push_back("didSelect" + path.description());
    }
    void didDeselectRowAt(UITableView&, const IndexPath& path) override {
        events.push_back("didDeselect" + path.description());
    }
};

class UITableViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        table = std::make_shared<UITableView>(CGRect{0, 0, 320, 200});
        source = std::make_shared<Source>();
        table->setDataSource(source);
        table->setDelegate(source);
        table->registerClass<CountingCell>("Cell");
    }
    // Takes pairs as section then row, the order in which a path's description prints, while the
    // IndexPath constructor takes row then section. So {1, 0} here is IndexPath(0, 1).
    std::vector<IndexPath> rows(std::initializer_list<std::pair<int, int>> list) {
        std::vector<IndexPath> out;
        for (auto [s, r] : list) out.emplace_back(r, s);
        return out;
    }

    // Declared ahead of the table and the source, so it is destroyed after both.
    ScopedManualClock clock;
    std::shared_ptr<UITableView> table;
    std::shared_ptr<Source> source;
};

// A background given before the table's size settles (a screen's empty
// list made at the view's first bounds, then pinned below a bar) fills the
// table from the first layout that loads it, so what it holds stands there
// at once, not only after a second layout.
TEST_F(UITableViewTest, ItsBackgroundFillsItFromTheLayoutThatLoadsIt) {
    // No sections at all, so only the background is left to lay out.
    source->rows = {};
    auto background = std::make_shared<UIView>(CGRect{0, 0, 320, 200});
    table->setBackgroundView(background);
    table->setFrame({0, 64, 320, 500});
    table->layoutIfNeeded();
    // The frame is in the table's own coordinates: its height follows the new 500, while its
    // origin stays at zero although the table moved down to 64.
    EXPECT_EQ(background->frame(), (CGRect{0, 0, 320, 500}));
}

TEST_F(UITableViewTest, ReloadAsksForCountsAndTheVisibleRowsOnly) {
    source->rows = {3, 10};
    table->reloadData();
    EXPECT_EQ(table->reloadDataCount(), 1);
    // 200 points of viewport hold rows of 44: three rows of section 0 and two of section 1 meet it.
    EXPECT_EQ(source->asked, rows({{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}}));
    // Each cell that was asked for is also announced through willDisplay, once and in the same
    // order.
    EXPECT_EQ(source->displayed, source->asked);
    EXPECT_EQ(table->numberOfRows(1), 10);
    // A section that does not exist counts as empty rather than as an error.
    EXPECT_EQ(table->numberOfRows(7), 0);
    EXPECT_EQ(table->contentSize().height, 13 * 44);
    EXPECT_NE(table->cellForRow(IndexPath(0, 1)), nullptr);
    EXPECT_EQ(table->cellForRow(IndexPath(9, 1)), nullptr) << "rows out of view have no cell";
    EXPECT_EQ(table->visibleCells().size(), 5u);
    EXPECT_EQ(table->indexPath(*table->cellForRow(IndexPath(1, 1))), IndexPath(1, 1));
}

TEST_F(UITableViewTest, ScrollingAsksForRowsComingIntoViewAndRecyclesTheOthers) {
    source->rows = {20};
    table->reloadData();
    source->asked.clear();
    // The viewport now spans 440 to 640, which meets rows 10 to 14. None of the five rows shown
    // before stays in view, so all five cells can be handed on.
    table->setContentOffset({0, 44 * 10});
    EXPECT_EQ(source->asked, rows({{0, 10}, {0, 11}, {0, 12}, {0, 13}, {0, 14}}));
    EXPECT_EQ(table->cellForRow(IndexPath(0, 0)), nullptr);
    // Cells that left were pooled and handed out again rather than made anew.
    for (auto& cell : table->visibleCells()) EXPECT_EQ(std::static_pointer_cast<CountingCell>(cell)->prepared, 1);
}

// Every row on screen, scrolled or not, shows the data of the last reload,
// as the rows scrolled in later do.
TEST_F(UITableViewTest, ReloadConfiguresEveryRowOnScreenAfreshFromTheNewData) {
    source->rows = {20};
    source->version = "old ";
    table->reloadData();
    // Offset 240 lies inside row 5, which spans 220 to 264, so the reload happens with a row cut
    // by the top edge and no row 0 on screen.
    table->setContentOffset({0, 44 * 5 + 20});
    source->version = "new ";
    table->reloadData();
    ASSERT_FALSE(table->visibleCells().empty());
    for (const auto& cell : table->visibleCells()) {
        const auto path = table->indexPath(*cell);
        // A visible cell must have a path. The check stops the test before the path is
        // dereferenced below.
        ASSERT_TRUE(path);
        EXPECT_EQ(cell->textLabel()->text(), std::optional<std::string>("new " + path->description()));
    }
    // Rows 0 to 4 were last shown with the old version, so a cell kept for them without fresh
    // configuration would still read "old ".
    table->setContentOffset({0, 0});
    for (const auto& cell : table->visibleCells())
        EXPECT_EQ(cell->textLabel()->text().value_or("").substr(0, 4), "new ");
}

TEST_F(UITableViewTest, VisibleRowLimitCapsTheRowsAsked) {
    source->rows = {50};
    // Five rows would fit the viewport, so the two requests come from the limit and not from the
    // height.
    table->visibleRowLimit = 2;
    table->reloadData();
    EXPECT_EQ(source->asked, rows({{0, 0}, {0, 1}}));
}

TEST_F(UITableViewTest, ReloadReusesTheSameCellsAfterPrepareForReuse) {
    source->rows = {2};
    table->reloadData();
    auto first = std::static_pointer_cast<CountingCell>(table->cellForRow(IndexPath(0, 0)));
    auto second = std::static_pointer_cast<CountingCell>(table->cellForRow(IndexPath(1, 0)));
    table->selectRow(IndexPath(0, 0), false, UITableViewScrollPosition::none);
    ASSERT_TRUE(first->isSelected());
    table->reloadData();
    EXPECT_EQ(table->reloadDataCount(), 1 + 1);
    // Compared as sets because the pool may hand the two cells back in either order; only their
    // identity matters, not which row each one serves.
    std::set<UITableViewCell*> now{table->cellForRow(IndexPath(0, 0)).get(), table->cellForRow(IndexPath(1, 0)).get()};
    EXPECT_EQ(now, (std::set<UITableViewCell*>{first.get(), second.get()}));
    EXPECT_EQ(first->prepared, 1);
    EXPECT_EQ(second->prepared, 1);
    EXPECT_FALSE(first->isSelected()) << "reloading clears the selection";
    EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);
}

TEST_F(UITableViewTest, DequeueOfAnUnregisteredIdentifierFailsNamingIt) {
    // Caught by hand rather than with a throw macro, because the message has to be searched for
    // the identifier.
    try {
        table->dequeueReusableCell("KOZMissingCell", IndexPath(0, 0));
        FAIL() << "expected a programming error";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("KOZMissingCell"), std::string::npos) << error.what();
    }
    // Without an index path the same unknown identifier gives null instead of throwing, while a
    // registered one gives a cell even though the pool is still empty.
    EXPECT_EQ(table->dequeueReusableCell("KOZMissingCell"), nullptr);
    auto made = table->dequeueReusableCell("Cell");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->reuseIdentifier(), "Cell");
}

TEST_F(UITableViewTest, NibRegistrationBuildsTheCellAndWakesIt) {
    struct Woken : UITableViewCell {
        bool awake = false;
        void awakeFromNib() override { awake = true; }
    };
    UINib::registerNib("KOZNibCell", [](const AnyObject&) { return std::make_shared<Woken>(); });
    table->registerNib("KOZNibCell", "Nib");
    // The dynamic cast gives null for any other cell class, so the check below also proves that
    // the registered factory built this cell.
    auto cell = std::dynamic_pointer_cast<Woken>(table->dequeueReusableCell("Nib", IndexPath(0, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->awake);
    // The factory was registered on UINib itself, not on the table, so dropping the fixture's
    // table would not undo it; null is put in its place here.
    UINib::registerNib("KOZNibCell", nullptr);
}

TEST_F(UITableViewTest, RowHeightsComeFromTheDelegateThenTheTableThenTheEstimate) {
    // The automatic row lies below the 200 points shown, so it is not laid
    // out and its estimate stands.
    source->rows = {5};
    // Row 1 has a height of its own. Row 3 answers with the automatic constant, which leads to the
    // estimate of 80 and not to rowHeight. Rows 0, 2 and 4 give no answer and take rowHeight, 50.
    source->heights = {{IndexPath(1, 0), 100}, {IndexPath(3, 0), UITableViewAutomaticDimension}};
    table->rowHeight = 50;
    table->estimatedRowHeight = 80;
    table->reloadData();
    EXPECT_EQ(table->contentSize().height, 50 + 100 + 50 + 80 + 50);
    // Its top is 50 + 100 + 50 = 200, exactly where the viewport ends, so touching that edge does
    // not count as being in view.
    EXPECT_EQ(table->rectForRow(IndexPath(3, 0)), (CGRect{0, 200, 320, 80}));
    EXPECT_EQ(table->rectForRow(IndexPath(4, 0)), (CGRect{0, 280, 320, 50}));
    // A row past the end gives an empty rectangle and does not throw.
    EXPECT_EQ(table->rectForRow(IndexPath(9, 0)), CGRect{});
}

TEST_F(UITableViewTest, EmptyRowsAtTheTopOfWhatIsShownAreShownToo) {
    // Two rows of no height begin where the viewport begins, as does the
    // first row of height; all three are in view.
    source->rows = {5};
    source->heights = {{IndexPath(0, 0), 0}, {IndexPath(1, 0), 0}};
    table->reloadData();
    // The heights are 0, 0, 44, 44 and 44, 132 in all, so the last three rows fit as well. A
    // search for the first visible row that skipped those ending at offset zero would lose rows 0
    // and 1.
    EXPECT_EQ(source->asked, rows({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}));
}

TEST_F(UITableViewTest, HeaderViewsAndTableHeaderTakeTheirPlace) {
    struct WithHeaders : Source {
        std::shared_ptr<UIView> viewForHeaderInSection(UITableView&, int) override { return std::make_shared<UIView>(); }
        std::optional<CGFloat> heightForHeaderInSection(UITableView&, int section) override {
            return section == 0 ? 30.0 : 10.0;
        }
    };
    auto s = std::make_shared<WithHeaders>();
    s->rows = {1, 1};
    table->setDataSource(s);
    table->setDelegate(s);
    table->setTableHeaderView(std::make_shared<UIView>(CGRect{0, 0, 320, 60}));
    table->reloadData();
    EXPECT_EQ(table->contentSize().height, 60 + 30 + 44 + 10 + 44);
    // From the top: table header to 60, section header to 90, row to 134, second section header to
    // 144, where this row starts.
    EXPECT_EQ(table->rectForRow(IndexPath(0, 1)).origin.y, 60 + 30 + 44 + 10);
    ASSERT_NE(table->headerView(1), nullptr);
    EXPECT_EQ(table->headerView(1)->frame(), (CGRect{0, 134, 320, 10}));
    EXPECT_EQ(table->rectForHeader(1), (CGRect{0, 134, 320, 10}));
    EXPECT_EQ(table->rectForFooter(0), (CGRect{0, 134, 320, 0})) << "a section without a footer ends where it ends";
    EXPECT_EQ(table->rectForFooter(2), CGRect{}) << "no such section";
}

struct TopRoomCase {
    const char* name;
    UITableViewStyle style;
    // The table header view's height; none for no header view.
    std::optional<CGFloat> header;
    // Also the expected top of the section's header rectangle, since the section has no header and
    // that rectangle takes no room.
    CGFloat firstRowY;
};

class TableTopRoom : public UITableViewTest, public WithCase<TopRoomCase> {};

// A grouped table keeps room above its first section unless a header view
// of its own takes that place; a plain one starts at its first section.
CASE_TEST(TableTopRoom, StandsAboveTheFirstSection) {
    const auto& c = GetParam();
    // The style is given at construction, so the fixture's table is replaced and its data source,
    // delegate and cell class have to be set again.
    table = std::make_shared<UITableView>(CGRect{0, 0, 320, 200}, c.style);
    table->setDataSource(source);
    table->setDelegate(source);
    table->registerClass<CountingCell>("Cell");
    source->rows = {2};
    if (c.header) table->setTableHeaderView(std::make_shared<UIView>(CGRect{0, 0, 320, *c.header}));
    table->reloadData();
    EXPECT_EQ(table->rectForRow(IndexPath(0, 0)).origin.y, c.firstRowY);
    EXPECT_EQ(table->rectForHeader(0).origin.y, c.firstRowY);
    EXPECT_EQ(table->contentSize().height, c.firstRowY + 2 * 44);
    // One point below the expected top of the row, so the lookup by point must allow for the same
    // room above as the rectangles do.
    const auto hit = table->indexPathForRow(CGPoint{10, c.firstRowY + 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(*hit, IndexPath(0, 0));
}

// The header replaces the grouped table's 35 points instead of adding to them: the last case
// starts at 60, not 95.
INSTANTIATE_CASES(Styles, TableTopRoom,
                  {TopRoomCase{"PlainWithoutAHeader", UITableViewStyle::plain, std::nullopt, 0},
                   TopRoomCase{"GroupedWithoutAHeader", UITableViewStyle::grouped, std::nullopt, 35},
                   TopRoomCase{"GroupedWithAHeader", UITableViewStyle::grouped, 60, 60}},
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(UITableViewTest, UserTapRunsTheSelectionSequence) {
    source->rows = {3};
    table->reloadData();
    EXPECT_TRUE(table->userSelectRow(IndexPath(0, 0)));
    EXPECT_TRUE(table->userSelectRow(IndexPath(1, 0)));
    // On the second tap the new row is approved first, then the old one is deselected, and only
    // then is the new one reported as selected.
    EXPECT_EQ(source->events, (std::vector<std::string>{"willSelect[0, 0]", "didSelect[0, 0]", "willSelect[0, 1]",
                                                        "didDeselect[0, 0]", "didSelect[0, 1]"}));
    EXPECT_EQ(table->indexPathForSelectedRow(), IndexPath(1, 0));
    EXPECT_EQ(std::static_pointer_cast<CountingCell>(table->cellForRow(IndexPath(0, 0)))->selectionTrace, "Ss");
}

TEST_F(UITableViewTest, UserTapHonoursRedirectRefusalBoundsAndTheSelectionSwitch) {
    source->rows = {3};
    table->reloadData();
    // A tap on row 0 ends with row 2 selected and still counts as accepted.
    source->redirect = std::optional<IndexPath>(IndexPath(2, 0));
    EXPECT_TRUE(table->userSelectRow(IndexPath(0, 0)));
    EXPECT_EQ(table->indexPathForSelectedRow(), IndexPath(2, 0));
    // This sets the outer optional with an empty inner one, a refusal. Assigning nullopt would
    // clear the outer one and let the tap through.
    source->redirect = std::optional<IndexPath>();
    EXPECT_FALSE(table->userSelectRow(IndexPath(1, 0)));
    source->redirect.reset();
    EXPECT_FALSE(table->userSelectRow(IndexPath(7, 0))) << "an index from outside is bounds-checked";
    table->allowsSelection = false;
    EXPECT_FALSE(table->userSelectRow(IndexPath(1, 0)));
    // The refused, out-of-range and switched-off taps all left the earlier selection in place.
    EXPECT_EQ(table->indexPathForSelectedRow(), IndexPath(2, 0));
}

TEST_F(UITableViewTest, InsertKeepsVisibleCellsOfSurvivingRowsAndAsksForTheNewOne) {
    source->rows = {3};
    table->reloadData();
    auto oldFirst = table->cellForRow(IndexPath(0, 0));
    auto oldSecond = table->cellForRow(IndexPath(1, 0));
    source->asked.clear();
    // The data has to change before the insert call, because the update is checked against the new
    // counts at once.
    source->rows = {4};
    table->insertRows({IndexPath(1, 0)}, UITableViewRowAnimation::fade);
    EXPECT_EQ(source->asked, rows({{0, 1}}));
    EXPECT_EQ(table->cellForRow(IndexPath(0, 0)), oldFirst);
    // The old row 1 moved down to row 2 and kept its very cell, so content set on it survives the
    // insert without another request.
    EXPECT_EQ(table->cellForRow(IndexPath(2, 0)), oldSecond);
    EXPECT_EQ(table->lastUpdateAnimationForTesting(), UITableViewRowAnimation::fade);
    EXPECT_EQ(table->contentSize().height, 4 * 44);
    EXPECT_EQ(table->reloadDataCount(), 1) << "an update is not a reload";
}

// Row counts per section before and after, the changes announced between them, and whether the two
// agree.
struct UpdateCase {
    const char* name;
    std::vector<int> before, after;
    std::function<void(UITableView&)> update;
    bool consistent;
};

class UITableViewUpdateTest : public UITableViewTest, public WithCase<UpdateCase> {};

CASE_TEST(UITableViewUpdateTest, BatchIsCheckedAgainstTheNewCounts) {
    const auto& c = GetParam();
    source->rows = c.before;
    table->reloadData();
    source->rows = c.after;
    bool completed = false;
    // Wrapped in a lambda so that the same call can be expected to succeed in one branch and to
    // throw in the other.
    auto run = [&] { table->performBatchUpdates([&] { c.update(*table); }, [&](bool) { completed = true; }); };
    if (c.consistent) {
        EXPECT_NO_THROW(run());
        // The main run loop is drained before the flag is read, so a completion queued there has
        // had its turn. The failing branch drains too, to show that none was queued.
        RunLoop::main().drain();
        EXPECT_TRUE(completed);
        for (int s = 0; s < static_cast<int>(c.after.size()); ++s) EXPECT_EQ(table->numberOfRows(s), c.after[s]);
    } else {
        EXPECT_THROW(run(), std::logic_error);
        RunLoop::main().drain();
        EXPECT_FALSE(completed);
        // The table stays as it was and takes the next update afresh.
        for (int s = 0; s < static_cast<int>(c.before.size()); ++s) EXPECT_EQ(table->numberOfRows(s), c.before[s]);
        // The data goes back to the counts the table still holds. The empty batch would otherwise
        // announce nothing for counts that differ, and be rejected itself.
        source->rows = c.before;
        EXPECT_NO_THROW(table->performBatchUpdates([] {}));
    }
}

// A batch agrees when old count - deletes + inserts = new count and each index exists. Two failing
// cases have matching sums, 3 - 1 = 2 for the missing row 5 and 3 + 1 = 4 for the insert at 9, so
// only the index check can reject them.
const UpdateCase kUpdateCases[] = {
    {"InsertMatchingCount", {3}, {4}, [](UITableView& t) { t.insertRows({IndexPath(3, 0)}, UITableViewRowAnimation::none); }, true},
    {"DeleteAndInsertBalance", {3}, {3}, [](UITableView& t) {
         t.deleteRows({IndexPath(0, 0)}, UITableViewRowAnimation::none);
         // Inserts use positions in the new data: after the delete two rows remain, at 0 and 1,
         // and the new one stands at 2.
         t.insertRows({IndexPath(2, 0)}, UITableViewRowAnimation::none);
     }, true},
    {"InsertSectionBetween", {2, 2}, {2, 5, 2}, [](UITableView& t) { t.insertSections({1}, UITableViewRowAnimation::none); }, true},
    {"DeleteSectionThenRowsOfTheNext", {1, 3}, {2}, [](UITableView& t) {
         t.deleteSections({0}, UITableViewRowAnimation::none);
         // Deletes use the old numbering, even after section 0 was deleted in the same batch. Old
         // section 1 loses one of its three rows and becomes section 0 with two.
         t.deleteRows({IndexPath(0, 1)}, UITableViewRowAnimation::none);
     }, true},
    {"ReloadOnly", {3}, {3}, [](UITableView& t) { t.reloadRows({IndexPath(1, 0)}, UITableViewRowAnimation::none); }, true},
    {"CountGrewWithoutInsert", {3}, {4}, [](UITableView&) {}, false},
    {"InsertWithoutNewRow", {3}, {3}, [](UITableView& t) { t.insertRows({IndexPath(0, 0)}, UITableViewRowAnimation::none); }, false},
    {"DeleteRowThatIsNotThere", {3}, {2}, [](UITableView& t) { t.deleteRows({IndexPath(5, 0)}, UITableViewRowAnimation::none); }, false},
    {"SectionCountWrong", {1}, {1, 1}, [](UITableView&) {}, false},
    {"InsertPastNewEnd", {3}, {4}, [](UITableView& t) { t.insertRows({IndexPath(9, 0)}, UITableViewRowAnimation::none); }, false},
};

INSTANTIATE_CASES(Updates, UITableViewUpdateTest, kUpdateCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(UITableViewTest, BeginEndUpdatesApplyOnceAtTheOutermostEnd) {
    source->rows = {3};
    table->reloadData();
    table->beginUpdates();
    // Changed inside the open update, before its end compares the counts: 3 + 2 inserted rows = 5.
    source->rows = {5};
    table->insertRows({IndexPath(0, 0)}, UITableViewRowAnimation::top);
    table->beginUpdates();
    table->insertRows({IndexPath(1, 0)}, UITableViewRowAnimation::top);
    table->endUpdates();
    // The inner end only closes its own level. Applying there would split one change into two.
    EXPECT_EQ(table->appliedUpdateCount(), 0);
    table->endUpdates();
    EXPECT_EQ(table->appliedUpdateCount(), 1);
    EXPECT_EQ(table->numberOfRows(0), 5);
}

TEST_F(UITableViewTest, ScrollToRowPositionsAndRejectsRowsPastTheEnd) {
    source->rows = {20};
    table->reloadData();
    table->scrollToRow(IndexPath(10, 0), UITableViewScrollPosition::top, false);
    EXPECT_EQ(table->contentOffset().y, 440);
    table->scrollToRow(IndexPath(10, 0), UITableViewScrollPosition::middle, false);
    // The row's middle is at 440 + 22 = 462 and half the viewport is 100, so the offset is 362.
    EXPECT_EQ(table->contentOffset().y, 440 + 22 - 100);
    table->scrollToRow(IndexPath(19, 0), UITableViewScrollPosition::top, false);
    EXPECT_EQ(table->contentOffset().y, 20 * 44 - 200) << "clamped to the end of the content";
    EXPECT_THROW(table->scrollToRow(IndexPath(20, 0), UITableViewScrollPosition::top, false), std::out_of_range);
    // The macro also accepts derived exceptions, and out_of_range derives from logic_error, so
    // this line leaves open which of the two a missing section raises.
    EXPECT_THROW(table->scrollToRow(IndexPath(0, 1), UITableViewScrollPosition::top, false), std::logic_error);
}

TEST_F(UITableViewTest, TheLoadedSectionCountNeitherLoadsNorAsks) {
    source->rows = {2, 3, 1};
    EXPECT_EQ(table->loadedNumberOfSections(), 0);
    EXPECT_EQ(source->sectionQuestions, 0);
    EXPECT_TRUE(source->asked.empty()) << "a table read before its first load stays unloaded";
    table->reloadData();
    // Saved rather than assumed to be one, so the test does not depend on how often a load asks
    // for the section count.
    const int questions = source->sectionQuestions;
    EXPECT_EQ(table->loadedNumberOfSections(), 3);
    source->rows = {2};
    EXPECT_EQ(table->loadedNumberOfSections(), 3) << "the count of the last load, until the next";
    EXPECT_EQ(source->sectionQuestions, questions);
}

TEST_F(UITableViewTest, FirstLayoutLoadsATableThatWasNeverReloaded) {
    source->rows = {2};
    table->layoutIfNeeded();
    EXPECT_EQ(source->asked.size(), 2u);
    // The first layout loads the rows by itself, and that load is not counted as a reload.
    EXPECT_EQ(table->reloadDataCount(), 0);
}

}  // namespace

}  // namespace ui_table_view_tests
