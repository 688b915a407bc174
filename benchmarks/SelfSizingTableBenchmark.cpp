// Laying out a screen of a self-sizing table: a table of automatic row
// heights at a phone's size, each shown row a cell whose label is pinned
// above and below, so the table measures what it shows, is scrolled down a
// screen at a time. Three rows: the CPU time of a screen's layout pass in a
// 10,000-row and in a 100,000-row list against a 100-row one, which should
// cost about the same, since a layout pass measures only the rows it shows
// and reads positions only near them; and the CPU time of one row inserted
// in the middle of the screen of a list of 4,000 rows, every one measured,
// against one of 400, which may grow at most with the rows it moves.
//
//   bench_SelfSizingTableBenchmark
#include "benchmarks/BenchReport.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UILabel.h"

#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using A = NSLayoutAttribute;

void pin(const AnyObject& first, A a, const AnyObject& second, A b, CGFloat constant) {
    NSLayoutConstraint::activate(
        {std::make_shared<NSLayoutConstraint>(first, a, NSLayoutRelation::equal, second, b, 1, constant)});
}

// A row of one label of one to three lines, pinned to its content's top and
// bottom.
class LabelCell : public UITableViewCell {
public:
    LabelCell() : UITableViewCell(UITableViewCellStyle::default_, "Label") {
        auto content = contentView();
        label->setNumberOfLines(0);
        content->addSubview(label);
        pin(label, A::top, content, A::top, 12);
        pin(label, A::leading, content, A::leading, 16);
        pin(content, A::trailing, label, A::trailing, 16);
        pin(content, A::bottom, label, A::bottom, 12);
    }
    std::shared_ptr<UILabel> label = std::make_shared<UILabel>();
};

struct Rows : UITableViewDataSource, UITableViewDelegate {
    explicit Rows(int count) : count(count) {}
    int count;
    int numberOfRowsInSection(UITableView&, int) override { return count; }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& path) override {
        auto cell = std::static_pointer_cast<LabelCell>(table.dequeueReusableCell("Label", path));
        std::string text = "후기 " + std::to_string(path.row);
        for (int line = 0; line < path.row % 3; ++line) text += "\n가이드님 설명이 재미있었어요.";
        cell->label->setText(text);
        return cell;
    }
};

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A self-sizing table on `source`, loaded and laid out at its top.
void load(UITableView& table, const std::shared_ptr<Rows>& source) {
    table.rowHeight = UITableViewAutomaticDimension;
    table.estimatedRowHeight = 80;
    table.registerClass<LabelCell>("Label");
    table.setDataSource(source);
    table.setDelegate(source);
    table.reloadData();
    table.layoutIfNeeded();
}

// One round: `repeats` tables of `rows` rows, each made and loaded, then
// scrolled down five screens; only the scrolled screens' layout passes are
// timed, each of which lays out and measures the rows coming into view.
double scrollScreens(int rows, int repeats) {
    double spent = 0;
    for (int i = 0; i < repeats; ++i) {
        auto source = std::make_shared<Rows>(rows);
        auto table = std::make_shared<UITableView>(CGRect{0, 0, 375, 667});
        load(*table, source);
        const double start = cpuSeconds();
        for (int screen = 1; screen <= 5; ++screen) {
            table->setContentOffset({0, table->contentOffset().y + 667});
            table->layoutIfNeeded();
        }
        spent += cpuSeconds() - start;
    }
    return spent;
}

// A table of `rows` rows, loaded and scrolled to its end a screen at a
// time, so every row has been measured, then put back in the middle.
struct MeasuredTable {
    explicit MeasuredTable(int rows) : source(std::make_shared<Rows>(rows)) {
        load(*table, source);
        while (table->contentOffset().y + 667 < table->contentSize().height)
            table->setContentOffset({0, table->contentOffset().y + 667});
        table->setContentOffset({0, table->contentSize().height / 2});
    }
    std::shared_ptr<Rows> source;
    std::shared_ptr<UITableView> table = std::make_shared<UITableView>(CGRect{0, 0, 375, 667});
};

// One round: `inserts` rows inserted one at a time at the middle of the
// screen of each of the tables.
double insertRows(std::vector<MeasuredTable>& tables, int inserts) {
    double spent = 0;
    for (auto& measured : tables) {
        auto& table = *measured.table;
        for (int i = 0; i < inserts; ++i) {
            const auto shown = table.indexPathsForVisibleRows();
            const IndexPath at = shown.empty() ? IndexPath(0, 0) : shown[shown.size() / 2];
            ++measured.source->count;
            const double start = cpuSeconds();
            table.insertRows({at}, UITableViewRowAnimation::none);
            spent += cpuSeconds() - start;
        }
    }
    return spent;
}

}  // namespace

int main() {
    constexpr int kRepeats = 50;
    scrollScreens(10000, 5);
    const auto paired = koz_bench::pairedRounds(
        15, [] { return scrollScreens(10000, kRepeats); }, [] { return scrollScreens(100, kRepeats); });
    koz_bench::printRow("self-sizing table: a screen scrolled into a list of 10,000 rows (of 100 rows), CPU",
                        paired.ours * 1e6 / (5 * kRepeats), paired.anchor * 1e6 / (5 * kRepeats), "us",
                        paired.ratio, "ratio <= 1.50");

    constexpr int kLongRepeats = 10;
    const auto longList = koz_bench::pairedRounds(
        9, [] { return scrollScreens(100000, kLongRepeats); }, [] { return scrollScreens(100, kLongRepeats); });
    koz_bench::printRow("self-sizing table: a screen scrolled into a list of 100,000 rows (of 100 rows), CPU",
                        longList.ours * 1e6 / (5 * kLongRepeats), longList.anchor * 1e6 / (5 * kLongRepeats), "us",
                        longList.ratio, "ratio <= 1.50");

    constexpr int kTables = 4, kInserts = 25;
    std::vector<MeasuredTable> large, small;
    for (int i = 0; i < kTables; ++i) {
        large.emplace_back(4000);
        small.emplace_back(400);
    }
    const auto inserted = koz_bench::pairedRounds(
        9, [&] { return insertRows(large, kInserts); }, [&] { return insertRows(small, kInserts); });
    koz_bench::printRow("self-sizing table: one row inserted among 4,000 measured rows (among 400), CPU",
                        inserted.ours * 1e6 / (kTables * kInserts), inserted.anchor * 1e6 / (kTables * kInserts),
                        "us", inserted.ratio, "ratio <= 15.0");
    return 0;
}
