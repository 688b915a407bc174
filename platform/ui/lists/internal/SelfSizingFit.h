#pragma once

#include "platform/foundation/values/Geometry.h"

#include "platform/ui/lists/internal/StandardCellLayout.h"

#include <optional>

class UIView;

// The height a self-sizing row, header or footer takes at `width`, one rule
// for all three. `host` (the cell, or the header or footer view) is laid out
// compressed, at the width and no height, so what follows its bounds gives
// way and only what holds its own place counts; then `content` (its content
// view, or the view itself) is fitted: what its constraints ask for (one
// solution, layout/ConstraintLayout.h), and no less than the lowest edge of a
// shown, sized direct subview other than the built-in ones: its solved frame
// where a top pin places it, else (placed by no constraint) its frame, as its
// autoresizing mask would hold it; else what the built-in views ask for as
// their standard style lays them out (StandardCellLayout.h); none for content
// that neither its constraints, its frames nor its labels describe. Main
// thread only.
struct SelfSizingFit {
    UIView& host;
    UIView* content = nullptr;
    StandardCellFit builtIns{};

    std::optional<CGFloat> height(CGFloat width) const;
};
