#pragma once

#include "traveler/ui/tab_paging/lintra/indicators/LintraIndicator.h"

class CAShapeLayer;

// A view masked to an upward triangle: apex at the middle of its top edge,
// base along its bottom edge, so only that triangle of its background shows.
class ChevronView : public UIView {
public:
    ChevronView();
    ~ChevronView() override;
    // Lays the superview out first, then fits the mask to the bounds.
    void layoutSubviews() override;

    const std::shared_ptr<CAShapeLayer>& chevronLayer() const { return chevronLayer_; }

private:
    std::shared_ptr<CAShapeLayer> chevronLayer_;
};

// An arrowhead under the current item: 10 points wide and 8 high, pointing
// up from the middle of the indicator's bottom edge, in the tint colour. It
// cannot grow progressively.
class LintraChevronIndicator : public LintraIndicator {
public:
    static std::shared_ptr<LintraChevronIndicator> make(const CGRect& frame = {}) {
        return LintraIndicator::make<LintraChevronIndicator>(frame);
    }
    using LintraIndicator::LintraIndicator;

    bool isProgressiveCapable() const override { return false; }
    void constructIndicator() override;
    std::optional<std::type_index> itemTransitionType() const override;
    CGSize intrinsicContentSize() const override { return {0, 10}; }

    // The arrowhead; it carries the colour, not the indicator.
    const std::shared_ptr<ChevronView>& chevronView() const { return chevronView_; }

protected:
    void didSetTintColor() override { chevronView_->setBackgroundColor(tintColor()); }

private:
    std::shared_ptr<ChevronView> chevronView_ = std::make_shared<ChevronView>();
};
