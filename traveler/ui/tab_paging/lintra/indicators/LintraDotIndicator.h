#pragma once

#include "traveler/ui/tab_paging/lintra/indicators/LintraIndicator.h"

// A small disc under the current item; it cannot grow progressively.
class LintraDotIndicator : public LintraIndicator {
public:
    static std::shared_ptr<LintraDotIndicator> make(const CGRect& frame = {}) {
        return LintraIndicator::make<LintraDotIndicator>(frame);
    }
    using LintraIndicator::LintraIndicator;

    bool isProgressiveCapable() const override { return false; }
    void constructIndicator() override {}
    std::optional<std::type_index> itemTransitionType() const override;
    CGSize intrinsicContentSize() const override { return {0, 6}; }
};
