/*
 * Checks the contract between table cell models, their cells and the sectioned data behind a
 * table, using a small note cell and model made for the purpose. A model names its cell by reuse
 * identifier, dequeues it from the table and passes itself on for configuration, while the
 * sections decide which model stands at which index path. The tests add models to tableData,
 * reload the table and compare what it shows. They also cover the edges: indexes out of range,
 * reused cells and identifiers that do not match.
 */
#include "../CellTestSupport.h"

#include "traveler/ui/base/KOZTableViewCell.h"

#include <string>
#include <vector>

namespace {

class KOZNoteTableViewCell : public KOZTableViewCell {
public:
    // An owning pointer, so the model lives at least as long as the cell shows it. The model keeps
    // no pointer back to the cell, so no ownership cycle arises.
    std::shared_ptr<class NoteModel> model;
    void configureWithModel(std::shared_ptr<class NoteModel> newModel);
};

class NoteModel : public TableViewCellModel {
public:
    explicit NoteModel(std::string text)
        : TableViewCellModel(ext::reuseIdentifier<KOZNoteTableViewCell>()), text(std::move(text)) {}
    std::string text;
    // Counts prefetch calls, so a test can tell a row that was asked for once from one that was
    // skipped.
    int prefetched = 0;
    void prefetch() override { ++prefetched; }
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override {
        auto cell = dequeue<KOZNoteTableViewCell>(tableView, indexPath);
        // The cell needs an owning pointer to this same object, which a raw this could not give.
        cell->configureWithModel(sharedSelf<NoteModel>());
        return cell;
    }
};

// Defined after NoteModel because it reads the model's text, which needs the complete class. A
// null model clears the label, so a reused cell does not go on showing old text.
void KOZNoteTableViewCell::configureWithModel(std::shared_ptr<NoteModel> newModel) {
    model = std::move(newModel);
    textLabel()->setText(model ? std::optional(model->text) : std::nullopt);
}

// Another class of model under the same identifier: it gets the same cell.
class TitleModel : public NoteModel {
public:
    using NoteModel::NoteModel;
};

// A model whose identifier names a cell of another class.
class StrayModel : public TableViewCellModel {
public:
    StrayModel() : TableViewCellModel("KOZStrayCell") {}
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override {
        return dequeue<KOZNoteTableViewCell>(tableView, indexPath);
    }
};

class CellModelContract : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        registerCellNib<KOZNoteTableViewCell>();
        // The table comes from the base fixture, so its SetUp has to run before this.
        ext::register_<KOZNoteTableViewCell>(*table);
    }
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        // A cell without text shows up as "?", so a row that was not configured fails the
        // comparison visibly.
        for (const auto& cell : table->visibleCells()) out.push_back(cell->textLabel()->text().value_or("?"));
        return out;
    }
};

TEST_F(CellModelContract, SectionsStandInSortOrderAndEqualOrdersKeepTheirAddingOrder) {
    tableData->addSection(std::make_shared<TableViewSection>(2, std::vector<std::shared_ptr<TableViewCellModel>>{
                                                                    std::make_shared<NoteModel>("c")}));
    tableData->addSection(std::make_shared<TableViewSection>(0, std::vector<std::shared_ptr<TableViewCellModel>>{
                                                                    std::make_shared<NoteModel>("a")}));
    tableData->addSection(std::make_shared<TableViewSection>(2, std::vector<std::shared_ptr<TableViewCellModel>>{
                                                                    std::make_shared<NoteModel>("d")}));
    // Sections are added with orders 2, 0, 2 and 1, so adding order alone would give c, a, d, b.
    // Sorting must put b between a and c, and keep c before d because c was added first.
    tableData->addSection(1)->append(std::make_shared<TitleModel>("b"));
    table->reloadData();

    EXPECT_EQ(texts(), (std::vector<std::string>{"a", "b", "c", "d"}));
    std::vector<int> orders;
    for (const auto& section : tableData->sections()) orders.push_back(section->sortOrder);
    EXPECT_EQ(orders, (std::vector<int>{0, 1, 2, 2}));
}

