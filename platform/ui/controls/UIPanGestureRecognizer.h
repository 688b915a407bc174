#pragma once

#include "platform/ui/controls/UIGestureRecognizer.h"

// A continuous pan. The harness drives it as a finger would: began, then
// changed with a growing translation and a velocity, then ended or
// cancelled (or with touches, see UIGestureRecognizer). Translation and velocity are kept in the recogniser's view's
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

    // From touches: the pan begins at the first movement that changes the
    // finger's place, follows it, and ends or is cancelled with it; a
    // sequence that never moved fails. The velocity is the harness's, else
    // the last step's distance over its time.
    void touchesBegan(const Touches& touches, const UIEvent& event) override;
    void touchesMoved(const Touches& touches, const UIEvent& event) override;
    void touchesEnded(const Touches& touches, const UIEvent& event) override;
    void touchesCancelled(const Touches& touches, const UIEvent& event) override;

private:
    void follow(const UITouch& touch);

    CGPoint translation_;
    CGPoint velocity_;
    CGPoint anchor_;  // where the finger would be at zero translation, in the view
};
