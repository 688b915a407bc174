#include "platform/ui/controls/UIGestureRecognizer.h"

#include "platform/ui/controls/UIPanGestureRecognizer.h"
#include "platform/ui/controls/UISwipeGestureRecognizer.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/views/UIView.h"

#include <algorithm>
#include <cmath>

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
    if (inTouchHook_) {
        // The dispatcher checks and announces it once every recogniser has seen the touches.
        state_ = state;
        return true;
    }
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
void UIPanGestureRecognizer::setTranslation(CGPoint translation, const UIView*) {
    // The finger stays; what counts as its start moves.
    anchor_ = {anchor_.x + translation_.x - translation.x, anchor_.y + translation_.y - translation.y};
    translation_ = translation;
}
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

// --- touches

namespace {

bool isUnderWay(UIGestureRecognizer::State state) {
    return state == UIGestureRecognizer::State::began || state == UIGestureRecognizer::State::changed;
}

bool hasRecognised(UIGestureRecognizer::State state) {
    return isUnderWay(state) || state == UIGestureRecognizer::State::ended;
}

bool isOverForSequence(UIGestureRecognizer::State state) {
    return state == UIGestureRecognizer::State::failed || state == UIGestureRecognizer::State::ended ||
           state == UIGestureRecognizer::State::cancelled;
}

}  // namespace

void UIGestureRecognizer::touchesBegan(const Touches&, const UIEvent&) {}
void UIGestureRecognizer::touchesMoved(const Touches&, const UIEvent&) {}

void UIGestureRecognizer::touchesEnded(const Touches&, const UIEvent&) {
    if (state_ == State::possible) state_ = State::failed;
}

void UIGestureRecognizer::touchesCancelled(const Touches&, const UIEvent&) {
    if (state_ == State::possible) state_ = State::failed;
}

bool UIGestureRecognizer::waitsFor(UIGestureRecognizer& other) {
    if (&other == this) return false;
    for (auto& weak : mustFail_)
        if (weak.lock().get() == &other) return true;
    if (auto d = delegate(); d && d->shouldRequireFailureOf(*this, other)) return true;
    if (auto d = other.delegate(); d && d->shouldBeRequiredToFailBy(other, *this)) return true;
    return false;
}

bool UIGestureRecognizer::mayRecogniseWith(UIGestureRecognizer& other) {
    if (auto d = delegate(); d && d->shouldRecognizeSimultaneously(*this, other)) return true;
    if (auto d = other.delegate(); d && d->shouldRecognizeSimultaneously(other, *this)) return true;
    return false;
}

std::vector<std::shared_ptr<UIGestureRecognizer>> UIGestureRecognizer::recognizersSeeing(const UIView& view) {
    std::vector<std::shared_ptr<UIGestureRecognizer>> seeing;
    for (const UIView* v = &view; v;) {
        for (auto& recognizer : v->gestureRecognizers()) seeing.push_back(recognizer);
        auto super = v->superview();
        v = super.get();
    }
    return seeing;
}

