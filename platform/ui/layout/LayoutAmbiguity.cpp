/*
 * Finds which of x, y, width and height a container's constraints leave undetermined, and reports
 * them per view or as a text trace. While openParts_ is set, findOpenParts turns the unknowns that
 * can still move into a four-bit mask per subview. ambiguityOf unpacks the masks, a walk of the
 * tree gathers them container by container, and the trace and hasAmbiguousLayout read the
 * resulting lists. The horizontal axis goes before the vertical one, since heights depend on
 * widths.
 */
#include "platform/ui/layout/LayoutAmbiguity.h"

#include "platform/ui/layout/internal/ContainerSolver.h"
#include "platform/ui/views/UIView.h"

#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace constraint_solving {

// Solves the horizontal axis twice: once with openParts_ set, to mark what is open, and once
// without it, to have the widths for the vertical round.
std::vector<unsigned> ContainerSolver::openParts() {
    std::vector<unsigned> open(views_.size(), 0);
    quiet_ = true;
    for (const bool vertical : {false, true}) {
        openParts_ = &open;
        solveAxis(vertical);
        openParts_ = nullptr;
        // Heights are looked at at the widths the layout gives: a text's
        // lines at its width.
        if (!vertical) solveAxis(false);
    }
    return open;
}

// Whether the view's own width or height is left open by the system of its subviews. The local
// masks only give openParts_ somewhere to point; the answer is ownLengthOpen_.
bool ContainerSolver::lengthLeftOpen(const UIView& view, bool vertical, CGFloat width) {
    try {
        ContainerSolver solver(view, vertical ? width : 0, std::nullopt);
        solver.quiet_ = solver.nested_ = true;
        solver.widthFree_ = !vertical;
        if (vertical) solver.solveAxis(false);
        std::vector<unsigned> parts(solver.views_.size(), 0);
        solver.openParts_ = &parts;
        solver.solveAxis(vertical);
        return solver.ownLengthOpen_;
    } catch (const std::bad_alloc&) {
        // A solve that fails counts as a fixed length.
        return false;
    }
}

void ContainerSolver::findOpenParts(bool vertical, int columns, const std::function<void(LinearSolver& solver)>& record) {
    // Cleared first, so the early returns below read as a fixed length.
    ownLengthOpen_ = false;
    if (columns == 0) return;
    LinearSolver solver;
    record(solver);
    solveWithin(solver, true);
    // What its equalities determine has one answer.
    if (solver.lastSolvePropagated()) return;
    const std::vector<char> moves = solver.unknownsLeftOpen(workLeft_);
    const int o = vertical ? 2 : 0;
    auto isOpen = [&](int column) {
        return column >= 0 && column < static_cast<int>(moves.size()) && moves[static_cast<std::size_t>(column)];
    };
    ownLengthOpen_ = isOpen(column_[o + 1]);
    // column_ has four slots per view, x, width, y, height, the container's own first. The first
    // subview's height is slot 4 * 1 + 2 + 1 = 7 and sets bit 1 << 3 = 8. Bits are only added, so
    // both axes share one mask.
    for (std::size_t i = 0; i < views_.size(); ++i)
        for (int part = 0; part < 2; ++part)
            if (isOpen(column_[4 * (i + 1) + o + part])) (*openParts_)[i] |= 1u << (o + part);
}

}  // namespace constraint_solving

namespace {

// The mask's bits run x, width, y, height, but the fields run x, y, width, height: a mask of 6
// means width and y.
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
        // Masks and views share their index; a mask of 0 has nothing open and is left out.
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

// Each call solves the whole superview on both axes, so to ask about many siblings, call
// ambiguousSubviewLayouts once.
bool UIView::hasAmbiguousLayout() const {
    const auto box = superview();
    if (!box) return false;
    for (const auto& open : ambiguousSubviewLayouts(*box))
        if (open.view.lock().get() == this) return true;
    return false;
}
