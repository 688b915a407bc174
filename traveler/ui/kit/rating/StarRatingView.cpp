/*
 * Turns touches into a star value and draws that value as a row of stars. Tracking calls go to
 * handleTouch, which rounds the position and calls setValue; storeValue then keeps the number,
 * sends valueChanged where due and asks for a redraw. The stored value_ is not clamped, only
 * value() is, and drawing works from the stored one. An unset minimum counts as 0 and an unset
 * maximum as 5. Each star is drawn either from images or as a path, as shouldUseImages decides.
 */
#include "traveler/ui/kit/rating/StarRatingView.h"

#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/images/UIImage.h"
#include "traveler/extensions/ui/ColorName.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<StarRatingView> StarRatingView::make(const CGRect& frame) {
    auto view = std::make_shared<StarRatingView>(frame);
    view->customInit();
    return view;
}

void StarRatingView::customInit() {
    storeValue(0);
    spacing_ = 0;
    continuous_ = true;
    minimumValue_ = 0;
    maximumValue_ = 5;
    setExclusiveTouch(true);
    updateAppearance(isEnabled());
}

// The getter never reports less than the minimum: a stored 3 with a minimum of 4 reads as 4.
// Sizing, touch and drawing use the stored maximum instead.
CGFloat StarRatingView::maximumValue() const { return std::max(maximumValue_.value_or(5), minimumValue_.value_or(0)); }

void StarRatingView::setMaximumValue(CGFloat value) {
    // An unset maximum differs from every number, so storing 5 explicitly still takes effect.
    if (maximumValue_ == value) return;
    maximumValue_ = value;
    setNeedsDisplay();
}

CGFloat StarRatingView::minimumValue() const { return std::max<CGFloat>(minimumValue_.value_or(0), 0); }

void StarRatingView::setMinimumValue(CGFloat value) {
    if (minimumValue_ == value) return;
    minimumValue_ = value;
    setNeedsDisplay();
}

// Clamps on reading only. A stored 7 reads as 5 under a maximum of 5, and as 7 again once the
// maximum is raised to 10.
CGFloat StarRatingView::value() const {
    return std::min(std::max(value_, minimumValue_.value_or(0)), maximumValue_.value_or(5));
}

void StarRatingView::setValue(CGFloat value) {
    if (value != value_) storeValue(value);
}

void StarRatingView::storeValue(CGFloat value) {
    const CGFloat old = value_;
    value_ = value;
    // A value outside the range is kept without an event. value_ is already assigned here, so a
    // handler reads the new value.
    if (value_ != old && minimumValue_.value_or(0) <= value_ && value_ <= maximumValue_.value_or(5) && continuous_) {
        sendActions(UIControlEvents::valueChanged);
    }
    setNeedsDisplay();
}

void StarRatingView::setSpacing(CGFloat spacing) {
    const bool changed = spacing != spacing_;
    spacing_ = spacing;
    if (changed) setNeedsDisplay();
}
void StarRatingView::setAllowsHalfStars(bool allows) {
    allowsHalfStars_ = allows;
    setNeedsDisplay();
}
void StarRatingView::setAccurateHalfStars(bool accurate) {
    accurateHalfStars_ = accurate;
    setNeedsDisplay();
}
void StarRatingView::setContinuous(bool continuous) {
    continuous_ = continuous;
    setNeedsDisplay();
}
void StarRatingView::setEmptyStarImage(std::shared_ptr<UIImage> image) {
    emptyStarImage_ = std::move(image);
    setNeedsDisplay();
}
void StarRatingView::setHalfStarImage(std::shared_ptr<UIImage> image) {
    halfStarImage_ = std::move(image);
    setNeedsDisplay();
}
void StarRatingView::setFilledStarImage(std::shared_ptr<UIImage> image) {
    filledStarImage_ = std::move(image);
    setNeedsDisplay();
}

void StarRatingView::setEnabled(bool enabled) {
    updateAppearance(enabled);
    UIControl::setEnabled(enabled);
}

void StarRatingView::updateAppearance(bool enabled) { setAlpha(enabled ? 1.0 : 1.5); }

CGSize StarRatingView::intrinsicContentSize() const {
    const CGFloat maximum = maximumValue_.value_or(5);
    // Stars are 44 square with spacing only between them: five stars with spacing 10 need 5 * 44 +
    // 4 * 10 = 260.
    return {maximum * 44 + (maximum - 1) * spacing_, 44};
}

