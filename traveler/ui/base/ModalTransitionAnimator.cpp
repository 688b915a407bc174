#include "traveler/ui/base/ModalTransitionAnimator.h"

#include "platform/ui/controls/UIPanGestureRecognizer.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/controllers/UIViewController.h"

ModalTransitionAnimator::ModalTransitionAnimator(const std::shared_ptr<UIViewController>& modalViewController)
    : modal_(modalViewController) {}

void ModalTransitionAnimator::setDragable(bool dragable) {
    dragable_ = dragable;
    auto modal = modal_.lock();
    if (gesture_ && modal) modal->view()->removeGestureRecognizer(gesture_);
    gesture_.reset();
    if (!dragable || !modal) return;
    gesture_ = std::make_shared<UIPanGestureRecognizer>();
    gesture_->setDelegate(std::static_pointer_cast<UIGestureRecognizerDelegate>(shared_from_this()));
    modal->view()->addGestureRecognizer(gesture_);
}

void ModalTransitionAnimator::setContentScrollView(const std::shared_ptr<UIScrollView>& scrollView) {
    if (!dragable_) setDragable(true);
    direction = ModalTransitionDirection::bottom;
    contentScrollView_ = scrollView;
}
