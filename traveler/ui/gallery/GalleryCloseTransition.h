#pragma once

#include "platform/foundation/values/Object.h"
#include "platform/ui/controllers/UIViewControllerTransitioning.h"

// An animator of fixed length that dissolves over the screen being
// dismissed and then completes the transition. It keeps nothing but its
// duration, so one can serve any number of transitions. A context without a
// screen to dismiss has nothing to animate: it is completed at once. Main
// thread only.
class GalleryCloseTransition : public Object, public UIViewControllerAnimatedTransitioning {
public:
    explicit GalleryCloseTransition(double duration) : duration_(duration) {}

    double transitionDuration(const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;
    void animateTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;

private:
    double duration_;
};
