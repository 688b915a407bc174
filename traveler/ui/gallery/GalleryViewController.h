#pragma once

#include "platform/ui/controllers/UIPageViewController.h"
#include "platform/ui/controllers/UIViewControllerTransitioning.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "traveler/ui/gallery/GalleryConfiguration.h"
#include "traveler/ui/gallery/ImageViewControllerDelegate.h"

#include <functional>
#include <memory>

class GalleryPresentTransition;
class GalleryViewControllerDatasource;
class ImageFadeInHandler;
class ImageProvider;
class ImageViewController;
class ImageViewControllerFactory;
class UIButton;
class UIWindow;

// The full-screen photo gallery: a horizontal pager of image pages, one per
// photo, opened out of the thumbnail the user tapped (the displaced view)
// and laid under three optional decorations (header, footer, close button).
//
// A photo screen makes one with make(), may set `headerView`, `footerView`
// and the four completions, and presents it (ext::presentImageGallery). The
// presentation keeps the gallery alive; the gallery owns its data source,
// page factory, fade-in record and present transition, and is its own
// transitioning delegate (present: GalleryPresentTransition; dismissal: the
// system's). Pages are made lazily, never reused, and reach the gallery
// only through ImageViewControllerDelegate, held weakly.
//
// Construction (GalleryViewController.cpp) walks the configuration (a later item of a kind wins), raises the
// application window above the status bar when `statusBarHidden` asks,
// installs the start page hidden until the present transition ends and
// observes the device orientation. GalleryViewControllerDecorations.cpp
// lays out and toggles the decorations, turns the view with the device in a
// portrait-only application, and closes.
//
// Bad input: make() answers null, so nothing is presented, for a count
// below 1, a start index outside the photos, a count beyond the list of a
// provider that knows its list, or a missing provider or displaced view.
// Leaving the gallery, by any way, puts back the window level, the status
// bar's hidden state and style, and the thumbnail's border width as they
// were before it opened. A close asked during a rotation runs when the
// rotation ends. Main thread only.
class GalleryViewController : public UIPageViewController,
                              public UIViewControllerTransitioningDelegate,
                              public ImageViewControllerDelegate {
public:
    static std::shared_ptr<GalleryViewController> make(std::shared_ptr<ImageProvider> imageProvider,
                                                       std::shared_ptr<UIView> displacedView, int imageCount,
                                                       int startIndex,
                                                       GalleryConfiguration configuration = defaultGalleryConfiguration(),
                                                       std::shared_ptr<UIView> headerView = nullptr,
                                                       std::shared_ptr<UIView> footerView = nullptr);
    ~GalleryViewController() override;

    std::shared_ptr<UIView> headerView;
    std::shared_ptr<UIView> footerView;
    int currentIndex = 0;
    std::function<void()> launchedCompletion;
    std::function<void(int index)> landedPageAtIndexCompletion;
    std::function<void()> closedCompletion;
    std::function<void()> swipedToDismissCompletion;

    // What construction settled, for the pages, the present transition and tests.
    int imageCount() const { return imageCount_; }
    int startIndex() const { return startIndex_; }
    const std::shared_ptr<UIButton>& closeButton() const { return closeButton_; }
    const GalleryConfiguration& configuration() const { return configuration_; }
    GalleryPagingMode galleryPagingMode() const { return galleryPagingMode_; }
    CloseButtonLayout closeLayout() const { return closeLayout_; }
    HeaderLayout headerLayout() const { return headerLayout_; }
    FooterLayout footerLayout() const { return footerLayout_; }
    bool statusBarHidden() const { return statusBarHidden_; }
    bool isRotating() const { return isAnimating_; }
    const std::shared_ptr<GalleryPresentTransition>& presentTransition() const { return presentTransition_; }
    const std::shared_ptr<GalleryViewControllerDatasource>& galleryDatasource() const { return galleryDatasource_; }

    // The close button's accessibility identifier when its maker gave none.
    static constexpr const char* closeButtonIdentifier = "gallery.close";
    static constexpr double presentTransitionDuration = 0.25;
    static constexpr CGFloat swipeToDismissFadeOutAccelerationFactor = 6.0;
    static constexpr double toggleHeaderFooterAnimationDuration = 0.15;
    static constexpr double decorationsFadeOutDuration = 0.1;
    static constexpr double closeAnimationDuration = 0.2;
    static constexpr double rotationAnimationDuration = 0.2;

    // --- page view controller
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    // The application takes the light style while the gallery is on top.
    UIStatusBarStyle preferredStatusBarStyle() const override { return UIStatusBarStyle::lightContent; }

    // --- decorations, rotation and closing (GalleryViewControllerDecorations.cpp)
    void configureHeaderView();
    void configureFooterView();
    void configureCloseButton();
    void configurePresentTransition();
    void createViewHierarchy();
    void layoutCloseButton();
    void layoutHeaderView();
    void layoutFooterView();
    // On every device orientation change.
    void rotate();
    // The black overlay hiding the screen behind during a rotation, already
    // put into the presenting screen's view when there is one.
    std::shared_ptr<UIView> applyOverlayView();
    // The close button's action.
    void close();
    // The final dismissal, with a cross-dissolve.
    void innerClose();

    // --- transitioning delegate
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForPresented(
        const std::shared_ptr<UIViewController>& presented, const std::shared_ptr<UIViewController>& presenting,
        const std::shared_ptr<UIViewController>& source) override;
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForDismissed(
        const std::shared_ptr<UIViewController>& dismissed) override;

    // --- page events
    void imageViewController(ImageViewController& controller, double distanceToEdge) override;
    void imageViewControllerDidSingleTap(ImageViewController& controller) override;
    void imageViewControllerDidAppear(ImageViewController& controller) override;
    bool isHiddenDecorationViews() const override { return isDecorationViewsHidden_; }
    bool isExistFooterView() const override { return footerView != nullptr; }

    // A swipe took the gallery away: the page calls this before the gallery
    // is dismissed, so that it can put the application back as it found it.
    void swipedToDismiss();

    // Made by make() only.
    GalleryViewController(std::shared_ptr<ImageProvider> imageProvider, std::shared_ptr<UIView> displacedView,
                          int imageCount, int startIndex, GalleryConfiguration configuration,
                          std::shared_ptr<UIView> headerView, std::shared_ptr<UIView> footerView,
                          const GalleryOptions& options);

private:
    void setUpFirstPage();
    std::shared_ptr<ImageViewController> currentPage() const;
    void setDecorationsAlpha(CGFloat alpha);
    void runClose();
    // Window level, status bar and thumbnail border back as they were; once.
    void restoreApplicationChrome();

    std::shared_ptr<UIButton> closeButton_;
    std::shared_ptr<ImageProvider> imageProvider_;
    std::shared_ptr<UIView> displacedView_;
    int imageCount_ = 0;
    int startIndex_ = 0;
    std::shared_ptr<GalleryViewControllerDatasource> galleryDatasource_;
    std::shared_ptr<ImageFadeInHandler> fadeInHandler_;
    GalleryPagingMode galleryPagingMode_ = GalleryPagingMode::standard;
    bool isDecorationViewsHidden_ = false;
    bool isAnimating_ = false;
    GalleryConfiguration configuration_;
    CloseButtonLayout closeLayout_ = CloseButtonLayout::pinLeft(25, 16);
    HeaderLayout headerLayout_ = HeaderLayout::center(25);
    FooterLayout footerLayout_ = FooterLayout::center(25);
    bool statusBarHidden_ = false;
    std::shared_ptr<GalleryPresentTransition> presentTransition_;
    std::shared_ptr<ImageViewControllerFactory> imageControllerFactory_;
    NotificationToken orientationObserver_;

    // What the gallery found before it changed it, put back when it leaves.
    bool savedStatusBarHidden_ = false;
    UIStatusBarStyle savedStatusBarStyle_ = UIStatusBarStyle::default_;
    bool savedStatusBar_ = false;
    bool restored_ = false;
    bool closePending_ = false;
};
