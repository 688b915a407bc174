#include "traveler/features/offer_detail/KOZNewOfferDetailViewController.h"

void KOZNewOfferDetailViewController::pagingPhotoCollection(int) {}

void KOZNewOfferDetailViewController::presentPhotoGallery(int, const std::shared_ptr<UIImageView>&) {}

void KOZNewOfferDetailViewController::updateHeaderView(CGFloat) {}
