#include "platform/ui/lists/internal/SelfSizingFit.h"

#include "platform/ui/layout/ConstraintLayout.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIView.h"

#include <algorithm>
#include <limits>

namespace {

// The phone's standard row, and the space it leaves above and below the
// built-in labels and beside them.
constexpr CGFloat kStandardRowHeight = 44;
constexpr CGFloat kStandardVerticalMargin = 11;
constexpr CGFloat kStandardSideMargin = 16;

CGFloat shownLabelHeight(const UILabel* label, CGFloat width) {
    if (!label || label->isHidden() || !label->text() || label->text()->empty()) return 0;
    return label->sizeThatFits({width, std::numeric_limits<CGFloat>::max()}).height;
}

}  // namespace

std::optional<CGFloat> SelfSizingFit::height(CGFloat width) const {
    CGRect f = host.frame();
    f.size = {width, 0};
    host.setFrame(f);
    host.setNeedsLayout();
    host.layoutIfNeeded();
    if (!content) return std::nullopt;
    const ConstraintLayoutSolution solution =
        solveSubviewConstraints(*content, content->bounds().size.width, std::nullopt);
    CGFloat fitted = solution.height;
    // What constraints place from its top counts by its solved frame (a list
    // the rule cannot size keeps its frame's height); what they centre or
    // hang from the bottom already counts in the height; the rest counts by
    // its frame.
    for (const auto& sub : content->subviews()) {
        if (!sub || sub->isHidden() || sub->alpha() <= 0) continue;
        const auto placed = std::find_if(solution.frames.begin(), solution.frames.end(),
                                         [&](const auto& entry) { return entry.view.lock() == sub; });
        if (placed != solution.frames.end() && !placed->fromTop) continue;
        const CGRect frame = placed != solution.frames.end() ? placed->frame : sub->frame();
        if (frame.size.width <= 0 || frame.size.height <= 0) continue;
        fitted = std::max(fitted, frame.maxY());
    }
    if (fitted > 0) return fitted;
    const CGFloat labelWidth = std::max<CGFloat>(0, content->bounds().size.width - 2 * kStandardSideMargin);
    const CGFloat text = shownLabelHeight(textLabel, labelWidth);
    const CGFloat detail = shownLabelHeight(detailTextLabel, labelWidth);
    const CGFloat labels = labelsStacked ? text + detail : std::max(text, detail);
    if (labels > 0) return std::max(kStandardRowHeight, labels + 2 * kStandardVerticalMargin);
    return std::nullopt;
}
