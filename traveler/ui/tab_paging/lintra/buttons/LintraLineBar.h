#pragma once

#include "traveler/ui/tab_paging/lintra/bar/LintraBar.h"

// The `bar` style, the plainest bar: no item views at all, only a line
// indicator that the static indicator transition slides (or grows) along
// the bar, which is 2 points tall and has no width of its own. It always
// shows a line, whatever indicator the appearance prefers. Main thread
// only.
class LintraLineBar : public LintraBar {
public:
    using LintraBar::LintraBar;

    CGSize intrinsicContentSize() const override { return {0, 2}; }
    LintraIndicatorStyle defaultIndicatorStyle() const override { return LintraIndicatorStyle::line(); }
    bool usePreferredIndicatorStyle() const override { return false; }
    std::optional<std::type_index> indicatorTransitionType() const override;
    // No views for the items.
    void construct(UIView& contentView, const std::vector<Item>& items) override;
    // Tints the indicator with the appearance's own indicator colour (none
    // when it sets none: the merged colour arrives when the appearance is
    // applied), pins its top, leading and bottom edges to `view` and makes
    // `indicatorLeftMargin` (the leading pin) and `indicatorWidth` (0).
    void add(const std::shared_ptr<LintraIndicator>& indicator, UIView& view) override;
};
