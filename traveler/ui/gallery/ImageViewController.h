#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/values/Geometry.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/views/UIScrollView.h"
#include "traveler/ui/gallery/GalleryConfiguration.h"
#include "traveler/ui/gallery/SwipeToDismiss.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class GallerySwipeToDismissTransition;
class ImageFadeInHandler;
class ImageProvider;
class ImageViewControllerDelegate;
class UIActivityIndicatorView;
class UIImage;
class UIImageView;
class UIPanGestureRecognizer;
class UITapGestureRecognizer;
class UIWindow;

// One page of the photo gallery: one photo, full screen, in a zooming scroll
// view over a black backdrop, with a spinner while the photo is fetched.
//
// Made with make(), which builds the whole page, loads its view and starts
// its one download; a page is never reused. A page of the start photo made
// with `showDisplacedImage` shows the thumbnail's image (the displaced view
// must then be an image view) until the photo arrives.
//
// Fetching: the image provider is asked for the photo's URL text on the
// background queue; the text comes back to the main queue at once, where a
// plain GET goes out over the gallery's own HTTP session — never the API's
// client, never its headers, http and https only (redirects too), with a
// body cap — and the answer is decoded on the main queue with a pixel cap.
// A missing URL, a bad body or a refused size leaves the page as it was;
// a transport error is logged once through KOZLog and stops the spinner
// (a page of the start photo keeps the thumbnail's image). Nothing is
// retried. A page released before its photo arrives gets no callback.
//
// Ownership: the pager (through its page view controller) owns the page;
// the page holds its delegate (the gallery) and the fade-in record weakly.
// Taps, zoom, swipe to dismiss and the close animation are the second half
// of this class (ImageViewControllerGestures.cpp). Main thread only, except
// the provider's lookup.
class ImageViewController : public UIViewController,
                            public UIScrollViewDelegate,
                            public UIGestureRecognizerDelegate {
public:
    // Largest photo body accepted, in bytes; a larger one fails the transfer.
    static constexpr std::size_t maximumPhotoBytes = 16u * 1024 * 1024;
    // Largest photo accepted, in pixels (width × height); a larger one is
    // treated as a body that is not an image.
    static constexpr std::uint64_t maximumPhotoPixels = 40'000'000;
    // Room the photo leaves for a footer, and how far it is lifted for it.
    static constexpr CGFloat footerReservedHeight = 355;
    static constexpr double fadeInDuration = 0.5;
    // Lets every photo download under way finish and its completion run, at
    // most `maxSeconds`: a test's downloads end inside that test.
    static void settleDownloadsForTesting(double maxSeconds = 5);

    static std::shared_ptr<ImageViewController> make(std::shared_ptr<ImageProvider> imageProvider,
                                                     const GalleryConfiguration& configuration, int imageCount,
                                                     std::shared_ptr<UIView> displacedView, int startIndex,
                                                     int imageIndex, bool showDisplacedImage,
                                                     const std::shared_ptr<ImageFadeInHandler>& fadeInHandler,
                                                     const std::shared_ptr<ImageViewControllerDelegate>& delegate);
    ~ImageViewController() override;
    ImageViewController(const ImageViewController&) = delete;
    ImageViewController& operator=(const ImageViewController&) = delete;

    // Which photo the page shows; read by the pager and its data source.
    const int index;
    // The black backdrop behind the photo; a swipe fades it.
    const std::shared_ptr<UIView> blackOverlayView;
    std::weak_ptr<ImageViewControllerDelegate> delegate;

    // The application delegate's window, or none.
    std::shared_ptr<UIWindow> applicationWindow() const;

    // --- loading and layout
    // Asks the provider for the photo's URL text off the main thread; the
    // completion runs there, with the answer or none.
    void fetchImage(int index, std::function<void(std::optional<std::string>)> completion);
    // Shows `image`: fitted when the page has no image yet, fading in the
    // first time a photo other than the start photo is shown.
    void updateImageAndContentSize(const std::shared_ptr<UIImage>& image);
    void configureImageView();
    void configureScrollView();
    void configureGestureRecognizers();
    void createViewHierarchy();
    // Observer of the device-orientation change: re-fits the photo.
    void adjustImageViewForRotation();
    void rotate(CGSize toBoundingSize, UIViewControllerTransitionCoordinator& transitionCoordinator);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void viewWillTransition(CGSize size, UIViewControllerTransitionCoordinator& coordinator) override;

    // --- taps, zoom and swipe to dismiss (ImageViewControllerGestures.cpp)
    void scrollViewDidSingleTap(UITapGestureRecognizer& recognizer);
    void scrollViewDidDoubleTap(UITapGestureRecognizer& recognizer);
    void scrollViewDidSwipeToDismiss(UIPanGestureRecognizer& recognizer);
    void handleSwipeToDismissInProgress(SwipeToDismiss swipeOrientation, CGPoint forTouchPoint);
    void handleSwipeToDismissEnded(SwipeToDismiss swipeOrientation, CGPoint finalVelocity, CGPoint finalTouchPoint);
    // Flies the photo back onto the thumbnail; the gallery's close sequence.
    void closeAnimation(double duration, std::function<void(bool finished)> completion);
    std::shared_ptr<UIView> viewForZooming(UIScrollView& scrollView) override;
    void scrollViewDidZoom(UIScrollView& scrollView) override;
    void scrollViewWillBeginZooming(UIScrollView& scrollView, UIView* view) override;
    void scrollViewDidEndZooming(UIScrollView& scrollView, UIView* view, CGFloat scale) override;
    bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;
    // The scroll view's "contentOffset" observation.
    void observeValue(const std::string& keyPath, CGPoint newValue);

private:
    friend struct ImageViewControllerTestAccess;

    ImageViewController(std::shared_ptr<ImageProvider> imageProvider, int imageCount,
                        std::shared_ptr<UIView> displacedView, int startIndex, int imageIndex,
                        bool showDisplacedImage, const std::shared_ptr<ImageFadeInHandler>& fadeInHandler,
                        const std::shared_ptr<ImageViewControllerDelegate>& delegate);
    // Construction after the object is owned, so blocks can hold it weakly.
    void setUp(const GalleryConfiguration& configuration);
    void applyConfiguration(const GalleryConfiguration& configuration);
    void requestImage(const std::string& urlString);
    void centerImageViewAndSpinner();
    std::weak_ptr<ImageViewController> weakPage();

    const std::shared_ptr<UIScrollView> scrollView;
    const std::shared_ptr<UIImageView> imageView;
    const std::shared_ptr<UIActivityIndicatorView> activityIndicatorView;
    const std::shared_ptr<ImageProvider> imageProvider;
    const std::shared_ptr<UIView> displacedView;
    const int imageCount;
    const int startIndex;
    const std::weak_ptr<ImageFadeInHandler> fadeInHandler;
    const bool showDisplacedImage;
    std::optional<SwipeToDismiss> swipingToDismiss;
    bool isAnimating = false;
    bool dynamicTransparencyActive = false;
    GalleryPagingMode pagingMode = GalleryPagingMode::standard;
    CGFloat thresholdVelocity = 500;
    double rotationAnimationDuration = 0.2;
    double zoomDuration = 0.2;
    CGSize itemContentSize{100, 100};
    CGFloat minimumZoomScale = 1.0;
    CGFloat maximumZoomScale = 4.0;
    const std::shared_ptr<UITapGestureRecognizer> singleTapRecognizer;
    const std::shared_ptr<UITapGestureRecognizer> doubleTapRecognizer;
    const std::shared_ptr<UIPanGestureRecognizer> panGestureRecognizer;
    CGFloat verticalMargin = -77;
    std::shared_ptr<GallerySwipeToDismissTransition> swipeToDismissTransition;

    NotificationToken orientationObserver_;
    int contentOffsetObserver_ = -1;
};
