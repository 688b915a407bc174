#pragma once

#include "platform/ui/UIBezierPath.h"
#include "platform/ui/UIView.h"

#include <cstdint>
#include <memory>
#include <optional>

class CAShapeLayer;

// One horizontal bar whose length shows an integer value as a share of an
// integer maximum, 6 points thick at the top of the view, in blue400 over
// the view's gray200 background (the track). The host sizes the view and
// calls updateLine; the length is computed once per update from the frame
// width at that moment. Animated updates grow the bar from its left end in
// 1.5 s. make() (or setUp() after construction) installs the bar's layer.
// Main thread only.
class KOZLineChartView : public UIView {
public:
    static std::shared_ptr<KOZLineChartView> make(const CGRect& frame = {});
    using UIView::UIView;

    const double animation_time = 1.5;
    const std::shared_ptr<CAShapeLayer> line;
    UIBezierPath linePath;

    // The stored value clamped into [minimum, maximum].
    std::int64_t value() const;
    // Stores only; the bar changes only through updateLine.
    void setValue(std::int64_t value);
    std::int64_t maximumValue() const;
    void setMaximumValue(std::int64_t value);

    KOZLineChartView();
    explicit KOZLineChartView(const CGRect& frame);

    virtual void customInit();
    virtual void updateLine(std::int64_t value = 0, std::int64_t maximumValue = 0, bool animate = true);
    // The bar's length in points: 0 for value 0, the frame width when the
    // value equals the maximum, else the truncated integer percentage of the
    // width (at least 1 point). A maximum of 0 gives no bar rather than a
    // division by zero.
    virtual CGFloat realWidth() const;
    virtual void animateLine(double duration);

private:
    std::optional<std::int64_t> value_;
    std::optional<std::int64_t> minimumValue_ = 0;
    std::optional<std::int64_t> maximumValue_ = 100;
};
