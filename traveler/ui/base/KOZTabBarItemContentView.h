#pragma once

#include "platform/ui/controllers/UITabBarItemContentView.h"
#include "traveler/config/vocabulary/TabBarMenu.h"

// One item of the root tab bar: grey 600 title and blue 500 when selected,
// icons in their own colours, a 10-point semibold title after every layout,
// a red dot for a badge (KOZTabBarItemBadgeView) offset 12.5 right and 18 up,
// and a small bounce of the icon each time the tab is chosen, also when it is
// chosen again. Made in code only. Main thread only.
class KOZTabBarItemContentView : public UITabBarItemContentView {
public:
    KOZTabBarItemContentView() : KOZTabBarItemContentView(CGRect{}) {}
    explicit KOZTabBarItemContentView(const CGRect& frame);

    // The tab the item stands for, for a screen that wants to know it;
    // nothing sets or reads it, the bar included.
    TabBarMenu tabBarMenu = TabBarMenu::main;

    // Scales the icon 1.0 → 0.9 → 1.0 over duration(); a new bounce never
    // replaces one still running.
    virtual void bounceAnimation();
    double duration() const { return duration_; }

    void updateLayout() override;
    // Both bounce whatever `animated` says, then run the completion at once,
    // not when the bounce ends.
    void select(bool animated, Completion completion) override;
    void reselect(bool animated, Completion completion) override;
    // The kind's badge animation runs; the completion given is not called.
    void badgeChangedAnimation(bool animated, Completion completion) override;

private:
    double duration_ = 0.35;
};

// A 6-point red dot: 6 × 6 without a value; with a value, 6 high and as wide
// as the label plus 10 (at least 6). The empty text draws the centred dot; a
// value of text fills the bounds. Main thread only.
class KOZTabBarItemBadgeView : public UITabBarItemBadgeView {
public:
    KOZTabBarItemBadgeView() = default;
    explicit KOZTabBarItemBadgeView(const CGRect& frame) : UITabBarItemBadgeView(frame) {}

    CGSize sizeThatFits(CGSize size) const override;
    void layoutSubviews() override;
};
