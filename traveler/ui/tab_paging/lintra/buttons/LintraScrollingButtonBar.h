#pragma once

#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraButtonBar.h"

#include <memory>
#include <vector>

class CAGradientLayer;
class ContentViewScrollView;
class NSLayoutConstraint;

// The `scrollingButtonBar` style, the kit's default: buttons of their
// natural width (never below the minimum item width) in a horizontally
// scrolling strip that also carries the line indicator, any number of
// items. Its indicator transition keeps the current item in the middle of
// the bar where the strip allows. It can fade its left and right edges
// (`style.showEdgeFade`) and can centre the current item
// (`layout.itemDistribution`), except with a progressive indicator, where
// it logs an error and stays left-aligned.
//
// Scrolling starts as the appearance says at construction (off when it
// says nothing) and follows every appearance applied after; a change of
// the switch animates the indicator back into view. The strip lives as
// long as the bar and is only emptied on a rebuild. Main thread only.
class LintraScrollingButtonBar : public LintraButtonBar {
public:
    using ItemDistribution = LintraBarAppearance::Layout::ItemDistribution;

    explicit LintraScrollingButtonBar(const CGRect& frame = {});
    ~LintraScrollingButtonBar() override;

    LintraIndicatorStyle defaultIndicatorStyle() const override { return LintraIndicatorStyle::line(); }
    std::optional<std::type_index> indicatorTransitionType() const override;
    void construct(UIView& contentView, const std::vector<Item>& items) override;
    // Into the strip's content view, whatever view is given, so that the
    // indicator scrolls with the buttons.
    void add(const std::shared_ptr<LintraIndicator>& indicator, UIView& view) override;
    void updateForAppearance(const Appearance& appearance, const Appearance& defaults) override;
    void layoutSubviews() override;

    const std::shared_ptr<ContentViewScrollView>& scrollView() const { return scrollView_; }
    // The mask of the content view's layer while the edge fade is on.
    const std::shared_ptr<CAGradientLayer>& fadeGradientLayer() const { return fadeGradientLayer_; }
    // One minimum-width constraint per button, kept so that a new minimum
    // reaches every button without a rebuild.
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& itemMinimumWidthConstraints() const {
        return itemMinimumWidthConstraints_;
    }
    bool isScrollEnabled() const;
    void setScrollEnabled(bool enabled);

protected:
    void didSetColor(const UIColor& oldValue) override;
    void didSetSelectedColor(const UIColor& oldValue) override;

private:
    void updateEdgeFade(bool visible);
    // The strip's left and right content insets for the distribution.
    void update(ItemDistribution distribution);
    void updateIndicatorForCurrentPosition();

    std::shared_ptr<ContentViewScrollView> scrollView_;
    std::shared_ptr<CAGradientLayer> fadeGradientLayer_;
    std::vector<std::shared_ptr<NSLayoutConstraint>> itemMinimumWidthConstraints_;
};
