#pragma once

#include "traveler/ui/tab_paging/lintra/transitions/LintraTransition.h"

#include <memory>

class LintraButtonBar;
class UIButton;

// The item transition of the line, dot, chevron and clear indicators: while
// paging it blends the tint and title colours of the two buttons on each
// side of the position between the bar's `color` and `selectedColor`, the
// target (the upper button going forward, else the lower one) taking the
// share of the way it has come; on a whole page, or beyond either end, the
// target becomes the bar's focussed button. Acts on button bars only.
class LintraItemColorCrossfadeTransition : public LintraItemTransition {
public:
    void transition(CGFloat position, LintraBar::NavigationDirection direction, LintraIndexRange indexRange,
                    const CGRect& bounds) override;

private:
    static void updateButtons(LintraButtonBar& bar, const std::shared_ptr<UIButton>& target,
                              const std::shared_ptr<UIButton>& oldTarget, CGFloat progress);
};
