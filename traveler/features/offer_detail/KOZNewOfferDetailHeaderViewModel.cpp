/*
 * Builds the photo strip and answers its events. The factory wraps each photo in an item model,
 * puts the models in one section and makes the strip model the delegate. When the strip needs a
 * page, the item model dequeues a cell and hands itself over, and the cell loads the image. Taps
 * and settled swipes come back through the delegate methods, which turn them into calls to the two
 * handlers.
 */
#include "traveler/features/offer_detail/KOZNewOfferDetailHeaderViewModel.h"

#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailViewController.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"

#include <algorithm>
#include <cmath>

KOZNewOfferDetailHeaderCollectionViewModel::KOZNewOfferDetailHeaderCollectionViewModel(
    std::shared_ptr<KOZPhotoProtocol> photo)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZNewOfferDetailHeaderCollectionViewCell>()),
      photo(std::move(photo)) {}

std::shared_ptr<UICollectionViewCell> KOZNewOfferDetailHeaderCollectionViewModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    // The identifier given to the base class in the constructor must be the one the cell is
    // registered under in the factory below, as both come from the same cell type.
    auto cell = dequeue<KOZNewOfferDetailHeaderCollectionViewCell>(collectionView, indexPath);
    cell->configure(sharedSelf<KOZNewOfferDetailHeaderCollectionViewModel>());
    return cell;
}

void KOZNewOfferDetailHeaderCollectionViewCell::buildInterface() {
    setAccessibilityIdentifier(KOZNewOfferDetailViewController::photoIdentifier);
    // A cell made without a frame has no size yet, so this frame is only a start; the layout pass
    // fits the image view to the real bounds.
    auto image = std::make_shared<UIImageView>(CGRect{{0, 0}, bounds().size});
    image->setTag(imageViewTag);
    image->setContentMode(UIViewContentMode::scaleAspectFill);
    image->setClipsToBounds(true);
    contentView()->addSubview(image);
}

void KOZNewOfferDetailHeaderCollectionViewCell::layoutSubviews() {
    KOZCollectionViewCell2::layoutSubviews();
    if (auto image = viewWithTag(imageViewTag)) image->setFrame({{0, 0}, bounds().size});
}

void KOZNewOfferDetailHeaderCollectionViewCell::configure(
    const std::shared_ptr<KOZNewOfferDetailHeaderCollectionViewModel>& item) {
    model = item;
    std::optional<std::string> url;
    if (item && item->photo)
        if (auto urls = item->photo->urls()) url = urls->medium();
    // The load is called even without an address, because a reused cell may still hold the image
    // of the photo it showed before.
    if (auto image = std::dynamic_pointer_cast<UIImageView>(viewWithTag(imageViewTag))) ext::load(*image, url);
}

std::shared_ptr<KOZNewOfferDetailHeaderViewModel> KOZNewOfferDetailHeaderViewModel::make(
    std::shared_ptr<UICollectionView> collectionView, const std::vector<std::shared_ptr<KOZPhotoProtocol>>& photos,
    PagingHandler pagingHandler, PresentPhotoGalleryHandler presentPhotoGalleryHandler) {
    auto model = std::make_shared<KOZNewOfferDetailHeaderViewModel>();
    model->collectionView = collectionView;
    model->pagingHandler = std::move(pagingHandler);
    model->presentPhotoGalleryHandler = std::move(presentPhotoGalleryHandler);
    model->collectionViewDataSource = CollectionViewDataSource::make(collectionView);
    // The handlers and the data source are already set at this point, so a model without a strip
    // still has its fields filled.
    if (!collectionView) return model;

    // The cell type has to be registered before the reload below, which makes the strip ask for
    // cells. The factory also builds the cell's interface, so the tagged image view exists before
    // the first configure.
    collectionView->registerCell(
        [] {
            auto cell = std::make_shared<KOZNewOfferDetailHeaderCollectionViewCell>();
            cell->buildInterface();
            return std::static_pointer_cast<UICollectionViewCell>(cell);
        },
        ext::reuseIdentifier<KOZNewOfferDetailHeaderCollectionViewCell>());
    auto section = std::make_shared<CollectionViewSection>(0);
    for (const auto& photo : photos) section->append(std::make_shared<KOZNewOfferDetailHeaderCollectionViewModel>(photo));
    model->collectionViewDataSource->addSection(section);

    collectionView->setDelegate(std::static_pointer_cast<UICollectionViewDelegate>(model));
    collectionView->scrollsToTop = false;
    collectionView->reloadData();
    return model;
}

std::optional<CGSize> KOZNewOfferDetailHeaderViewModel::sizeForItemAt(UICollectionView& view, UICollectionViewLayout&,
                                                                      const IndexPath&) {
    // Read from the strip's current bounds, so a page is as wide as the strip. The page arithmetic
    // after a swipe depends on that.
    return view.bounds().size;
}

void KOZNewOfferDetailHeaderViewModel::didSelectItemAt(UICollectionView& view, const IndexPath& indexPath) {
    // The strip returns a cell only for a page that is on screen, so there may be none.
    auto cell = view.cellForItem(indexPath);
    if (!cell) return;
    auto image = std::dynamic_pointer_cast<UIImageView>(cell->viewWithTag(KOZNewOfferDetailHeaderCollectionViewCell::imageViewTag));
    if (!image || !image->image()) return;
    if (presentPhotoGalleryHandler) presentPhotoGalleryHandler(indexPath.item(), image);
}

void KOZNewOfferDetailHeaderViewModel::scrollViewDidEndDecelerating(UIScrollView& scrollView) {
    const CGFloat width = scrollView.frame().size.width;
    const CGFloat x = scrollView.contentOffset().x;
    // Written as a negation so that a width that is not a number is refused along with zero and
    // negative ones. It keeps the division below valid.
    if (!(width > 0) || !std::isfinite(x)) return;
    // Half-way onto the next page counts as being on it.
    const double page = std::floor((x - width / 2) / width) + 1;
    // An offset past the pages (a bounce) names the nearest page.
    const int items = collectionView ? collectionView->numberOfItems(0) : 0;
    // Kept at zero or above because clamp needs its upper bound not to be below its lower one; an
    // empty strip therefore reports page 1. Clamping before the cast also keeps a far offset
    // within the range of int.
    const double last = std::max(0, items - 1);
    if (pagingHandler) pagingHandler(static_cast<int>(std::clamp(page, 0.0, last)) + 1);
}
