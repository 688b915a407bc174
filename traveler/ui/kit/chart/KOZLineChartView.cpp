/*
 * Draws the bar as one stroked path in a shape layer. updateLine stores the value and the maximum,
 * asks realWidth for a length based on the current frame width, rebuilds the path and, if asked,
 * hands over to animateLine. customInit has to run before that, because it adds the layer to the
 * view and gives it its colour and thickness.
 */
#include "traveler/ui/kit/chart/KOZLineChartView.h"

#include "platform/ui/CAShapeLayer.h"
#include "traveler/ui/kit/ColorName.h"

#include <algorithm>

KOZLineChartView::KOZLineChartView() : line(std::make_shared<CAShapeLayer>()) {}
KOZLineChartView::KOZLineChartView(const CGRect& frame) : UIView(frame), line(std::make_shared<CAShapeLayer>()) {}

std::shared_ptr<KOZLineChartView> KOZLineChartView::make(const CGRect& frame) {
    auto view = std::make_shared<KOZLineChartView>(frame);
    view->customInit();
    return view;
}

std::int64_t KOZLineChartView::value() const {
    // The maximum is applied last: with a maximum of 100, a stored 150 reads as 100 and a stored
    // -5 as 0.
    return std::min(std::max(value_.value_or(0), minimumValue_.value_or(0)), maximumValue_.value_or(0));
}

void KOZLineChartView::setValue(std::int64_t value) {
    if (value_ != value) value_ = value;
}

std::int64_t KOZLineChartView::maximumValue() const {
    return std::max(maximumValue_.value_or(0), minimumValue_.value_or(0));
}

void KOZLineChartView::setMaximumValue(std::int64_t value) {
    if (maximumValue_ == value) return;
    maximumValue_ = value;
    setNeedsDisplay();
}

void KOZLineChartView::customInit() {
    value_ = 0;
    setBackgroundColor(ColorName::gray200.color());
    line->strokeColor = ColorName::blue400.color();
    line->lineWidth = 6;
    layer().addSublayer(line);
}

void KOZLineChartView::updateLine(std::int64_t value, std::int64_t maximumValue, bool animate) {
    value_ = value;
    maximumValue_ = maximumValue;
    linePath = UIBezierPath();
    // A stroke is centred on its path, so y = 3 with a line width of 6 fills the points from 0 to
    // 6.
    linePath.move({0, 3});
    linePath.addLine({realWidth(), 3});
    line->path = linePath;
    if (animate) animateLine(animation_time);
}

CGFloat KOZLineChartView::realWidth() const {
    const std::int64_t value = value_.value_or(0);
    const std::int64_t maximum = maximumValue_.value_or(0);
    // Tested before the equality below, so that 0 of 0 gives no bar instead of a full one.
    if (value == 0) return 0;
    const CGFloat width = frame().size.width;
    if (value == maximum) return width;
    if (maximum == 0) return 0;
    // Integer division drops the fraction: 1 of 3 gives 33, which is 66 points in a 200-point
    // view. 1 of 1000 gives 0, and the lower bound of 1 point keeps the bar visible.
    const std::int64_t percentage = value * 100 / maximum;
    return std::max<CGFloat>(static_cast<CGFloat>(percentage) * width * 0.01, 1);
}

void KOZLineChartView::animateLine(double duration) {
    auto animation = std::make_shared<CABasicAnimation>("strokeEnd");
    animation->duration = duration;
    animation->fromValue = CGFloat{0};
    animation->toValue = CGFloat{1};
    animation->timingFunction = "easeInEaseOut";
    // The layer's own value is the full stroke, so the bar stays complete once the animation is
    // removed.
    line->strokeEnd = 1;
    line->add(animation, "animateLine");
}