void StarRatingView::handleTouch(CGPoint location) {
    // Cells here split the full width evenly and leave spacing out.
    const CGFloat cellWidth = bounds().size.width / maximumValue_.value_or(5);
    const CGFloat raw = cellWidth > 0 ? location.x / cellWidth : 0;
    CGFloat result = raw;
    if (allowsHalfStars_) {
        if (!accurateHalfStars_) {
            // Rounds up to the next half. With cells of 44, x = 60 gives 1.36 and becomes 1.5,
            // while x = 75 gives 1.70 and becomes 2; an exact 1.5 also becomes 2.
            result = std::ceil(raw) > raw + 0.5 ? std::floor(raw) + 0.5 : std::ceil(raw);
        }
    } else {
        result = std::ceil(raw);
    }
    // Raises the result to the minimum, which covers touches left of the view. There is no upper
    // limit here: a touch past the right edge can store 6 of 5, for which no valueChanged is sent
    // and value() reads 5.
    setValue(minimumValue() > result ? minimumValue() : result);
    // Runs for every touch handled, also when the value stayed the same.
    if (ssrvChangedValiedBlock) ssrvChangedValiedBlock(*this);
}

bool StarRatingView::beginTracking(CGPoint location) {
    if (!isEnabled()) return false;
    if (shouldBecomeFirstResponder && !isFirstResponder()) becomeFirstResponder();
    handleTouch(location);
    return true;
}

bool StarRatingView::continueTracking(CGPoint location) {
    if (!isEnabled()) return false;
    handleTouch(location);
    return true;
}

void StarRatingView::endTracking(std::optional<CGPoint> location) {
    if (shouldBecomeFirstResponder && isFirstResponder()) resignFirstResponder();
    // handleTouch already runs the block, so with a location it runs twice at the end of a touch;
    // the block has to cope with a repeated value.
    if (location) handleTouch(*location);
    if (ssrvChangedValiedBlock) ssrvChangedValiedBlock(*this);
    // In non-continuous mode this is the event for the whole touch. It follows the last
    // handleTouch so that handlers see the final value, and it is sent even if nothing changed.
    if (!continuous_) sendActions(UIControlEvents::valueChanged);
}

// The value reached so far stays; it is not rolled back, and non-continuous mode sends no
// valueChanged.
void StarRatingView::cancelTracking() {
    if (ssrvChangedValiedBlock) ssrvChangedValiedBlock(*this);
    if (shouldBecomeFirstResponder && isFirstResponder()) resignFirstResponder();
}

bool StarRatingView::gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) {
    // A recognizer attached to this view may begin only while user interaction is off, so it does
    // not compete with the tracking above. Others are left to the block and refused without one.
    if (recognizer.view().get() == this) return !isUserInteractionEnabled();
    return shouldBeginGesRecBlock ? shouldBeginGesRecBlock(recognizer) : false;
}

void StarRatingView::accessibilityIncrement() { setValue(value_ + (allowsHalfStars_ ? 0.5 : 1)); }
void StarRatingView::accessibilityDecrement() { setValue(value_ - (allowsHalfStars_ ? 0.5 : 1)); }

void StarRatingView::draw(const CGRect& rect) {
    CGContext* context = UIGraphicsGetCurrentContext();
    if (!context) return;
    context->setFillColor(backgroundColor().value_or(ColorName::white.color()));
    context->fill(rect);

    const CGFloat maximum = maximumValue_.value_or(5);
    const CGFloat available = rect.size.width - 2;
    // One point is kept free at each side. At width 222, spacing 5 and five stars, a cell is (220
    // - 20) / 5 = 40 wide, and the first two centres lie at 21 and 66.
    const CGFloat cellWidth = (available - spacing_ * (maximum - 1)) / maximum;
    const CGFloat side = rect.size.height >= cellWidth ? cellWidth : rect.size.height;
    const UIColor tint = tintColor();
    // Truncates, so a maximum of 4.5 draws four stars.
    const auto count = static_cast<long>(maximum);
    for (long i = 0; i < count; ++i) {
        const auto index = static_cast<CGFloat>(i);
        const CGPoint centre{(cellWidth + spacing_) * index + cellWidth / 2 + 1, rect.size.height / 2};
        const CGRect frame{centre.x - side / 2, centre.y - side / 2, side, side};
        // A star is highlighted once the value enters its cell. At 2.5 the first three are; the
        // third falls short of 3, so with half stars allowed it is drawn in part, otherwise full.
        const bool highlighted = std::ceil(static_cast<float>(value_)) >= static_cast<float>(index + 1);
        if (allowsHalfStars_ && highlighted && value_ < index + 1) {
            if (accurateHalfStars_) {
                drawAccurateStar(frame, tint, value_ - index);
            } else {
                drawHalfStar(frame, tint);
            }
        } else {
            drawStar(frame, tint, highlighted);
        }
    }
}

