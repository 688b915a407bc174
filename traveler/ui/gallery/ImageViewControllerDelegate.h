#pragma once

class ImageViewController;

// How one gallery page talks to its gallery: swipe progress, taps, the page
// coming into view, and two questions about the decorations. The page and
// the page factory hold the delegate weakly. Main thread only.
class ImageViewControllerDelegate {
public:
    virtual ~ImageViewControllerDelegate() = default;

    // imageViewController(_:didSwipeToDismissWithDistanceToEdge:): the
    // swipe's fraction of the way to the edge, 0 when the photo is at rest.
    virtual void imageViewController(ImageViewController& controller, double distanceToEdge) = 0;
    // Toggles the decorations.
    virtual void imageViewControllerDidSingleTap(ImageViewController& controller) = 0;
    virtual void imageViewControllerDidAppear(ImageViewController& controller) = 0;
    // Whether the header, footer and close button are hidden now.
    virtual bool isHiddenDecorationViews() const = 0;
    // Whether the gallery has a footer view (pages leave room for it).
    virtual bool isExistFooterView() const = 0;
};
