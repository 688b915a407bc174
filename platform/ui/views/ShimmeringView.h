#pragma once

#include "platform/ui/views/UIView.h"

#include <memory>
#include <optional>

// A loading placeholder that sweeps a highlight across its content view:
// while shimmering, a band `shimmeringHighlightLength` of the content's
// extent wide crosses it from one edge to the other at `shimmeringSpeed`
// points a second, rests `shimmeringPauseDuration` seconds, and crosses
// again. Nothing is drawn: where the band is comes from the injectable
// clock (highlightOffset()), so tests move time instead of waiting.
//
// The content view lies over the whole bounds and follows them. Values out
// of range are clamped (no negative pause, a band of 0...1 of the extent);
// a speed of 0 or less, or nothing to cross, leaves the band out. Main
// thread only.
class ShimmeringView : public UIView {
public:
    enum class Direction { right, left, up, down };

    using UIView::UIView;

    const std::shared_ptr<UIView>& contentView() const { return contentView_; }
    // Replaces the content view (none removes it).
    void setContentView(std::shared_ptr<UIView> view);

    bool isShimmering() const { return startedAt_.has_value(); }
    // Switching on starts a sweep now; switching off ends it at once.
    void setShimmering(bool shimmering);

    double shimmeringPauseDuration = 0.4;
    CGFloat shimmeringSpeed = 230;
    CGFloat shimmeringHighlightLength = 1.0;
    Direction shimmeringDirection = Direction::right;

    // The band's leading edge, in points along the sweep from where it
    // enters (0) to where its trailing edge leaves (extent + band); none
    // while off or resting between sweeps.
    std::optional<CGFloat> highlightOffset() const;
    // Sweeps finished since shimmering was switched on.
    int completedSweeps() const;

    void layoutSubviews() override;

private:
    struct Sweep {
        double travel = 0;    // points from entering to leaving
        double duration = 0;  // seconds of one crossing
        double period = 0;    // crossing and rest
    };
    std::optional<Sweep> sweep() const;
    double elapsed() const;

    std::shared_ptr<UIView> contentView_;
    std::optional<double> startedAt_;
};
