/*
 * Constructs the container first and then, as a separate step, passes what loadViewFromNib returns
 * to kit::installContent.
 */
#include "traveler/ui/kit/rating/KOZRatingView.h"

#include "traveler/ui/kit/KitSupport.h"

const std::string kKOZRatingView = "KOZRatingView";

std::shared_ptr<KOZRatingView> KOZRatingView::make(const CGRect& frame) {
    auto view = std::make_shared<KOZRatingView>(frame);
    kit::installContent(*view, view->loadViewFromNib(), false);
    return view;
}

std::shared_ptr<UIView> KOZRatingView::loadViewFromNib() {
    return kit::loadNib(*this, kKOZRatingView, [](const AnyObject&) { return std::make_shared<UIView>(); });
}
