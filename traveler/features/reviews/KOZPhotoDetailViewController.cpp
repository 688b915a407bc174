#include "traveler/features/reviews/KOZPhotoDetailViewController.h"

void KOZPhotoDetailViewController::setupData(const KOZPhotoDetailSetup& setup) {
    setup_ = setup;
    source_ = Source::none;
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
}
