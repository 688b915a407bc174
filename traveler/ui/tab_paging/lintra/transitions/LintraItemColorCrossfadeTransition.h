#pragma once

#include "traveler/ui/tab_paging/lintra/transitions/LintraTransition.h"

class LintraButtonBar;
class UIButton;

// The item transition of the line, dot, chevron and clear indicators: while
// paging it blends the colours of the two buttons on each side of the
// position between the bar's item colours and focusses the target button.
// It acts on button bars only; a colour that cannot be blended (no RGBA
// components) leaves that button as it is.
class LintraItemColorCrossfadeTransition : public LintraItemTransition {
public:
    // Moving forward the upper button is the target, else the lower one; on
    // an exact page (or past either end) that button becomes the focussed
    // one, between pages the target takes the selected colour in
    // proportion to the progress and the other button the rest.
    void transition(CGFloat position, LintraBar::NavigationDirection direction, LintraIndexRange indexRange,
                    const CGRect& bounds) override;

private:
    static void updateButtons(LintraButtonBar& bar, UIButton& target, UIButton& oldTarget, CGFloat progress);
};

