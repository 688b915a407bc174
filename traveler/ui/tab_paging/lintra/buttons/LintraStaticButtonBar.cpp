/*
 * Lays out buttons of equal width in a fixed view, with an indicator pinned along the bottom.
 * `addAndLayoutBarButtons` gives each button its colours, insets and width, then passes it to the
 * concrete bar's callback, which records it and attaches the tap. The change hooks reach buttons
 * through that recorded list and the focussed button, so a button the callback does not record
 * misses later updates.
 */
#include "traveler/ui/tab_paging/lintra/buttons/LintraStaticButtonBar.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraIndicator.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraStaticBarIndicatorTransition.h"

#include <typeinfo>

std::optional<std::type_index> LintraStaticButtonBar::indicatorTransitionType() const {
    return std::type_index(typeid(LintraStaticBarIndicatorTransition));
}

void LintraStaticButtonBar::add(const std::shared_ptr<LintraIndicator>& indicator, UIView& view) {
    if (!indicator) return;
    view.addSubview(indicator);
    indicator->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Only the bottom is pinned and no top or height is set here, so the height is left to the
    // indicator itself.
    indicator->bottomAnchor().constraintEqualTo(view.bottomAnchor())->setActive(true);
    indicatorLeftMargin = indicator->leadingAnchor().constraintEqualTo(view.leadingAnchor(), 0);
    indicatorLeftMargin->setActive(true);
    indicatorWidth = indicator->widthAnchor().constraintEqualToConstant(0);
    indicatorWidth->setActive(true);
}

void LintraStaticButtonBar::addAndLayoutBarButtons(UIView& view, const std::vector<Item>& items,
                                                   const Customize& customize) {
    // Computed once, as the spacing is the same for the whole row; a spacing of 8 gives 4 on each
    // side.
    const UIEdgeInsets insets = itemInsets(interItemSpacing());
    addBarButtons(view, items,
                  [&](const std::shared_ptr<UIButton>& button, const std::shared_ptr<UIButton>& previous) {
                      button->setTintColor(color());
                      button->setTitleColor(color(), UIControlState::normal);
                      button->setTitleColor(faded(color()), UIControlState::highlighted);
                      button->setTitleEdgeInsets(insets);
                      button->setImageEdgeInsets(insets);
                      // Tying each button to its neighbour makes all widths equal, and the chain
                      // from edge to edge then fixes their size: four buttons in 320 with no gaps
                      // or edge inset get 80 each. The first has no neighbour and needs no tie.
                      if (previous) button->widthAnchor().constraintEqualTo(previous->widthAnchor())->setActive(true);
                      // Last, so that whatever the caller sets on the button wins over the
                      // settings above.
                      if (customize) customize(button, previous);
                  });
}

void LintraStaticButtonBar::didSetColor(const UIColor& oldValue) {
    LintraButtonBar::didSetColor(oldValue);
    if (color() == oldValue) return;
    updateButtons(ButtonContext::unselected, [&](UIButton& button) {
        button.setTintColor(color());
        button.setTitleColor(color(), UIControlState::normal);
    });
}

void LintraStaticButtonBar::didSetSelectedColor(const UIColor& oldValue) {
    LintraButtonBar::didSetSelectedColor(oldValue);
    if (selectedColor() == oldValue) return;
    // The focussed button alone is visited; the others keep the item colour.
    updateButtons(ButtonContext::target, [&](UIButton& button) {
        button.setTintColor(selectedColor());
        button.setTitleColor(selectedColor(), UIControlState::normal);
    });
}

void LintraStaticButtonBar::didSetInterItemSpacing(CGFloat oldValue) {
    // The same spacing works in two places: the margins between buttons, kept by the base, and the
    // insets inside them, renewed here.
    LintraButtonBar::didSetInterItemSpacing(oldValue);
    const UIEdgeInsets insets = itemInsets(interItemSpacing());
    updateButtons(ButtonContext::all, [&](UIButton& button) {
        button.setTitleEdgeInsets(insets);
        button.setImageEdgeInsets(insets);
    });
}

void LintraFixedButtonBar::construct(UIView& contentView, const std::vector<Item>& items) {
    // The base call has to precede the loop: it empties `buttons`, so running it later would lose
    // the new ones and their taps would do nothing.
    LintraStaticButtonBar::construct(contentView, items);
    addAndLayoutBarButtons(contentView, items,
                           [this](const std::shared_ptr<UIButton>& button, const std::shared_ptr<UIButton>&) {
                               buttons.push_back(button);
                               addTabButtonAction(*button);
                           });
}
