#pragma once

#include "platform/foundation/values/Geometry.h"

#include <cstddef>
#include <cstdint>

class LinearSolver;
class UIView;

// What the constraint layout keeps between solves, for ConstraintLayout.cpp.

// The solver a container keeps for one kind of solve (`slot`, 0 ... 7: an
// axis, a length given or free, a layout or a fit), kept while the
// container lives, so a system solved again re-solves its kept tableau
// (internal/LinearSolver.h). Null for a container no shared_ptr owns:
// nothing would tell when it goes, so it keeps nothing. The solvers of a
// container gone are given back at the next solve of any container (a
// container of many subviews), else within as many more containers as are
// kept.
LinearSolver* keptSolver(const UIView& container, int slot);
// The solver every solve records into first, for a system propagation
// solves (only one solve records at a time); given back when a large
// system leaves it holding more than a few megabytes.
LinearSolver& scratchSolver();
// After every solve: gives the scratch solver's room back past a few
// megabytes, and the solvers of a container of many subviews gone.
void trimScratchSolver();
// The bytes every kept solver holds, the scratch one's included.
std::size_t keptSolverBytes();

// One solve a container is asked for: at its layout input revision (its
// constraints, subviews and their sizes), at a width and a height (or a
// fit's target), of a kind (a layout or a fit, a width given or free).
struct SolveAsked {
    std::uint64_t revision = 0;
    double width = 0, height = 0;
    int kind = 0;
    bool operator==(const SolveAsked&) const = default;
};
// A solve of `container` that passed the solver's work budget: the same
// solve asked again gives up at once, until the container's revision or
// size moves. Nothing is kept of a container no shared_ptr owns.
void notePastWorkBudget(const UIView& container, const SolveAsked& asked);
bool wasPastWorkBudget(const UIView& container, const SolveAsked& asked);
// `solver.solve(propagateFirst)` within `workLeft` (what the container's
// solves may still do, lessened by what it did). Past it, says so once
// ("Unable to lay out the constraints of <container class>: ...") and
// notes it; then, and when memory ran out, throws std::bad_alloc.
void solveWithinBudget(LinearSolver& solver, bool propagateFirst, const UIView& container, const SolveAsked& asked,
                       std::uint64_t& workLeft);

// One solve of the layout with what it fits on the way: from the first
// LayoutPass made until the last one goes nothing changes the views but
// the frames a solution gives (forgetPlaced), so a fit asked again in it (a
// stack's size, a subview's fitted height at a width) is the one already
// made. A fit that reads only what its view's revision follows
// (UIView::layoutInputRevision: no view under it a scroll view or reading a
// guide) is kept with the view across passes instead, until the revision
// moves or another text metric is installed; what it read of a view whose sizing the revision does not vouch
// for (any but the platform's own plain views, labels, image views and
// stacks: a subclass may size itself by anything) is asked again when the
// fit is, and the fit stands while each answer is the one it read.
class LayoutPass {
public:
    LayoutPass();
    ~LayoutPass();
    LayoutPass(const LayoutPass&) = delete;
    LayoutPass& operator=(const LayoutPass&) = delete;

    // A view's subviews' solution: as narrow as it lets the view (at no
    // width given), or as low as it lets it at a width.
    enum class Fit { narrowest, lowest };
    // What `view` fitted for `fit` at `width`, if it did since its revision
    // last moved, or in this pass.
    static bool find(const UIView& view, Fit fit, double width, double& value);
    // `revision`: the view's layoutInputRevision() before the fit was made.
    static void keep(const UIView& view, Fit fit, double width, double value, std::uint64_t revision);
    // `container`'s subviews took new frames: what the container and the
    // views around it fitted in this pass may move (a fit reads its
    // subviews' frames, and a subview's safe area its frame), and is made
    // again when asked. What is kept across passes follows the revisions.
    static void forgetPlaced(const UIView& container);
    // How many fits were made (not answered from what is kept), for tests.
    static std::size_t fitsMade();

    // The content size of `view` a fit reads: its intrinsic size, or its
    // height at a width (sizeThatFits), noted for the fits being made.
    static CGSize intrinsicSize(const UIView& view);
    static double heightAt(const UIView& view, double width);

    // While one lives, a fit of `view` is being made: what it reads is noted
    // for it, and for the fits it is part of.
    class Making {
    public:
        Making();
        ~Making();
        Making(const Making&) = delete;
        Making& operator=(const Making&) = delete;
    };
};
