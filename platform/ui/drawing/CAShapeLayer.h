#pragma once

#include "platform/ui/drawing/CALayer.h"

#include <string_view>

inline constexpr std::string_view kCAFillRuleNonZero = "non-zero";
inline constexpr std::string_view kCAFillRuleEvenOdd = "even-odd";

// A layer that strokes and fills a path; "path" animates.
class CAShapeLayer : public CALayer {
public:
    std::optional<UIBezierPath> path;
    std::optional<UIColor> fillColor = UIColor::black();
    // Which parts of a path that crosses itself are inside.
    std::string fillRule{kCAFillRuleNonZero};
    std::optional<UIColor> strokeColor;
    CGFloat lineWidth = 1;
    CGFloat strokeStart = 0;
    CGFloat strokeEnd = 1;
    std::string lineCap = "butt";

protected:
    CAAnimationValue modelValue(std::string_view keyPath) const override {
        if (keyPath == "path" && path) return *path;
        return CALayer::modelValue(keyPath);
    }
};
