/*
 * Static accessors that take a page and hand back one of its members, so that a test can look
 * inside it without the page growing public getters. The struct holds no state. Views, recognisers
 * and the transition come back as const references to shared pointers, so a caller that needs one
 * past the page's life must copy the pointer; modes, margins and flags come back by value.
 */
#pragma once

#include "traveler/ui/gallery/ImageViewController.h"

// What the gallery's tests read of a page that the gallery itself never
// reaches: its views, recognisers and swipe state.
struct ImageViewControllerTestAccess {
    static const std::shared_ptr<UIScrollView>& scrollView(ImageViewController& page) { return page.scrollView; }
    static const std::shared_ptr<UIImageView>& imageView(ImageViewController& page) { return page.imageView; }
    static const std::shared_ptr<UIActivityIndicatorView>& spinner(ImageViewController& page) {
        return page.activityIndicatorView;
    }
    static const std::shared_ptr<UITapGestureRecognizer>& singleTap(ImageViewController& page) {
        return page.singleTapRecognizer;
    }
    static const std::shared_ptr<UITapGestureRecognizer>& doubleTap(ImageViewController& page) {
        return page.doubleTapRecognizer;
    }
    static const std::shared_ptr<UIPanGestureRecognizer>& pan(ImageViewController& page) {
        return page.panGestureRecognizer;
    }
    static GalleryPagingMode pagingMode(const ImageViewController& page) { return page.pagingMode; }
    static CGFloat verticalMargin(const ImageViewController& page) { return page.verticalMargin; }
    static bool isAnimating(const ImageViewController& page) { return page.isAnimating; }
    // The one accessor that changes the page. It writes the flag alone and starts no animation
    // whose end would clear it again.
    static void setAnimating(ImageViewController& page, bool animating) { page.isAnimating = animating; }
    // A copy, so a value read earlier does not follow later changes of the page.
    static std::optional<SwipeToDismiss> swipingToDismiss(const ImageViewController& page) {
        return page.swipingToDismiss;
    }
    static bool dynamicTransparencyActive(const ImageViewController& page) { return page.dynamicTransparencyActive; }
    static const std::shared_ptr<GallerySwipeToDismissTransition>& swipeToDismissTransition(ImageViewController& page) {
        return page.swipeToDismissTransition;
    }
};
