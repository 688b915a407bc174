#pragma once

#include "platform/ui/controllers/UIPageViewController.h"
#include "traveler/ui/gallery/GalleryConfiguration.h"

#include <memory>

class ImageFadeInHandler;
class ImageProvider;
class ImageViewController;
class ImageViewControllerDelegate;

// Makes a gallery's pages: a new ImageViewController for every call, never
// cached, showing the thumbnail's image until the photo arrives exactly on
// the start photo's pages. Holds the fade-in record strongly and the
// gallery (the pages' delegate) weakly. Main thread only.
class ImageViewControllerFactory {
public:
    ImageViewControllerFactory(std::shared_ptr<ImageProvider> imageProvider, std::shared_ptr<UIView> displacedView,
                               int imageCount, int startIndex, GalleryConfiguration configuration,
                               std::shared_ptr<ImageFadeInHandler> fadeInHandler,
                               std::weak_ptr<ImageViewControllerDelegate> delegate);

    std::shared_ptr<ImageViewController> createImageViewController(int index) const;

private:
    std::shared_ptr<ImageProvider> imageProvider_;
    std::shared_ptr<UIView> displacedView_;
    int imageCount_;
    int startIndex_;
    GalleryConfiguration configuration_;
    std::shared_ptr<ImageFadeInHandler> fadeInHandler_;
    std::weak_ptr<ImageViewControllerDelegate> delegate_;
};

// The gallery pager's data source: the page before and after a page, by its
// photo index. `standard` ends at the first and last photo; `carousel` wraps
// around, except with a single photo, which never pages. A page that is not
// an image page, or whose index lies outside the photos, has no neighbours.
// Owns the factory. Main thread only.
class GalleryViewControllerDatasource : public UIPageViewControllerDataSource {
public:
    GalleryViewControllerDatasource(std::shared_ptr<ImageViewControllerFactory> imageControllerFactory, int imageCount,
                                    GalleryPagingMode galleryPagingMode);

    GalleryPagingMode galleryPagingMode() const { return galleryPagingMode_; }

    std::shared_ptr<UIViewController> viewControllerBefore(UIPageViewController& pageViewController,
                                                           UIViewController& viewController) override;
    std::shared_ptr<UIViewController> viewControllerAfter(UIPageViewController& pageViewController,
                                                          UIViewController& viewController) override;

private:
    std::shared_ptr<UIViewController> neighbour(UIViewController& viewController, int step) const;

    std::shared_ptr<ImageViewControllerFactory> imageControllerFactory_;
    int imageCount_;
    GalleryPagingMode galleryPagingMode_;
};
