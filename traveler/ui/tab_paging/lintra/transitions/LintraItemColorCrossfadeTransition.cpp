#include "traveler/ui/tab_paging/lintra/transitions/LintraItemColorCrossfadeTransition.h"

#include "platform/ui/controls/UIButton.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraViewUtilities.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraButtonBar.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraPositionalUtil.h"

#include <algorithm>

void LintraItemColorCrossfadeTransition::transition(CGFloat position, LintraBar::NavigationDirection direction,
                                                    LintraIndexRange indexRange, const CGRect&) {
    auto bar = std::dynamic_pointer_cast<LintraButtonBar>(lintraBar());
    if (!bar) return;
    const auto [lower, upper] =
        LintraPositionalUtil::lowerAndUpperIndex(position, indexRange.lowerBound, indexRange.upperBound);
    const int count = static_cast<int>(bar->buttons.size());
    // A range the buttons do not reach (items changed without a rebuild) is
    // left alone rather than read past the end.
    if (std::min(lower, upper) < 0 || count <= std::max(lower, upper)) return;
    const auto& lowerButton = bar->buttons[static_cast<std::size_t>(lower)];
    const auto& upperButton = bar->buttons[static_cast<std::size_t>(upper)];
    const bool forward = direction == LintraBar::NavigationDirection::forward;
    const CGFloat progress = LintraPositionalUtil::fraction(position);
    updateButtons(*bar, forward ? upperButton : lowerButton, forward ? lowerButton : upperButton,
                  forward ? progress : 1 - progress);
}

void LintraItemColorCrossfadeTransition::updateButtons(LintraButtonBar& bar, const std::shared_ptr<UIButton>& target,
                                                       const std::shared_ptr<UIButton>& oldTarget, CGFloat progress) {
    if (target == oldTarget) {
        bar.setFocussedButton(target);
        return;
    }
    const auto paint = [](UIButton& button, const std::optional<UIColor>& colour) {
        if (!colour) return;
        button.setTintColor(colour);
        button.setTitleColor(colour, UIControlState::normal);
    };
    paint(*target, ext::interpolateBetween(bar.color(), bar.selectedColor(), progress));
    paint(*oldTarget, ext::interpolateBetween(bar.color(), bar.selectedColor(), 1 - progress));
}
