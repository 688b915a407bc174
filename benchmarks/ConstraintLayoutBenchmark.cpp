// The constraint layout's costs as they grow: the CPU time of one layout of
// a container of 1,000 and of 10,000 labels against one of 100 (each label
// pinned to the container's leading edge and below the label before it: a
// chain as long as the container's views, the deepest system one container
// makes), and the memory its solvers keep; stacks five deep, three views a level (364
// views), against 300 and against 364 labels side by side in one stack, of
// the platform's labels and of the application's own subclassed kinds; a
// leaf's height changed every frame in stacks three deep (40 views), each
// stack laid out again each frame, of either kind; the memory the solvers
// still hold after one layout of 1,500 labels and a hundred of 10; and rows
// of views whose container's trailing edge follows the last: 1,000 that
// overflow their 20,000 points (the optional widths give way and the last
// view ends at that edge; first, with the most the process held by then,
// and laid out again after a 7-point resize), against 100 in 2,000 and
// against 1,000 that fit in 40,000, and 3,000 overflowing 60,000. Every
// layout checks that the last label was placed, so what is timed is a
// layout, not a shortcut: the program fails when one is not (the rows are
// checked whole: every gap and width, the last view's end; one that is not
// is marked NOT PLACED).
//
//   bench_ConstraintLayoutBenchmark
#include "benchmarks/BenchReport.h"

#include "platform/ui/layout/ConstraintLayout.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "platform/ui/views/UIView.h"

#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using A = NSLayoutAttribute;

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::shared_ptr<NSLayoutConstraint> pin(const AnyObject& first, A a, const AnyObject& second, A b, CGFloat constant) {
    auto made = std::make_shared<NSLayoutConstraint>(first, a, NSLayoutRelation::equal, second, b, 1, constant);
    made->setActive(true);
    return made;
}

// A screen's own kinds, as the application makes them: subclasses that
// size themselves as the platform's do.
class AppLabel : public UILabel {};
class AppBox : public UIView {};

std::shared_ptr<UILabel> makeLabel(int i, bool app = false) {
    auto label = app ? std::make_shared<AppLabel>() : std::make_shared<UILabel>();
    label->setText("라벨 " + std::to_string(i));
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    return label;
}

void mustBePlaced(const UIView& view, const char* what) {
    if (view.frame().size.width <= 0 || view.frame().size.height <= 0) {
        std::fprintf(stderr, "%s: the last view was not placed (%g x %g)\n", what, view.frame().size.width, view.frame().size.height);
        std::exit(1);
    }
}

// `count` labels, each 4 below the one above it.
struct Container {
    std::shared_ptr<UIView> view = std::make_shared<UIView>(CGRect{0, 0, 400, 4000});
    std::vector<std::shared_ptr<UILabel>> labels;
    explicit Container(int count) {
        for (int i = 0; i < count; ++i) {
            auto label = makeLabel(i);
            view->addSubview(label);
            pin(label, A::leading, view, A::leading, 0);
            if (i == 0) pin(label, A::top, view, A::top, 0);
            else pin(label, A::top, labels[i - 1], A::bottom, 4);
            labels.push_back(label);
        }
    }
    double layOut() {
        const double start = cpuSeconds();
        layoutSubviewsFromConstraints(*view);
        const double spent = cpuSeconds() - start;
        mustBePlaced(*labels.back(), "one container");
        return spent;
    }
};

double containerLayout(int count) { return Container(count).layOut(); }

// Stacks `depth` deep, `width` views a level, the axis turning at each
// level, labels at the bottom; every stack is marked for layout.
struct Nest {
    std::shared_ptr<UIStackView> root;
    std::vector<std::shared_ptr<UIStackView>> stacks;
    std::vector<std::shared_ptr<UIView>> leaves;
    std::vector<std::shared_ptr<NSLayoutConstraint>> heights;

