/*
 * Builds one gallery page, brings its photo to the screen and keeps it fitted as the layout and
 * the device's orientation change. The object is owned first and wired up second, so that
 * observers, recognizers and downloads can refer back to it weakly. The photo's address is looked
 * up on the background queue, returns to the main queue, and goes through requestImage() to
 * updateImageAndContentSize(), which fits the first image and only swaps in later ones. The zoom
 * scale, verticalMargin and isAnimating are shared with the gesture code, so changing them here
 * also affects zooming, swiping and closing.
 */
#include "traveler/ui/gallery/ImageViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/url/URL.h"
#include "platform/net/HTTPSession.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIInterfaceOrientation.h"
#include "platform/ui/controllers/UIViewControllerTransitionCoordinator.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/controls/UIPanGestureRecognizer.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/gallery/GalleryGeometry.h"
#include "traveler/ui/gallery/ImageFadeInHandler.h"
#include "traveler/ui/gallery/ImageProvider.h"
#include "traveler/ui/gallery/ImageViewControllerDelegate.h"

namespace {

// The plain client every gallery page downloads its photo with: no header
// of the API ever goes with it, it speaks only http and https (redirects
// included) and refuses bodies over the photo cap. Made on first use and
// kept for the process, as the phone's shared client is.
const std::shared_ptr<HTTPSession>& galleryPhotoSession() {
    // The session sits behind a pointer that is never deleted, so no destructor runs for it at
    // process exit, when a transfer could still be using it.
    static const auto* session = [] {
        HTTPSessionConfiguration configuration;
        configuration.timeoutIntervalForRequest = 30;
        configuration.maximumBodyBytes = ImageViewController::maximumPhotoBytes;
        return new std::shared_ptr<HTTPSession>(HTTPSession::make(configuration));
    }();
    return *session;
}

}  // namespace

void ImageViewController::settleDownloadsForTesting(double maxSeconds) {
    settleSession(*galleryPhotoSession(), maxSeconds);
}

std::shared_ptr<ImageViewController> ImageViewController::make(
    std::shared_ptr<ImageProvider> imageProvider, const GalleryConfiguration& configuration, int imageCount,
    std::shared_ptr<UIView> displacedView, int startIndex, int imageIndex, bool showDisplacedImage,
    const std::shared_ptr<ImageFadeInHandler>& fadeInHandler,
    const std::shared_ptr<ImageViewControllerDelegate>& delegate) {
    // The constructor is private, so std::make_shared cannot reach it. setUp() has to wait until
    // this shared_ptr owns the page, because weakPage() calls shared_from_this(), which throws
    // std::bad_weak_ptr on an object nobody owns yet.
    std::shared_ptr<ImageViewController> page(
        new ImageViewController(std::move(imageProvider), imageCount, std::move(displacedView), startIndex,
                                imageIndex, showDisplacedImage, fadeInHandler, delegate));
    page->setUp(configuration);
    return page;
}

ImageViewController::ImageViewController(std::shared_ptr<ImageProvider> imageProvider, int imageCount,
                                         std::shared_ptr<UIView> displacedView, int startIndex, int imageIndex,
                                         bool showDisplacedImage,
                                         const std::shared_ptr<ImageFadeInHandler>& fadeInHandler,
                                         const std::shared_ptr<ImageViewControllerDelegate>& delegate)
    : index(imageIndex),
      blackOverlayView(std::make_shared<UIView>()),
      delegate(delegate),
      scrollView(std::make_shared<UIScrollView>()),
      imageView(std::make_shared<UIImageView>()),
      activityIndicatorView(std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorView::Style::white)),
      imageProvider(std::move(imageProvider)),
      displacedView(std::move(displacedView)),
      imageCount(imageCount),
      startIndex(startIndex),
      fadeInHandler(fadeInHandler),
      showDisplacedImage(showDisplacedImage),
      singleTapRecognizer(std::make_shared<UITapGestureRecognizer>()),
      doubleTapRecognizer(std::make_shared<UITapGestureRecognizer>()),
      panGestureRecognizer(std::make_shared<UIPanGestureRecognizer>()) {}

// The blocks hold the page weakly and would do nothing from here on, but their registrations would
// stay behind. The scroll view can outlive the page, since a double tap's zoom animation holds it.
// The observer number is -1 until configureScrollView() has registered.
ImageViewController::~ImageViewController() {
    NotificationCenter::defaultCenter().removeObserver(orientationObserver_);
    if (contentOffsetObserver_ >= 0) scrollView->removeContentOffsetObserver(contentOffsetObserver_);
}

