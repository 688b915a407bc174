#include "traveler/features/offer_detail/KOZNewOfferDetailHeaderViewModel.h"

std::shared_ptr<KOZNewOfferDetailHeaderViewModel> KOZNewOfferDetailHeaderViewModel::make(
    std::shared_ptr<UICollectionView>, const std::vector<std::shared_ptr<KOZPhotoProtocol>>&, PagingHandler,
    PresentPhotoGalleryHandler) {
    return std::make_shared<KOZNewOfferDetailHeaderViewModel>();
}
