/*
 * Tests how table cells size and place constrained content, and how a table with self-sizing rows
 * holds its offset and row heights through reloads, width changes and updates. The first part lays
 * out a list nested in a cell and single pinned views, comparing solved frames. The second gives a
 * table rows made of text lines, so a row's height follows from its line count, and scrolls in
 * steps so that rows are measured on the way. In both, the source's data is changed before the
 * table is told, because the table reads its row count and cells from there.
 */
#include "platform/ui/lists/UITableView.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/platform/ui/lists/ConstraintPins.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace ui_table_view_place_tests {

namespace {

using A = NSLayoutAttribute;

using table_constraint_pins::fixSize;
using table_constraint_pins::pin;

// Zero lines means no limit, so the label's height follows from its text and width: 12 points a
// line at this font size.
std::shared_ptr<UILabel> label(const std::string& text) {
    auto made = std::make_shared<UILabel>();
    made->setTranslatesAutoresizingMaskIntoConstraints(false);
    made->setFont(UIFont::systemFont(10));
    made->setNumberOfLines(0);
    made->setText(text);
    return made;
}

// A vertical stack of the views, placed by constraints.
std::shared_ptr<UIStackView> stackOf(const std::vector<std::shared_ptr<UIView>>& views) {
    auto stack = std::make_shared<UIStackView>();
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    stack->setAxis(UILayoutConstraintAxis::vertical);
    // The order of the vector is the order from top to bottom.
    for (const auto& view : views) stack->addArrangedSubview(view);
    return stack;
}

// --- what a row's content places by constraints

// A row's content as the application builds it: a nested list whose height
// constraint the cell sets to its rows (each 40 high), pinned 12 above and
// below and 16 at the sides, its own frame made 10 points high.
class NestedListCell : public UITableViewCell, public UITableViewDataSource {
public:
    NestedListCell() : UITableViewCell(UITableViewCellStyle::default_, "Nested") {}
    std::shared_ptr<UITableView> nested;
    std::shared_ptr<NSLayoutConstraint> height;
    int rows = 0;

    // Builds the list and its pins on the first call only. A recycled cell comes through here
    // again and must not gain a second list; it just gets a new count and height.
    void show(int count) {
        if (!nested) {
            // The 100 by 10 frame is a starting value that the pins and the height constraint have
            // to override.
            nested = std::make_shared<UITableView>(CGRect{0, 0, 100, 10});
            nested->setTranslatesAutoresizingMaskIntoConstraints(false);
            nested->isScrollEnabled = false;
            nested->rowHeight = 40;
            nested->registerClass<UITableViewCell>("Inner");
            auto content = contentView();
            content->addSubview(nested);
            pin(nested, A::top, content, A::top, 12);
            pin(nested, A::leading, content, A::leading, 16);
            pin(content, A::trailing, nested, A::trailing, 16);
            pin(content, A::bottom, nested, A::bottom, 12);
            // Kept in a member so that later calls can change its constant instead of adding
            // another height constraint.
            height = fixSize(nested, A::height, 40);
            // shared_from_this works only once a shared pointer owns the cell, so this cannot be
            // done in the constructor. The cast goes through the dynamic type because the pointer
            // it returns is not typed as a data source.
            nested->setDataSource(std::dynamic_pointer_cast<UITableViewDataSource>(shared_from_this()));
        }
        // Set before the reload, which asks this cell for its row count. Four rows give a height
        // of 160.
        rows = count;
        height->setConstant(40.0 * count);
        nested->reloadData();
    }
    int numberOfRowsInSection(UITableView&, int) override { return rows; }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& path) override {
        return table.dequeueReusableCell("Inner", path);
    }
};

struct NestedSource : UITableViewDataSource, UITableViewDelegate {
    int nestedRows = 1;
    int numberOfRowsInSection(UITableView&, int) override { return 1; }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& path) override {
        auto cell = std::static_pointer_cast<NestedListCell>(table.dequeueReusableCell("Nested", path));
        // Configures the cell before handing it over, so its height constraint already matches the
        // row count when the table sizes the row.
        cell->show(nestedRows);
        return cell;
    }
};

