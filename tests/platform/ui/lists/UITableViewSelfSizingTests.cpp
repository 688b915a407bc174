#include "platform/ui/lists/UITableView.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/lists/UITableViewHeaderFooterView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/platform/ui/lists/ConstraintPins.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace ui_table_view_self_sizing_tests {

namespace {

using A = NSLayoutAttribute;

using table_constraint_pins::pin;

void fixHeight(const std::shared_ptr<UIView>& view, CGFloat height) {
    table_constraint_pins::fixSize(view, A::height, height);
}

// The forms a self-sizing row's content takes in the application: a label
// pinned above and below, a block of fixed height (a nested list whose
// height constraint the cell sets), the built-in labels of a standard
// style, and content whose constraints say nothing of its height.
enum class Content { pinnedLabel, fixedBlock, standardLabels, subtitleLabels, framedView, undescribed };

class SizingCell : public UITableViewCell {
public:
    SizingCell() : UITableViewCell(UITableViewCellStyle::value1, "Sizing") {}
    std::shared_ptr<UILabel> label;
    std::shared_ptr<UIView> block;

    // Builds the content once; `lines` sets how tall it is.
    void show(Content kind, int lines) {
        auto content = contentView();
        switch (kind) {
            case Content::pinnedLabel:
                if (!label) {
                    label = std::make_shared<UILabel>();
                    label->setTranslatesAutoresizingMaskIntoConstraints(false);
                    label->setFont(UIFont::systemFont(10));
                    label->setNumberOfLines(0);
                    content->addSubview(label);
                    pin(label, A::top, content, A::top, 10);
                    pin(label, A::leading, content, A::leading, 16);
                    pin(content, A::trailing, label, A::trailing, 16);
                    pin(content, A::bottom, label, A::bottom, 10);
                }
                label->setText(std::string(static_cast<std::size_t>(lines - 1), '\n') + "x");
                break;
            case Content::fixedBlock:
                if (!block) {
                    block = std::make_shared<UIView>();
                    block->setTranslatesAutoresizingMaskIntoConstraints(false);
                    content->addSubview(block);
                    pin(block, A::top, content, A::top);
                    pin(content, A::bottom, block, A::bottom);
                    fixHeight(block, 0);
                }
                for (const auto& c : block->constraints())
                    if (c->firstAttribute() == A::height) c->setConstant(100.0 * lines);
                break;
            case Content::standardLabels:
                textLabel()->setFont(UIFont::systemFont(10));
                textLabel()->setNumberOfLines(0);
                textLabel()->setText(std::string(static_cast<std::size_t>(lines - 1), '\n') + "title");
                detailTextLabel()->setText("detail");
                break;
            case Content::subtitleLabels:
                break;
            case Content::framedView:
                // Placed by its frame alone, as its autoresizing mask holds it.
                if (!block) {
                    block = std::make_shared<UIView>(CGRect{16, 20, 100, 280});
                    content->addSubview(block);
                }
                break;
            case Content::undescribed:
                // Neither constraints nor a frame say how tall it is.
                if (!block) {
                    block = std::make_shared<UIView>();
                    content->addSubview(block);
                }
                break;
        }
    }
};

class SubtitleCell : public UITableViewCell {
public:
    SubtitleCell() : UITableViewCell(UITableViewCellStyle::subtitle, "Subtitle") {}
};

// Rows of automatic height, each showing the content and number of lines
// the test sets; counts what it was asked for.
struct SelfSizingSource : UITableViewDataSource, UITableViewDelegate {
    std::vector<int> rows{1};
    Content kind = Content::pinnedLabel;
    std::map<IndexPath, int> lines;
    int cellsAsked = 0;
    std::function<std::shared_ptr<UIView>(int)> header;

