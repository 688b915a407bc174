/*
 * Links a page kind's segue identifier to a factory that makes a new page controller each time.
 * The registration is tied to the container's class, which calls it before its pager loads.
 */
#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailCourseItemsViewController.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailItemsViewController.h"

namespace {

template <class Page>
void registerItemPage(KOZNewOfferDetailItemsTitle kind) {
    UIStoryboardSegue::registerSegue<KOZNewOfferDetailItemsViewController>(
        kind.segueIdentifier(), [] { return std::static_pointer_cast<UIViewController>(std::make_shared<Page>()); });
}

}  // namespace

// The page screens behind the container's page segues, one line per page.
void KOZNewOfferDetailItemsViewController::registerPageSegues() {
    registerItemPage<KOZNewOfferDetailCourseItemsViewController>(KOZNewOfferDetailItemsTitle::courses);
}
