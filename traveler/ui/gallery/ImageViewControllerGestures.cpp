#include "traveler/ui/gallery/ImageViewController.h"

#include "platform/ui/views/UIImageView.h"

// Taps, zoom, swipe to dismiss and the close animation of a page. Until they
// are built a page only shows its photo: taps and pans do nothing, and the
// close animation ends at once, unfinished, so a caller is never left waiting.

void ImageViewController::scrollViewDidSingleTap(UITapGestureRecognizer&) {}

void ImageViewController::scrollViewDidDoubleTap(UITapGestureRecognizer&) {}

void ImageViewController::scrollViewDidSwipeToDismiss(UIPanGestureRecognizer&) {}

void ImageViewController::handleSwipeToDismissInProgress(SwipeToDismiss, CGPoint) {}

void ImageViewController::handleSwipeToDismissEnded(SwipeToDismiss, CGPoint, CGPoint) {}

void ImageViewController::closeAnimation(double, std::function<void(bool)> completion) {
    if (completion) completion(false);
}

std::shared_ptr<UIView> ImageViewController::viewForZooming(UIScrollView&) { return imageView; }

void ImageViewController::scrollViewDidZoom(UIScrollView&) {}

void ImageViewController::scrollViewWillBeginZooming(UIScrollView&, UIView*) {}

void ImageViewController::scrollViewDidEndZooming(UIScrollView&, UIView*, CGFloat) {}

bool ImageViewController::gestureRecognizerShouldBegin(UIGestureRecognizer&) { return false; }

void ImageViewController::observeValue(const std::string&, CGPoint) {}