    int numberOfSections(UITableView&) override { return static_cast<int>(rows.size()); }
    int numberOfRowsInSection(UITableView&, int section) override { return rows.at(section); }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& path) override {
        ++cellsAsked;
        const int n = lines.contains(path) ? lines.at(path) : 1;
        if (kind == Content::subtitleLabels) {
            auto cell = table.dequeueReusableCell("Subtitle", path);
            cell->textLabel()->setFont(UIFont::systemFont(10));
            cell->textLabel()->setText("title");
            cell->detailTextLabel()->setFont(UIFont::systemFont(10));
            cell->detailTextLabel()->setNumberOfLines(0);
            cell->detailTextLabel()->setText(std::string(static_cast<std::size_t>(n - 1), '\n') + "detail");
            return cell;
        }
        auto cell = std::static_pointer_cast<SizingCell>(table.dequeueReusableCell("Sizing", path));
        cell->show(kind, n);
        return cell;
    }
    std::shared_ptr<UIView> viewForHeaderInSection(UITableView&, int section) override {
        return header ? header(section) : nullptr;
    }
};

class SelfSizingTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        table = std::make_shared<UITableView>(CGRect{0, 0, 320, 600});
        table->rowHeight = UITableViewAutomaticDimension;
        table->estimatedRowHeight = 400;
        table->setDataSource(source);
        table->setDelegate(source);
        table->registerClass<SizingCell>("Sizing");
        table->registerClass<SubtitleCell>("Subtitle");
    }
    CGFloat rowY(int row, int section = 0) const { return table->rectForRow(IndexPath(row, section)).origin.y; }
    CGFloat rowHeight(int row, int section = 0) const {
        return table->rectForRow(IndexPath(row, section)).size.height;
    }

    std::shared_ptr<SelfSizingSource> source = std::make_shared<SelfSizingSource>();
    std::shared_ptr<UITableView> table;
};

// A line of a 10-point font is 12 points high.
struct FittedRowCase {
    const char* name;
    Content kind;
    int lines;
    CGFloat height;
};

const FittedRowCase kFittedRowCases[] = {
    {"PinnedLabelOfOneLine", Content::pinnedLabel, 1, 10 + 12 + 10},
    {"PinnedLabelOfFiveLines", Content::pinnedLabel, 5, 10 + 5 * 12 + 10},
    {"NestedBlockOfFixedHeight", Content::fixedBlock, 7, 700},
    {"StandardLabelsNeverBelowTheStandardRow", Content::standardLabels, 1, 44},
    {"StandardLabelsOfSixLines", Content::standardLabels, 6, 11 + 6 * 12 + 11},
    {"SubtitleStacksItsLabels", Content::subtitleLabels, 3, 11 + 12 + 3 * 12 + 11},
    {"FramedContentHoldsItsPlace", Content::framedView, 1, 300},
    {"UndescribedContentKeepsTheEstimate", Content::undescribed, 1, 400},
};

class FittedRowHeight : public SelfSizingTableTest, public WithCase<FittedRowCase> {};

CASE_TEST(FittedRowHeight, AShownRowTakesTheHeightItsContentFits) {
    const auto& row = GetParam();
    source->kind = row.kind;
    source->rows = {2};
    source->lines[IndexPath(0, 0)] = row.lines;
    table->reloadData();
    EXPECT_EQ(rowHeight(0), row.height);
    EXPECT_EQ(rowY(1), row.height) << "the next row starts where the measured one ends";
    ASSERT_NE(table->cellForRow(IndexPath(0, 0)), nullptr);
    EXPECT_EQ(table->cellForRow(IndexPath(0, 0))->frame().size.height, row.height);
    EXPECT_EQ(table->cellForRow(IndexPath(0, 0))->contentView()->frame().size.height, row.height)
        << "the content is laid out at the fitted height, so nothing of it is cut off";
}

