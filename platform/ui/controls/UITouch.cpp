#include "platform/ui/controls/UITouch.h"

#include "platform/ui/views/UIView.h"

UITouch::UITouch(const std::shared_ptr<UIView>& view, CGPoint windowLocation, double timestamp)
    : view_(view), location_(windowLocation), previous_(windowLocation), timestamp_(timestamp),
      previousTimestamp_(timestamp) {}

namespace {
CGPoint touchPointIn(const UIView* in, CGPoint windowPoint) {
    return in ? in->convertFrom(windowPoint, static_cast<const UIView*>(nullptr)) : windowPoint;
}
}  // namespace

CGPoint UITouch::location(const UIView* in) const { return touchPointIn(in, location_); }

CGPoint UITouch::previousLocation(const UIView* in) const { return touchPointIn(in, previous_); }

void UITouch::moveTo(CGPoint windowLocation, double timestamp, std::optional<CGPoint> velocity) {
    previous_ = location_;
    previousTimestamp_ = timestamp_;
    location_ = windowLocation;
    timestamp_ = timestamp;
    velocity_ = velocity;
    phase_ = Phase::moved;
}

void UITouch::finish(Phase phase, double timestamp, std::optional<CGPoint> velocity) {
    previous_ = location_;
    previousTimestamp_ = timestamp_;
    timestamp_ = timestamp;
    if (velocity) velocity_ = velocity;
    phase_ = phase;
}
