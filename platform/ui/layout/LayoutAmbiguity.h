#pragma once

#include <memory>
#include <string>
#include <vector>

class UIView;

// Which parts of a view's frame its constraints leave open, as the phone's
// `hasAmbiguousLayout` and its layout trace tell them: a view its
// superview places by constraints (mask translation off, named by a
// constraint read, or arranged by a stack) whose x, y, width or height the
// constraints read, the content sizes (hugging and compression resistance)
// and the fits of subviews do not fix: another answer as good (every
// required constraint held, each priority's error as low) puts it
// elsewhere, so the layout keeps it where its frame or a tie-break put it.
// A tie of equal priorities is open: two labels of one content hugging in a
// wider row, or of one compression resistance in a narrower one, two
// constraints of one priority that cannot both hold, a filling stack's
// views of one hugging. The layout settles such a tie (ConstraintLayout.h:
// the earlier constraint and content weigh a little more, a filling stack
// stretches its last view, a text that wraps gives way first); the check
// reads each content at its view's own priorities and weighs every
// constraint the same.
//
// Each axis of a container is solved once, at the container's bounds as
// its layout is (heights at the widths the layout gives), without the
// frames, and its answer is read, not solved again per view
// (LinearSolver.h, unknownsLeftOpen): a system its equalities determine
// has one answer; in another, what a value out of the basis moves at no
// cost to any priority, unless something at its bound stops the move, is
// open. So the check costs about a layout of the container (the overflowing
// row of docs/PERFORMANCE.md). A length a view's subviews give (a stack's,
// a view's of subviews its constraints place) counts only where their own
// system fixes it: a fill-equally stack of views with no height leaves its
// own height open. Each container is asked at its own bounds, so a view in
// a container of open size is named only for what its container's
// constraints leave open.
//
// A view that translates its mask, or that no constraint read names, is
// never open: its frame is its code's. Main thread only. Nothing fails and
// nothing is told: a system memory cannot hold, or past the solver's work
// budget, reads as none open, and no line on standard error says a layout
// could not be made.
struct AmbiguousLayout {
    std::weak_ptr<UIView> view;
    bool x = false, y = false, width = false, height = false;

    // "x, width": the open parts, in the order x, y, width, height.
    std::string parts() const;
};

// The direct subviews of `container` with an open part, in subview order.
std::vector<AmbiguousLayout> ambiguousSubviewLayouts(const UIView& container);

// Every view under `root` (root's own place is its superview's) with an
// open part, the tree walked depth first, a container before its subviews.
std::vector<AmbiguousLayout> ambiguousLayouts(const UIView& root);

// The trace a developer reads: one line per view of ambiguousLayouts(root),
// "UILabel #chat.time in UIView at (16, 8, 50x12): x, width", its
// accessibility identifier where it has one; empty when none is open.
std::string ambiguousLayoutTrace(const UIView& root);
