#include "traveler/features/reviews/KOZPhotoDetailViewController.h"

void KOZPhotoDetailViewController::setupData(const KOZPhotoDetailSetup& setup) {
    setup_ = setup;
    source_ = Source::none;
    isMoreData_ = false;
    // Photos given outright are all the viewer shows.
    if (setup.photos) return;
    if (setup.countryKeyName && setup.countryName) {
        source_ = Source::country;
        setup_.offerID.reset();
    } else if (setup.offerID) {
        source_ = Source::offer;
    } else if (setup.guideID && setup.guideName) {
        source_ = Source::guide;
    }
    if (setup.totalCount > 0 && setup.query) {
        currentPage_ = 1;
        isMoreData_ = !setup.reviews || static_cast<int>(setup.reviews->size()) < setup.totalCount;
        source_ = Source::search;
    }
}