    // The root at its own size, as a screen places a stack; unsized, for a
    // reading that times the fit too.
    bool app = false;
    Nest(int depth, int width, bool fixedLeaves, bool sized = true, bool appKinds = false) : app(appKinds) {
        root = level(depth, width, UILayoutConstraintAxis::vertical, fixedLeaves);
        if (sized) size();
    }
    void size() {
        const CGSize fit = root->intrinsicContentSize();
        root->setFrame({0, 0, fit.width, fit.height});
    }
    std::shared_ptr<UIStackView> level(int depth, int width, UILayoutConstraintAxis axis, bool fixedLeaves) {
        auto stack = std::make_shared<UIStackView>();
        stack->setAxis(axis);
        stack->setSpacing(4);
        stacks.push_back(stack);
        const auto turned = axis == UILayoutConstraintAxis::vertical ? UILayoutConstraintAxis::horizontal
                                                                      : UILayoutConstraintAxis::vertical;
        for (int i = 0; i < width; ++i) {
            if (depth > 1) {
                auto inner = level(depth - 1, width, turned, fixedLeaves);
                inner->setTranslatesAutoresizingMaskIntoConstraints(false);
                stack->addArrangedSubview(inner);
            } else if (fixedLeaves) {
                auto leaf = app ? std::make_shared<AppBox>() : std::make_shared<UIView>();
                leaf->setTranslatesAutoresizingMaskIntoConstraints(false);
                heights.push_back(pin(leaf, A::height, nullptr, A::notAnAttribute, 20));
                pin(leaf, A::width, nullptr, A::notAnAttribute, 30);
                stack->addArrangedSubview(leaf);
                leaves.push_back(leaf);
            } else {
                auto label = makeLabel(static_cast<int>(leaves.size()), app);
                stack->addArrangedSubview(label);
                leaves.push_back(label);
            }
        }
        return stack;
    }
    double layOut() {
        for (const auto& stack : stacks) stack->setNeedsLayout();
        const double start = cpuSeconds();
        root->layoutIfNeeded();
        const double spent = cpuSeconds() - start;
        mustBePlaced(*leaves.back(), "stacks");
        return spent;
    }
};

// `count` labels (300, or 364 as many as stacks five deep hold) side by
// side in one horizontal stack, at its own size; with `fresh`, the fit that
// sizes it is timed too.
double sideBySide(bool fresh, int count = 300, bool app = false) {
    auto stack = std::make_shared<UIStackView>();
    std::shared_ptr<UILabel> last;
    for (int i = 0; i < count; ++i) {
        last = makeLabel(i, app);
        stack->addArrangedSubview(last);
    }
    const auto size = [&] {
        const CGSize fit = stack->intrinsicContentSize();
        stack->setFrame({0, 0, fit.width, fit.height});
    };
    if (!fresh) size();
    stack->setNeedsLayout();
    const double start = cpuSeconds();
    if (fresh) size();
    stack->layoutIfNeeded();
    const double spent = cpuSeconds() - start;
    mustBePlaced(*last, "side by side");
    return spent;
}

double deepStacks(bool app = false) { return Nest(5, 3, false, true, app).layOut(); }

// A nest just made, its fit and its layout timed together.
double freshDeepStacks() {
    Nest nest(5, 3, false, false);
    const double start = cpuSeconds();
    nest.size();
    const double sizing = cpuSeconds() - start;
    return sizing + nest.layOut();
}

// The CPU time of a frame: one leaf's height changed, every stack laid out.
double editedFrame(bool app = false) {
    Nest nest(3, 3, true, true, app);
    nest.layOut();
    constexpr int frames = 400;
    const double start = cpuSeconds();
    for (int frame = 0; frame < frames; ++frame) {
        nest.heights[13]->setConstant(20 + frame % 7);
        nest.layOut();
    }
    return (cpuSeconds() - start) / frames;
}

