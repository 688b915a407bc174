// Laying out a screen of a self-sizing table: a table of automatic row
// heights at a phone's size, each shown row a cell whose label is pinned
// above and below, so the table measures what it shows, is scrolled down a
// screen at a time. The rows: the CPU time of a screen's layout pass in a
// 10,000-row and in a 100,000-row list against a 100-row one, which should
// cost about the same, since a layout pass measures only the rows it shows
// and reads positions only near them; the same for a list of 10,000
// sections, each under a header view, against one of 100; how often a
// shown row's label is measured in a pass; and the CPU time of one row
// inserted in the middle of the screen of a list of 4,000 rows, every one
// measured, against one of 400, which may grow at most with the rows it
// moves. Every pass checks that each shown row's label was placed with a
// size, so the rows timed are rows laid out, not only fitted: the program
// fails when one is not.
//
//   bench_SelfSizingTableBenchmark
#include "benchmarks/BenchReport.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/lists/UITableViewHeaderFooterView.h"
#include "platform/ui/views/UILabel.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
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
// bottom, built in its constructor.
class LabelCell : public UITableViewCell {
public:
    LabelCell() : UITableViewCell(UITableViewCellStyle::default_, "Label") {
        auto content = contentView();
        label->setNumberOfLines(0);
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(label);
        pin(label, A::top, content, A::top, 12);
        pin(label, A::leading, content, A::leading, 16);
        pin(content, A::trailing, label, A::trailing, 16);
        pin(content, A::bottom, label, A::bottom, 12);
    }
    std::shared_ptr<UILabel> label = std::make_shared<UILabel>();
};

// A section's header: a title pinned in its content view, as a list's
// headers are.
std::shared_ptr<UIView> makeHeader(int section) {
    auto header = std::make_shared<UITableViewHeaderFooterView>();
    auto content = header->contentView();
    auto title = std::make_shared<UILabel>();
    title->setTranslatesAutoresizingMaskIntoConstraints(false);
    title->setText("섹션 " + std::to_string(section));
    content->addSubview(title);
    pin(title, A::top, content, A::top, 8);
    pin(title, A::leading, content, A::leading, 16);
    pin(content, A::bottom, title, A::bottom, 8);
    return header;
}

// `count` rows in one section, or, with `sections`, one row in each of
// `count` sections under a header view.
struct Rows : UITableViewDataSource, UITableViewDelegate {
    explicit Rows(int count, bool sections = false) : count(count), sections(sections) {}
    int count;
    bool sections;
    int numberOfSections(UITableView&) override { return sections ? count : 1; }
    int numberOfRowsInSection(UITableView&, int) override { return sections ? 1 : count; }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& path) override {
        auto cell = std::static_pointer_cast<LabelCell>(table.dequeueReusableCell("Label", path));
        const int n = sections ? path.section : path.row;
        std::string text = "후기 " + std::to_string(n);
        for (int line = 0; line < n % 3; ++line) text += "\n가이드님 설명이 재미있었어요.";
        cell->label->setText(text);
        return cell;
    }
    std::shared_ptr<UIView> viewForHeaderInSection(UITableView&, int section) override {
        return sections ? makeHeader(section) : nullptr;
    }
};

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Every shown row's label placed with a size, else the program stops: a
// row fitted but never placed is no row the user sees.
void checkShownRowsPlaced(UITableView& table) {
    for (const auto& cell : table.visibleCells()) {
        const CGSize size = std::static_pointer_cast<LabelCell>(cell)->label->frame().size;
        if (size.width > 0 && size.height > 0) continue;
        std::fprintf(stderr, "a shown row's label has no size: %g x %g\n", size.width, size.height);
        std::exit(1);
    }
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

// One round: `repeats` tables of `rows` rows (or sections), each made and
// loaded, then scrolled down five screens; only the scrolled screens'
// layout passes are timed, each of which lays out and measures the rows
// coming into view.
double scrollScreens(int rows, int repeats, bool sections = false) {
    double spent = 0;
    for (int i = 0; i < repeats; ++i) {
        auto source = std::make_shared<Rows>(rows, sections);
        auto table = std::make_shared<UITableView>(CGRect{0, 0, 375, 667});
        load(*table, source);
        for (int screen = 1; screen <= 5; ++screen) {
            const double start = cpuSeconds();
            table->setContentOffset({0, table->contentOffset().y + 667});
            table->layoutIfNeeded();
            spent += cpuSeconds() - start;
            checkShownRowsPlaced(*table);
        }
    }
    return spent;
}

// How often a shown row's label is measured in a pass, on average over five
// screens scrolled into a list of 10,000 rows.
double measuresPerShownRow() {
    auto source = std::make_shared<Rows>(10000);
    auto table = std::make_shared<UITableView>(CGRect{0, 0, 375, 667});
    load(*table, source);
    std::map<const UILabel*, int> before;
    int measures = 0, shown = 0;
    for (int screen = 1; screen <= 5; ++screen) {
        before.clear();
        for (const auto& cell : table->visibleCells()) {
            const auto& label = std::static_pointer_cast<LabelCell>(cell)->label;
            before[label.get()] = label->measurementCountForTesting();
        }
        table->setContentOffset({0, table->contentOffset().y + 667});
        table->layoutIfNeeded();
        checkShownRowsPlaced(*table);
        for (const auto& cell : table->visibleCells()) {
            const auto& label = std::static_pointer_cast<LabelCell>(cell)->label;
            const auto was = before.find(label.get());
            // A pooled cell handed to a new row counts from its new text.
            measures += label->measurementCountForTesting() - (was == before.end() ? 0 : was->second);
            ++shown;
        }
    }
    return shown > 0 ? static_cast<double>(measures) / shown : 0;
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
            checkShownRowsPlaced(table);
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

    constexpr int kSectionRepeats = 20;
    const auto sectioned = koz_bench::pairedRounds(
        9, [] { return scrollScreens(10000, kSectionRepeats, true); },
        [] { return scrollScreens(100, kSectionRepeats, true); });
    koz_bench::printRow(
        "self-sizing table: a screen scrolled into 10,000 sections with header views (of 100 sections), CPU",
        sectioned.ours * 1e6 / (5 * kSectionRepeats), sectioned.anchor * 1e6 / (5 * kSectionRepeats), "us",
        sectioned.ratio, "ratio <= 1.50");

    koz_bench::printRow("self-sizing table: label measurements per shown row in a pass", measuresPerShownRow(), -1,
                        "measures", -1, "ours <= 1 measures");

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
