#pragma once

#include "platform/ui/controls/UIGestureRecognizer.h"

// A discrete tap; the harness taps with fire(location).
class UITapGestureRecognizer : public UIGestureRecognizer {
public:
    using UIGestureRecognizer::UIGestureRecognizer;
    int numberOfTapsRequired = 1;
    int numberOfTouchesRequired = 1;
};