TEST_F(CellModelContract, TheItemAtAnIndexPathIsReadBackAndOutOfRangeIsNothing) {
    auto first = std::make_shared<NoteModel>("a");
    auto second = std::make_shared<NoteModel>("b");
    tableData->addSection(0)->append(first);
    tableData->section(0)->append(second);
    // IndexPath takes the item first and the section second, so this is the second row of section
    // 0.
    EXPECT_EQ(tableData->item(IndexPath(1, 0)), second);
    EXPECT_EQ(tableData->firstItem<NoteModel>(), first);
    // Covers a row past the end, a section past the end, a negative row and a negative section.
    // All must give null and not fail.
    for (auto outside : {IndexPath(2, 0), IndexPath(0, 1), IndexPath(-1, 0), IndexPath(0, -1)}) {
        SCOPED_TRACE(outside.description());
        EXPECT_EQ(tableData->item(outside), nullptr);
    }
    // Emptying a section leaves the section itself in place, so its row 0 is now out of range.
    tableData->section(0)->removeAll();
    EXPECT_EQ(tableData->item(IndexPath(0, 0)), nullptr);
    EXPECT_EQ(tableData->section(3), nullptr);
}

TEST_F(CellModelContract, TheDequeueHandsTheCellOutAsItComesAndTheModelConfiguresIt) {
    auto first = std::make_shared<NoteModel>("first");
    tableData->addSection(0)->append(first);
    table->reloadData();
    auto shown = table->cellForRow(IndexPath(0, 0));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->reuseIdentifier(), "KOZNoteTableViewCell");

    // Back into the pool: the plain dequeue gives the earlier row's cell unchanged.
    tableData->section(0)->removeAll();
    table->reloadData();
    NoteModel second("second");
    auto raw = second.cell(*table, IndexPath(0, 0));
    // The same pointer shows that the cell was reused, and the old text below shows that cell()
    // does no configuring. Whoever calls it has to fill the cell in.
    EXPECT_EQ(raw, shown);
    EXPECT_EQ(raw->textLabel()->text(), "first");

    // A class model hands itself to its cell, which keeps it; a model made
    // outside a shared_ptr configures nothing rather than failing.
    tableData->section(0)->append(first);
    table->reloadData();
    auto cell = std::dynamic_pointer_cast<KOZNoteTableViewCell>(table->cellForRow(IndexPath(0, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->model, first);
}

TEST_F(CellModelContract, AnIdentifierRegisteredForAnotherClassIsAProgrammingError) {
    // Registers the stray model's identifier for the plain base cell. The dequeue then finds a
    // cell, but not a KOZNoteTableViewCell, and must throw instead of returning null. An
    // identifier that was never registered fails in the same way.
    table->registerClass<UITableViewCell>("KOZStrayCell");
    StrayModel stray;
    EXPECT_THROW(stray.cellForTableView(*table, IndexPath(0, 0)), std::logic_error);
    NoteModel unregistered("x");
    unregistered.reuseIdentifier = "KOZNeverRegistered";
    EXPECT_THROW(unregistered.cell(*table, IndexPath(0, 0)), std::logic_error);
}

TEST_F(CellModelContract, TheContractDefaultsAndTitlesReachTheTable) {
    auto model = std::make_shared<NoteModel>("a");
    EXPECT_EQ(model->reuseIdentifier, "KOZNoteTableViewCell");
    EXPECT_FALSE(model->selected);
    EXPECT_FALSE(model->isEditable());
    EXPECT_FALSE(model->isMovable());
    tableData->addSection(std::make_shared<TableViewSection>(
        0, std::vector<std::shared_ptr<TableViewCellModel>>{model}, "header", std::nullopt));
    EXPECT_EQ(tableData->titleForHeaderInSection(*table, 0), "header");
    EXPECT_EQ(tableData->titleForFooterInSection(*table, 0), std::nullopt);
    // Section 5 does not exist. The title is simply absent, the same answer as for a section that
    // has no footer.
    EXPECT_EQ(tableData->titleForHeaderInSection(*table, 5), std::nullopt);
    EXPECT_FALSE(tableData->canEditRowAt(*table, IndexPath(0, 0)));
    // The second path points at no row and must be skipped, while the valid one still reaches its
    // model exactly once.
    tableData->prefetchRows({IndexPath(0, 0), IndexPath(9, 9)});
    EXPECT_EQ(model->prefetched, 1);
}

// No sections are added here, so there is no model to ask. UIKit treats a data source that returns
// no cell as an error, so both data objects must hand out some cell instead of null.
TEST_F(CellModelContract, ARowOutsideTheSectionsStillGivesACell) {
    EXPECT_NE(tableData->cellForRowAt(*table, IndexPath(3, 3)), nullptr);
    EXPECT_NE(collectionData->cellForItemAt(*collection, IndexPath(0, 0)), nullptr);
}

}  // namespace
