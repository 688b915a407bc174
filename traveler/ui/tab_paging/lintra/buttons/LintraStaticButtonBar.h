#pragma once

#include "traveler/ui/tab_paging/lintra/buttons/LintraButtonBar.h"

// The button bars whose buttons share the bar's width in equal parts, at
// most five of them, with a line indicator that the static indicator
// transition slides (or grows) along the bar. Not chosen directly: the
// fixed button bar and the block tab bar are its concrete forms.
//
// Every button's title and image sit inside half the item spacing on each
// side, on top of the gaps the margin constraints leave; the item colour
// tints unselected buttons and, at alpha 0.3, marks a pressed title.
class LintraStaticButtonBar : public LintraButtonBar {
public:
    using LintraButtonBar::LintraButtonBar;

    std::optional<int> itemCountLimit() const override { return 5; }
    LintraIndicatorStyle defaultIndicatorStyle() const override { return LintraIndicatorStyle::line(); }
    std::optional<std::type_index> indicatorTransitionType() const override;
    // Pins the indicator's bottom to the view's and makes its left margin
    // and width constraints, both 0 until the transition moves them.
    void add(const std::shared_ptr<LintraIndicator>& indicator, UIView& view) override;

    // One equally wide button per item in `view` (addBarButtons), each
    // coloured with `color`, its pressed title faded, its title and image
    // inset by half the spacing; then `customize`, in item order.
    virtual void addAndLayoutBarButtons(UIView& view, const std::vector<Item>& items, const Customize& customize);

protected:
    // A new item colour retints the buttons that are not focussed, a new
    // selected colour the focussed one; a change only.
    void didSetColor(const UIColor& oldValue) override;
    void didSetSelectedColor(const UIColor& oldValue) override;
    // Every write re-insets every button's title and image.
    void didSetInterItemSpacing(CGFloat oldValue) override;
};

// The static bar a screen picks as the `buttonBar` style: its buttons are
// the ones a tap selects.
class LintraFixedButtonBar : public LintraStaticButtonBar {
public:
    using LintraStaticButtonBar::LintraStaticButtonBar;

    void construct(UIView& contentView, const std::vector<Item>& items) override;
};