std::weak_ptr<ImageViewController> ImageViewController::weakPage() {
    return std::static_pointer_cast<ImageViewController>(shared_from_this());
}

// The spinner starts before configureImageView(), since a thumbnail shown there stops it; started
// afterwards, it would spin over the thumbnail. Subviews stack in the order they are added:
// backdrop, spinner, then the scroll view from createViewHierarchy().
void ImageViewController::setUp(const GalleryConfiguration& configuration) {
    applyConfiguration(configuration);

    auto weak = weakPage();
    orientationObserver_ = NotificationCenter::defaultCenter().addObserver(
        UIDeviceOrientationDidChangeNotification, [weak](const Notification&) {
            if (auto page = weak.lock()) page->adjustImageViewForRotation();
        });

    // The first use of the root view loads it (viewDidLoad paints it black);
    // the page itself stays clear so the gallery's fading shows through, and
    // the black is the overlay's, which a swipe fades.
    view()->setBackgroundColor(ColorName::clear.color());
    blackOverlayView->setBackgroundColor(ColorName::black.color());
    view()->addSubview(blackOverlayView);
    modalPresentationStyle = UIModalPresentationStyle::custom;
    activityIndicatorView->startAnimating();
    view()->addSubview(activityIndicatorView);

    configureImageView();
    configureScrollView();
    configureGestureRecognizers();
    createViewHierarchy();
}

// An unset spinner option keeps what the constructor chose. The paging mode is stored for
// gestureRecognizerShouldBegin(), which accepts sideways swipes only in standard mode.
void ImageViewController::applyConfiguration(const GalleryConfiguration& configuration) {
    const GalleryOptions options = galleryOptions(configuration);
    if (options.spinnerStyle) activityIndicatorView->setStyle(*options.spinnerStyle);
    if (options.spinnerColor) activityIndicatorView->color = *options.spinnerColor;
    pagingMode = options.pagingMode;
}

std::shared_ptr<UIWindow> ImageViewController::applicationWindow() const {
    return UIApplication::shared().delegateWindow();
}

void ImageViewController::configureImageView() {
    imageView->setClipsToBounds(true);
    imageView->setContentMode(UIViewContentMode::scaleAspectFit);
    imageView->setBackgroundColor(ColorName::clear.color());
    if (showDisplacedImage) {
        // A displaced view that is not an image view, or has no image, fails this test, and the
        // page starts empty with its spinner running. The lookup below starts either way, and the
        // downloaded photo later replaces the thumbnail's image.
        if (auto thumbnail = std::dynamic_pointer_cast<UIImageView>(displacedView); thumbnail && thumbnail->image()) {
            updateImageAndContentSize(thumbnail->image());
        }
    }

    auto weak = weakPage();
    fetchImage(index, [weak](std::optional<std::string> urlString) {
        // Runs on the background queue: the page is only touched back on the
        // main queue, so it is never released off the main thread.
        DispatchQueue::main().async([weak, urlString = std::move(urlString)] {
            auto page = weak.lock();
            if (!page) return;
            // Nothing will arrive for a photo without an address.
            if (!urlString) return page->activityIndicatorView->stopAnimating();
            page->requestImage(*urlString);
        });
    });
}

void ImageViewController::fetchImage(int index, std::function<void(std::optional<std::string>)> completion) {
    // The block keeps the provider, not the page: the page's last owner must
    // never be a background thread.
    DispatchQueue::global().async([provider = imageProvider, index, completion = std::move(completion)] {
        if (provider) provider->provideImage(index, completion);
    });
}

void ImageViewController::requestImage(const std::string& urlString) {
    auto weak = weakPage();
    auto url = URL::fromString(urlString);
    if (!url) {
        // The client cannot make a request of this text: the same failure,
        // logged the same way, as an address it refuses.
        KOZLog("bad URL", static_cast<int>(HTTPError::badURL));
        activityIndicatorView->stopAnimating();
        return;
    }
    galleryPhotoSession()
        ->request(*url, HTTPMethod::GET, std::nullopt, HTTPHeaders{})
        ->responseData([weak](const DataResponse& response) {
            if (!response.result) {
                KOZLog(response.result.error().description, response.result.error().code);
                if (auto page = weak.lock()) page->activityIndicatorView->stopAnimating();
                return;
            }
            // Scale 1.0 makes one pixel one point; only the proportions matter later, because the
            // size is fitted to the page. The cap admits 8000 × 5000 pixels and turns away 8001 ×
            // 5000, however small the compressed body was.
            auto image = UIImage::decode(response.data, 1.0, maximumPhotoPixels);
            auto page = weak.lock();
            if (!page) return;
            if (!image) return page->activityIndicatorView->stopAnimating();
            page->updateImageAndContentSize(image);
        });
}

