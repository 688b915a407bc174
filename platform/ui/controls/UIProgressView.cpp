/*
 * Stores progress, testing for NaN first because std::clamp would let it through.
 */
#include "platform/ui/controls/UIProgressView.h"

#include <algorithm>
#include <cmath>

void UIProgressView::setProgress(float progress, bool animated) {
    progress_ = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
    lastAnimated_ = animated;
}
