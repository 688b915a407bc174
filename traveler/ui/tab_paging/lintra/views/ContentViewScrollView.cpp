/*
 * Builds a scroll view around one content view whose constraints, not a stored size, decide how
 * far it scrolls. The content view is made once the scroll view exists; match can then tie one of
 * its dimensions to another view, which stops scrolling along that axis when that view is as large
 * as the scroll view.
 */
#include "traveler/ui/tab_paging/lintra/views/ContentViewScrollView.h"

#include "platform/ui/layout/NSLayoutAnchor.h"

std::shared_ptr<ContentViewScrollView> ContentViewScrollView::make(const CGRect& frame) {
    auto scrollView = std::make_shared<ContentViewScrollView>(frame);
    scrollView->initContentView();
    return scrollView;
}

void ContentViewScrollView::initContentView() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    auto content = std::make_shared<UIView>();
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Added before the constraints are activated: they join two views, which need a common
    // ancestor by then.
    addSubview(content);
    NSLayoutConstraint::activate({
        content->leadingAnchor().constraintEqualTo(leadingAnchor()),
        content->topAnchor().constraintEqualTo(topAnchor()),
        content->bottomAnchor().constraintEqualTo(bottomAnchor()),
        content->trailingAnchor().constraintEqualTo(trailingAnchor()),
    });
    contentView_ = std::move(content);
}

void ContentViewScrollView::match(UIView& parent, Dimension dimension) {
    // A scroll view constructed directly, without make(), has no content view to constrain.
    if (!contentView_) return;
    auto constraint = dimension == Dimension::height
                          ? contentView_->heightAnchor().constraintEqualTo(parent.heightAnchor())
                          : contentView_->widthAnchor().constraintEqualTo(parent.widthAnchor());
    constraint->setActive(true);
}

namespace ext {
bool isBeingInteracted(const UIScrollView& scrollView) {
    return scrollView.isDragging() || scrollView.isDecelerating() || scrollView.isTracking() ||
           scrollView.isZooming();
}
}  // namespace ext
