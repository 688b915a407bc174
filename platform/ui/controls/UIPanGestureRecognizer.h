#pragma once

#include "platform/ui/controls/UIGestureRecognizer.h"

// A continuous pan. The harness drives it as a finger would: began, then
// changed with a growing translation and a velocity, then ended or
// cancelled. Translation and velocity are kept in the recogniser's view's
// coordinates (the phone's "in: view" is accepted and ignored beyond that,
// as this platform's views are not rotated while dragged).
class UIPanGestureRecognizer : public UIGestureRecognizer {
public:
    using UIGestureRecognizer::UIGestureRecognizer;
    int minimumNumberOfTouches = 1;
    int maximumNumberOfTouches = 1 << 30;

    CGPoint translation(const UIView* in = nullptr) const;
    void setTranslation(CGPoint translation, const UIView* in = nullptr);
    CGPoint velocity(const UIView* in = nullptr) const;

    // Harness: one step of the drag. `state` is began, changed, ended or cancelled.
    bool drag(State state, CGPoint translation, CGPoint velocity = {});
    void reset() override;

private:
    CGPoint translation_;
    CGPoint velocity_;
};
