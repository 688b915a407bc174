#pragma once

#include "traveler/ui/tab_paging/lintra/bar/LintraBar.h"

// The application's own bar: one white, centred label instead of items,
// with the clear indicator, which it never places. No screen picks it; it
// is there to be named as a custom bar class (`LintraBarStyle::custom`).
class KOZLintraBar : public LintraBar {
public:
    using LintraBar::LintraBar;

    LintraIndicatorStyle defaultIndicatorStyle() const override { return LintraIndicatorStyle::clear(); }
    bool usePreferredIndicatorStyle() const override { return true; }
    // Ignores the items: the label says what the bar is.
    void construct(UIView& contentView, const std::vector<Item>& items) override;
    void add(const std::shared_ptr<LintraIndicator>& indicator, UIView& view) override { (void)indicator, (void)view; }
};
