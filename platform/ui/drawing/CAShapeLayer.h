#pragma once

#include "platform/ui/drawing/CALayer.h"

// A layer that strokes and fills a path.
class CAShapeLayer : public CALayer {
public:
    std::optional<UIBezierPath> path;
    std::optional<UIColor> fillColor = UIColor::black();
    std::optional<UIColor> strokeColor;
    CGFloat lineWidth = 1;
    CGFloat strokeStart = 0;
    CGFloat strokeEnd = 1;
    std::string lineCap = "butt";
};
