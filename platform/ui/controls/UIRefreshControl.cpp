/*
 * Starts a refresh from a pull and installs the control in its scroll view.
 */
#include "platform/ui/controls/UIRefreshControl.h"

#include "platform/ui/views/UIScrollView.h"

bool UIRefreshControl::simulatePull() {
    if (refreshing_ || !isEnabled() || isHidden()) return false;
    // Set before the actions run, so a handler may call endRefreshing at once.
    refreshing_ = true;
    sendActions(UIControlEvents::valueChanged);
    return true;
}

void UIScrollView::setRefreshControl(std::shared_ptr<UIRefreshControl> control) {
    if (refreshControl_ == control) return;
    // A control since moved to another view stays there.
    if (refreshControl_ && refreshControl_->superview().get() == this) refreshControl_->removeFromSuperview();
    refreshControl_ = std::move(control);
    if (refreshControl_) insertSubview(refreshControl_, 0);
}

bool UIScrollView::simulatePullToRefresh() { return refreshControl_ && refreshControl_->simulatePull(); }
