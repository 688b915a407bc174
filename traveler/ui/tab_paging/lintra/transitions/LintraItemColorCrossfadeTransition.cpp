/*
 * Colours the two buttons around the paging position so that the selected colour passes from one
 * to the other. `transition()` finds the pair and decides which is the target, then
 * `updateButtons()` paints both with complementary shares. When both sides are the same button,
 * the bar's own focus handling takes over.
 */
#include "traveler/ui/tab_paging/lintra/transitions/LintraItemColorCrossfadeTransition.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/UIColor.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraButtonBar.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraPositionalUtil.h"
#include "traveler/ui/tab_paging/lintra/transitions/internal/LintraTransitionProgress.h"

#include <algorithm>
#include <cmath>

void LintraItemColorCrossfadeTransition::transition(CGFloat position, LintraBar::NavigationDirection direction,
                                                    LintraIndexRange indexRange, const CGRect& bounds) {
    (void)bounds;
    auto bar = std::dynamic_pointer_cast<LintraButtonBar>(lintraBar());
    // A position that is no finite number blends into no colour at all.
    if (!bar || !std::isfinite(position)) return;
    const auto [lower, upper] =
        LintraPositionalUtil::lowerAndUpperIndex(position, indexRange.lowerBound, indexRange.upperBound);
    // An empty range such as 0 to -1 comes back as (0, -1) and stops here, as does a range
    // reaching beyond the buttons.
    if (lower < 0 || upper < 0 || static_cast<int>(bar->buttons.size()) <= std::max(lower, upper)) return;
    auto& lowerButton = bar->buttons[static_cast<std::size_t>(lower)];
    auto& upperButton = bar->buttons[static_cast<std::size_t>(upper)];

    const bool forward = direction == LintraBar::NavigationDirection::forward;
    const auto& target = forward ? upperButton : lowerButton;
    const auto& oldTarget = forward ? lowerButton : upperButton;
    // Blending must not run for a single button: the second paint, with the complementary share,
    // would overwrite the first.
    if (target == oldTarget) {
        bar->setFocussedButton(target);
        return;
    }
    const CGFloat progress = lintraTransitionProgress(position);
    // Progress runs from lower to upper. At 0.25 going forward the upper button gets 0.25 of the
    // selected colour and the lower 0.75; going back, the lower is the target with 0.75, so the
    // picture is the same.
    updateButtons(*bar, *target, *oldTarget, forward ? progress : 1 - progress);
}

void LintraItemColorCrossfadeTransition::updateButtons(LintraButtonBar& bar, UIButton& target, UIButton& oldTarget,
                                                       CGFloat progress) {
    const auto paint = [](UIButton& button, const std::optional<UIColor>& color) {
        if (!color) return;
        button.setTintColor(*color);
        button.setTitleColor(*color, UIControlState::normal);
    };
    paint(target, UIColor::interpolate(bar.color(), bar.selectedColor(), progress));
    paint(oldTarget, UIColor::interpolate(bar.color(), bar.selectedColor(), 1 - progress));
}
