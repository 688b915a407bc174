/*
 * Builds the paging gallery, presents it through its own animator and puts the application's
 * status bar and window level back when it leaves. make() checks its input, constructs the object,
 * then wires the parts that need a reference to a shared gallery: page factory, data source, first
 * page and orientation observer. The first page stays hidden until the present transition
 * completes. Status bar values are saved on first appearance, and the closing paths meet in one
 * restore step that takes effect once.
 */
#include "traveler/ui/gallery/GalleryViewController.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIInterfaceOrientation.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/ui/gallery/GalleryPresentTransition.h"
#include "traveler/ui/gallery/GalleryViewControllerDatasource.h"
#include "traveler/ui/gallery/ImageFadeInHandler.h"
#include "traveler/ui/gallery/ImageProvider.h"
#include "traveler/ui/gallery/ImageViewController.h"
#include "traveler/ui/gallery/SomeImageProvider.h"

#include <string>

namespace {

// The pager's options: the gap between pages, kept as the 32-bit number the
// pager reads.
UIPageViewController::Options galleryPagerOptions(CGFloat imageDividerWidth) {
    return {{std::string(UIPageViewControllerOptionInterPageSpacingKey),
             static_cast<double>(static_cast<float>(imageDividerWidth))}};
}

// A provider that knows its list refuses a count beyond it; others are
// taken at their word.
bool galleryCountFitsProvider(const ImageProvider& provider, int imageCount) {
    auto* list = dynamic_cast<const SomeImageProvider*>(&provider);
    if (!list) return true;
    // A provider without a list is refused, as is a count larger than the list; a smaller count
    // passes and shows just the first entries.
    return list->urls && imageCount <= static_cast<int>(list->urls->size());
}

}  // namespace

std::shared_ptr<GalleryViewController> GalleryViewController::make(std::shared_ptr<ImageProvider> imageProvider,
                                                                   std::shared_ptr<UIView> displacedView,
                                                                   int imageCount, int startIndex,
                                                                   GalleryConfiguration configuration,
                                                                   std::shared_ptr<UIView> headerView,
                                                                   std::shared_ptr<UIView> footerView) {
    // The null checks come first because the last test dereferences the provider. A count of 3
    // accepts start indexes 0 to 2.
    if (!imageProvider || !displacedView || imageCount < 1 || startIndex < 0 || startIndex >= imageCount ||
        !galleryCountFitsProvider(*imageProvider, imageCount))
        return nullptr;
    // Read before the configuration is moved into the constructor call. Working the options out
    // inside that call could read a configuration already moved from, as argument order is not
    // fixed.
    const GalleryOptions options = galleryOptions(configuration);
    auto gallery = std::make_shared<GalleryViewController>(std::move(imageProvider), std::move(displacedView),
                                                           imageCount, startIndex, std::move(configuration),
                                                           std::move(headerView), std::move(footerView), options);
    // Weak references to the gallery exist only once make_shared has returned, which is why the
    // wiring below is done here and not in the constructor.
    std::weak_ptr<GalleryViewController> weak = gallery;

    // The gallery owns the factory, so the factory gets the gallery as a weak delegate; a strong
    // one would form a cycle and neither would be freed.
    gallery->imageControllerFactory_ = std::make_shared<ImageViewControllerFactory>(
        gallery->imageProvider_, gallery->displacedView_, gallery->imageCount_, gallery->startIndex_,
        gallery->configuration_, gallery->fadeInHandler_, std::weak_ptr<ImageViewControllerDelegate>(gallery));
    gallery->galleryDatasource_ = std::make_shared<GalleryViewControllerDatasource>(
        gallery->imageControllerFactory_, gallery->imageCount_, gallery->galleryPagingMode_);
    gallery->dataSource = gallery->galleryDatasource_;

    // The gallery is its own transitioning delegate, which is how the platform gets to the
    // animator methods at the end. This and the custom style have to be set before presentation to
    // take effect.
    gallery->transitioningDelegate = std::weak_ptr<UIViewControllerTransitioningDelegate>(gallery);
    gallery->modalPresentationStyle = UIModalPresentationStyle::custom;
    gallery->extendedLayoutIncludesOpaqueBars = true;

    // A window one level above the status bar covers it, which hides the bar without changing its
    // own state. restoreApplicationChrome sets the level back to normal.
    if (auto window = UIApplication::shared().delegateWindow())
        window->windowLevel = gallery->statusBarHidden_ ? UIWindowLevelStatusBar + 1 : UIWindowLevelNormal;

    // Calls sharedController(), so it has to run after the gallery is under shared ownership.
    gallery->setUpFirstPage();

    gallery->orientationObserver_ = NotificationCenter::defaultCenter().addObserver(
        UIDeviceOrientationDidChangeNotification, [weak](const Notification&) {
            // The notification centre keeps this block until the destructor removes it; a strong
            // capture would keep the gallery alive and the destructor from running.
            if (auto self = weak.lock()) self->rotate();
        });
    return gallery;
}

