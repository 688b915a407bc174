#pragma once

#include "platform/foundation/values/Geometry.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class UIView;

// What a container's recorded constraints give its direct subviews: one
// reading of them, which both a layout and a fit use (constraints are
// otherwise recorded, not solved). The fitted height at a width is the
// height at which the frames placed at that width hold their content, as
// both come from one solution.
//
// Read: every constraint installed on the container or on one of its direct
// subviews whose items are the container (its edges, or its margins for a
// margin attribute), its safe-area or margins guide, a direct subview (its
// margin attributes read its own margins) or none (a size to a constant);
// leading is left and trailing right, multipliers apply, and `==`, `>=` and
// `<=` hold as written. A constraint across the axes (an aspect ratio) reads
// the widths as given. Not read: baselines, items outside the container,
// and a constraint that places nothing (every item fixed, or only the
// container's own size, which its superview gives). A subview that
// translates its autoresizing mask is fixed at its frame, as its mask's
// constraints would hold it; others are placed.
//
// Solved per axis, across first (so every width is known before the
// heights), by propagation: the `==` constraints act in order of priority,
// then of reading (a view's constraints on its own size first, then the
// container's in their order, then each subview's), each as soon as it
// leaves one unknown; one that finds all its unknowns taken is checked, and
// so is each inequality once all its unknowns are known. What the
// constraints leave open is then given, each followed by the propagation it
// allows: a view's content size (across, what hugs its content, then a
// multi-line text, whose natural width is no wider than its frame; along the
// vertical, a view with content, `sizeThatFits` at its solved width, then a
// view of subviews, their own solution at that width; a scroll view's
// content never sizes it); then the constraints at or below the fitting
// priority; then a size no content gives (the frame's); then, in a fit, the
// container's height (as low as the constraints let it: the compressed
// size); then the origins the frames give. Each given value keeps within the
// inequalities whose other unknowns are known. Cost grows with the number of
// constraints and subviews.
//
// The fit (no height given) leaves out every constraint at or below the
// fitting priority (50) and reads the container's own `height` constraints
// and the bounding inequalities of its bottom; a container whose own
// `height ==` constraint or content gives its height takes that.
//
// A constraint that does not hold with those read before it is broken:
// the lowest priority, then the later one. An optional one gives way in
// silence, and so does one that the container's given height cannot meet
// (a row's fixed height, or its compressed layout before a fit). Any other
// is told on standard error in one line, "Unable to satisfy the constraints
// of <container class>: breaking <constraint> against <the constraints that
// gave its unknowns>" (a second one joined by "; "), once per container and
// set; a cycle that cannot hold is such a conflict. Main thread only;
// nothing fails.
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
