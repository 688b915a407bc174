#pragma once

// Header-only, so that the support library needs no UI: it is compiled into
// the test programs that include it, which link the platform's UI anyway.

#include "platform/foundation/dates/Clock.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/controls/UITouch.h"
#include "platform/ui/views/UIView.h"

#include <memory>
#include <optional>
#include <vector>

// One finger, played on a view through the gesture recognisers that see it
// (the view's own, then its ancestors'), on the run-loop clock: every step
// after the first moves the installed ManualClock by its `seconds`, firing
// what falls due on the way, before the touches are delivered. Points are in
// the view's coordinates; velocities in window points per second (left out,
// the recognisers work them out from the step). The recognisers seeing the
// finger are fixed when it lands, as on the phone.
//
//     TouchInjector finger;
//     finger.begin(sheet->view(), {100, 100});
//     finger.move({100, 160}, CGPoint{0, 900});
//     finger.end(CGPoint{0, 900});
class TouchInjector {
public:
    static constexpr double frame = 1.0 / 60;

    void begin(const std::shared_ptr<UIView>& view, CGPoint point) {
        view_ = view;
        recognizers_ = UIGestureRecognizer::recognizersSeeing(*view);
        touch_ = std::make_shared<UITouch>(view, toWindow(point), now());
        deliver(UITouch::Phase::began);
    }
    void move(CGPoint point, std::optional<CGPoint> velocity = std::nullopt, double seconds = frame) {
        if (!touch_) return;
        wait(seconds);
        touch_->moveTo(toWindow(point), now(), velocity);
        deliver(UITouch::Phase::moved);
    }
    // The finger lifts where it last was.
    void end(std::optional<CGPoint> velocity = std::nullopt, double seconds = frame) {
        finish(UITouch::Phase::ended, velocity, seconds);
    }
    // The system takes the touch away (a call comes in, the view leaves the window).
    void cancel(double seconds = frame) { finish(UITouch::Phase::cancelled, std::nullopt, seconds); }

    // A whole drag from `from` to `to` in `steps` equal moves, released at `velocity`.
    void pan(const std::shared_ptr<UIView>& view, CGPoint from, CGPoint to, CGPoint velocity, int steps = 4) {
        begin(view, from);
        for (int i = 1; i <= steps; ++i) {
            const double f = static_cast<double>(i) / steps;
            move({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}, velocity);
        }
        end(velocity);
    }

    // `count` quick taps at `point`; the recognisers see the last one, with its tap count.
    static void tap(const std::shared_ptr<UIView>& view, CGPoint point, int count = 1) {
        TouchInjector finger;
        finger.begin(view, point);
        finger.touch_->setTapCount(count);
        finger.end(std::nullopt, 0.05);
    }

    const std::shared_ptr<UITouch>& touch() const { return touch_; }

private:
    static double now() { return Clock::current().now(); }
    static void wait(double seconds) {
        if (seconds > 0) RunLoop::main().advance(seconds);
    }
    CGPoint toWindow(CGPoint point) const {
        auto view = view_.lock();
        return view ? view->convert(point, static_cast<const UIView*>(nullptr)) : point;
    }
    void deliver(UITouch::Phase phase) {
        UIEvent event;
        event.timestamp = touch_->timestamp();
        UIGestureRecognizer::deliverTouches(phase, {touch_}, event, recognizers_);
    }
    void finish(UITouch::Phase phase, std::optional<CGPoint> velocity, double seconds) {
        if (!touch_) return;
        wait(seconds);
        touch_->finish(phase, now(), velocity);
        deliver(phase);
        touch_.reset();
        recognizers_.clear();
    }

    std::weak_ptr<UIView> view_;
    std::vector<std::shared_ptr<UIGestureRecognizer>> recognizers_;
    std::shared_ptr<UITouch> touch_;
};
