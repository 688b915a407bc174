#include "platform/ui/layout/LayoutAmbiguity.h"

#include "platform/ui/layout/internal/ContainerSolver.h"
#include "platform/ui/views/UIView.h"

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace constraint_solving {

// How far a part is pulled each way: far past any screen, so a part left
// open goes as far as what bounds it lets it.
constexpr double kOpenPartReach = 1e5;
// A part that moves less between the two pulls is fixed (round-off).
constexpr double kOpenPartTolerance = 0.5;

std::vector<unsigned> ContainerSolver::openParts() {
    std::vector<unsigned> open(views_.size(), 0);
    // Widths before heights, as a layout solves them: a text's lines at its width.
    for (const bool vertical : {false, true}) {
        solveAxis(vertical);
        openParts_ = &open;
        solveAxis(vertical);
        openParts_ = nullptr;
    }
    return open;
}

void ContainerSolver::findOpenParts(bool vertical, int columns,
                                    const std::function<void(LinearSolver& solver, bool propagationOnly)>& record) {
    if (columns == 0) return;
    LinearSolver solver;
    // What its equalities determine without the frames leaves nothing open.
    pull_.reset();
    record(solver, true);
    if (solver.lastSolvePropagated()) return;
    // Each part pulled far down, then far up: every part that moves between
    // the two is open (the second solve re-solves the first's tableau).
    std::vector<char> moves(static_cast<std::size_t>(columns), 0);
    std::vector<double> low(static_cast<std::size_t>(columns), 0);
    for (int column = 0; column < columns; ++column) {
        if (moves[column]) continue;
        for (const double side : {-1.0, 1.0}) {
            pull_ = Pull{column, side * kOpenPartReach};
            record(solver, false);
            for (int k = 0; k < columns; ++k) {
                const double value = solver.value(k);
                if (side < 0) low[k] = value;
                else if (std::abs(value - low[k]) > kOpenPartTolerance) moves[k] = 1;
            }
        }
    }
    pull_.reset();
    const int o = vertical ? 2 : 0;
    for (std::size_t i = 0; i < views_.size(); ++i)
        for (int part = 0; part < 2; ++part)
            if (const int column = column_[4 * (i + 1) + o + part]; column >= 0 && moves[column])
                (*openParts_)[i] |= 1u << (o + part);
}

}  // namespace constraint_solving

namespace {

AmbiguousLayout ambiguityOf(const std::shared_ptr<UIView>& view, unsigned parts) {
    return {view, (parts & 1u) != 0, (parts & 4u) != 0, (parts & 2u) != 0, (parts & 8u) != 0};
}

void collectAmbiguousLayouts(const UIView& container, std::vector<AmbiguousLayout>& found) {
    if (container.subviews().empty()) return;
    for (auto& open : ambiguousSubviewLayouts(container)) found.push_back(std::move(open));
    for (const auto& sub : container.subviews())
        if (sub) collectAmbiguousLayouts(*sub, found);
}

}  // namespace

std::string AmbiguousLayout::parts() const {
    std::string text;
    for (const auto& [open, name] : {std::pair{x, "x"}, {y, "y"}, {width, "width"}, {height, "height"}})
        if (open) text += (text.empty() ? "" : ", ") + std::string(name);
    return text;
}

std::vector<AmbiguousLayout> ambiguousSubviewLayouts(const UIView& container) {
    return constraint_solving::solvedOrNothing<std::vector<AmbiguousLayout>>([&] {
        const CGSize size = container.bounds().size;
        constraint_solving::ContainerSolver solver(container, size.width, size.height);
        const auto parts = solver.openParts();
        std::vector<AmbiguousLayout> found;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (parts[i]) found.push_back(ambiguityOf(solver.views()[i], parts[i]));
        return found;
    }, {});
}

std::vector<AmbiguousLayout> ambiguousLayouts(const UIView& root) {
    std::vector<AmbiguousLayout> found;
    collectAmbiguousLayouts(root, found);
    return found;
}

std::string ambiguousLayoutTrace(const UIView& root) {
    std::ostringstream trace;
    for (const auto& open : ambiguousLayouts(root)) {
        const auto view = open.view.lock();
        if (!view) continue;
        trace << layoutClassName(*view);
        if (!view->accessibilityIdentifier().empty()) trace << " #" << view->accessibilityIdentifier();
        if (const auto box = view->superview()) trace << " in " << layoutClassName(*box);
        const CGRect f = view->frame();
        trace << " at (" << f.origin.x << ", " << f.origin.y << ", " << f.size.width << "x" << f.size.height
              << "): " << open.parts() << "\n";
    }
    return trace.str();
}

bool UIView::hasAmbiguousLayout() const {
    const auto box = superview();
    if (!box) return false;
    for (const auto& open : ambiguousSubviewLayouts(*box))
        if (open.view.lock().get() == this) return true;
    return false;
}
