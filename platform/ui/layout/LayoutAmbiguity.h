#pragma once

#include <memory>
#include <string>
#include <vector>

class UIView;

// Which parts of a view's frame its constraints leave open, as the phone's
// `hasAmbiguousLayout` and its layout trace tell them: a view its
// superview places by constraints (mask translation off, named by a
// constraint read, or arranged by a stack) whose x, y, width or height no
// required constraint, optional one, content size (hugging and
// compression resistance) or fit of its subviews fixes, so the solution
// keeps that part at whatever the frame held (ConstraintLayout.h: "what
// nothing gives keeps its frame's value"). A part is open when a weak pull
// on it, below every constraint read, moves it: with the frame's values
// left out, each part is pulled far down and far up in turn and every part
// that moves between the two is open. A container whose system its
// equalities determine (the common case, ConstraintLayout.h's propagation)
// is answered without a pull, so the check costs about a layout.
//
// Solved at the container's bounds, as its layout is. A view that
// translates its mask, or that no constraint read names, is never open:
// its frame is its code's. Main thread only; nothing fails (a system memory
// cannot hold reads as none open).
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
