#pragma once

#include "traveler/ui/tab_paging/lintra/indicators/LintraIndicator.h"

// A line under the current item, as thick as its weight, filled with its
// tint. The bar gives it its weight and rounded corners from the
// appearance.
class LintraLineIndicator : public LintraIndicator {
public:
    static std::shared_ptr<LintraLineIndicator> make(const CGRect& frame = {}) {
        return LintraIndicator::make<LintraLineIndicator>(frame);
    }
    using LintraIndicator::LintraIndicator;

    LineWeight weight() const { return weight_; }
    // A new weight changes the intrinsic height, lays the superview out and
    // tells the delegate; the same weight again does nothing.
    void setWeight(LineWeight weight);
    bool useRoundedCorners() const { return useRoundedCorners_; }
    void setUseRoundedCorners(bool rounded);

    void constructIndicator() override;
    std::optional<std::type_index> itemTransitionType() const override;
    CGSize intrinsicContentSize() const override { return {0, rawValue(weight_)}; }
    void layoutSubviews() override;

protected:
    void didSetTintColor() override { setBackgroundColor(tintColor()); }

private:
    LineWeight weight_ = LineWeight::normal;
    bool useRoundedCorners_ = false;
};
