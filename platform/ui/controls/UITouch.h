#pragma once

#include "platform/foundation/values/Geometry.h"

#include <memory>
#include <optional>

class UIView;

// One finger on the screen. There is no touch screen here: the harness makes
// a touch, moves it and hands it to the recognisers that see it
// (UIGestureRecognizer::deliverTouches). Points are kept in window
// coordinates and converted on request; a touch whose view has gone reads
// its window points unchanged. Main thread only.
class UITouch {
public:
    enum class Phase { began, moved, stationary, ended, cancelled };

    UITouch(const std::shared_ptr<UIView>& view, CGPoint windowLocation, double timestamp);

    std::shared_ptr<UIView> view() const { return view_.lock(); }
    Phase phase() const { return phase_; }
    double timestamp() const { return timestamp_; }
    // Taps in quick succession the touch ends; the harness says how many.
    int tapCount() const { return tapCount_; }
    void setTapCount(int count) { tapCount_ = count < 1 ? 1 : count; }

    // In `in`'s coordinates; in window coordinates for null.
    CGPoint location(const UIView* in) const;
    CGPoint previousLocation(const UIView* in) const;

    // The finger's speed in window points per second, when the harness said
    // it; otherwise recognisers work it out from the last two points.
    const std::optional<CGPoint>& velocity() const { return velocity_; }

    // Harness: the finger moves to `windowLocation` at `timestamp`.
    void moveTo(CGPoint windowLocation, double timestamp, std::optional<CGPoint> velocity = std::nullopt);
    // Harness: the finger lifts (ended) or the system takes the touch away (cancelled).
    void finish(Phase phase, double timestamp, std::optional<CGPoint> velocity = std::nullopt);

private:
    std::weak_ptr<UIView> view_;
    CGPoint location_;
    CGPoint previous_;
    double timestamp_ = 0;
    double previousTimestamp_ = 0;
    std::optional<CGPoint> velocity_;
    Phase phase_ = Phase::began;
    int tapCount_ = 1;

    friend class UIGestureRecognizer;
    friend class UIPanGestureRecognizer;
};

// What the touches arrive with; the harness stamps the time.
struct UIEvent {
    double timestamp = 0;
};
