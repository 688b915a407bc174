#pragma once

#include "traveler/ui/tab_paging/lintra/indicators/LintraIndicator.h"

// A solid block of the tint colour behind the current item: the block tab
// bar's indicator. Its item transition moves the bar's indicator mask onto
// the block, so the selected titles show through exactly where it is.
class LintraBlockIndicator : public LintraIndicator {
public:
    static std::shared_ptr<LintraBlockIndicator> make(const CGRect& frame = {}) {
        return LintraIndicator::make<LintraBlockIndicator>(frame);
    }
    using LintraIndicator::LintraIndicator;

    // Starts in the default appearance's indicator colour.
    void constructIndicator() override;
    LayerPosition preferredLayerPosition() const override { return LayerPosition::background; }
    std::optional<std::type_index> itemTransitionType() const override;
    // As large as the superview, laid out first; zero without one.
    CGSize intrinsicContentSize() const override;

protected:
    void didSetTintColor() override { setBackgroundColor(tintColor()); }
};
