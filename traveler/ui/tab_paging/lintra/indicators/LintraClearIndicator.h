#pragma once

#include "traveler/ui/tab_paging/lintra/indicators/LintraIndicator.h"

// An indicator that draws nothing: bars that mark the current item only by
// its colour still place and move it, so positions and the colour crossfade
// behave as with any other indicator.
class LintraClearIndicator : public LintraIndicator {
public:
    static std::shared_ptr<LintraClearIndicator> make(const CGRect& frame = {}) {
        return LintraIndicator::make<LintraClearIndicator>(frame);
    }
    using LintraIndicator::LintraIndicator;

    void constructIndicator() override {}
    std::optional<std::type_index> itemTransitionType() const override;
};
