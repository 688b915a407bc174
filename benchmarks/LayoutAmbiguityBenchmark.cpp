// The ambiguity check's cost beside a layout of the same tree: the CPU time
// of `ambiguousSubviewLayouts` on an overflowing row of 100 views, and of
// 300, against one layout of that row just made (the row of the layout's
// tests, tests/support/OverflowingRow.h: each view at least 4 past the one
// before, at least 8 wide and 30 at priority 250, the container's trailing
// edge after the last, in 20 points a view). Its widths of one priority
// give way together, so every width is open and every x but the first's
// (4 past the container's edge): the check must name each, and the program
// fails when it does not (NOT NAMED).
//
//   bench_LayoutAmbiguityBenchmark
#include "benchmarks/BenchReport.h"

#include "platform/ui/layout/ConstraintLayout.h"
#include "platform/ui/layout/LayoutAmbiguity.h"
#include "tests/support/OverflowingRow.h"

#include <cstddef>
#include <ctime>
#include <string>

namespace {

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double layout(int count) {
    overflowing_row::OverflowingRow row(count);
    const double start = cpuSeconds();
    layoutSubviewsFromConstraints(*row.container);
    return cpuSeconds() - start;
}

// The check of a row laid out; `named` falls when it misses a view's x or width.
double check(int count, bool& named) {
    overflowing_row::OverflowingRow row(count);
    layoutSubviewsFromConstraints(*row.container);
    const double start = cpuSeconds();
    const auto open = ambiguousSubviewLayouts(*row.container);
    const double spent = cpuSeconds() - start;
    // The first view's x is 4 past the edge; every other x, and every width, open.
    bool all = open.size() == row.views.size();
    for (std::size_t i = 0; all && i < open.size(); ++i)
        all = open[i].view.lock() == row.views[i] && open[i].x == (i > 0) && open[i].width && !open[i].y &&
              !open[i].height;
    named = named && all;
    return spent;
}

}  // namespace

int main() {
    bool named = true;
    for (const int count : {100, 300}) {
        const auto paired = koz_bench::pairedRounds(count == 100 ? 7 : 3, [&] { return check(count, named); },
                                                    [&] { return layout(count); });
        koz_bench::printRow("layout ambiguity: the check of an overflowing row of " + std::to_string(count) +
                                " views (one layout of it)" + (named ? "" : ", NOT NAMED") + ", CPU",
                            paired.ours * 1e3, paired.anchor * 1e3, "ms", paired.ratio, "ratio <= 10");
    }
    return named ? 0 : 1;
}
