#pragma once

#include "platform/foundation/values/Geometry.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class UIView;

// What a container's recorded constraints give its direct subviews: one
// reading of them, which both a layout and a fit use (constraints are
// otherwise recorded, not solved).
//
// The height comes first, by a fixed rule a sizing cell can rely on: the
// container's own `height ==` constraint; else, for a view with an intrinsic
// height, what it fits at the width it is given (`sizeThatFits`); else its
// subviews stacked: each one's height by this same rule at its width, its
// top from an `==` pin to the container's top (or a guide or margin of it)
// or to a sibling's top or bottom (none: its frame's top), and the height is
// the lowest bottom a bottom pin (`==`, or the bounding inequality) asks
// for; no bottom pin gives 0. Constraints at or below the fitting priority
// take no part in it; own `>=` and `<=` sizes clamp.
//
// Then the frames, at the container's width and that height (or the one
// given): every subview that does not translate its autoresizing mask takes
// what its required `==` constraints give, against the container's bounds,
// its safe-area or margins guide, a sibling's frame (placed so far; the
// siblings are placed again until none moves, so order does not matter) or
// a constant. A constraint may name the container (or a guide) first,
// `container.right == view.right + 8`; one that names a sibling first places
// that sibling, not this view. Per axis: the two edges give the frame, but a
// required size of the view's own wins where the edges disagree with it (a
// container laid out compressed, as a fit does), the view then keeping its
// low edge; a single edge or the centre moves the view and gives it its
// size: its own; else across its intrinsic width (a text that wraps no
// wider than its frame, as an inequality that would bound it is not read;
// without one, its frame's), and along the vertical what the rule above
// gives it at its width (a label's lines, the stacked subviews of a plain
// view), or, where the rule finds nothing (a list, an empty view), its
// frame's height. Leading is left and trailing right; multipliers apply.
// Inequalities, constraints below the required priority and constraints on
// items outside the container are not read for frames; a view with no
// constraint keeps its frame. Main thread only; nothing fails.
struct ConstraintLayoutSolution {
    // The container's height: the one asked for, else the one its subviews fit.
    CGFloat height = 0;
    // A subview that does not translate its mask and that its constraints
    // place, with its frame; `fromTop` when a top pin places it, so its frame
    // does not hang on the container's height.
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
