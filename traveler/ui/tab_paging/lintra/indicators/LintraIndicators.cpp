#include "traveler/ui/tab_paging/lintra/indicators/LintraBlockIndicator.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraChevronIndicator.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraClearIndicator.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraDotIndicator.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraLineIndicator.h"

#include "platform/ui/drawing/CALayer.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraItemColorCrossfadeTransition.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraItemMaskTransition.h"

namespace {
std::type_index crossfadeTransitionType() { return typeid(LintraItemColorCrossfadeTransition); }
}  // namespace

// --- line

void LintraLineIndicator::setWeight(LineWeight weight) {
    if (weight == weight_) return;
    weight_ = weight;
    invalidateIntrinsicContentSize();
    if (auto parent = superview()) {
        parent->setNeedsLayout();
        parent->layoutIfNeeded();
    }
    if (auto listener = delegate()) listener->indicatorRequiresLayoutInvalidation(*this);
}

void LintraLineIndicator::setUseRoundedCorners(bool rounded) {
    useRoundedCorners_ = rounded;
    setNeedsLayout();
}

void LintraLineIndicator::constructIndicator() {
    auto defaults = LintraBarAppearance::defaultAppearance();
    weight_ = defaults->indicator.lineWeight.value_or(LineWeight::normal);
    useRoundedCorners_ = defaults->indicator.useRoundedCorners.value_or(false);
    setTintColor(defaults->indicator.color);
}

std::optional<std::type_index> LintraLineIndicator::itemTransitionType() const { return crossfadeTransitionType(); }

void LintraLineIndicator::layoutSubviews() {
    LintraIndicator::layoutSubviews();
    layer().cornerRadius = useRoundedCorners_ ? bounds().height() / 2 : 0;
}

// --- dot, chevron, clear

std::optional<std::type_index> LintraDotIndicator::itemTransitionType() const { return crossfadeTransitionType(); }
std::optional<std::type_index> LintraChevronIndicator::itemTransitionType() const {
    return crossfadeTransitionType();
}
std::optional<std::type_index> LintraClearIndicator::itemTransitionType() const { return crossfadeTransitionType(); }

// --- block

void LintraBlockIndicator::constructIndicator() { setTintColor(LintraBarAppearance::defaultAppearance()->indicator.color); }

std::optional<std::type_index> LintraBlockIndicator::itemTransitionType() const {
    return typeid(LintraItemMaskTransition);
}

CGSize LintraBlockIndicator::intrinsicContentSize() const {
    auto parent = superview();
    if (!parent) return {0, 0};
    parent->layoutIfNeeded();
    return parent->bounds().size;
}
