// Laying out a screen of a self-sizing table: a table of automatic row
// heights at a phone's size, each shown row a cell whose label is pinned
// above and below, so the table measures what it shows, is scrolled down a
// screen at a time. One row: the CPU time of a screen's layout pass in a
// 10,000-row list against a 100-row one, which should cost about the same,
// since a layout pass measures only the rows it shows.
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

// One round: `repeats` tables of `rows` rows, each made and loaded, then
// scrolled down five screens; only the scrolled screens' layout passes are
// timed, each of which lays out and measures the rows coming into view.
double scrollScreens(int rows, int repeats) {
    double spent = 0;
    for (int i = 0; i < repeats; ++i) {
        auto source = std::make_shared<Rows>(rows);
        auto table = std::make_shared<UITableView>(CGRect{0, 0, 375, 667});
        table->rowHeight = UITableViewAutomaticDimension;
        table->estimatedRowHeight = 80;
        table->registerClass<LabelCell>("Label");
        table->setDataSource(source);
        table->setDelegate(source);
        table->reloadData();
        table->layoutIfNeeded();
        const double start = cpuSeconds();
        for (int screen = 1; screen <= 5; ++screen) {
            table->setContentOffset({0, table->contentOffset().y + 667});
            table->layoutIfNeeded();
        }
        spent += cpuSeconds() - start;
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
    return 0;
}
