#pragma once

#include "platform/ui/controls/UIGestureRecognizer.h"

// A discrete swipe in one of the allowed directions (a bit set); the harness
// swipes with fire(location) after setting nothing, or with swipe(direction),
// which is ignored when the direction is not allowed.
class UISwipeGestureRecognizer : public UIGestureRecognizer {
public:
    enum Direction : unsigned { right = 1, left = 2, up = 4, down = 8 };

    using UIGestureRecognizer::UIGestureRecognizer;
    unsigned direction = right;
    int numberOfTouchesRequired = 1;

    bool swipe(unsigned performed, CGPoint location = {});
};
