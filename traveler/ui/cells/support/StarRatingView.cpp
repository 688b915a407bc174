/*
 * Keeps the score as given and limits it only when read, so later changes to the bounds still
 * apply.
 */
#include "traveler/ui/cells/support/StarRatingView.h"

#include "platform/ui/UIImage.h"

#include <algorithm>
#include <cmath>

CGFloat StarRatingView::value() const {
    // NaN would pass through std::clamp unchanged.
    if (std::isnan(value_)) return minimumValue;
    // The inner max keeps the upper bound from falling below the lower, which std::clamp requires.
    // With 0...5, a stored 7 reads as 5.
    return std::clamp(value_, minimumValue, std::max(minimumValue, maximumValue));
}

void StarRatingView::setValue(CGFloat value) {
    if (value == value_) return;
    value_ = value;
    setNeedsDisplay();
}

void StarRatingView::setEmptyStarImage(std::shared_ptr<UIImage> image) {
    empty_ = std::move(image);
    setNeedsDisplay();
}

void StarRatingView::setHalfStarImage(std::shared_ptr<UIImage> image) {
    half_ = std::move(image);
    setNeedsDisplay();
}

void StarRatingView::setFilledStarImage(std::shared_ptr<UIImage> image) {
    filled_ = std::move(image);
    setNeedsDisplay();
}

void StarRatingView::setEnabled(bool enabled) {
    UIControl::setEnabled(enabled);
    setUserInteractionEnabled(enabled);
}
