#pragma once

#include "traveler/ui/tab_paging/lintra/transitions/LintraTransition.h"

// The block indicator's item transition: the bar's indicator mask takes the
// indicator's frame (after the content view is laid out), so whatever the
// mask cuts shows exactly where the block is.
class LintraItemMaskTransition : public LintraItemTransition {
public:
    void transition(CGFloat position, LintraBar::NavigationDirection direction, LintraIndexRange indexRange,
                    const CGRect& bounds) override;
};
