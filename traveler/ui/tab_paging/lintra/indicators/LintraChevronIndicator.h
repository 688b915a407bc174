#pragma once

#include "traveler/ui/tab_paging/lintra/indicators/LintraIndicator.h"

// An arrowhead under the current item; it cannot grow progressively.
class LintraChevronIndicator : public LintraIndicator {
public:
    static std::shared_ptr<LintraChevronIndicator> make(const CGRect& frame = {}) {
        return LintraIndicator::make<LintraChevronIndicator>(frame);
    }
    using LintraIndicator::LintraIndicator;

    bool isProgressiveCapable() const override { return false; }
    void constructIndicator() override {}
    std::optional<std::type_index> itemTransitionType() const override;
    CGSize intrinsicContentSize() const override { return {0, 10}; }
};