// Called with the thumbnail, if one is shown, and again with the downloaded photo. The spinner
// stops even for a null image, which otherwise changes nothing.
void ImageViewController::updateImageAndContentSize(const std::shared_ptr<UIImage>& image) {
    activityIndicatorView->stopAnimating();
    if (!image) return;
    // Only the first image sets the geometry. A second one keeps the frame, so the photo does not
    // jump or lose the user's zoom when it replaces the thumbnail.
    if (!imageView->image()) {
        // Zooming works through the image view's transform, so the scale goes back to its minimum
        // before the frame is set; under another scale the frame would not stand for the fitted
        // size.
        scrollView->setZoomScale(minimumZoomScale);
        CGRect bounds = rotationAdjustedBounds();
        if (auto gallery = delegate.lock(); gallery && gallery->isExistFooterView()) {
            // On a page 812 high this leaves 812 - 355 = 457 for the photo. Its center goes to 406
            // - 77 = 329, so a photo using the full 457 spans from 100.5 to 557.5.
            bounds.size.height -= footerReservedHeight;
        }
        const CGSize fitted = aspectFitContentSize(bounds.size, image->size());
        CGRect frame = imageView->frame();
        frame.size = fitted;
        imageView->setFrame(frame);
        scrollView->setContentSize(fitted);
        const CGPoint middle = ext::boundsCenter(*scrollView);
        imageView->setCenter({middle.x, middle.y + verticalMargin});
    }

    auto handler = fadeInHandler.lock();
    // With start index 2, the page for index 3 fades in the first time, a later page for index 3
    // shows its photo at once, and the page for index 2 never fades. If the record is gone, the
    // image is set without a fade and nothing is marked.
    if (handler && !handler->wasPresented(index) && index != startIndex) {
        auto weak = weakPage();
        UIView::transition(
            scrollView, fadeInDuration, UIViewAnimationOptions::transitionCrossDissolve,
            [weak, image] {
                if (auto page = weak.lock()) page->imageView->setImage(image);
            },
            [handler, index = index](bool) { handler->addPresentedImageIndex(index); });
        return;
    }
    imageView->setImage(image);
    if (handler) handler->addPresentedImageIndex(index);
}

void ImageViewController::configureScrollView() {
    scrollView->showsHorizontalScrollIndicator = false;
    scrollView->showsVerticalScrollIndicator = false;
    scrollView->setDelegate(std::weak_ptr<UIScrollViewDelegate>(weakPage().lock()));
    scrollView->decelerationRate = UIScrollView::decelerationRateFast;
    scrollView->setContentInset({});
    scrollView->setContentOffset({0, 0});
    scrollView->setContentSize(itemContentSize);
    scrollView->minimumZoomScale = minimumZoomScale;
    scrollView->maximumZoomScale = maximumZoomScale;
    auto weak = weakPage();
    // Offset changes are passed on at all times, but observeValue() ignores them unless a swipe
    // has recorded its direction. The returned number is what the destructor needs to unregister.
    contentOffsetObserver_ = scrollView->addContentOffsetObserver([weak](CGPoint offset) {
        if (auto page = weak.lock()) page->observeValue("contentOffset", offset);
    });
    scrollView->bounces = true;
}

