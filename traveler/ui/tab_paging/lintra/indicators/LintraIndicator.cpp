/*
 * Translates between indicator styles, indicator classes and line weights in points, and settles
 * where an indicator lies among its siblings. A style turns into a class through `rawType()` and a
 * class back into a style through `fromType()`, so a new kind of indicator needs a look at both.
 * The stacking is done whenever the indicator's superview changes.
 */
#include "traveler/ui/tab_paging/lintra/indicators/LintraIndicator.h"

#include "traveler/ui/tab_paging/lintra/indicators/LintraChevronIndicator.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraClearIndicator.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraDotIndicator.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraLineIndicator.h"

LintraClass<LintraIndicator> LintraIndicatorStyle::rawType() const {
    switch (kind_) {
    case Kind::custom: return type_;
    case Kind::clear: return LintraClass<LintraIndicator>::of<LintraClearIndicator>();
    case Kind::line: return LintraClass<LintraIndicator>::of<LintraLineIndicator>();
    case Kind::dot: return LintraClass<LintraIndicator>::of<LintraDotIndicator>();
    case Kind::chevron: return LintraClass<LintraIndicator>::of<LintraChevronIndicator>();
    }
    // Reached only with a value outside the enumerators; the empty class it gives reads as `clear`
    // in `fromType()`.
    return {};
}

LintraIndicatorStyle LintraIndicatorStyle::fromType(const std::optional<LintraClass<LintraIndicator>>& type) {
    if (!type || type->isEmpty()) return clear();
    if (*type == LintraClass<LintraIndicator>::of<LintraLineIndicator>()) return line();
    if (*type == LintraClass<LintraIndicator>::of<LintraDotIndicator>()) return dot();
    return custom(*type);
}

CGFloat rawValue(LintraIndicatorLineWeight weight) {
    switch (weight) {
    case LintraIndicatorLineWeight::thin: return 1.0;
    case LintraIndicatorLineWeight::normal: return 2.0;
    case LintraIndicatorLineWeight::thick: return 4.0;
    }
    return 2.0;
}

std::optional<LintraIndicatorLineWeight> lineWeightFromRawValue(CGFloat value) {
    // Searching through `rawValue()` keeps both directions in step, but a new weight must join
    // this list too. The match has no tolerance: 2.0 gives `normal`, 1.5 none.
    for (auto weight : {LintraIndicatorLineWeight::thin, LintraIndicatorLineWeight::normal,
                        LintraIndicatorLineWeight::thick}) {
        if (rawValue(weight) == value) return weight;
    }
    return std::nullopt;
}

void LintraIndicator::didMoveToSuperview() {
    UIView::didMoveToSuperview();
    auto parent = superview();
    auto self = sharedView();
    // Removal from a superview also ends up here, with no parent to order in.
    if (!parent || !self) return;
    if (preferredLayerPosition() == LayerPosition::foreground)
        parent->bringSubviewToFront(self);
    else
        parent->sendSubviewToBack(self);
}
