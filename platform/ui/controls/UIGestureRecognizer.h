#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/foundation/values/Object.h"

#include <functional>
#include <memory>
#include <vector>

class UIView;
class UIGestureRecognizer;

// Answers a recognizer asks before it begins; all optional.
class UIGestureRecognizerDelegate {
public:
    virtual ~UIGestureRecognizerDelegate() = default;
    virtual bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) {
        (void)recognizer;
        return true;
    }
    virtual bool shouldRecognizeSimultaneously(UIGestureRecognizer& recognizer, UIGestureRecognizer& other) {
        (void)recognizer;
        (void)other;
        return false;
    }
};

// A gesture recogniser attached to a view (which owns it; the recogniser
// holds its view weakly). There are no touches: the harness says what the
// user did through fire() for discrete gestures and setState() plus the
// subclass's values for continuous ones, and the recogniser then behaves as
// the phone's would: a disabled recogniser, one without a view, one whose
// delegate refuses to begin, or one that requires another that has
// recognised to fail, does nothing. Actions run synchronously, in the order
// added, on every state change to began, changed, ended or cancelled.
class UIGestureRecognizer : public Object {
public:
    enum class State { possible, began, changed, ended, cancelled, failed };
    static constexpr State recognized = State::ended;
    using Action = std::function<void(UIGestureRecognizer&)>;

    explicit UIGestureRecognizer(Action action = nullptr);

    void addTarget(Action action);
    void removeAllTargets() { actions_.clear(); }

    std::shared_ptr<UIView> view() const { return view_.lock(); }
    State state() const { return state_; }
    bool isEnabled() const { return enabled_; }
    // Disabling a recogniser in the middle of a gesture cancels it.
    void setEnabled(bool enabled);
    bool cancelsTouchesInView = true;
    bool delaysTouchesBegan = false;
    bool delaysTouchesEnded = true;

    void setDelegate(std::weak_ptr<UIGestureRecognizerDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<UIGestureRecognizerDelegate> delegate() const { return delegate_.lock(); }
    // This recogniser begins only if `other` has not recognised.
    void require(const std::shared_ptr<UIGestureRecognizer>& toFail);

    // Where the gesture is, in `view`'s coordinates (the recogniser's own
    // view when null).
    CGPoint location(const UIView* in = nullptr) const;
    std::size_t numberOfTouches() const { return touches_; }

    // Harness: the user performed this gesture at `location` (in the
    // recogniser's view). Runs the actions and returns true when it is
    // recognised; the state then reads ended until reset().
    bool fire(CGPoint location = {});
    // Harness: moves a continuous gesture to `state`, checking whether it may
    // begin when `state` is began; false when it may not.
    bool setState(State state);
    void setLocation(CGPoint location) { location_ = location; }
    // Back to possible; subclasses clear their gesture values.
    virtual void reset();

protected:
    bool mayBegin();
    void sendActions();

private:
    friend class UIView;
    std::weak_ptr<UIView> view_;
    std::vector<Action> actions_;
    std::weak_ptr<UIGestureRecognizerDelegate> delegate_;
    std::vector<std::weak_ptr<UIGestureRecognizer>> mustFail_;
    State state_ = State::possible;
    bool enabled_ = true;
    CGPoint location_;
    std::size_t touches_ = 0;
};
