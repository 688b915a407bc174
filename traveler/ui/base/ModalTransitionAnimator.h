#pragma once

#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/controllers/UIViewControllerTransitioning.h"

#include <memory>

class UIPanGestureRecognizer;
class UIScrollView;
class UIViewController;

enum class ModalTransitionDirection { bottom, left, right };

// The bottom-sheet transition of a controller presented with the custom
// style. The presenter keeps it alive (a presented controller holds its
// transitioning delegate weakly). Dragable, it puts a drag-to-dismiss
// gesture of its own on the controller's view (loading the view); a content
// scroll view is handed to that gesture to watch. It holds the controller
// weakly. Main thread only.
class ModalTransitionAnimator : public UIViewControllerTransitioningDelegate,
                                public UIGestureRecognizerDelegate,
                                public std::enable_shared_from_this<ModalTransitionAnimator> {
public:
    explicit ModalTransitionAnimator(const std::shared_ptr<UIViewController>& modalViewController);

    bool dragable() const { return dragable_; }
    void setDragable(bool dragable);
    ModalTransitionDirection direction = ModalTransitionDirection::bottom;
    void setContentScrollView(const std::shared_ptr<UIScrollView>& scrollView);

    const std::shared_ptr<UIPanGestureRecognizer>& gesture() const { return gesture_; }
    std::shared_ptr<UIScrollView> contentScrollView() const { return contentScrollView_.lock(); }

private:
    std::weak_ptr<UIViewController> modal_;
    bool dragable_ = false;
    std::shared_ptr<UIPanGestureRecognizer> gesture_;
    std::weak_ptr<UIScrollView> contentScrollView_;
};
