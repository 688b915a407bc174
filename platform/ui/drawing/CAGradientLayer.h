#pragma once

#include "platform/ui/drawing/CALayer.h"

// A layer filled with a gradient between colours at locations (0...1) along
// the line from startPoint to endPoint in unit coordinates.
class CAGradientLayer : public CALayer {
public:
    std::vector<UIColor> colors;
    std::vector<double> locations;
    CGPoint startPoint{0.5, 0};
    CGPoint endPoint{0.5, 1};
};