// `count` views side by side in a container `width` points wide, the first
// at least 4 past its leading edge, each at least 4 past the one before, at
// least 8 wide and 30 at priority 250, and the container's trailing edge
// after the last: where 34 points a view do not fit (the rows timed give
// 20), the row overflows, the optional widths give way, and the last view
// ends at the container's edge; in 40 a view they fit at 30.
constexpr CGFloat kGap = 4, kLeast = 8, kWide = 30;
struct Row {
    std::shared_ptr<UIView> view;
    std::vector<std::shared_ptr<UIView>> boxes;
    Row(int count, CGFloat width) : view(std::make_shared<UIView>(CGRect{0, 0, width, 100})) {
        for (int i = 0; i < count; ++i) {
            auto box = std::make_shared<UIView>();
            box->setTranslatesAutoresizingMaskIntoConstraints(false);
            view->addSubview(box);
            const AnyObject before = i ? AnyObject(boxes.back()) : AnyObject(view);
            auto apart = std::make_shared<NSLayoutConstraint>(box, A::leading, NSLayoutRelation::greaterThanOrEqual,
                                                              before, i ? A::trailing : A::leading, 1, 4);
            apart->setActive(true);
            auto least = std::make_shared<NSLayoutConstraint>(box, A::width, NSLayoutRelation::greaterThanOrEqual,
                                                              nullptr, A::notAnAttribute, 1, 8);
            least->setActive(true);
            auto wide = std::make_shared<NSLayoutConstraint>(box, A::width, NSLayoutRelation::equal, nullptr,
                                                             A::notAnAttribute, 1, 30);
            wide->setPriority(UILayoutPriority(250));
            wide->setActive(true);
            pin(box, A::top, view, A::top, 0);
            pin(box, A::height, nullptr, A::notAnAttribute, 20);
            boxes.push_back(box);
        }
        std::make_shared<NSLayoutConstraint>(view, A::trailing, NSLayoutRelation::greaterThanOrEqual, boxes.back(),
                                             A::trailing, 1, 0)
            ->setActive(true);
    }
    bool overflows() const {
        return static_cast<CGFloat>(boxes.size()) * (kWide + kGap) > view->bounds().size.width;
    }
    // Whether the row stands as its constraints say: every gap and least
    // width held; overflowing, the widths given way and the last view
    // ending at the container's edge, else every view 30 wide within it.
    bool placedWhole() const {
        constexpr CGFloat kRoundOff = 0.01;
        CGFloat end = 0;
        for (const auto& box : boxes) {
            const CGRect f = box->frame();
            if (f.origin.x < end + kGap - kRoundOff || f.size.width < kLeast - kRoundOff) return false;
            if (!overflows() && std::abs(f.size.width - kWide) > kRoundOff) return false;
            end = f.origin.x + f.size.width;
        }
        const CGFloat edge = view->bounds().size.width;
        return overflows() ? std::abs(end - edge) <= kRoundOff : end <= edge + kRoundOff;
    }
    double layOut(bool& placed) {
        const double start = cpuSeconds();
        layoutSubviewsFromConstraints(*view);
        const double spent = cpuSeconds() - start;
        if (!placedWhole()) {
            if (placed) std::fprintf(stderr, "a row of %zu in %g points was not placed whole\n", boxes.size(), view->bounds().size.width);
            placed = false;
        }
        return spent;
    }
};

double rowLayout(int count, CGFloat width, bool& placed) { return Row(count, width).layOut(placed); }

// The row's first layout, and its second after the container grows 7
// points (its kept programme re-solved from its basis).
std::pair<double, double> rowEdited(int count, bool& placed) {
    const CGFloat width = 20 * static_cast<CGFloat>(count);
    Row row(count, width);
    const double first = row.layOut(placed);
    row.view->setFrame({0, 0, width + 7, 100});
    return {first, row.layOut(placed)};
}

double megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// The most the process has held (its peak resident size), in megabytes.
double peakMegabytes() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    double kb = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %lf kB", &kb) == 1) break;
    std::fclose(status);
    return kb / 1024;
}

}  // namespace

