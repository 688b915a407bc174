#pragma once

#include "platform/ui/controls/UIControl.h"

#include <functional>
#include <memory>
#include <optional>

class UIGestureRecognizer;
class UIImage;

// A score shown as a row of stars that the user sets by tapping or
// dragging. Stars are a vector shape filled and outlined in the tint colour,
// or images when both the empty and the filled image are set; whole, half
// and fractional stars are supported.
//
// Value: writes store unclamped; reads clamp into [minimum, maximum]. A
// store that changes the stored value within range sends valueChanged when
// `continuous` is on, whether it came from a touch or from code; a touch
// beyond the last star stores a number above the maximum, which sends no
// event, draws every star full and reads back as the maximum.
//
// Touches come through the platform control's tracking cycle (begin,
// continue..., end or cancel; UIControl::simulateTouch drives it), each with
// the touch's location in the view; the block
// ssrvChangedValiedBlock hears every handled touch and the end and cancel
// of tracking (a tap calls it three times). With `continuous` off one
// valueChanged is sent when the finger lifts. Disabled, the control refuses
// touches; its alpha is 1.5 (fully opaque, so a display-only row is not
// dimmed). make() runs the common set-up. Main thread only.
class StarRatingView : public UIControl {
public:
    static std::shared_ptr<StarRatingView> make(const CGRect& frame = {});
    using UIControl::UIControl;

    CGFloat maximumValue() const;
    void setMaximumValue(CGFloat value);
    CGFloat minimumValue() const;
    void setMinimumValue(CGFloat value);
    CGFloat value() const;
    void setValue(CGFloat value);

    CGFloat spacing() const { return spacing_; }
    void setSpacing(CGFloat spacing);
    bool allowsHalfStars() const { return allowsHalfStars_; }
    void setAllowsHalfStars(bool allows);
    bool accurateHalfStars() const { return accurateHalfStars_; }
    void setAccurateHalfStars(bool accurate);
    bool continuous() const { return continuous_; }
    void setContinuous(bool continuous);
    const std::shared_ptr<UIImage>& emptyStarImage() const { return emptyStarImage_; }
    void setEmptyStarImage(std::shared_ptr<UIImage> image);
    const std::shared_ptr<UIImage>& halfStarImage() const { return halfStarImage_; }
    void setHalfStarImage(std::shared_ptr<UIImage> image);
    const std::shared_ptr<UIImage>& filledStarImage() const { return filledStarImage_; }
    void setFilledStarImage(std::shared_ptr<UIImage> image);
    bool shouldBecomeFirstResponder = false;
    std::function<bool(UIGestureRecognizer&)> shouldBeginGesRecBlock;
    std::function<void(StarRatingView&)> ssrvChangedValiedBlock;

    // Images are used exactly when both the empty and the filled one are set.
    bool shouldUseImages() const { return emptyStarImage_ && filledStarImage_; }
    // The stored value, unclamped, as drawing reads it.
    CGFloat storedValue() const { return value_; }

    void setEnabled(bool enabled) override;
    bool canBecomeFirstResponder() const override { return shouldBecomeFirstResponder; }
    CGSize intrinsicContentSize() const override;
    void tintColorDidChange() override { setNeedsDisplay(); }
    void draw(const CGRect& rect) override;

    // The tracking cycle; locations are in the view's coordinates.
    bool beginTracking(CGPoint location) override;
    bool continueTracking(CGPoint location) override;
    void endTracking(std::optional<CGPoint> location) override;
    void cancelTracking() override;
    // For a recogniser on the control itself: begins exactly when user
    // interaction is off; for any other, the block decides (no block: no).
    virtual bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer);

    bool accessibilityActivate() { return true; }
    void accessibilityIncrement();
    void accessibilityDecrement();

    void customInit();

private:
    void storeValue(CGFloat value);
    void handleTouch(CGPoint location);
    void updateAppearance(bool enabled);
    void drawStar(const CGRect& frame, const UIColor& tint, bool highlighted);
    void drawHalfStar(const CGRect& frame, const UIColor& tint);
    void drawAccurateStar(const CGRect& frame, const UIColor& tint, CGFloat progress);
    void drawStarShape(const CGRect& frame, const UIColor& tint, CGFloat progress);
    void drawStarImage(const std::shared_ptr<UIImage>& image, const CGRect& frame, const UIColor& tint);
    void drawAccurateHalfStarImage(const CGRect& frame, const UIColor& tint, CGFloat progress);

    CGFloat spacing_ = 0;
    bool allowsHalfStars_ = true;
    bool accurateHalfStars_ = true;
    bool continuous_ = true;
    std::shared_ptr<UIImage> emptyStarImage_;
    std::shared_ptr<UIImage> halfStarImage_;
    std::shared_ptr<UIImage> filledStarImage_;
    std::optional<CGFloat> minimumValue_;
    std::optional<CGFloat> maximumValue_;
    CGFloat value_ = 0;
};
