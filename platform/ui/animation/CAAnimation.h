#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/foundation/values/Object.h"
#include "platform/ui/drawing/CGAffineTransform.h"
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
// such as a gradient's locations, a list of colours for its colours).
using CAAnimationValue = std::variant<std::monostate, CGFloat, CGPoint, CGSize, CGRect, CGAffineTransform, UIColor,
                                      std::vector<double>, std::vector<UIColor>>;

// Layer animations are descriptions: a layer keeps them by key for a test
// to read, nothing is interpolated. Made with std::make_shared and handed to
// CALayer::add; keep no reference to change one after adding. A layer runs
// an added animation on the injectable clock only to time its delegate's
// start and stop calls (CALayer.h); the delegate is weak, so an object that
// owns its animation may be its delegate without a cycle.
class CAAnimation : public Object {
public:
    double duration = 0.25;
    double beginTime = 0;
    float repeatCount = 0;
    bool autoreverses = false;
    bool isRemovedOnCompletion = true;
    // "removed", "forwards", "backwards", "both".
    std::string fillMode = "removed";
    // A named timing function ("linear", "easeIn", "easeOut", "easeInEaseOut", "default"); empty when unset.
    std::string timingFunction;
    std::weak_ptr<CAAnimationDelegate> delegate;

    // How long one run lasts on the clock, repeats and reversal included;
    // infinity for an animation that repeats without end.
    double activeDuration() const;
};

class CAPropertyAnimation : public CAAnimation {
public:
    CAPropertyAnimation() = default;
    explicit CAPropertyAnimation(std::string path) : keyPath(std::move(path)) {}
    std::string keyPath;
};

class CABasicAnimation : public CAPropertyAnimation {
public:
    using CAPropertyAnimation::CAPropertyAnimation;
    CAAnimationValue fromValue;
    CAAnimationValue toValue;
    CAAnimationValue byValue;
};

class CAKeyframeAnimation : public CAPropertyAnimation {
public:
    using CAPropertyAnimation::CAPropertyAnimation;
    std::vector<CAAnimationValue> values;
    std::vector<double> keyTimes;
    std::vector<std::string> timingFunctions;
};

class CAAnimationGroup : public CAAnimation {
public:
    std::vector<std::shared_ptr<CAAnimation>> animations;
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