int main() {
    // First, so the most the process held is the row's: an overflowing row
    // of 1,000, laid out again after its container grows 7 points.
    bool placed = true;
    const auto notPlaced = [&] { return std::string(placed ? "" : ", NOT PLACED"); };
    std::vector<double> firsts, seconds, editRatios;
    for (int round = 0; round < 3; ++round) {
        const auto [first, second] = rowEdited(1000, placed);
        firsts.push_back(first);
        seconds.push_back(second);
        editRatios.push_back(second / first);
    }
    koz_bench::printRow("constraint layout: a row of 1,000 views overflowing its 20,000 points, the last at its edge" +
                            notPlaced() + ", CPU",
                        koz_bench::median(firsts) * 1e3, -1, "ms", -1, "ours <= 220 ms (twice GLPK's one programme)");
    koz_bench::printRow("constraint layout: that row laid out again after a 7-point resize (of its first layout), CPU",
                        koz_bench::median(seconds) * 1e3, koz_bench::median(firsts) * 1e3, "ms",
                        koz_bench::median(editRatios), "ratio <= 0.1");
    koz_bench::printRow("constraint layout: the most the process held by then", peakMegabytes(), -1, "MB", -1,
                        "ours <= 100 MB");
    const auto hundredToThousand = koz_bench::pairedRounds(7, [] { return containerLayout(1000); },
                                                           [] { return containerLayout(100); });
    koz_bench::printRow("constraint layout: one container of 1,000 labels (of 100), CPU",
                        hundredToThousand.ours * 1e3, hundredToThousand.anchor * 1e3, "ms", hundredToThousand.ratio,
                        "ratio <= 15");
    std::size_t thousandMemory = 0;
    {
        Container thousand(1000);
        thousand.layOut();
        thousandMemory = constraintSolverMemory();
    }
    koz_bench::printRow("constraint layout: what one container of 1,000 labels keeps", megabytes(thousandMemory), -1,
                        "MB", -1, "ours <= 100 MB");

    const auto tenThousand = koz_bench::pairedRounds(3, [] { return containerLayout(10000); },
                                                     [] { return containerLayout(100); });
    koz_bench::printRow("constraint layout: one container of 10,000 labels (of 100), CPU", tenThousand.ours * 1e3,
                        tenThousand.anchor * 1e3, "ms", tenThousand.ratio, "ratio <= 150");

    const auto nested = koz_bench::pairedRounds(21, [] { return deepStacks(); }, [] { return sideBySide(false); });
    koz_bench::printRow("constraint layout: stacks five deep, three a level (300 labels side by side), CPU",
                        nested.ours * 1e3, nested.anchor * 1e3, "ms", nested.ratio, "ratio <= 3");
    const auto freshNest = koz_bench::pairedRounds(21, freshDeepStacks, [] { return sideBySide(true); });
    koz_bench::printRow("constraint layout: the same just made, fitted and laid out (300 labels side by side), CPU",
                        freshNest.ours * 1e3, freshNest.anchor * 1e3, "ms", freshNest.ratio, "ratio <= 3");

    const auto nestedOfSize = koz_bench::pairedRounds(21, [] { return deepStacks(); },
                                                      [] { return sideBySide(false, 364); });
    koz_bench::printRow("constraint layout: stacks five deep, three a level (364 labels side by side), CPU",
                        nestedOfSize.ours * 1e3, nestedOfSize.anchor * 1e3, "ms", nestedOfSize.ratio, "ratio <= 3");
    const auto appNest = koz_bench::pairedRounds(21, [] { return deepStacks(true); },
                                                 [] { return sideBySide(false, 364, true); });
    koz_bench::printRow(
        "constraint layout: stacks five deep of the application's label and box kinds (364 side by side), CPU",
        appNest.ours * 1e3, appNest.anchor * 1e3, "ms", appNest.ratio, "ratio <= 3");

    std::vector<double> frames, appFrames;
    for (int round = 0; round < 5; ++round) frames.push_back(editedFrame());
    koz_bench::printRow("constraint layout: a leaf's height changed every frame in stacks three deep, CPU a frame",
                        koz_bench::median(frames) * 1e3, -1, "ms", -1, "ours <= 1 ms");
    for (int round = 0; round < 5; ++round) appFrames.push_back(editedFrame(true));
    koz_bench::printRow(
        "constraint layout: the same of the application's box kind, CPU a frame", koz_bench::median(appFrames) * 1e3,
        -1, "ms", -1, "ours <= 1 ms");

    containerLayout(1500);
    std::vector<std::unique_ptr<Container>> small;
    for (int i = 0; i < 100; ++i) {
        small.push_back(std::make_unique<Container>(10));
        small.back()->layOut();
    }
    malloc_trim(0);
    koz_bench::printRow("constraint layout: what the solvers hold after 1,500 labels and a hundred of 10",
                        megabytes(constraintSolverMemory()), -1, "MB", -1, "ours <= 60 MB");
    // The rows: overflowing against 100 views, against 1,000 that fit in
    // 40,000 points; and 3,000 overflowing their 60,000. A row not placed
    // whole (past the solver's budget, or an answer not true) is marked, and
    // the program fails.
    const auto overflowing = koz_bench::pairedRounds(3, [&] { return rowLayout(1000, 20000, placed); },
                                                     [&] { return rowLayout(100, 2000, placed); });
    koz_bench::printRow("constraint layout: a row of 1,000 views that overflows its 20,000 points, the last at its "
                        "edge (of 100 in 2,000)" + notPlaced() + ", CPU",
                        overflowing.ours * 1e3, overflowing.anchor * 1e3, "ms", overflowing.ratio, "ratio <= 30");
    const auto againstFitting = koz_bench::pairedRounds(3, [&] { return rowLayout(1000, 20000, placed); },
                                                        [&] { return rowLayout(1000, 40000, placed); });
    koz_bench::printRow("constraint layout: the same row (of 1,000 views that fit in 40,000 points)" + notPlaced() +
                            ", CPU",
                        againstFitting.ours * 1e3, againstFitting.anchor * 1e3, "ms", againstFitting.ratio,
                        "ratio <= 3");
    const double large = rowLayout(3000, 60000, placed);
    koz_bench::printRow("constraint layout: a row of 3,000 views that overflows its 60,000 points" + notPlaced() +
                            ", CPU",
                        large * 1e3, -1, "ms", -1, "placed");
    return placed ? 0 : 1;
}
