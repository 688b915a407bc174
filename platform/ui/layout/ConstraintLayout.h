#pragma once

#include "platform/foundation/values/Geometry.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class UIStackView;
class UIView;

// What a container's recorded constraints give its direct subviews: one
// solution of them, which both a layout and a fit use. The fitted height at
// a width is the height at which the frames placed at that width hold their
// content, as both come from one solution.
//
// Read: every constraint installed on the container or on one of its direct
// subviews whose items are the container (its edges, or its margins for a
// margin attribute), its safe-area or margins guide, its controller's top
// or bottom layout guide (the bars' part of its top or bottom edge,
// UILayoutSupport.h), a direct subview (its margin attributes read its own
// margins) or none (a size to a constant);
// leading is left and trailing right, multipliers apply, and `==`, `>=` and
// `<=` hold as written. A constraint across the axes (an aspect ratio) reads
// the widths as given. Not read: baselines, items outside the container (a
// constraint whose items stand in different containers, a view pinned to
// its grandparent, is said once on standard error when it is activated:
// "The constraint <constraint> is not read: its items stand in different
// containers"), and a constraint that places nothing (every item fixed, or only the
// container's own size, which its superview gives). A subview that
// translates its autoresizing mask is fixed at its frame, as its mask's
// constraints would hold it; others are placed, and so are a stack's shown
// arranged views, by the stack's own constraints besides (UIStackView.h).
//
// Solved per axis, across first (so every width is known before the
// heights, a text's lines at its width), each axis by the simplex of
// internal/LinearSolver.h: the required constraints hold when they can hold
// together, and the optional ones are met as closely as their priorities
// allow, the stronger first (each priority a level; within one, errors
// add up). A placed view's content size takes part as two optional
// constraints on its length, no larger at its content hugging priority and
// no smaller at its compression resistance (UIView.h): across, its
// intrinsic width (a text that wraps no wider than its container, whatever
// width an earlier text gave its frame, and giving way
// before what holds one line); along the vertical, a text's or a stack's
// size that fits its solved width, other content's intrinsic height; a view
// with no content of its own whose subviews its constraints place, their
// own solution (as narrow, as low as they let it); a scroll view's content
// never sizes it. A length the required equalities give is not measured.
// What nothing gives keeps its frame's value (sizes before origins, an
// earlier subview before a later one). In a fit the container's height is
// as low as the constraints let it (the compressed size).
//
// Cost: a system its equalities determine (each view's place and size
// given by a required equality or its content, every constraint holding)
// is solved by propagating them, in the time of its terms, a chain of
// views included. Another takes a sparse tableau per container, axis and
// kind of solve (a layout, a fit), kept with the container while it lives,
// or where the tableau's rows fill (a row of views that overflows its
// container) a linear programme solved by GLPK's factorised simplex, kept
// the same way: a layout whose system is the one solved last but for its
// constants (a constraint's constant, a text's size, the container's width)
// re-solves the kept optimum in a few pivots; a constraint, view or
// priority more or less builds it afresh (internal/LinearSolver.h). A view's fit by its
// subviews (a stack's size) is made once per width in a solve, however deep
// it is asked, and once in a stack's layout for the stacks inside it
// (layoutStackFromConstraints). A view's fit with no scroll view in it and
// none reading a guide is kept with it across layouts until its revision
// moves (UIView::layoutInputRevision: a constraint, a subview, a content
// size, a priority, a margin, a frame or a hidden view in it changed), so
// a stack laid out again with nothing changed in it makes no fit; what it
// read of a view of a kind other than the platform's plain views, labels,
// image views and stacks (a subclass sizes itself as it likes: its
// intrinsic size, its height at a width) is asked again when the fit is,
// and the fit stands only while each answer is the one read.
//
// A solve has a budget of work, the same on every machine (what the
// solvers of one container's solve touch, counted over all of them:
// internal/LinearSolver.h). A solve past it, or one memory cannot hold,
// places nothing: every view keeps its frame and a fit is the container's
// size as it is. Past the budget one line on standard error names the
// container and why, "Unable to lay out the constraints of <container
// class>: their system needs more work than the solver's budget of
// 1,000,000,000 steps; every view keeps its frame", once per container,
// and the same solve is not asked again (it gives up at once, silent)
// until the container's constraints, subviews or size change (its layout
// input revision, its width or height).
//
// The fit (no height given) leaves out every constraint at or below the
// fitting priority (50) and reads the container's own `height` constraints
// and the bounding inequalities of its bottom; a container whose own
// `height ==` constraint or content gives its height takes that.
//
// A required constraint that cannot hold with those read before it is
// broken: a view's constraints on its own size are read first, then the
// container's in their order, then each subview's, and a stack's own last
// (they give way to its views' in silence). It is told on standard error in one line, "Unable to satisfy the
// constraints of <container class>: breaking <constraint> against <the
// required constraints read before it that share an unknown with it>" (a
// second one joined by "; "), once per container and set; a cycle that
// cannot hold is such a conflict. One that only the container's given
// height cannot meet (a row's fixed height, or its compressed layout before
// a fit) gives way in silence: of those that cannot hold with that height,
// the one installed later breaks. Main thread only; nothing fails.
struct ConstraintLayoutSolution {
    // The container's height: the one asked for, else the one its subviews fit.
    CGFloat height = 0;
    // A subview that does not translate its mask and that a constraint read
    // names, with its frame; `fromTop` when a constraint places its top and
    // that place does not hang on the container's height (a view centred or
    // hung from the bottom counts in the height already).
    struct Placed {
        std::weak_ptr<UIView> view;
        CGRect frame;
        bool fromTop = false;
    };
    // In subview order.
    std::vector<Placed> frames;

    // Gives the subviews that are still there their frames.
    void apply() const;
};

// The solution at `width`, and at `height` when given (else at the height
// the subviews fit).
ConstraintLayoutSolution solveSubviewConstraints(const UIView& container, CGFloat width,
                                                 std::optional<CGFloat> height = std::nullopt);

// The size the subviews' solution fits: at `width`, else as narrow as the
// constraints let it, and as low as they let it at that width (a stack's
// own size).
CGSize fittedSubviewSize(const UIView& container, std::optional<CGFloat> width);

// The solution at the container's bounds, applied: for the screens whose
// layout follows the screen's size and safe area. Only the direct subviews
// move: a caller lays out a subview's own subviews with another call, so
// rows and cells that place themselves are never touched. A view inside a
// cell's content view needs no call: it lays out its subviews by their
// constraints whenever it lays out (UIView::layoutIfNeeded).
void layoutSubviewsFromConstraints(UIView& container);

// The one subview `view` takes the frame the solution at its superview's
// bounds gives it; its siblings keep theirs. For a view a screen places by
// its pins (a floating bar, an indicator under a tab) while the rest of the
// screen keeps the frames it sets itself. Nothing for a view without a
// superview or one no constraint read places.
void placeSubviewFromConstraints(UIView& view);

// A stack's layout (UIStackView::layoutSubviews): its solution applied,
// then each arranged stack inside it made only of stacks, plain views,
// labels and images laid out in the same pass, so a stack's fit is made
// once however deep it stands.
void layoutStackFromConstraints(UIStackView& stack);

// The bytes the solvers kept with the containers hold: what a layout keeps
// for the next one.
std::size_t constraintSolverMemory();
