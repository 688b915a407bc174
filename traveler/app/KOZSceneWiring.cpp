/*
 * Links storyboard, scene and segue names to the code that builds their controllers, and registers
 * the nibs of the rows. wireScenes() is the one entry: nibs first, then the screens area by area,
 * with the trip scenes grouped in a helper. Most calls hand over to the screen's or area's own
 * register function. The two entries written out here join classes of different areas: a review
 * screen behind a trips segue, and a review controller behind a name the UI base holds. No call
 * takes a result from another.
 */
#include "traveler/app/KOZSceneWiring.h"

#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "traveler/app/KOZSearchScenes.h"
#include "traveler/config/Storyboard.h"
#include "traveler/features/accommodation/KOZAccommodationNibs.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelViewController.h"
#include "traveler/features/account/KOZLoginEmailViewController.h"
#include "traveler/features/account/KOZSignUpViewController.h"
#include "traveler/features/account/KOZVerifyInputPhoneNumberViewController.h"
#include "traveler/features/account/profile/KOZProfileScreens.h"
#include "traveler/features/account/settings/KOZProfileSettingScenes.h"
#include "traveler/features/account/signup/KOZSignUpByEmailTableViewCell.h"
#include "traveler/features/home/rows/KOZHomeRowNibs.h"
#include "traveler/features/hotdeals/KOZHotdealsNibs.h"
#include "traveler/features/messaging/KOZAskListViewController.h"
#include "traveler/features/messaging/KOZMessageDetailViewController.h"
#include "traveler/features/messaging/KOZMessageListBackgroundView.h"
#include "traveler/features/messaging/cells/KOZMessageDetailTableViewCells.h"
#include "traveler/features/notifications/KOZNotificationScreens.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailViewController.h"
#include "traveler/features/offer_detail/rows/KOZOfferDetailRowNibs.h"
#include "traveler/features/offer_list/KOZOfferListNibs.h"
#include "traveler/features/places/KOZChooseDateCalendarViewController.h"
#include "traveler/features/places/KOZSelectCityViewController.h"
#include "traveler/features/places/country/KOZCountryListForRegionViewController.h"
#include "traveler/features/places/country/KOZCountryTopRows.h"
#include "traveler/features/reviews/KOZPhotoDetailViewController.h"
#include "traveler/features/reviews/KOZRegistReviewViewController.h"
#include "traveler/features/reviews/KOZWriteReviewTextViewController.h"
#include "traveler/features/reviews/rows/KOZRegistReviewRowNibs.h"
#include "traveler/features/reviews/rows/KOZReviewDetailRowNibs.h"
#include "traveler/features/reviews/rows/KOZReviewRowNibs.h"
#include "traveler/features/rewards/KOZRewardsScenes.h"
#include "traveler/features/search/rows/KOZSearchRowNibs.h"
#include "traveler/features/trips/KOZTripListScenes.h"
#include "traveler/features/trips/KOZTripsNibs.h"
#include "traveler/features/trips/cancel/KOZReservationCancelScenes.h"
#include "traveler/features/trips/detail/KOZReservationDetailViewController.h"
#include "traveler/features/trips/detail/KOZReservationPriceAndTicketScenes.h"
#include "traveler/features/trips/detail/KOZWaitInvoiceAndExtraInfoScenes.h"
#include "traveler/features/trips/documents/KOZTripConfirmationFormSubTitleWithDetailTableViewCell.h"
#include "traveler/features/wishlist/KOZWishlistNibs.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/base/KOZPhotoDetailScreen.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableItemCells.h"

#include <memory>
#include <string>

