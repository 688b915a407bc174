#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/foundation/values/Object.h"
#include "platform/ui/drawing/CGAffineTransform.h"
#include "platform/ui/drawing/UIBezierPath.h"
#include "platform/ui/drawing/UIColor.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class CAAnimation;

// Hears when a layer animation starts and stops. finished is false when the
// animation was removed or replaced before its end.
class CAAnimationDelegate {
public:
    virtual ~CAAnimationDelegate() = default;
    virtual void animationDidStart(CAAnimation& animation) { (void)animation; }
    virtual void animationDidStop(CAAnimation& animation, bool finished) { (void)animation, (void)finished; }
};

// A value an animation moves between (a list of numbers for properties
// such as a gradient's locations, a list of colours for its colours, a
// shape layer's path).
using CAAnimationValue = std::variant<std::monostate, CGFloat, CGPoint, CGSize, CGRect, CGAffineTransform, UIColor,
                                      std::vector<double>, std::vector<UIColor>, UIBezierPath>;

// Layer animations are descriptions: a layer keeps them by key for a test
// to read and draws nothing. Made with std::make_shared and handed to
// CALayer::add; keep no reference to change one after adding. A layer runs
// an added animation on the injectable clock to time its delegate's start
// and stop calls, and works out from it the value a key path shows at a
// given moment (CALayer::presentationValue); the delegate is weak, so an
// object that owns its animation may be its delegate without a cycle.
//
// Values between two ends are mixed part by part: numbers, points, sizes,
// rectangles, transforms, colours, lists of the same length and paths made
// of the same kinds of elements. Any other pair, or an end that is not set,
// jumps from the first value to the second at the end of the step.
class CAAnimation : public Object {
public:
    double duration = 0.25;
    double beginTime = 0;
    float repeatCount = 0;
    bool autoreverses = false;
    bool isRemovedOnCompletion = true;
    // "removed", "forwards", "backwards", "both".
    std::string fillMode = "removed";
    // A named timing function ("linear", "easeIn", "easeOut", "easeInEaseOut", "default"); empty when
    // unset. Unset, "linear" and any other name pace the animation evenly.
    std::string timingFunction;
    std::weak_ptr<CAAnimationDelegate> delegate;

    // How long one run lasts on the clock, repeats and reversal included;
    // infinity for an animation that repeats without end.
    double activeDuration() const;

    // Lays this animation over `value`, the value of keyPath beneath it, as
    // it stands `time` seconds after the animation's time zero (when it was
    // added to a layer, or its group's start): beginTime, repeats, reversal,
    // fill mode and timing function count. Leaves `value` alone where the
    // animation does not touch keyPath at that time.
    virtual void apply(std::string_view keyPath, double time, CAAnimationValue& value) const;

protected:
    // How far through its current run the animation is at `time`, 0...1
    // after the timing function; none while it has no effect (before its
    // begin or after its end, unless its fill mode holds it there).
    std::optional<double> progress(double time) const;
};

class CAPropertyAnimation : public CAAnimation {
public:
    CAPropertyAnimation() = default;
    explicit CAPropertyAnimation(std::string path) : keyPath(std::move(path)) {}
    std::string keyPath;
};

// Moves from fromValue to toValue; an end left unset is the value beneath.
// byValue is kept for reading only.
class CABasicAnimation : public CAPropertyAnimation {
public:
    using CAPropertyAnimation::CAPropertyAnimation;
    CAAnimationValue fromValue;
    CAAnimationValue toValue;
    CAAnimationValue byValue;

    void apply(std::string_view keyPath, double time, CAAnimationValue& value) const override;
};

// Steps through values at keyTimes (fractions of the run, one per value;
// evenly spaced when they do not match the values), each step paced by its
// own timing function when there is one per step.
class CAKeyframeAnimation : public CAPropertyAnimation {
public:
    using CAPropertyAnimation::CAPropertyAnimation;
    std::vector<CAAnimationValue> values;
    std::vector<double> keyTimes;
    std::vector<std::string> timingFunctions;

    void apply(std::string_view keyPath, double time, CAAnimationValue& value) const override;
};

// Runs its animations on its own time: their beginTime counts from the
// group's start, and nothing of them shows outside the group's run.
class CAAnimationGroup : public CAAnimation {
public:
    std::vector<std::shared_ptr<CAAnimation>> animations;

    void apply(std::string_view keyPath, double time, CAAnimationValue& value) const override;
};

inline constexpr std::string_view kCATransitionFade = "fade";
inline constexpr std::string_view kCATransitionPush = "push";
inline constexpr std::string_view kCATransitionMoveIn = "moveIn";
inline constexpr std::string_view kCATransitionReveal = "reveal";
inline constexpr std::string_view kCATransitionFromRight = "fromRight";
inline constexpr std::string_view kCATransitionFromLeft = "fromLeft";
inline constexpr std::string_view kCATransitionFromTop = "fromTop";
inline constexpr std::string_view kCATransitionFromBottom = "fromBottom";
inline constexpr std::string_view kCAFillModeRemoved = "removed";
inline constexpr std::string_view kCAFillModeForwards = "forwards";
inline constexpr std::string_view kCAFillModeBackwards = "backwards";
inline constexpr std::string_view kCAFillModeBoth = "both";

// A whole-layer transition (push, fade, move in, reveal) from a side. Added
// to a layer like any animation; the phone adds it under the key
// "transition" whatever key it is given, so a newer transition always
// replaces a running one. startProgress and endProgress are kept within
// 0...1 as set.
class CATransition : public CAAnimation {
public:
    std::string type{kCATransitionFade};
    std::string subtype;
    float startProgress = 0;
    float endProgress = 1;
};

// Seconds of the media clock: the injectable clock, so progress computed
// from it moves with RunLoop::advance in tests.
double CACurrentMediaTime();