void UIGestureRecognizer::deliverTouches(UITouch::Phase phase, const Touches& touches, const UIEvent& event,
                                         const std::vector<std::shared_ptr<UIGestureRecognizer>>& recognizers) {
    if (touches.empty()) return;
    // Kept for the whole delivery: an action may detach a recogniser.
    const auto all = recognizers;
    if (phase == UITouch::Phase::began)
        for (auto& r : all) r->reset();

    std::vector<State> before(all.size(), State::possible);
    std::vector<bool> saw(all.size(), false);
    for (std::size_t i = 0; i < all.size(); ++i) {
        auto& r = *all[i];
        before[i] = r.state_;
        if (!r.enabled_ || r.view_.expired() || isOverForSequence(r.state_)) continue;
        saw[i] = true;
        if (auto own = r.view()) r.location_ = touches.front()->location(own.get());
        r.touches_ = touches.size();
        r.inTouchHook_ = true;
        switch (phase) {
            case UITouch::Phase::began: r.touchesBegan(touches, event); break;
            case UITouch::Phase::moved:
            case UITouch::Phase::stationary: r.touchesMoved(touches, event); break;
            case UITouch::Phase::ended: r.touchesEnded(touches, event); break;
            case UITouch::Phase::cancelled: r.touchesCancelled(touches, event); break;
        }
        r.inTouchHook_ = false;
    }

    // Those that want to begin (or, being discrete, to recognise) now; each
    // waits until what it must wait for is settled.
    std::vector<std::size_t> pending;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (saw[i] && before[i] == State::possible && hasRecognised(all[i]->state_)) pending.push_back(i);
    auto isPending = [&](const UIGestureRecognizer* r) {
        return std::any_of(pending.begin(), pending.end(), [&](std::size_t j) { return all[j].get() == r; });
    };
    while (!pending.empty()) {
        bool settledOne = false;
        for (auto it = pending.begin(); it != pending.end();) {
            auto& r = *all[*it];
            bool blocked = false, waiting = false;
            for (auto& other : all) {
                if (other.get() == &r || !r.waitsFor(*other)) continue;
                if (isPending(other.get()))
                    waiting = true;
                else if (hasRecognised(other->state_))
                    blocked = true;
            }
            if (waiting && !blocked) {
                ++it;
                continue;
            }
            const State wanted = r.state_;
            bool allowed = !blocked && r.mayBegin();
            for (auto& other : all)
                if (allowed && other.get() != &r && !isPending(other.get()) && isUnderWay(other->state_) &&
                    !r.mayRecogniseWith(*other))
                    allowed = false;
            r.state_ = allowed ? wanted : State::failed;
            it = pending.erase(it);
            settledOne = true;
        }
        // Two that wait for each other: the first seen goes first.
        if (!settledOne) {
            auto& r = *all[pending.front()];
            if (!r.mayBegin()) r.state_ = State::failed;
            pending.erase(pending.begin());
        }
    }

    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!saw[i]) continue;
        auto& r = *all[i];
        const State now = r.state_;
        const bool announced = now == State::began || now == State::changed || now == State::ended ||
                               now == State::cancelled;
        // A gesture under way that fails is over for its target too.
        const bool failedUnderWay = now == State::failed && isUnderWay(before[i]);
        if ((announced && (now != before[i] || now == State::changed)) || failedUnderWay) r.sendActions();
    }
    if (phase == UITouch::Phase::ended || phase == UITouch::Phase::cancelled) {
        for (std::size_t i = 0; i < all.size(); ++i)
            if (saw[i] || all[i]->state_ != State::possible) all[i]->reset();
    }
}

// --- pan from touches

void UIPanGestureRecognizer::follow(const UITouch& touch) {
    auto own = view();
    const CGPoint here = touch.location(own.get());
    translation_ = {here.x - anchor_.x, here.y - anchor_.y};
    if (touch.velocity_) {
        velocity_ = *touch.velocity_;
    } else if (const double dt = touch.timestamp_ - touch.previousTimestamp_; dt > 0) {
        const CGPoint before = touch.previousLocation(own.get());
        velocity_ = {(here.x - before.x) / dt, (here.y - before.y) / dt};
    }
}

void UIPanGestureRecognizer::touchesBegan(const Touches& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesBegan(touches, event);
    auto own = view();
    anchor_ = touches.front()->location(own.get());
    translation_ = {};
    velocity_ = {};
}

void UIPanGestureRecognizer::touchesMoved(const Touches& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesMoved(touches, event);
    const auto& touch = *touches.front();
    follow(touch);
    if (state() == State::possible) {
        if (touch.location_.x != touch.previous_.x || touch.location_.y != touch.previous_.y) setState(State::began);
    } else if (state() == State::began || state() == State::changed) {
        setState(State::changed);
    }
}

void UIPanGestureRecognizer::touchesEnded(const Touches& touches, const UIEvent& event) {
    follow(*touches.front());
    if (state() == State::began || state() == State::changed)
        setState(State::ended);
    else
        UIGestureRecognizer::touchesEnded(touches, event);
}

void UIPanGestureRecognizer::touchesCancelled(const Touches& touches, const UIEvent& event) {
    if (state() == State::began || state() == State::changed)
        setState(State::cancelled);
    else
        UIGestureRecognizer::touchesCancelled(touches, event);
}

// --- tap from touches

void UITapGestureRecognizer::touchesBegan(const Touches& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesBegan(touches, event);
    start_ = touches.front()->location(nullptr);
}

void UITapGestureRecognizer::touchesMoved(const Touches& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesMoved(touches, event);
    const CGPoint here = touches.front()->location(nullptr);
    if (std::hypot(here.x - start_.x, here.y - start_.y) > allowableMovement) setState(State::failed);
}

void UITapGestureRecognizer::touchesEnded(const Touches& touches, const UIEvent& event) {
    if (state() == State::possible && static_cast<int>(touches.size()) >= numberOfTouchesRequired &&
        touches.front()->tapCount() >= numberOfTapsRequired)
        setState(State::ended);
    else
        UIGestureRecognizer::touchesEnded(touches, event);
}
