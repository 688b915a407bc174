#pragma once

#include "traveler/ui/tab_paging/lintra/transitions/LintraTransition.h"

// Places and sizes the indicator of the bars whose items share the bar's
// width equally, through the bar's `indicatorLeftMargin` and
// `indicatorWidth` constants: one item wide and sliding, or (progressive)
// growing from the left edge. Keeps nothing between calls.
class LintraStaticBarIndicatorTransition : public LintraIndicatorTransition {
public:
    void transition(CGFloat position, LintraBar::NavigationDirection direction, LintraIndexRange indexRange,
                    const CGRect& bounds) override;
};
