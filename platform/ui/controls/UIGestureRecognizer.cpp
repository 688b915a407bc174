#include "platform/ui/controls/UIGestureRecognizer.h"

#include "platform/ui/controls/UIPanGestureRecognizer.h"
#include "platform/ui/controls/UISwipeGestureRecognizer.h"
#include "platform/ui/views/UIView.h"

UIGestureRecognizer::UIGestureRecognizer(Action action) {
    if (action) actions_.push_back(std::move(action));
}

void UIGestureRecognizer::addTarget(Action action) {
    if (action) actions_.push_back(std::move(action));
}

void UIGestureRecognizer::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled && (state_ == State::began || state_ == State::changed)) {
        state_ = State::cancelled;
        sendActions();
    }
}

void UIGestureRecognizer::require(const std::shared_ptr<UIGestureRecognizer>& toFail) {
    if (toFail && toFail.get() != this) mustFail_.push_back(toFail);
}

CGPoint UIGestureRecognizer::location(const UIView* in) const {
    auto own = view();
    if (!own || !in || in == own.get()) return location_;
    return own->convert(location_, in);
}

bool UIGestureRecognizer::mayBegin() {
    if (!enabled_ || view_.expired()) return false;
    for (auto& weak : mustFail_) {
        auto other = weak.lock();
        if (other && other->state_ != State::possible && other->state_ != State::failed) return false;
    }
    if (auto d = delegate()) return d->gestureRecognizerShouldBegin(*this);
    return true;
}

void UIGestureRecognizer::sendActions() {
    // A copy: an action may add targets.
    const auto actions = actions_;
    for (auto& action : actions) action(*this);
}

bool UIGestureRecognizer::fire(CGPoint location) {
    reset();
    location_ = location;
    if (!mayBegin()) {
        state_ = State::failed;
        return false;
    }
    touches_ = 1;
    state_ = State::ended;
    sendActions();
    touches_ = 0;
    return true;
}

bool UIGestureRecognizer::setState(State state) {
    if (state == State::began) {
        reset();
        if (!mayBegin()) {
            state_ = State::failed;
            return false;
        }
    } else if ((state == State::changed || state == State::ended || state == State::cancelled) &&
               state_ != State::began && state_ != State::changed) {
        return false;  // nothing in progress
    }
    state_ = state;
    touches_ = (state == State::began || state == State::changed) ? 1 : 0;
    if (state == State::began || state == State::changed || state == State::ended || state == State::cancelled) {
        sendActions();
    }
    return true;
}

void UIGestureRecognizer::reset() {
    state_ = State::possible;
    touches_ = 0;
}

bool UISwipeGestureRecognizer::swipe(unsigned performed, CGPoint location) {
    if ((performed & direction) == 0) return false;
    return fire(location);
}

CGPoint UIPanGestureRecognizer::translation(const UIView*) const { return translation_; }
void UIPanGestureRecognizer::setTranslation(CGPoint translation, const UIView*) { translation_ = translation; }
CGPoint UIPanGestureRecognizer::velocity(const UIView*) const { return velocity_; }

bool UIPanGestureRecognizer::drag(State state, CGPoint translation, CGPoint velocity) {
    translation_ = translation;
    velocity_ = velocity;
    return setState(state);
}

void UIPanGestureRecognizer::reset() {
    // The values of the step being applied stay: drag() sets them before the state.
    UIGestureRecognizer::reset();
}
