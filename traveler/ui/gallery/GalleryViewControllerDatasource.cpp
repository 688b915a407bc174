/*
 * Turns a swipe to the next or previous photo into a freshly made page. The pager hands over the
 * page it is on; both data source calls go to one helper that reads that page's photo index, steps
 * it by one, wraps or stops at the ends, and asks the factory for the page. The start index and
 * the shared fade-in record stay in the factory, so the data source deals in indices only.
 */
#include "traveler/ui/gallery/GalleryViewControllerDatasource.h"

#include "traveler/ui/gallery/ImageFadeInHandler.h"
#include "traveler/ui/gallery/ImageProvider.h"
#include "traveler/ui/gallery/ImageViewController.h"

ImageViewControllerFactory::ImageViewControllerFactory(std::shared_ptr<ImageProvider> imageProvider,
                                                       std::shared_ptr<UIView> displacedView, int imageCount,
                                                       int startIndex, GalleryConfiguration configuration,
                                                       std::shared_ptr<ImageFadeInHandler> fadeInHandler,
                                                       std::weak_ptr<ImageViewControllerDelegate> delegate)
    : imageProvider_(std::move(imageProvider)),
      displacedView_(std::move(displacedView)),
      imageCount_(imageCount),
      startIndex_(startIndex),
      configuration_(std::move(configuration)),
      fadeInHandler_(std::move(fadeInHandler)),
      delegate_(std::move(delegate)) {}

// Does not check the index itself; neighbour() passes only 0 to imageCount_ - 1. The delegate is
// locked anew for each page, so a page made after the gallery has gone gets a null delegate.
std::shared_ptr<ImageViewController> ImageViewControllerFactory::createImageViewController(int index) const {
    return ImageViewController::make(imageProvider_, configuration_, imageCount_, displacedView_, startIndex_, index,
                                     index == startIndex_, fadeInHandler_, delegate_.lock());
}

GalleryViewControllerDatasource::GalleryViewControllerDatasource(
    std::shared_ptr<ImageViewControllerFactory> imageControllerFactory, int imageCount,
    GalleryPagingMode galleryPagingMode)
    : imageControllerFactory_(std::move(imageControllerFactory)),
      imageCount_(imageCount),
      // One photo has nothing to wrap around to.
      galleryPagingMode_(imageCount > 1 ? galleryPagingMode : GalleryPagingMode::standard) {}

std::shared_ptr<UIViewController> GalleryViewControllerDatasource::viewControllerBefore(UIPageViewController&,
                                                                                       UIViewController& viewController) {
    return neighbour(viewController, -1);
}

std::shared_ptr<UIViewController> GalleryViewControllerDatasource::viewControllerAfter(UIPageViewController&,
                                                                                      UIViewController& viewController) {
    return neighbour(viewController, +1);
}

std::shared_ptr<UIViewController> GalleryViewControllerDatasource::neighbour(UIViewController& viewController,
                                                                             int step) const {
    auto* page = dynamic_cast<ImageViewController*>(&viewController);
    if (!page || !imageControllerFactory_) return nullptr;
    const int index = page->index;
    if (index < 0 || index >= imageCount_) return nullptr;
    int next = index + step;
    if (next < 0 || next >= imageCount_) {
        if (galleryPagingMode_ != GalleryPagingMode::carousel) return nullptr;
        // Adding imageCount_ before the remainder keeps the step below zero positive, since -1 % 5
        // is -1 in C++. With 5 photos, back from 0 gives (-1 + 5) % 5 = 4, and on from 4 gives (5
        // + 5) % 5 = 0.
        next = (next + imageCount_) % imageCount_;
    }
    return imageControllerFactory_->createImageViewController(next);
}