void ImageViewController::configureGestureRecognizers() {
    auto weak = weakPage();
    singleTapRecognizer->addTarget([weak](UIGestureRecognizer& recognizer) {
        if (auto page = weak.lock()) page->scrollViewDidSingleTap(static_cast<UITapGestureRecognizer&>(recognizer));
    });
    singleTapRecognizer->numberOfTapsRequired = 1;
    scrollView->addGestureRecognizer(singleTapRecognizer);

    doubleTapRecognizer->addTarget([weak](UIGestureRecognizer& recognizer) {
        if (auto page = weak.lock()) page->scrollViewDidDoubleTap(static_cast<UITapGestureRecognizer&>(recognizer));
    });
    doubleTapRecognizer->numberOfTapsRequired = 2;
    scrollView->addGestureRecognizer(doubleTapRecognizer);
    // A single tap now waits until the double tap has failed. Without this, the first tap of a
    // double tap would toggle the decorations before the zoom begins.
    singleTapRecognizer->require(doubleTapRecognizer);

    panGestureRecognizer->addTarget([weak](UIGestureRecognizer& recognizer) {
        if (auto page = weak.lock()) {
            page->scrollViewDidSwipeToDismiss(static_cast<UIPanGestureRecognizer&>(recognizer));
        }
    });
    // Makes the pan ask gestureRecognizerShouldBegin() before it starts, which leaves ordinary
    // sideways drags to the pager.
    panGestureRecognizer->setDelegate(std::weak_ptr<UIGestureRecognizerDelegate>(weakPage().lock()));
    view()->addGestureRecognizer(panGestureRecognizer);
}

void ImageViewController::createViewHierarchy() {
    scrollView->addSubview(imageView);
    view()->addSubview(scrollView);
}

void ImageViewController::centerImageViewAndSpinner() {
    const CGPoint middle = ext::boundsCenter(*scrollView);
    const CGPoint lifted{middle.x, middle.y + verticalMargin};
    imageView->setCenter(lifted);
    activityIndicatorView->setCenter(lifted);
}

void ImageViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(ColorName::black.color());
}

void ImageViewController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    // This must come before the centering below, which reads the margin. Without a footer there is
    // nothing to make room for, so the lift of 77 is dropped; if the gallery is gone, the margin
    // stays as it was.
    if (auto gallery = delegate.lock(); gallery && !gallery->isExistFooterView()) verticalMargin = 0;
    const CGRect bounds = view()->bounds();
    scrollView->setFrame(bounds);
    blackOverlayView->setFrame(bounds);
    centerImageViewAndSpinner();
}

void ImageViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    if (auto gallery = delegate.lock()) gallery->imageViewControllerDidAppear(*this);
}

void ImageViewController::viewDidDisappear(bool animated) {
    UIViewController::viewDidDisappear(animated);
    // A page that comes back into view starts at rest, and only at this scale does
    // scrollViewDidSwipeToDismiss() accept a swipe.
    scrollView->setZoomScale(minimumZoomScale);
}

void ImageViewController::adjustImageViewForRotation() {
    // Zero bounds mean no photo has been fitted, so there is no shape to keep. A device lying flat
    // gives no portrait or landscape to fit to.
    if (imageView->bounds() == CGRect{}) return;
    if (isFlat(UIOrientationState::current().deviceOrientation) || isAnimating) return;
    // closeAnimation() reads the same flag and waits while a re-fit holds it, and a close in
    // progress makes this method return early, so the two do not move the photo at the same time.
    isAnimating = true;
    const CGRect fittedBounds = imageView->bounds();
    auto weak = weakPage();
    UIView::animate(
        rotationAnimationDuration,
        [weak, fittedBounds] {
            auto page = weak.lock();
            if (!page) return;
            CGRect bounds = page->imageView->bounds();
            bounds.size = aspectFitContentSize(rotationAdjustedBounds().size, fittedBounds.size);
            page->imageView->setBounds(bounds);
            page->scrollView->setZoomScale(page->minimumZoomScale);
        },
        [weak](bool) {
            if (auto page = weak.lock()) page->isAnimating = false;
        });
}

void ImageViewController::viewWillTransition(CGSize size, UIViewControllerTransitionCoordinator& coordinator) {
    UIViewController::viewWillTransition(size, coordinator);
    rotate(size, coordinator);
}

// Runs beside the system's own size change. The target size is passed in rather than read from the
// view, which may still have its old bounds, and a page without an image is left alone.
void ImageViewController::rotate(CGSize toBoundingSize, UIViewControllerTransitionCoordinator& transitionCoordinator) {
    auto weak = weakPage();
    transitionCoordinator.animate([weak, toBoundingSize] {
        auto page = weak.lock();
        if (!page || !page->imageView->image()) return;
        CGRect bounds = page->imageView->bounds();
        bounds.size = aspectFitContentSize(toBoundingSize, bounds.size);
        page->imageView->setBounds(bounds);
        page->scrollView->setZoomScale(page->minimumZoomScale);
    });
}
