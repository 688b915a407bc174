#pragma once

#include "traveler/ui/tab_paging/lintra/indicators/LintraIndicator.h"

// A view that rounds itself into a disc as wide as it is laid out.
class CircularView : public UIView {
public:
    using UIView::UIView;
    // Lays the superview out first, so the bounds are the final ones.
    void layoutSubviews() override;
};

// A small disc under the current item: 6 points across, centred, 2 points
// above the indicator's bottom edge, in the tint colour. It cannot grow
// progressively, so a bar switches its progressive mode off with it.
class LintraDotIndicator : public LintraIndicator {
public:
    static std::shared_ptr<LintraDotIndicator> make(const CGRect& frame = {}) {
        return LintraIndicator::make<LintraDotIndicator>(frame);
    }
    using LintraIndicator::LintraIndicator;

    bool isProgressiveCapable() const override { return false; }
    void constructIndicator() override;
    std::optional<std::type_index> itemTransitionType() const override;
    CGSize intrinsicContentSize() const override { return {0, 6}; }

    // The disc; it carries the colour, not the indicator.
    const std::shared_ptr<CircularView>& dotView() const { return dotView_; }

protected:
    void didSetTintColor() override { dotView_->setBackgroundColor(tintColor()); }

private:
    std::shared_ptr<CircularView> dotView_ = std::make_shared<CircularView>();
};