struct NestedListCase {
    const char* name;
    int rows;
};

class NestedListInASelfSizingRow : public CaseTest<NestedListCase> {};

CASE_TEST(NestedListInASelfSizingRow, IsAsTallAsItsConstraintsAndShowsEveryRow) {
    const int rows = GetParam().rows;
    auto source = std::make_shared<NestedSource>();
    source->nestedRows = rows;
    auto table = std::make_shared<UITableView>(CGRect{0, 0, 375, 667});
    table->rowHeight = UITableViewAutomaticDimension;
    // The estimate differs from both true heights, 12 + 40 + 12 = 64 and 12 + 160 + 12 = 184, so a
    // row left at its estimate would fail the test.
    table->estimatedRowHeight = 44;
    table->registerClass<NestedListCell>("Nested");
    table->setDataSource(source);
    table->setDelegate(source);
    table->reloadData();

    auto cell = std::static_pointer_cast<NestedListCell>(table->cellForRow(IndexPath(0, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(table->rectForRow(IndexPath(0, 0)).size.height, 12 + 40.0 * rows + 12);
    EXPECT_EQ(cell->nested->frame(), (CGRect{16, 12, 375 - 32, 40.0 * rows}))
        << "the nested list takes the frame its pins and height constraint give";
    // At its starting height of 10 the nested list would meet only its first row, so four visible
    // cells show that it was laid out for its solved height.
    EXPECT_EQ(cell->nested->visibleCells().size(), static_cast<std::size_t>(rows)) << "every row of it is laid out";
}

INSTANTIATE_CASES(Rows, NestedListInASelfSizingRow, {NestedListCase{"OneRow", 1}, NestedListCase{"FourRows", 4}},
                  [](const auto& info) { return std::string(info.param.name); });

// A cell whose content view holds one view placed by constraints.
class PinnedViewCell : public UITableViewCell {
public:
    PinnedViewCell() : UITableViewCell(CGRect{0, 0, 320, 44}) {}
};

struct PinnedViewCase {
    const char* name;
    // Adds the view to the content and pins it; gives the view.
    std::function<std::shared_ptr<UIView>(UIView& content)> build;
    CGRect frame;
};

class ConstrainedCellContent : public CaseTest<PinnedViewCase> {};

CASE_TEST(ConstrainedCellContent, TakesItsSolvedFrameWhenTheCellLaysOut) {
    auto cell = std::make_shared<PinnedViewCell>();
    auto content = cell->contentView();
    // The content is built while the cell is still 44 high. The resize to 100 that follows means
    // the expected frames hold only if the constraints are solved for the new size.
    auto view = GetParam().build(*content);
    cell->setFrame({0, 0, 320, 100});
    cell->layoutIfNeeded();
    EXPECT_EQ(view->frame(), GetParam().frame);
}

INSTANTIATE_CASES(
    Views, ConstrainedCellContent,
    {
        // A label of two lines (12 points each) pinned to the top and both sides.
        PinnedViewCase{"Label",
                       [](UIView& content) -> std::shared_ptr<UIView> {
                           // The line break in the text makes two lines whatever the width. There
                           // is no bottom pin, so the height of 24 comes from the label itself.
                           auto text = label("첫째 줄\n둘째 줄");
                           // The pins take shared pointers, while the builder is handed only a
                           // reference.
                           auto self = content.sharedView();
                           self->addSubview(text);
                           pin(text, A::top, self, A::top, 10);
                           pin(text, A::leading, self, A::leading, 16);
                           pin(self, A::trailing, text, A::trailing, 16);
                           return text;
                       },
                       {16, 10, 288, 24}},
        // A stack of two labels pinned to every edge of the content.
        PinnedViewCase{"StackPinnedToEveryEdge",
                       [](UIView& content) -> std::shared_ptr<UIView> {
                           auto stack = stackOf({label("가"), label("나")});
                           auto self = content.sharedView();
                           self->addSubview(stack);
                           pin(stack, A::top, self, A::top, 8);
                           pin(stack, A::leading, self, A::leading, 20);
                           pin(self, A::trailing, stack, A::trailing, 20);
                           // Pinned at both ends, the stack is 100 - 8 - 8 = 84 high, not the 24
                           // that its two labels need. Its width is 320 - 20 - 20 = 280.
                           pin(self, A::bottom, stack, A::bottom, 8);
                           return stack;
                       },
                       {20, 8, 280, 84}},
        // A stack between a title above it and the content's bottom.
        PinnedViewCase{"StackUnderASibling",
                       [](UIView& content) -> std::shared_ptr<UIView> {
                           auto self = content.sharedView();
                           auto title = label("제목");
                           self->addSubview(title);
                           pin(title, A::top, self, A::top, 10);
                           // The title has no trailing or bottom pin, so its size comes from its
                           // text.
                           pin(title, A::leading, self, A::leading, 16);
                           auto stack = stackOf({label("가"), label("나"), label("다")});
                           self->addSubview(stack);
                           // The title ends at 10 + 12 = 22, so the stack starts at 26. It runs
                           // down to 100 - 10 = 90, which makes it 64 high.
                           pin(stack, A::top, title, A::bottom, 4);
                           pin(stack, A::leading, self, A::leading, 16);
                           pin(self, A::trailing, stack, A::trailing, 16);
                           pin(self, A::bottom, stack, A::bottom, 10);
                           return stack;
                       },
                       {16, 26, 288, 64}},
    },
    [](const auto& info) { return std::string(info.param.name); });

// --- where a self-sizing table keeps the user

// Rows of automatic height: a label of `lines[row]` lines (1 without),
// pinned 10 above and below, so a row is 20 + 12 per line; a long text
// wraps with the width. Counts the row heights it is asked.
class LinesCell : public UITableViewCell {
public:
    LinesCell() : UITableViewCell(UITableViewCellStyle::default_, "Lines") {}
    std::shared_ptr<UILabel> text;
    // Builds the label and its pins once, then only replaces the text, so a recycled cell takes
    // the height of its new text through the same constraints.
    void show(const std::string& value) {
        if (!text) {
            text = label("");
            auto content = contentView();
            content->addSubview(text);
            pin(text, A::top, content, A::top, 10);
            pin(text, A::leading, content, A::leading, 10);
            pin(content, A::trailing, text, A::trailing, 10);
            pin(content, A::bottom, text, A::bottom, 10);
        }
        text->setText(value);
    }
};

struct LinesSource : UITableViewDataSource, UITableViewDelegate {
    std::vector<std::string> texts;
    // Maps a row to how often its height was asked. The keys are sorted, so the rows can be listed
    // in ascending order without further work.
    std::map<int, int> asked;
    int numberOfRowsInSection(UITableView&, int) override { return static_cast<int>(texts.size()); }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& path) override {
        auto cell = std::static_pointer_cast<LinesCell>(table.dequeueReusableCell("Lines", path));
        cell->show(texts.at(static_cast<std::size_t>(path.row)));
        return cell;
    }
    std::optional<CGFloat> heightForRowAt(UITableView&, const IndexPath& path) override {
        // Counts the question, then leaves the answer to the cell's constraints, with the table's
        // estimate standing in until the row is measured.
        ++asked[path.row];
        return UITableViewAutomaticDimension;
    }
};

// lines(3) is "x\nx\nx". A count of 1 or less gives the word once, without a break.
std::string lines(int count, const std::string& word = "x") {
    std::string text = word;
    for (int i = 1; i < count; ++i) text += "\n" + word;
    return text;
}

class SelfSizingPlaceTest : public ::testing::Test {
public:
    void SetUp() override {
        table = std::make_shared<UITableView>(CGRect{0, 0, 320, 200});
        // No whole number of lines gives 20 + 12 * n = 100, so a height of exactly 100 marks a row
        // that has not been measured.
        table->estimatedRowHeight = 100;
        table->registerClass<LinesCell>("Lines");
        table->setDataSource(source);
        table->setDelegate(source);
    }
    CGFloat height(int row) const { return table->rectForRow(IndexPath(row, 0)).size.height; }
    CGFloat y(int row) const { return table->rectForRow(IndexPath(row, 0)).origin.y; }
    CGFloat top() const { return table->contentOffset().y; }
    // The furthest offset the content allows. Content shorter than the table cannot scroll, so the
    // end is then the top inset: three one-line rows are 96 high, and 96 - 200 is negative, which
    // gives 0 without insets.
    CGFloat contentEnd() const {
        return std::max(-table->adjustedContentInset().top,
                        table->contentSize().height + table->adjustedContentInset().bottom - table->bounds().size.height);
    }
    // Scrolls down in steps, so every row on the way is measured.
    void scrollTo(CGFloat offset) {
        // Steps of 50 are well under the table's height of 200, so no row is jumped over. From 0
        // to 120 the offsets are 0, 50 and 100, and the call after the loop sets 120. Going up,
        // the loop does not run and the offset is set in one go.
        for (CGFloat at = top(); at < offset; at = std::min(offset, at + 50)) table->setContentOffset({0, at});
        table->setContentOffset({0, offset});
    }

    // Made with the fixture, so it already exists when SetUp hands it to the table.
    std::shared_ptr<LinesSource> source = std::make_shared<LinesSource>();
    std::shared_ptr<UITableView> table;
};

struct OffsetCase {
    const char* name;
    CGFloat topInset;
    std::function<void(SelfSizingPlaceTest&, UITableView&, LinesSource&)> act;
};

class OffsetInTheContent : public SelfSizingPlaceTest, public WithCase<OffsetCase> {};

CASE_TEST(OffsetInTheContent, StaysBetweenTheTopInsetAndTheContentsEnd) {
    // Set before the case acts, so its loads and scrolls already take place under the inset.
    table->setContentInset({GetParam().topInset, 0, 0, 0});
    GetParam().act(*this, *table, *source);
    // With a top inset of 30 the content may rest as low as -30, so the lower bound is the
    // negative inset and not 0.
    EXPECT_GE(top(), -GetParam().topInset);
    EXPECT_LE(top(), contentEnd());
}

INSTANTIATE_CASES(
    Cases, OffsetInTheContent,
    {
        // Scrolled 20 points into rows of four lines, reloaded with rows of one.
        OffsetCase{"ReloadShortensTheRowsAboveIt", 0,
                   [](SelfSizingPlaceTest&, UITableView& table, LinesSource& source) {
                       // Rows of 20 + 4 * 12 = 68 make 204 in all. After the second load three
                       // rows of 32 make 96, less than the table's height, so the offset of 20
                       // must come back to 0.
                       source.texts.assign(3, lines(4));
                       table.reloadData();
                       table.setContentOffset({0, 20});
                       source.texts.assign(3, lines(1));
                       table.reloadData();
                   }},
        OffsetCase{"ReloadShortensTheRowsAboveItUnderAnInset", 30,
                   [](SelfSizingPlaceTest&, UITableView& table, LinesSource& source) {
                       // Rows shrink from 116 to 32, but 30 of them still make 960, more than the
                       // table's height. The offset therefore has room below it, and must not end
                       // up above -30.
                       source.texts.assign(30, lines(8));
                       table.reloadData();
                       table.setContentOffset({0, 20});
                       source.texts.assign(30, lines(1));
                       table.reloadData();
                   }},
        // Set before the first load, over rows far shorter than their estimate.
        OffsetCase{"OffsetSetBeforeTheFirstLoad", 0,
                   [](SelfSizingPlaceTest&, UITableView& table, LinesSource& source) {
                       source.texts.assign(10, lines(1));
                       // The table still has no rows when the offset is set. Ten rows are 1000
                       // high by estimate but 320 when measured, so the end moves from 800 to 120
                       // as rows are fitted.
                       table.setContentOffset({0, 30});
                       table.layoutIfNeeded();
                   }},
        // At the end of the list, the rows deleted under it.
        OffsetCase{"DeleteAtTheEnd", 0,
                   [](SelfSizingPlaceTest& test, UITableView& table, LinesSource& source) {
                       source.texts.assign(20, lines(2));
                       table.reloadData();
                       // Twenty rows of 20 + 2 * 12 = 44 make 880, so 680 is the very end. Going
                       // there in steps replaces the estimates with measured heights.
                       test.scrollTo(20 * 44 - 200);
                       // The source shrinks before the table is told, and the 15 rows deleted
                       // account exactly for 20 becoming 5. What is left is 220 high, so the
                       // offset has to drop from 680 to at most 20.
                       source.texts.resize(5);
                       table.deleteRows({IndexPath(5, 0), IndexPath(6, 0), IndexPath(7, 0), IndexPath(8, 0),
                                         IndexPath(9, 0), IndexPath(10, 0), IndexPath(11, 0), IndexPath(12, 0),
                                         IndexPath(13, 0), IndexPath(14, 0), IndexPath(15, 0), IndexPath(16, 0),
                                         IndexPath(17, 0), IndexPath(18, 0), IndexPath(19, 0)},
                                        UITableViewRowAnimation::none);
                   }},
    },
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelfSizingPlaceTest, AWidthChangeFitsTheShownRowsAgainAndKeepsTheTopRowAtTheTop) {
    // Each row's text is 40 letters of 5 points: one line at 300 points, two at 140.
    source->texts.assign(200, std::string(40, 'x'));
    table->reloadData();
    // Passing over each row on the way leaves 100 measured rows of 32 above the offset, which puts
    // row 100 exactly at 3200.
    scrollTo(100 * 32);
    ASSERT_EQ(y(100), top()) << "row 100 is at the top";
    ASSERT_EQ(height(100), 32);

    table->setFrame({0, 0, 160, 200});
    // Compared with the current offset and not with 3200: both may move when rows change height,
    // as long as they move together.
    EXPECT_EQ(y(100), top()) << "row 100 is still at the top";
    EXPECT_EQ(table->indexPathForRow({0, top()}), IndexPath(100, 0));
    EXPECT_EQ(height(100), 20 + 2 * 12) << "the rows on screen are fitted at the new width";
    EXPECT_EQ(table->cellForRow(IndexPath(100, 0))->frame().size.width, 160);
}

// Rows whose lines differ, measured on the way down to row 20; the update
// then changes rows out of view above.
struct UpdateCase {
    const char* name;
    std::function<void(UITableView&, LinesSource&)> update;
    // For every row after the update: the row it was before, or -1 for a new one.
    std::function<int(int)> was;
    // In ascending order and numbered as after the update, to match the keys the source collects.
    std::vector<int> asked;  // the rows whose height the update asks
};

class HeightsThroughAnUpdate : public SelfSizingPlaceTest, public WithCase<UpdateCase> {};

CASE_TEST(HeightsThroughAnUpdate, StayWithTheirRowsAndGoWithRowsGone) {
    // Line counts run 1, 2, 3, 4 and start over, giving heights of 32, 44, 56 and 68. Neighbouring
    // rows therefore differ, and a height left with the wrong row after a shift shows up.
    for (int i = 0; i < 40; ++i) source->texts.push_back(lines(1 + i % 4));
    table->reloadData();
    scrollTo(40 * 30);
    std::vector<CGFloat> measured;
    // Recorded under the old row numbers, which `was` leads back to. Rows the scroll did not reach
    // can still be at the estimate of 100.
    for (int i = 0; i < 40; ++i) measured.push_back(height(i));
    // Makes sure the scroll really measured the rows. Row 5 has 1 + 5 % 4 = 2 lines.
    ASSERT_EQ(measured[5], 20 + 2 * 12);
    // Drops the questions from loading and scrolling, so that only those caused by the update
    // remain.
    source->asked.clear();

    GetParam().update(*table, *source);
    const int rows = table->numberOfRows(0);
    // The loop below looks rows up by the table's count, so that count must first agree with the
    // source.
    ASSERT_EQ(rows, static_cast<int>(source->texts.size()));
    for (int row = 0; row < rows; ++row) {
        const int before = GetParam().was(row);
        SCOPED_TRACE("row " + std::to_string(row));
        // Null for a row off screen. That matters because a row on screen may have been measured
        // since the update, so its height need not match the recorded one or the estimate.
        const auto shown = table->cellForRow(IndexPath(row, 0));
        // A row that was at its estimate and has come into view since is measured.
        if (before >= 0 && (!shown || measured[static_cast<std::size_t>(before)] != 100)) {
            EXPECT_EQ(height(row), measured[static_cast<std::size_t>(before)]);
        } else if (!shown) {
            // Reached by new or reloaded rows out of view, whose `was` is -1: no earlier height
            // may be carried over to them.
            EXPECT_EQ(height(row), 100) << "a row not measured stands at its estimate";
        }
    }
    std::vector<int> asked;
    // Only the row numbers are compared, so a row may be asked more than once.
    for (const auto& [row, count] : source->asked) asked.push_back(row);
    EXPECT_EQ(asked, GetParam().asked) << "only the rows the update names are asked";
}

INSTANTIATE_CASES(
    Cases, HeightsThroughAnUpdate,
    {
        UpdateCase{"InsertAbove",
                   [](UITableView& table, LinesSource& source) {
                       // Row 3 becomes the new one and later rows move down by one: row 10
                       // afterwards was row 9 before. Only the new row has no height yet, so only
                       // it is asked.
                       source.texts.insert(source.texts.begin() + 3, lines(1));
                       table.insertRows({IndexPath(3, 0)}, UITableViewRowAnimation::none);
                   },
                   [](int row) { return row < 3 ? row : row == 3 ? -1 : row - 1; }, {3}},
        UpdateCase{"DeleteAbove",
                   [](UITableView& table, LinesSource& source) {
                       // Later rows move up by one, so row 3 afterwards was row 4. The survivors
                       // keep their heights and no row is asked.
                       source.texts.erase(source.texts.begin() + 3);
                       table.deleteRows({IndexPath(3, 0)}, UITableViewRowAnimation::none);
                   },
                   [](int row) { return row < 3 ? row : row + 1; }, {}},
        UpdateCase{"ReloadAbove",
                   [](UITableView& table, LinesSource& source) {
                       // The row goes from four lines to three, so its measured 68 no longer
                       // holds. `was` treats it as new, and out of view it must stand at the
                       // estimate again.
                       source.texts[3] = lines(3);
                       table.reloadRows({IndexPath(3, 0)}, UITableViewRowAnimation::none);
                   },
                   [](int row) { return row == 3 ? -1 : row; }, {3}},
        UpdateCase{"DeleteAndInsertInOneBatch",
                   [](UITableView& table, LinesSource& source) {
                       // Rows 1 and 2 go first, then the new row is put at index 5 of what
                       // remains. The order 0, 1, 2, 3, 4, 5, 6, 7 becomes 0, 3, 4, 5, 6, new, 7,
                       // so row 4 afterwards was row 6 and row 6 was row 7.
                       source.texts.erase(source.texts.begin() + 1, source.texts.begin() + 3);
                       source.texts.insert(source.texts.begin() + 5, lines(2));
                       table.performBatchUpdates([&] {
                           // Within one batch the deletions use the numbers from before the update
                           // and the insertion the number after it, which is why 5 is the new
                           // row's final place.
                           table.deleteRows({IndexPath(1, 0), IndexPath(2, 0)}, UITableViewRowAnimation::none);
                           table.insertRows({IndexPath(5, 0)}, UITableViewRowAnimation::none);
                       });
                   },
                   [](int row) { return row < 1 ? row : row < 5 ? row + 2 : row == 5 ? -1 : row + 1; }, {5}},
    },
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace ui_table_view_place_tests