void StarRatingView::drawStar(const CGRect& frame, const UIColor& tint, bool highlighted) {
    if (shouldUseImages()) {
        drawStarImage(highlighted ? filledStarImage_ : emptyStarImage_, frame, tint);
    } else {
        drawStarShape(frame, tint, highlighted ? 1 : 0);
    }
}

void StarRatingView::drawHalfStar(const CGRect& frame, const UIColor& tint) {
    if (shouldUseImages()) {
        drawAccurateHalfStarImage(frame, tint, 0.5);
    } else {
        drawStarShape(frame, tint, 0.5);
    }
}

void StarRatingView::drawAccurateStar(const CGRect& frame, const UIColor& tint, CGFloat progress) {
    if (shouldUseImages()) {
        drawAccurateHalfStarImage(frame, tint, progress);
    } else {
        drawStarShape(frame, tint, progress);
    }
}

void StarRatingView::drawStarShape(const CGRect& frame, const UIColor& tint, CGFloat progress) {
    CGContext* context = UIGraphicsGetCurrentContext();
    if (!context) return;
    // Corners are fractions of the frame, so the star scales with it.
    static constexpr CGPoint kCorners[] = {
        {0.62723, 0.37309}, {0.5, 0.025},     {0.37292, 0.37309}, {0.025, 0.39112}, {0.30504, 0.62908},
        {0.20642, 0.975},   {0.5, 0.78265},   {0.79358, 0.975},   {0.69501, 0.62908}, {0.975, 0.39112},
    };
    UIBezierPath star;
    const auto at = [&frame](CGPoint f) {
        return CGPoint{frame.minX() + f.x * frame.size.width, frame.minY() + f.y * frame.size.height};
    };
    star.move(at(kCorners[0]));
    for (std::size_t i = 1; i < std::size(kCorners); ++i) star.addLine(at(kCorners[i]));
    star.addLine(at(kCorners[0]));
    star.close();

    // Everything except the part of the frame right of the progress line.
    const CGFloat cut = progress * frame.size.width;
    const CGRect infinite{-1e9, -1e9, 2e9, 2e9};
    context->saveGState();
    // Under the even-odd rule the area inside both rectangles is left out. In a frame 40 wide,
    // progress 0.5 leaves out the right 20; progress 1 leaves out nothing, and 0 the whole frame,
    // so only the outline shows.
    context->clipEvenOdd({infinite, {frame.minX() + cut, frame.minY(), frame.size.width - cut, frame.size.height}});
    context->setFillColor(tint);
    context->fill(star);
    // Lifts the clip before stroking, so the outline is complete whatever the progress.
    context->restoreGState();
    context->setStrokeColor(tint);
    context->setLineWidth(1);
    context->stroke(star);
}

void StarRatingView::drawStarImage(const std::shared_ptr<UIImage>& image, const CGRect& frame, const UIColor& tint) {
    CGContext* context = UIGraphicsGetCurrentContext();
    if (!context || !image) return;
    if (image->renderingMode() == UIImage::RenderingMode::alwaysTemplate) context->setFillColor(tint);
    context->draw(image, frame);
}

void StarRatingView::drawAccurateHalfStarImage(const CGRect& frame, const UIColor& tint, CGFloat progress) {
    // A half-star image is drawn whole, whatever the progress.
    if (halfStarImage_) {
        drawStarImage(halfStarImage_, frame, tint);
        return;
    }
    if (!filledStarImage_) return;
    // The left part of the filled star: cropped to the progress fraction of
    // its width and drawn into the frame narrowed likewise.
    const CGSize size = filledStarImage_->size();
    auto cropped = std::make_shared<UIImage>(filledStarImage_->name(),
                                             CGSize{size.width * progress, size.height}, filledStarImage_->scale(),
                                             filledStarImage_->renderingMode());
    // Image and frame shrink by the same fraction, so the star is cut, not squeezed: at 0.5 a 60
    // by 60 image becomes 30 by 60 and goes into 20 by 40 of a 40 by 40 frame.
    drawStarImage(cropped, {frame.minX(), frame.minY(), frame.size.width * progress, frame.size.height}, tint);
}