INSTANTIATE_CASES(Rows, FittedRowHeight, kFittedRowCases, [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelfSizingTableTest, RowsNotYetShownStandAtTheirEstimateAndTheContentSizeFollowsTheMeasured) {
    source->rows = {100};
    table->reloadData();
    // Every shown row is 32 high: 600 points show 19 of them (the 19th in part).
    const auto shown = table->indexPathsForVisibleRows();
    ASSERT_EQ(shown.size(), 19u);
    EXPECT_EQ(source->cellsAsked, 19) << "only the rows laid out are made and measured";
    EXPECT_EQ(rowHeight(18), 32);
    EXPECT_EQ(rowY(19), 19 * 32) << "the first row not shown starts below the measured ones";
    EXPECT_EQ(rowHeight(19), 400) << "and stands at its estimate";
    EXPECT_EQ(table->contentSize().height, 19 * 32 + 81 * 400);

    table->setContentOffset({0, 19 * 32});
    EXPECT_EQ(rowHeight(19), 32) << "scrolled into view, the row is measured";
    EXPECT_EQ(rowY(20), 20 * 32);
    EXPECT_EQ(table->contentSize().height, 38 * 32 + 62 * 400);
}

// A row scrolled to at once lands where it was asked once the rows the
// scroll shows are measured (32 high against estimates of 400), and the
// offset stays within the content they end.
struct ScrollToRowCase {
    const char* name;
    int row;
    UITableViewScrollPosition position;
    // Where the row's top (0), middle (0.5) or bottom (1) then stands, from
    // the table's top.
    CGFloat rowPoint;
    CGFloat at;
};

const ScrollToRowCase kScrollToRowCases[] = {
    {"TheLastRowAtTheBottom", 99, UITableViewScrollPosition::bottom, 1, 600},
    {"ARowAtTheTop", 50, UITableViewScrollPosition::top, 0, 0},
    {"ARowInTheMiddle", 50, UITableViewScrollPosition::middle, 0.5, 300},
    {"TheLastRowAskedAtTheTopStopsAtTheContentsEnd", 99, UITableViewScrollPosition::top, 1, 600},
};

class ScrollToRowAmongEstimates : public SelfSizingTableTest, public WithCase<ScrollToRowCase> {};

CASE_TEST(ScrollToRowAmongEstimates, TheRowLandsWhereAskedWithinTheMeasuredContent) {
    const auto& c = GetParam();
    source->rows = {100};
    table->reloadData();
    table->scrollToRow(IndexPath(c.row, 0), c.position, false);
    const CGFloat top = table->contentOffset().y;
    ASSERT_EQ(rowHeight(c.row), 32) << "the row is measured";
    EXPECT_EQ(rowY(c.row) + c.rowPoint * rowHeight(c.row) - top, c.at);
    EXPECT_LE(top, table->contentSize().height - table->bounds().size.height) << "past the content's end";
    EXPECT_NE(table->cellForRow(IndexPath(c.row, 0)), nullptr) << "the row is shown";
}

INSTANTIATE_CASES(Scrolls, ScrollToRowAmongEstimates, kScrollToRowCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelfSizingTableTest, ARowMeasuredAboveWhatIsShownMovesTheOffsetSoTheShownRowsStayPut) {
    source->rows = {60};
    table->reloadData();
    table->scrollToRow(IndexPath(40, 0), UITableViewScrollPosition::top, false);
    // Rows 0 to 39 were never laid out: row 40 begins at 19 measured rows and 21 estimates.
    const CGFloat top = table->contentOffset().y;
    const CGFloat onScreen = rowY(40) - top;
    ASSERT_EQ(rowHeight(40), 32);

    table->setContentOffset({0, top - 50});
    // Row 39 came into view above row 40 and shrank from 400 to 32.
    EXPECT_EQ(rowHeight(39), 32);
    EXPECT_EQ(rowY(40) - table->contentOffset().y, onScreen + 50)
        << "row 40 moved by the drag alone, not by the row above it shrinking";
}

TEST_F(SelfSizingTableTest, ARowWhoseContentGrowsIsMeasuredAgainAndMovesWhatLiesBelow) {
    source->rows = {3};
    table->reloadData();
    ASSERT_EQ(rowY(2), 64);

    source->lines[IndexPath(0, 0)] = 3;
    table->reloadData();
    EXPECT_EQ(rowHeight(0), 10 + 3 * 12 + 10) << "a reload measures the shown rows again";
    EXPECT_EQ(rowY(2), 56 + 32);

    // The row's own cell grows in place, as a cell that expands its text.
    auto cell = std::static_pointer_cast<SizingCell>(table->cellForRow(IndexPath(1, 0)));
    ASSERT_NE(cell, nullptr);
    cell->show(Content::pinnedLabel, 4);
    table->beginUpdates();
    table->endUpdates();
    EXPECT_EQ(rowHeight(1), 10 + 4 * 12 + 10) << "an empty update measures the shown rows again";
    EXPECT_EQ(rowY(2), 56 + 68);
    EXPECT_EQ(table->contentSize().height, 56 + 68 + 32);
}

TEST_F(SelfSizingTableTest, AutomaticHeadersTakeTheHeightTheirViewFits) {
    source->rows = {1, 1};
    source->header = [](int section) -> std::shared_ptr<UIView> {
        if (section == 0) {
            auto view = std::make_shared<UITableViewHeaderFooterView>();
            auto label = std::make_shared<UILabel>();
            label->setTranslatesAutoresizingMaskIntoConstraints(false);
            label->setFont(UIFont::systemFont(10));
            label->setText("예약 정보");
            auto content = view->contentView();
            content->addSubview(label);
            pin(label, A::top, content, A::top, 20);
            pin(content, A::bottom, label, A::bottom, 8);
            return view;
        }
        // A view that says nothing of its height takes the titled header's standard height.
        return std::make_shared<UIView>();
    };
    table->reloadData();
    EXPECT_EQ(table->rectForHeader(0).size.height, 20 + 12 + 8);
    EXPECT_EQ(table->rectForHeader(1).size.height, 28);
    EXPECT_EQ(rowY(0, 1), 40 + 32 + 28);
}

// A shown row's label is measured once a pass, however often the fit and
// the layout at the fitted frame read its size.
TEST_F(SelfSizingTableTest, AShownRowsLabelIsMeasuredOncePerPass) {
    source->rows = {100};
    for (int row = 0; row < 100; ++row) source->lines[IndexPath(row, 0)] = 1 + row % 3;
    const auto measuresOfShownRows = [&] {
        std::vector<int> counts;
        for (const auto& cell : table->visibleCells())
            counts.push_back(std::static_pointer_cast<SizingCell>(cell)->label->measurementCountForTesting());
        return counts;
    };
    table->reloadData();
    ASSERT_FALSE(table->visibleCells().empty());
    EXPECT_EQ(measuresOfShownRows(), std::vector<int>(table->visibleCells().size(), 1));

    // A screen further down: new cells, and pooled ones given new text.
    table->setContentOffset({0, table->contentOffset().y + 600});
    ASSERT_FALSE(table->visibleCells().empty());
    for (const auto& cell : table->visibleCells())
        EXPECT_LE(std::static_pointer_cast<SizingCell>(cell)->label->measurementCountForTesting(), 2)
            << "at most once in this pass and once in the pass that first showed the cell";
    table->layoutIfNeeded();
    const auto settled = measuresOfShownRows();
    table->setContentOffset({0, table->contentOffset().y + 1});
    EXPECT_EQ(measuresOfShownRows(), settled) << "a shown row is not measured again while its text stays";
}

// A list of many sections with header views holds in the table only the
// views of the sections in view, so placing them costs the same at any
// length; every view read stands at its section's place.
TEST_F(SelfSizingTableTest, OnlyTheSectionsInViewHoldTheirViewsInTheTable) {
    source->rows = std::vector<int>(1000, 1);
    std::vector<std::shared_ptr<UIView>> headers;
    for (int section = 0; section < 1000; ++section) headers.push_back(std::make_shared<UIView>());
    source->header = [&](int section) { return headers.at(static_cast<std::size_t>(section)); };
    const auto headersInTable = [&] {
        std::vector<int> sections;
        for (int section = 0; section < 1000; ++section)
            if (headers[static_cast<std::size_t>(section)]->superview() == table) sections.push_back(section);
        return sections;
    };
    table->reloadData();
    // Each section is a 28-point header and a 32-point row: 600 points show ten.
    EXPECT_EQ(headersInTable(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    table->setContentOffset({0, table->rectForHeader(500).origin.y});
    const auto shown = headersInTable();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 500);
    EXPECT_LE(shown.size(), 11u);
    for (const int section : {0, 499, 500, 999})
        EXPECT_EQ(table->headerView(section)->frame(), table->rectForHeader(section)) << "section " << section;
}

}  // namespace

}  // namespace ui_table_view_self_sizing_tests