namespace {

// Every nib of the rows the screens show, once.
void registerRowNibs() {
    // The sets shared by several features come first (cells, carousels, insetable rows), then
    // those of the single features.
    registerCellNibs();
    registerCarouselCellNibs();
    registerInsetableRowNibs();
    registerHomeRowNibs();
    registerOfferListNibs();
    registerOfferDetailRowNibs();
    registerTripsNibs();
    registerSearchRowNibs();
    registerMessageDetailRowNibs();
    // Reviews have three sets: this one, the detail rows on the next line and the registration
    // rows further down. The names are close, but they are separate calls and none stands in for
    // another.
    registerReviewRowNibs();
    registerReviewDetailRowNibs();
    registerHotdealsNibs();
    registerAccommodationNibs();
    registerRegistReviewRowNibs();
    registerCountryTopNibs();
    registerCountryListForRegionNibs();
    registerNotificationNibs();
    registerWishlistNibs();
    // Messaging's second set, beside registerMessageDetailRowNibs() above; both calls are needed.
    registerMessagingNibs();
    registerOlderSignUpRowNibs();
}

// The trips' scenes of "Reservation": the two trip lists the profile tab
// opens by name, the reservation detail with its documents, price, ticket,
// invoice and cancel scenes, and the review writer its segue reaches.
void registerTripScenes() {
    registerTripListScenes();
    KOZReservationDetailViewController::registerStoryboard();
    registerTripDocuments();
    registerReservationPriceAndTicketScenes();
    registerWaitInvoiceAndExtraInfoScenes();
    registerReservationCancelScenes();
    // The identifier is plain text that the compiler cannot check: it must stay equal to the one
    // the reservation detail performs, and renaming the review class does not change it.
    UIStoryboardSegue::registerSegue<KOZReservationDetailViewController>("KOZRegistReviewViewController", [] {
        // Each call builds a new writer as the first screen of a new navigation controller, so two
        // openings share neither the writer nor its stack. The cast makes the lambda return the
        // base pointer instead of the concrete type.
        return std::static_pointer_cast<UIViewController>(
            std::make_shared<KOZNavigationController>(std::make_shared<KOZRegistReviewViewController>()));
    });
}

}  // namespace

void wireScenes() {
    // Ahead of the scenes, so that the row nibs are in place by the time a screen can be built by
    // name.
    registerRowNibs();
    // The hotel destination search of "Main_v2" the accommodation home opens.
    KOZMainV3SearchForHotelViewController::registerStoryboard();
    // The review writer the review screens open by its scene name.
    KOZRegistReviewViewController::registerStoryboard();
    KOZWriteReviewTextViewController::registerStoryboard();
    KOZMessageDetailViewController::registerStoryboard();
    // Gives the review writer its second way in: the scene registered above opens it by name,
    // while the segue added here wraps it in a navigation controller. A change to how the writer
    // is set up has to hold for both.
    registerTripScenes();
    // The notification centre, the notification settings and the customer
    // service, scenes of "Profile".
    registerNotificationScenes();
    registerProfileScenes();
    registerProfileSettingScenes();
    registerRewardsScenes();
    KOZAskListViewController::registerStoryboard();
    // Adds three entries: two that build the unified search and one for the legacy search.
    registerSearchScenes();
    // The same registration that registerSignUpScenes() makes; running both leaves one entry, as
    // the later call replaces the earlier.
    KOZSignUpViewController::registerStoryboard();
    KOZLoginEmailViewController::registerStoryboard();
    KOZVerifyInputPhoneNumberViewController::registerStoryboard();
    // The travel-date calendar and the city selector, opened by scene name.
    KOZChooseDateCalendarViewController::registerStoryboard();
    KOZSelectCityViewController::registerStoryboard();
    KOZNewOfferDetailViewController::registerStoryboard();
    // The review-photo viewer the photo strips open by its name.
    UIStoryboard::registerScene(std::string(Storyboard::common.filename()), KOZPhotoDetailScreen::storyboardIdentifier, [] {
        // The name comes from KOZPhotoDetailScreen while the controller is the reviews feature's
        // own class, so this entry is what joins the two. A different viewer can be put behind the
        // same name by changing this factory alone.
        return std::static_pointer_cast<UIViewController>(std::make_shared<KOZPhotoDetailViewController>());
    });
}
