#pragma once

#include "platform/ui/controls/UIGestureRecognizer.h"

// A discrete tap; the harness taps with fire(location), or with touches: it
// recognises when the finger lifts having tapped at least
// numberOfTapsRequired times (a single tap that must wait for a double tap
// to fail loses to it) and moved no more than `allowableMovement`.
class UITapGestureRecognizer : public UIGestureRecognizer {
public:
    using UIGestureRecognizer::UIGestureRecognizer;
    int numberOfTapsRequired = 1;
    int numberOfTouchesRequired = 1;
    static constexpr CGFloat allowableMovement = 10;

    void touchesBegan(const Touches& touches, const UIEvent& event) override;
    void touchesMoved(const Touches& touches, const UIEvent& event) override;
    void touchesEnded(const Touches& touches, const UIEvent& event) override;

private:
    CGPoint start_;
};
