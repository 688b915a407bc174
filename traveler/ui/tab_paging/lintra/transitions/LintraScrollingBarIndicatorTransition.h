#pragma once

#include "traveler/ui/tab_paging/lintra/transitions/LintraTransition.h"

class LintraScrollingButtonBar;
class UIButton;

// The scrolling button bar's indicator: between two items it takes the
// width and left edge in proportion to the paging progress (progressive:
// it grows from the left edge to the current item), it compresses or
// bounces past either end as the bar asks (towards the bar's outer edge,
// mirrored for a bar laid out right to left), and then the strip scrolls so
// that the indicator sits in the middle of the bar, the content never
// leaving the bar's edges. Acts on scrolling button bars only; keeps
// nothing between calls but the bar.
class LintraScrollingBarIndicatorTransition : public LintraIndicatorTransition {
public:
    void transition(CGFloat position, LintraBar::NavigationDirection direction, LintraIndexRange indexRange,
                    const CGRect& bounds) override;
    // Scrolls the indicator back into the middle.
    void updateForCurrentPosition() override;

private:
    static void updateIndicator(CGFloat progress, LintraScrollingButtonBar& bar, const UIButton& lowerButton,
                                const UIButton& upperButton);
    static void scrollIndicatorPositionToVisible(LintraScrollingButtonBar& bar);
};
