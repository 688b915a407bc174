#include "platform/ui/animation/CAAnimation.h"

#include "platform/foundation/dates/Clock.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <variant>

namespace {

// The named curves as cubic Béziers from (0, 0) to (1, 1), by their two
// control points, as the phone defines them.
struct TimingCurve {
    double x1, y1, x2, y2;
};

std::optional<TimingCurve> timingCurve(std::string_view name) {
    if (name == "easeIn") return TimingCurve{0.42, 0, 1, 1};
    if (name == "easeOut") return TimingCurve{0, 0, 0.58, 1};
    if (name == "easeInEaseOut") return TimingCurve{0.42, 0, 0.58, 1};
    if (name == "default") return TimingCurve{0.25, 0.1, 0.25, 1};
    return std::nullopt;  // "linear", unset, or a name we do not know: even pace
}

double bezier(double p1, double p2, double s) {
    const double r = 1 - s;
    return 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s;
}

// The curve's height where it crosses `x`. x grows with the curve's own
// parameter for every curve above, so halving the interval finds it.
double timed(std::string_view name, double x) {
    const auto curve = timingCurve(name);
    if (!curve || x <= 0 || x >= 1) return x;
    double lo = 0, hi = 1;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (bezier(curve->x1, curve->x2, mid) < x ? lo : hi) = mid;
    }
    return bezier(curve->y1, curve->y2, (lo + hi) / 2);
}

CGFloat mix(CGFloat a, CGFloat b, double f) { return a + f * (b - a); }
CGPoint mix(CGPoint a, CGPoint b, double f) { return {mix(a.x, b.x, f), mix(a.y, b.y, f)}; }
CGSize mix(CGSize a, CGSize b, double f) { return {mix(a.width, b.width, f), mix(a.height, b.height, f)}; }
CGRect mix(const CGRect& a, const CGRect& b, double f) { return {mix(a.origin, b.origin, f), mix(a.size, b.size, f)}; }
CGAffineTransform mix(const CGAffineTransform& a, const CGAffineTransform& b, double f) {
    return {mix(a.a, b.a, f), mix(a.b, b.b, f), mix(a.c, b.c, f), mix(a.d, b.d, f), mix(a.tx, b.tx, f), mix(a.ty, b.ty, f)};
}
std::optional<UIColor> mix(const UIColor& a, const UIColor& b, double f) { return UIColor::interpolate(a, b, f); }
std::optional<UIBezierPath> mix(const UIBezierPath& a, const UIBezierPath& b, double f) {
    return UIBezierPath::interpolate(a, b, f);
}
template <typename T>
std::optional<std::vector<T>> mix(const std::vector<T>& a, const std::vector<T>& b, double f) {
    if (a.size() != b.size()) return std::nullopt;
    std::vector<T> out;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if constexpr (std::is_same_v<T, UIColor>) {
            auto c = mix(a[i], b[i], f);
            if (!c) return std::nullopt;
            out.push_back(*c);
        } else {
            out.push_back(mix(a[i], b[i], f));
        }
    }
    return out;
}

template <typename T>
CAAnimationValue wrap(T value) {
    return CAAnimationValue(std::move(value));
}
template <typename T>
CAAnimationValue wrap(std::optional<T> value) {
    return value ? CAAnimationValue(std::move(*value)) : CAAnimationValue();
}

// `f` of the way from a to b. Values that cannot be mixed hold the first
// until the step's end.
CAAnimationValue between(const CAAnimationValue& a, const CAAnimationValue& b, double f) {
    if (f >= 1) return b;
    if (a.index() == b.index() && !std::holds_alternative<std::monostate>(a)) {
        CAAnimationValue mixed = std::visit(
            [&b, f](const auto& from) -> CAAnimationValue {
                using T = std::decay_t<decltype(from)>;
                if constexpr (std::is_same_v<T, std::monostate>) {
                    return {};
                } else {
                    return wrap(mix(from, std::get<T>(b), f));
                }
            },
            a);
        if (!std::holds_alternative<std::monostate>(mixed)) return mixed;
    }
    return a;
}

bool isSet(const CAAnimationValue& v) { return !std::holds_alternative<std::monostate>(v); }

}  // namespace

double CAAnimation::activeDuration() const {
    if (std::isinf(repeatCount)) return std::numeric_limits<double>::infinity();
    const double runs = repeatCount > 0 ? repeatCount : 1;
    return std::max(0.0, duration) * runs * (autoreverses ? 2 : 1);
}

std::optional<double> CAAnimation::progress(double time) const {
    const double total = activeDuration();
    double local = time - beginTime;
    if (!(local >= 0)) {
        if (fillMode != kCAFillModeBackwards && fillMode != kCAFillModeBoth) return std::nullopt;
        local = 0;
    }
    const bool atEnd = local >= total;
    if (atEnd) {
        if (fillMode != kCAFillModeForwards && fillMode != kCAFillModeBoth) return std::nullopt;
        local = total;
    }
    const double run = std::max(0.0, duration);
    if (run == 0) return timed(timingFunction, autoreverses ? 0.0 : 1.0);
    // Half-runs when reversing: every odd one plays backwards.
    const double runs = local / run;
    double whole = std::floor(runs);
    double fraction = runs - whole;
    if (atEnd && fraction == 0 && whole > 0) whole -= 1, fraction = 1;
    if (autoreverses && std::fmod(whole, 2) == 1) fraction = 1 - fraction;
    return timed(timingFunction, fraction);
}

void CAAnimation::apply(std::string_view keyPath, double time, CAAnimationValue& value) const {
    (void)keyPath, (void)time, (void)value;
}

void CABasicAnimation::apply(std::string_view path, double time, CAAnimationValue& value) const {
    if (path != keyPath) return;
    const auto p = progress(time);
    if (!p) return;
    value = between(isSet(fromValue) ? fromValue : value, isSet(toValue) ? toValue : value, *p);
}

void CAKeyframeAnimation::apply(std::string_view path, double time, CAAnimationValue& value) const {
    if (path != keyPath || values.empty()) return;
    const auto p = progress(time);
    if (!p) return;
    const std::size_t n = values.size();
    if (n == 1) {
        value = values.front();
        return;
    }
    auto keyTime = [this, n](std::size_t i) {
        return keyTimes.size() == n ? keyTimes[i] : static_cast<double>(i) / static_cast<double>(n - 1);
    };
    if (*p <= keyTime(0)) {
        value = values.front();
        return;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double start = keyTime(i), end = keyTime(i + 1);
        if (*p > end) continue;
        double local = end > start ? (*p - start) / (end - start) : 1.0;
        if (timingFunctions.size() + 1 >= n) local = timed(timingFunctions[i], local);
        value = between(values[i], values[i + 1], local);
        return;
    }
    value = values.back();
}

void CAAnimationGroup::apply(std::string_view path, double time, CAAnimationValue& value) const {
    const auto p = progress(time);
    if (!p) return;
    const double local = *p * std::max(0.0, duration);
    for (const auto& animation : animations) {
        if (animation) animation->apply(path, local, value);
    }
}

double CACurrentMediaTime() { return Clock::current().now(); }
