/*
 * Tests ext::scrollToBottom and ext::performUpdate on a table fed by a small data source whose row
 * counts can be changed. Scrolling is deferred by ten milliseconds, so the tests request it, in
 * some cases alter the rows, the data source or the table's lifetime, then advance the run loop
 * and read the content offset. The update test instead checks row counts and the completion.
 */
#include "traveler/extensions/ui/UITableViewExtensions.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/lists/IndexPath.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Rows : public UITableViewDataSource {
public:
    explicit Rows(std::vector<int> counts) : counts(std::move(counts)) {}
    int numberOfSections(UITableView&) override { return static_cast<int>(counts.size()); }
    int numberOfRowsInSection(UITableView&, int section) override { return counts.at(section); }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView&, const IndexPath&) override {
        return std::make_shared<UITableViewCell>();
    }
    // Public so a test can change the rows after the table has read them; the table learns of it
    // through reloadData or an insert or delete.
    std::vector<int> counts;
};

// 44-point rows in a 100-point table: the last row of n rows (all in one
// section) sits at the bottom when the offset is n × 44 − 100.
class TableScroll : public ::testing::Test {
protected:
    void setRows(std::vector<int> counts) {
        rows_ = std::make_shared<Rows>(std::move(counts));
        table_->setDataSource(rows_);
        table_->reloadData();
    }

    ScopedManualClock clock_;
    std::shared_ptr<UITableView> table_ = std::make_shared<UITableView>(CGRect{0, 0, 320, 100});
    std::shared_ptr<Rows> rows_;
};

TEST_F(TableScroll, ScrollsToTheLastRowOfTheLastSectionAfterTenMilliseconds) {
    setRows({5});
    ext::scrollToBottom(*table_, false);
    EXPECT_DOUBLE_EQ(table_->contentOffset().y, 0);
    // 5 ms is still within the delay; the next 10 ms bring the total to 15 ms, and the offset
    // becomes 5 × 44 − 100 = 120.
    RunLoop::main().advance(0.005);
    EXPECT_DOUBLE_EQ(table_->contentOffset().y, 0);
    RunLoop::main().advance(0.01);
    EXPECT_DOUBLE_EQ(table_->contentOffset().y, 5 * 44 - 100);
}

struct NothingCase {
    const char* name;
    std::vector<int> counts;
    bool dataSource;
};

class ScrollToBottomDoesNothing : public TableScroll, public WithCase<NothingCase> {};

CASE_TEST(ScrollToBottomDoesNothing, OnTablesWithoutALastRow) {
    const auto& c = GetParam();
    if (c.dataSource) setRows(c.counts);
    ext::scrollToBottom(*table_, false);
    RunLoop::main().advance(0.05);
    EXPECT_DOUBLE_EQ(table_->contentOffset().y, 0);
}

// EmptyLastSection has eight rows in section 0: falling back to them would scroll to 8 × 44 − 100
// = 252, so an offset of 0 shows that no earlier section is tried.
const NothingCase kNothingCases[] = {
    {"NoDataSource", {}, false},
    {"NoSections", {}, true},
    {"EmptyLastSection", {8, 0}, true},
};

INSTANTIATE_CASES(Cases, ScrollToBottomDoesNothing, kNothingCases,
                  [](const auto& info) { return std::string(info.param.name); });

// What happens to the table in the 10 ms before the scroll must not bring
// the application down.
TEST_F(TableScroll, ARowThatIsGoneByThenIsNotScrolledTo) {
    setRows({5});
    ext::scrollToBottom(*table_, false);
    // Row 4 was the last when the scroll was asked for; now the rows end at 1 and their 88 points
    // fit in the 100-point table, so the offset stays 0.
    rows_->counts = {2};
    table_->reloadData();
    EXPECT_NO_THROW(RunLoop::main().advance(0.02));
    EXPECT_DOUBLE_EQ(table_->contentOffset().y, 0);
}

TEST_F(TableScroll, ATableWithoutADataSourceByThenIsNotScrolled) {
    setRows({5});
    ext::scrollToBottom(*table_, false);
    table_->setDataSource({});
    RunLoop::main().advance(0.02);
    EXPECT_DOUBLE_EQ(table_->contentOffset().y, 0);
}

TEST_F(TableScroll, ATableReleasedByThenIsLeftAlone) {
    setRows({5});
    ext::scrollToBottom(*table_, false);
    // Drops the fixture's own reference while the delayed scroll is still pending.
    table_.reset();
    EXPECT_NO_THROW(RunLoop::main().advance(0.02));
}

TEST_F(TableScroll, PerformUpdateAppliesTheUpdatesThenCompletes) {
    setRows({2});
    int completions = 0;
    ext::performUpdate(
        *table_,
        [&] {
            // The counts change inside the update block along with the insert, so the two agree: 2
            // rows plus the new row 2 of section 0 make 3.
            rows_->counts = {3};
            table_->insertRows({IndexPath(2, 0)}, UITableViewRowAnimation::fade);
        },
        [&] { ++completions; });
    EXPECT_EQ(table_->numberOfRows(0), 3);
    EXPECT_EQ(table_->appliedUpdateCount(), 1);
    RunLoop::main().advance(0.01);
    EXPECT_EQ(completions, 1);

    // Without a completion the updates still apply.
    ext::performUpdate(*table_, [&] {
        rows_->counts = {2};
        table_->deleteRows({IndexPath(0, 0)}, UITableViewRowAnimation::fade);
    });
    EXPECT_EQ(table_->numberOfRows(0), 2);
}

}  // namespace
