#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/foundation/values/Object.h"
#include "platform/ui/controls/UITouch.h"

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
    // Asked of both sides for every other recogniser seeing the same touches:
    // whether `recognizer` waits for `other` to fail, and whether `other`
    // must wait for `recognizer` to fail.
    virtual bool shouldRequireFailureOf(UIGestureRecognizer& recognizer, UIGestureRecognizer& other) {
        (void)recognizer;
        (void)other;
        return false;
    }
    virtual bool shouldBeRequiredToFailBy(UIGestureRecognizer& recognizer, UIGestureRecognizer& other) {
        (void)recognizer;
        (void)other;
        return false;
    }
};

// A gesture recogniser attached to a view (which owns it; the recogniser
// holds its view weakly). There is no touch screen. The harness says what
// the user did in one of two ways:
// - directly: fire() for discrete gestures, setState() plus the subclass's
//   values for continuous ones;
// - as touches: deliverTouches() hands each phase of a touch sequence to the
//   recognisers that see it, which run their touch hooks as the phone's do
//   (a pan begins at its first movement, a tap recognises when the finger
//   lifts with enough taps and little movement). Subclasses override the
//   hooks and may set their own state inside them, failed included; inside
//   a hook setState only records the state, and the actions go out once
//   every recogniser has seen the touches. When a sequence is over every
//   recogniser that saw it is reset().
// Either way a disabled recogniser, one without a view, one whose delegate
// refuses to begin, or one that must wait for another that has recognised
// to fail (require(toFail:), or a delegate's answer for recognisers seeing
// the same touches), does not begin; nor does one while another seeing the
// same touches is under way, unless a delegate lets both recognise at once.
// Actions run synchronously, in the order added, on every state change to
// began, changed, ended or cancelled, and when a gesture under way fails.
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

    // Touch hooks. The base versions track the location; a recogniser still
    // possible when its touches end or are cancelled fails.
    using Touches = std::vector<std::shared_ptr<UITouch>>;
    virtual void touchesBegan(const Touches& touches, const UIEvent& event);
    virtual void touchesMoved(const Touches& touches, const UIEvent& event);
    virtual void touchesEnded(const Touches& touches, const UIEvent& event);
    virtual void touchesCancelled(const Touches& touches, const UIEvent& event);

    // Harness: one phase of a touch sequence for `recognizers` (those that see
    // it: recognizersSeeing the touched view). A touch's began phase starts a
    // new sequence; ended and cancelled finish it.
    static void deliverTouches(UITouch::Phase phase, const Touches& touches, const UIEvent& event,
                               const std::vector<std::shared_ptr<UIGestureRecognizer>>& recognizers);
    // The touched view's recognisers, then its ancestors', each in the order added.
    static std::vector<std::shared_ptr<UIGestureRecognizer>> recognizersSeeing(const UIView& view);

protected:
    bool mayBegin();
    void sendActions();

private:
    friend class UIView;
    std::weak_ptr<UIView> view_;
    std::vector<Action> actions_;
    std::weak_ptr<UIGestureRecognizerDelegate> delegate_;
    std::vector<std::weak_ptr<UIGestureRecognizer>> mustFail_;
    // Whether `other`, seeing the same touches, must fail before this one begins.
    bool waitsFor(UIGestureRecognizer& other);
    bool mayRecogniseWith(UIGestureRecognizer& other);

    State state_ = State::possible;
    bool inTouchHook_ = false;
    bool enabled_ = true;
    CGPoint location_;
    std::size_t touches_ = 0;
};
