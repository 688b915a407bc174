#pragma once

class UIView;

// Frames from recorded constraints, for the screens whose layout has to
// follow the screen's size and safe area (constraints are otherwise recorded,
// not solved). Every subview of `container` that does not translate its
// autoresizing mask takes the frame its required `==` constraints give,
// against the container's bounds, its safe-area or margins guide, a sibling's
// frame (as placed so far; siblings are placed in order, twice, so a later
// one can be read) or a constant. A constraint may name the container (or a
// guide) first, `container.right == view.right + 8`; one that names a
// sibling first places that sibling, not this view. Only the direct subviews move: a caller
// lays out a subview's own subviews with another call, so rows and cells
// that place themselves are never touched.
//
// Per axis: two of the edges, the size and the centre give the frame (both
// edges win over the size); a single edge or the centre moves the view and
// keeps its size; a size alone keeps its place. Leading is left and trailing
// right. Multipliers apply. Inequalities, constraints below the required
// priority and constraints on other items are not read; a view with none
// keeps its frame. Main thread only; nothing fails.
void layoutSubviewsFromConstraints(UIView& container);
