/*
 * Derives the place of a moving highlight from a start time and the clock, with no state kept per
 * frame. setShimmering() stores or clears the start time, and sweep() turns bounds, speed and band
 * into times on each call. highlightOffset() and completedSweeps() both split the elapsed time by
 * that period, so a change of size or speed in mid-sweep reinterprets all the time since the
 * start.
 */
#include "platform/ui/views/ShimmeringView.h"

#include "platform/foundation/dates/Clock.h"

#include <algorithm>
#include <cmath>

void ShimmeringView::setContentView(std::shared_ptr<UIView> view) {
    if (view == contentView_) return;
    if (contentView_) contentView_->removeFromSuperview();
    contentView_ = std::move(view);
    if (!contentView_) return;
    contentView_->setFrame(CGRect{CGPoint{0, 0}, bounds().size});
    addSubview(contentView_);
}

void ShimmeringView::setShimmering(bool shimmering) {
    // Switching on twice keeps the first start time, so a running sweep does not jump back.
    if (shimmering == isShimmering()) return;
    if (shimmering) {
        startedAt_ = Clock::current().now();
    } else {
        startedAt_.reset();
    }
}

void ShimmeringView::layoutSubviews() {
    UIView::layoutSubviews();
    if (contentView_) contentView_->setFrame(CGRect{CGPoint{0, 0}, bounds().size});
}

// A clock set back behind the start reads as 0, never as negative time.
double ShimmeringView::elapsed() const { return startedAt_ ? std::max(0.0, Clock::current().now() - *startedAt_) : 0; }

std::optional<ShimmeringView::Sweep> ShimmeringView::sweep() const {
    const CGSize size = bounds().size;
    const bool across = shimmeringDirection == Direction::right || shimmeringDirection == Direction::left;
    const double extent = std::max<CGFloat>(0, across ? size.width : size.height);
    const double band = extent * std::clamp<CGFloat>(shimmeringHighlightLength, 0, 1);
    // Keeps the division by speed valid and the period above zero for the callers' fmod and
    // division.
    if (shimmeringSpeed <= 0 || extent <= 0) return std::nullopt;
    Sweep sweep;
    // With extent 230, band 230 and speed 230, travel is 460, duration 2 s and, after a 0.4 s
    // pause, period 2.4 s.
    sweep.travel = extent + band;
    sweep.duration = sweep.travel / shimmeringSpeed;
    sweep.period = sweep.duration + std::max(0.0, shimmeringPauseDuration);
    return sweep;
}

std::optional<CGFloat> ShimmeringView::highlightOffset() const {
    if (!isShimmering()) return std::nullopt;
    const auto crossing = sweep();
    if (!crossing) return std::nullopt;
    const double within = std::fmod(elapsed(), crossing->period);
    if (within >= crossing->duration) return std::nullopt;
    return static_cast<CGFloat>(within * shimmeringSpeed);
}

int ShimmeringView::completedSweeps() const {
    if (!isShimmering()) return 0;
    const auto crossing = sweep();
    if (!crossing) return 0;
    const double time = elapsed();
    const double whole = std::floor(time / crossing->period);
    const double within = time - whole * crossing->period;
    // A sweep counts when its crossing ends, before the rest: with those times, 2.1 s gives 0 + 1
    // and 2.5 s gives 1 + 0.
    return static_cast<int>(whole) + (within >= crossing->duration ? 1 : 0);
}
