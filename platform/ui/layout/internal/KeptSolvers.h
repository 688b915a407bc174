#pragma once

#include <cstddef>

class LinearSolver;
class UIView;

// What the constraint layout keeps between solves, for ConstraintLayout.cpp.

// The solver a container keeps for one kind of solve (`slot`, 0 ... 7: an
// axis, a length given or free, a layout or a fit), kept while the
// container lives, so a system solved again re-solves its kept tableau
// (internal/LinearSolver.h). Null for a container no shared_ptr owns:
// nothing would tell when it goes, so it keeps nothing. The solvers of a
// container gone are given back when the next container is first solved
// (a container of many subviews), else within as many more containers as
// are kept.
LinearSolver* keptSolver(const UIView& container, int slot);
// The solver every solve records into first, for a system propagation
// solves (only one solve records at a time); given back when a large
// system leaves it holding more than a few megabytes.
LinearSolver& scratchSolver();
void trimScratchSolver();
// The bytes every kept solver holds, the scratch one's included.
std::size_t keptSolverBytes();

// One solve of the layout with what it fits on the way: from the first
// LayoutPass made until the last one goes nothing changes the views but
// the frames a solution gives (forgetPlaced), so a fit asked again in it (a
// stack's size, a subview's fitted height at a width) is the one already
// made.
class LayoutPass {
public:
    LayoutPass();
    ~LayoutPass();
    LayoutPass(const LayoutPass&) = delete;
    LayoutPass& operator=(const LayoutPass&) = delete;

    // A view's subviews' solution: as narrow as it lets the view (at no
    // width given), or as low as it lets it at a width.
    enum class Fit { narrowest, lowest };
    // What `view` fitted for `fit` at `width` in this pass, if it did.
    static bool find(const UIView& view, Fit fit, double width, double& value);
    static void keep(const UIView& view, Fit fit, double width, double value);
    // `container`'s subviews took new frames: what the container and the
    // views around it fitted may move (a fit reads its subviews' frames,
    // and a subview's safe area its frame), and is made again when asked.
    static void forgetPlaced(const UIView& container);
};
