#pragma once

#include "platform/ui/UIControl.h"

#include <memory>

class UIImage;

// A row of stars drawn from three images for a score. Reading `value` gives
// the stored score clamped to minimumValue...maximumValue (0...5); a
// changed score or star image redraws. Half stars, 5 points between stars.
// Disabled, it takes no touches and only shows the score. Main thread only.
class StarRatingView : public UIControl {
public:
    using UIControl::UIControl;

    CGFloat value() const;
    void setValue(CGFloat value);
    CGFloat minimumValue = 0;
    CGFloat maximumValue = 5;
    bool allowsHalfStars = true;
    CGFloat spacing = 5;

    const std::shared_ptr<UIImage>& emptyStarImage() const { return empty_; }
    void setEmptyStarImage(std::shared_ptr<UIImage> image);
    const std::shared_ptr<UIImage>& halfStarImage() const { return half_; }
    void setHalfStarImage(std::shared_ptr<UIImage> image);
    const std::shared_ptr<UIImage>& filledStarImage() const { return filled_; }
    void setFilledStarImage(std::shared_ptr<UIImage> image);

    void setEnabled(bool enabled) override;

private:
    CGFloat value_ = 0;
    std::shared_ptr<UIImage> empty_, half_, filled_;
};