// The options arrive ready-made because the base class needs the divider width before any member
// exists. The present transition is built from displacedView_ and isDecorationViewsHidden_, so
// both must stay declared ahead of it in the class: members are initialised in declaration order,
// not in the order listed here.
GalleryViewController::GalleryViewController(std::shared_ptr<ImageProvider> imageProvider,
                                             std::shared_ptr<UIView> displacedView, int imageCount, int startIndex,
                                             GalleryConfiguration configuration, std::shared_ptr<UIView> headerView,
                                             std::shared_ptr<UIView> footerView, const GalleryOptions& options)
    : UIPageViewController(UIPageViewControllerTransitionStyle::scroll,
                           UIPageViewControllerNavigationOrientation::horizontal,
                           galleryPagerOptions(options.imageDividerWidth)),
      headerView(std::move(headerView)),
      footerView(std::move(footerView)),
      currentIndex(startIndex),
      closeButton_(options.closeButton),
      imageProvider_(std::move(imageProvider)),
      displacedView_(std::move(displacedView)),
      imageCount_(imageCount),
      startIndex_(startIndex),
      fadeInHandler_(std::make_shared<ImageFadeInHandler>()),
      galleryPagingMode_(options.pagingMode),
      isDecorationViewsHidden_(options.hideDecorationViewsOnLaunch),
      configuration_(std::move(configuration)),
      closeLayout_(options.closeLayout),
      headerLayout_(options.headerViewLayout),
      footerLayout_(options.footerViewLayout),
      statusBarHidden_(options.statusBarHidden),
      presentTransition_(std::make_shared<GalleryPresentTransition>(presentTransitionDuration, displacedView_,
                                                                    isDecorationViewsHidden_)) {}

GalleryViewController::~GalleryViewController() {
    // Ends the registration made in make(), so the centre does not keep a block for a gallery that
    // is gone.
    NotificationCenter::defaultCenter().removeObserver(orientationObserver_);
}

void GalleryViewController::setUpFirstPage() {
    auto self = std::static_pointer_cast<GalleryViewController>(sharedController());
    auto page = ImageViewController::make(imageProvider_, configuration_, imageCount_, displacedView_, startIndex_,
                                          startIndex_, true, fadeInHandler_, self);
    setViewControllers({page}, UIPageViewControllerNavigationDirection::forward, false);
    page->view()->setHidden(true);
    // The gallery owns the transition and the transition owns this callback, so the gallery is
    // captured weakly to avoid a cycle. The page is captured strongly and can be shown even if the
    // gallery has gone.
    std::weak_ptr<GalleryViewController> weak = self;
    // The start page stays hidden while the thumbnail's image flies into
    // place, then takes over from it.
    presentTransition_->completion = [page, weak] {
        page->view()->setHidden(false);
        // launchedCompletion is looked up when the transition ends, not when this callback is
        // made, so a screen can still set it after make() returns.
        if (auto self = weak.lock())
            if (self->launchedCompletion) self->launchedCompletion();
    };
}

void GalleryViewController::viewDidAppear(bool animated) {
    UIPageViewController::viewDidAppear(animated);
    auto& application = UIApplication::shared();
    // Saves once only. On a second appearance the style would already be the light one set below,
    // and saving again would lose the application's own.
    if (!savedStatusBar_) {
        savedStatusBar_ = true;
        savedStatusBarHidden_ = application.isStatusBarHidden();
        savedStatusBarStyle_ = application.statusBarStyle();
    }
    application.setStatusBarStyle(UIStatusBarStyle::lightContent, false);
}

void GalleryViewController::viewDidDisappear(bool animated) {
    UIPageViewController::viewDidDisappear(animated);
    // The gallery presents nothing, so it disappears only when it leaves:
    // the close and swipe paths have put things back already, this catches
    // a dismissal from elsewhere.
    restoreApplicationChrome();
}

void GalleryViewController::restoreApplicationChrome() {
    // Closing by swipe runs this first and viewDidDisappear runs it again. The flag makes the
    // second call do nothing, so it cannot overwrite what the screen underneath has set in
    // between.
    if (restored_) return;
    restored_ = true;
    if (auto window = UIApplication::shared().delegateWindow()) window->windowLevel = UIWindowLevelNormal;
    // The width is present only if the thumbnail's image flew; after a plain fade-in the border
    // was not touched and is left alone.
    if (auto width = presentTransition_->displacedViewBorderWidth()) displacedView_->layer().borderWidth = *width;
    // Without a prior viewDidAppear there are no saved values, and writing the defaults would
    // change a status bar the gallery had not altered.
    if (savedStatusBar_) {
        auto& application = UIApplication::shared();
        application.setStatusBarHidden(savedStatusBarHidden_);
        application.setStatusBarStyle(savedStatusBarStyle_, false);
    }
}

// Restores at the time of the swipe rather than waiting for the view to disappear.
void GalleryViewController::swipedToDismiss() { restoreApplicationChrome(); }

std::shared_ptr<ImageViewController> GalleryViewController::currentPage() const {
    const auto& pages = viewControllers();
    // Null when the pager holds no page, or when its first controller is not an image page, so
    // callers need to check.
    return pages.empty() ? nullptr : std::dynamic_pointer_cast<ImageViewController>(pages.front());
}

std::shared_ptr<UIViewControllerAnimatedTransitioning> GalleryViewController::animationControllerForPresented(
    const std::shared_ptr<UIViewController>&, const std::shared_ptr<UIViewController>&,
    const std::shared_ptr<UIViewController>&) {
    // Has to be this stored instance: it carries the callback from setUpFirstPage that unhides the
    // first page, and the border width that is read back on closing.
    return presentTransition_;
}

std::shared_ptr<UIViewControllerAnimatedTransitioning> GalleryViewController::animationControllerForDismissed(
    const std::shared_ptr<UIViewController>&) {
    // Null means no custom animator, so the platform's standard dismissal applies.
    return nullptr;
}
