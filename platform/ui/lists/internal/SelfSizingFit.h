#pragma once

#include "platform/foundation/values/Geometry.h"

#include <optional>

class UIView;
class UILabel;

// The height a self-sizing row, header or footer takes at `width`, one rule
// for all three. `host` (the cell, or the header or footer view) is laid out
// compressed, at the width and no height, so what follows its bounds gives
// way and only what holds its own place counts; then `content` (its content
// view, or the view itself) is fitted: what its constraints ask for (one
// solution, layout/ConstraintLayout.h), and no less than the lowest edge of a
// shown, sized direct subview: its solved frame where a top pin places it,
// else (placed by no constraint) its frame, as its autoresizing mask would
// hold it; else the built-in labels' lines with the standard margins
// (stacked for a subtitle cell, side by side otherwise; never below the
// standard row height); none for content that neither its constraints, its
// frames nor its labels describe. Main thread only.
struct SelfSizingFit {
    UIView& host;
    UIView* content = nullptr;
    const UILabel* textLabel = nullptr;
    const UILabel* detailTextLabel = nullptr;
    bool labelsStacked = false;

    std::optional<CGFloat> height(CGFloat width) const;
};
