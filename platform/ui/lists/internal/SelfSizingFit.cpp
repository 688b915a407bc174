#include "platform/ui/lists/internal/SelfSizingFit.h"

#include "platform/ui/layout/ConstraintLayout.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIView.h"

#include <algorithm>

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
        if (sub.get() == static_cast<const UIView*>(builtIns.text) ||
            sub.get() == static_cast<const UIView*>(builtIns.detail) ||
            sub.get() == static_cast<const UIView*>(builtIns.image))
            continue;
        const auto placed = std::find_if(solution.frames.begin(), solution.frames.end(),
                                         [&](const auto& entry) { return entry.view.lock() == sub; });
        if (placed != solution.frames.end() && !placed->fromTop) continue;
        const CGRect frame = placed != solution.frames.end() ? placed->frame : sub->frame();
        if (frame.size.width <= 0 || frame.size.height <= 0) continue;
        fitted = std::max(fitted, frame.maxY());
    }
    if (fitted > 0) return fitted;
    return builtIns.height(content->bounds().size.width);
}
