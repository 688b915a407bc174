/*
 * Joins features that do not name each other by filling slots on shared structs: a slot gets a
 * function that builds a screen, pushes a route or takes an application step. The screens are
 * built when a slot is called, not while the wiring runs, so the wiring needs no window or
 * signed-in account. Makers set a new screen's parameters and handlers before they return it, and
 * leave showing it to the caller; the route slots do the showing themselves. Small functions group
 * the slots by area, and `wireFeatureScreens` at the end runs them all. Running it again
 * overwrites the same slots.
 */
#include "traveler/app/KOZFeatureScreensWiring.h"

#include "traveler/app/KOZAuthScreensWiring.h"
#include "traveler/app/AppDelegate.h"
#include "traveler/app/routes/OfferRoutes.h"
#include "traveler/extensions/ui/Util.h"
#include "traveler/ui/tab_paging/sorvik/SorvikViewController.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/features/reviews/KOZReviewsScreens.h"
#include "traveler/features/guide/KOZGuideScreens.h"
#include "traveler/features/messaging/KOZMessagingScreens.h"
#include "traveler/features/offer_list/KOZOfferListNibs.h"
#include "traveler/features/offer_list/KOZOfferListScreens.h"
#include "traveler/features/places/KOZLandmarksViewController.h"
#include "traveler/features/places/KOZCountryCityFilterViewController.h"
#include "traveler/features/places/country/KOZCountryListForRegionViewController.h"
#include "traveler/features/places/country/KOZCountryTopRows.h"
#include "traveler/features/places/KOZPlacesScreens.h"
#include "traveler/app/routes/KOZNavigator.h"
#include "traveler/ui/base/KOZBaseScreens.h"
#include "traveler/app/routes/AccommodationRoutes.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/features/search/KOZSearchViewController.h"
#include "traveler/features/places/KOZChooseDateCalendarViewController.h"
#include "traveler/features/places/KOZSelectCityViewController.h"
#include "traveler/features/accommodation/KOZAccommodationListViewController.h"
#include "traveler/features/accommodation/KOZAccommodationNibs.h"
#include "traveler/features/accommodation/KOZAccommodationScreens.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelViewController.h"
#include "traveler/features/accommodation/people_room/KOZSelectAccommodationPeopleRoomCountViewController.h"
#include "traveler/features/offer_list/KOZOffersListCalendarViewController.h"
#include "traveler/features/wishlist/KOZWishlistContainerViewController.h"
#include "traveler/features/wishlist/KOZWishlistNibs.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/config/KOZServiceToast.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/app/routes/WebRoutes.h"
#include "traveler/features/accommodation/KOZAccommodationHomeViewController.h"
#include "traveler/features/home/KOZMainV2Screens.h"
#include "traveler/features/home/KOZMainV2ViewController.h"
#include "traveler/features/home/rows/KOZHomeRowNibs.h"
#include "traveler/features/messaging/KOZMessageDetailViewController.h"
#include "traveler/features/messaging/cells/KOZMessageDetailTableViewCells.h"
#include "traveler/features/search/rows/KOZSearchRowNibs.h"
#include "traveler/features/account/KOZLoginEmailViewController.h"
#include "traveler/features/account/KOZVerifyInputPhoneNumberViewController.h"
#include "traveler/features/account/KOZSignUpViewController.h"
#include "traveler/features/account/signup/KOZSignUpByEmailTableViewCell.h"
#include "traveler/features/account/profile/KOZProfileScreens.h"
#include "traveler/features/account/profile/KOZProfileViewController.h"
#include "traveler/features/account/settings/KOZProfileSettingScenes.h"
#include "traveler/features/booking/KOZReserveViewController.h"
#include "traveler/features/booking/KOZWebViewScreens.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailViewController.h"
#include "traveler/features/offer_detail/KOZOfferDetailScreens.h"
#include "traveler/features/offer_detail/rows/KOZOfferDetailRowNibs.h"
#include "traveler/features/screens/KOZDebugChangeHostViewController.h"
#include "traveler/features/screens/KOZCommonForLogoutStateViewController.h"
#include "traveler/features/screens/KOZGoogleMapViewController.h"
#include "traveler/features/screens/KOZLoginViewController.h"
#include "traveler/features/screens/KOZOfferDetailShareViewController.h"
#include "traveler/features/screens/KOZScreensScreens.h"
#include "traveler/features/onboarding/KOZOnboardingScreens.h"
#include "traveler/features/onboarding/KOZTutorialAgreeNotificationViewController.h"
#include "traveler/ui/kit/splash/SplashRevealView.h"
#include "traveler/features/hotdeals/KOZTourTicketViewController.h"
#include "traveler/features/reviews/KOZPhotoDetailViewController.h"
#include "traveler/features/reviews/KOZRegistReviewViewController.h"
#include "traveler/features/reviews/KOZWriteReviewTextViewController.h"
#include "traveler/features/reviews/KOZReviewDetailViewController.h"
#include "traveler/features/reviews/KOZReviewGYGListViewController.h"
#include "traveler/features/reviews/KOZReviewGYGListViewModel.h"
#include "traveler/features/reviews/rows/KOZReviewDetailRowNibs.h"
#include "traveler/features/reviews/rows/KOZRegistReviewRowNibs.h"
#include "traveler/features/messaging/KOZAskListViewController.h"
#include "traveler/features/messaging/KOZMessageListBackgroundView.h"
#include "traveler/features/trips/KOZTravelerCanceledTripViewController.h"
#include "traveler/features/trips/KOZTravelerFinishedTripViewController.h"
#include "traveler/features/trips/KOZTravelerReadyViewController.h"
#include "traveler/features/trips/KOZTripsNibs.h"
#include "traveler/features/hotdeals/KOZHotdealsNibs.h"
#include "traveler/features/trips/KOZTripsScreens.h"
#include "traveler/features/trips/cancel/KOZReservationCancelScenes.h"
#include "traveler/features/trips/detail/KOZReservationDetailViewController.h"
#include "traveler/features/trips/detail/KOZReservationPriceAndTicketScenes.h"
#include "traveler/features/trips/detail/KOZWaitInvoiceAndExtraInfoScenes.h"
#include "traveler/features/notifications/KOZNotificationScreens.h"
#include "traveler/features/screens/KOZConfirmNotificationViewController.h"
#include "traveler/features/rewards/KOZInviteFriendViewController.h"
#include "traveler/features/rewards/KOZRewardsScenes.h"
#include "traveler/features/trips/documents/KOZTripConfirmationFormSubTitleWithDetailTableViewCell.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "traveler/config/Storyboard.h"
#include "traveler/features/reviews/KOZRegistScorePopupViewController.h"
#include "traveler/features/reviews/KOZReviewMenuViewController.h"
#include "traveler/features/reviews/rows/KOZReviewRowNibs.h"
#include "traveler/models/trips/KOZReviewPopupReservation.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/base/KOZTabBarController.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableItemCells.h"

#include <memory>
#include <string>

namespace {

// Makers two structs share: one function each, so the two slots cannot
// drift apart.

// The push-consent result dialog (the tutorial's consent and the
// notification settings).
std::shared_ptr<UIViewController> consentResultDialog(bool agreed, std::function<void()> completed) {
    auto dialog = std::make_shared<KOZConfirmNotificationViewController>();
    dialog->agreed = agreed;
    // The registration flag is read once, while the dialog is built; a later change in the
    // delegate does not reach this dialog. Without the application's delegate the dialog keeps its
    // own starting value.
    if (auto delegate = AppDelegate::shared()) dialog->isRegistRemoteNotification = delegate->isRegistRemoteNotification;
    dialog->completedHandler = std::move(completed);
    return dialog;
}

// The e-mail sign-up that tells its opener when the sign-up has completed
// (the tutorial, a booking page's sign-up link).
std::shared_ptr<UIViewController> emailSignUp(std::function<void()> didFinishSignUp) {
    // Name, e-mail and token stay as the view model starts them, unlike in the `makeSignUp` slot
    // of `wireAuthScreens`, which takes them from its caller. The type has to be set here, since
    // the same screen class also serves the other sign-up types.
    auto screen = std::make_shared<KOZSignUpViewController>();
    screen->viewModel->type = SignUpType::email;
    screen->viewModel->didFinishSignUpHandler = std::move(didFinishSignUp);
    return screen;
}

// The offer list of a link's parameters (the offer list page, a place page).
void pushOffers(const Variant::Map& parameter) { (void)navigator().push(KOZNavigatorOffers(parameter)); }

// The switch to the main window, only under the application's own delegate
// (the tutorial, the dormant-account notice).
void changeApplicationWindowToMain() {
    // The delegate is looked up at the moment of the call, so the function can be stored in a slot
    // before a delegate exists. With none, the call does nothing.
    if (auto delegate = AppDelegate::shared()) delegate->changeApplicationWindowToMain();
}

// The offer list page's rows, and the screens it opens but may not name.
void wireOfferList() {
    // Held by reference: a plain `auto` would fill a copy and leave the shared struct's slots as
    // they were.
    auto& screens = KOZOfferListScreens::shared();
    screens.offersRoute = pushOffers;
    screens.makeLandmarks = [](const std::shared_ptr<KOZCountry>& country, const std::shared_ptr<KOZCity>& city) {
        auto screen = std::make_shared<KOZLandmarksViewController>();
        // The members are matched by position: country, city, and a third one that this way in
        // leaves unset.
        screen->viewParam = KOZLandmarksViewParam{country, city, std::nullopt};
        // The cast changes the pointer's type only. The object keeps its own class, so a caller
        // can still cast it back down, and ownership stays shared.
        return std::static_pointer_cast<UIViewController>(screen);
    };
    screens.makeFilterScreen = [](const KOZCountryCityFilterViewParam& param,
                                  std::function<void(const KOZCountryCityFilterData&)> completed) {
        auto screen = std::make_shared<KOZCountryCityFilterViewController>();
        screen->viewParam = param;
        // The handler is moved into the screen, which from then on holds it. What it captures
        // therefore lives at least as long as the screen keeps it, and a handler that captures the
        // screen strongly would keep both alive.
        screen->completedFilterHandler = std::move(completed);
        return std::static_pointer_cast<UIViewController>(screen);
    };
    screens.makeAccommodationPage = [](const std::shared_ptr<KOZCountry>& country, const std::shared_ptr<KOZCity>& city,
                                       KOZOfferListScreens::CountryCityHandler requestCompleteHandler) {
        auto page = std::make_shared<KOZAccommodationListViewController>();
        page->viewParam = KOZAccommodationListViewParam{country, city, std::nullopt};
        // The page reports the country and city back through this handler, so it is attached
        // before the page is returned and no request made after that can miss it.
        page->requestCompleteHandler = std::move(requestCompleteHandler);
        return std::static_pointer_cast<UIViewController>(page);
    };
}

// Where a place page's router and the landmark list lead beyond their
// feature.
void wirePlaces() {
    auto& routes = KOZPlacesScreens::shared();
    routes.offers = pushOffers;
    // The route gets plain, non-owning pointers, null where the place is absent. The caller's
    // shared pointers keep the country and the city alive until `push` returns. The result of the
    // push is dropped on purpose, so a caller of this slot does not learn whether a screen was
    // opened.
    routes.lodgings = [](const std::shared_ptr<KOZCountry>& country, const std::shared_ptr<KOZCity>& city,
                         const std::optional<Variant::Map>& parameters) {
        (void)navigator().push(KOZNavigatorLodgings(country.get(), city.get(), parameters));
    };
    routes.offerList = [](UIViewController& from, const Parameters::OfferList::ListType& type) {
        // `from` has to be owned by a `shared_ptr` already: `shared_from_this` throws
        // `std::bad_weak_ptr` for an object that is not, which includes one still in its
        // constructor. The cast then brings the pointer to the type that `push` takes, whichever
        // base class supplies `shared_from_this`.
        KOZNavigator(KOZNavigator::offerList{type}).push(std::dynamic_pointer_cast<UIViewController>(from.shared_from_this()));
    };
    routes.offer = [](UIViewController& from, const std::shared_ptr<KOZOfferLeastProtocol>& offer) {
        KOZNavigator(KOZNavigator::offer{offer}).push(std::dynamic_pointer_cast<UIViewController>(from.shared_from_this()));
    };
    // For a caller that holds just the number and no offer object. It leads through another
    // `KOZNavigator` case than the slot above, and has the same need of an owned `from`.
    routes.offerWithID = [](UIViewController& from, std::int64_t offerID) {
        KOZNavigator(KOZNavigator::offerWithID{offerID}).push(std::dynamic_pointer_cast<UIViewController>(from.shared_from_this()));
    };
}

// The home tab and what its screen opens of other features.
void wireHomeScreen() {
    // A new navigation stack with a new home screen comes out of each call; nothing is kept
    // between calls, so a rebuilt tab bar starts at the home screen's root.
    KOZTabBarController::screens().home = [] {
        return std::make_shared<KOZNavigationController>(std::make_shared<KOZMainV2ViewController>());
    };
    auto& home = KOZMainV2Screens::shared();
    home.flightsRoute = [](const KOZMainV2Screens::FlightPage& page) -> std::unique_ptr<KOZDeeplinkable> {
        using Kind = KOZMainV2Screens::FlightPage::Kind;
        // The home feature's own page kinds are turned into the web view's page types here, so the
        // home feature needs no knowledge of the latter. There is no `default`, which lets a
        // compiler that checks enum switches warn when a kind is added without a case.
        switch (page.kind) {
        case Kind::main: return std::make_unique<KOZNavigatorFlights>(FlightWebViewPage::main{});
        // `urlString` is read for this kind alone; for the other kinds whatever it holds is
        // ignored.
        case Kind::custom: return std::make_unique<KOZNavigatorFlights>(FlightWebViewPage::custom{page.urlString});
        case Kind::myPage: return std::make_unique<KOZNavigatorFlights>(FlightWebViewPage::myPage{});
        case Kind::list: return std::make_unique<KOZNavigatorFlights>(FlightWebViewPage::list{});
        case Kind::completeReservation:
            return std::make_unique<KOZNavigatorFlights>(FlightWebViewPage::completeReservation{});
        }
        // Reached only when `kind` holds a value outside the cases above. The caller then gets a
        // null route.
        return nullptr;
    };
    home.makeRegistScorePopup = [](const std::shared_ptr<UIViewController>& parent,
                                   std::shared_ptr<KOZReviewPopupReservationProtocol> reservation,
                                   std::function<void(const KOZRating&)> save) {
        auto popup = std::make_shared<KOZRegistScorePopupViewController>();
        popup->parentVC = parent;
        popup->reservationForReview = std::move(reservation);
        // Runs with the rating the traveller gave. The popup itself does not open the review
        // writer here; that is the separate slot `makeRegistReview` below, which takes a rating
        // too.
        popup->saveActionCompleteHandler = std::move(save);
        return std::static_pointer_cast<UIViewController>(popup);
    };
    home.makeRegistReview = [](std::shared_ptr<KOZReviewPopupReservationProtocol> reservation,
                               const KOZRating& rating) {
        auto writer = std::make_shared<KOZRegistReviewViewController>();
        // A null reservation gives the ID 0 instead of a call through a null pointer. With a
        // reservation whose `ID()` is 42, the view model gets both 42 and the reservation itself.
        writer->viewModel->reservationID = reservation ? reservation->ID() : 0;
        // This way in fills `reservationForReview`, while the one from the past trips fills
        // `reservation`. They are separate members of the same view model, so code that changes
        // the writer has to allow for either being the one that was set.
        writer->viewModel->reservationForReview = reservation;
        writer->viewModel->rating = rating;
        // The caller gets the navigation controller and not the writer. The writer's parameters
        // are therefore set above, before it is wrapped.
        return std::static_pointer_cast<UIViewController>(std::make_shared<KOZNavigationController>(writer));
    };
    home.makeTourTicketHome = [] { return std::make_shared<KOZTourTicketViewController>(); };
    home.makeAccommodationHome = [] { return std::make_shared<KOZAccommodationHomeViewController>(); };
    // The tutorial's consent screen is used again for the home tab, with the caller's completion
    // as the sole difference set here.
    home.makeEventAllowMessage = [](std::function<void()> completion) {
        auto consent = std::make_shared<KOZTutorialAgreeNotificationViewController>();
        consent->completionHandler = std::move(completion);
        return std::static_pointer_cast<UIViewController>(consent);
    };
    // This slot and `finishSplash` go through static functions of `SplashRevealView`, so no view
    // passes through the slots and the caller has none to keep between the two calls.
    home.showSplash = [] { SplashRevealView::splashViewWithBackgroundColor(); };
    home.finishSplash = [](std::function<void()> completion) {
        SplashRevealView::finishWithCompletion(std::move(completion));
    };
}

// What the past trips screen opens of the review features.
void wirePastTrips() {
    auto& screens = KOZTripsScreens::shared();
    screens.makeRegistReview = [](std::optional<std::int64_t> reservationID,
                                  std::shared_ptr<KOZReservationProtocol> reservation) {
        auto writer = std::make_shared<KOZRegistReviewViewController>();
        // The ID and the reservation are set independently of each other. Without an ID the view
        // model keeps its starting value; the ID is not taken from the reservation here, so a
        // caller that wants it set has to pass it.
        if (reservationID) writer->viewModel->reservationID = *reservationID;
        writer->viewModel->reservation = std::move(reservation);
        return std::static_pointer_cast<UIViewController>(std::make_shared<KOZNavigationController>(writer));
    };
    screens.makeReviewDetail = [](std::shared_ptr<KOZReservationProtocol> reservation) {
        auto review = std::make_shared<KOZReviewDetailViewController>();
        // The reservation goes in through a setter and not by assigning a member, unlike in the
        // writer's maker above.
        review->viewModel->setReservation(std::move(reservation));
        return std::static_pointer_cast<UIViewController>(review);
    };
}

// The review writer the reservation detail's segue reaches, and the
// customer service its app-bar button pushes.
void wireReservationDetail() {
    KOZTripsScreens::shared().prepareRegistReview = [](UIViewController& reviewForm, std::int64_t reservationID) {
        // The segue has made the screen already, so this slot just fills it in and returns
        // nothing. A screen of another class gives a null pointer and is left untouched. The ID is
        // the one thing handed over; the reservation object is not.
        if (auto* writer = dynamic_cast<KOZRegistReviewViewController*>(&reviewForm))
            writer->viewModel->reservationID = reservationID;
    };
    // The notifications' scene of "Profile", as the profile tab opens it.
    KOZTripsScreens::shared().makeCustomerService = [] { return makeProfileScene(kKOZProfileCSViewController); };
}

// The consent result dialog the notification settings present.
void wireNotifications() { KOZNotificationScreens::shared().makeResultDialog = consentResultDialog; }

// The reservation detail the chat's banner opens for one reservation.
void wireChat() {
    KOZMessagingScreens::shared().makeReservationDetail = [](std::int64_t reservationID) {
        // The scene is found by its identifier, so the string has to match the one it is
        // registered under. `wireScenes` does the registering and has to have run before this slot
        // is called, though not before it is filled.
        auto detail = std::dynamic_pointer_cast<KOZReservationDetailViewController>(
            UIStoryboard(std::string(Storyboard::reservation.filename()))
                .instantiateViewController("KOZReservationDetailViewController"));
        // A scene that is missing or of another class makes `detail` null. The ID is then skipped,
        // and the cast below passes the null on to the caller.
        if (detail) detail->reservationID = reservationID;
        return std::static_pointer_cast<UIViewController>(detail);
    };
}

// The wish-list tab while someone is signed in.
void wireWishlist() {
    // Handed out without a navigation controller around it, while the home and profile tabs come
    // inside a `KOZNavigationController`. Code that expects a navigation controller at the root of
    // a tab has to allow for both.
    KOZTabBarController::screens().wishlist = [] {
        return std::static_pointer_cast<UIViewController>(std::make_shared<KOZWishlistContainerViewController>());
    };
}

// The profile tab, the invitation screen it opens, and the social sign-up
// the sign-up screen opens through the router.
void wireProfileTab() {
    KOZTabBarController::screens().profile = [] {
        // The profile screen is the root of a navigation stack of its own, made anew on each call.
        return std::static_pointer_cast<UIViewController>(
            std::make_shared<KOZNavigationController>(std::make_shared<KOZProfileViewController>()));
    };
    auto& account = KOZProfileScreens::shared();
    account.makeInviteFriend = [] {
        return std::static_pointer_cast<UIViewController>(std::make_shared<KOZInviteFriendViewController>());
    };
    // Unlike the maker above, this slot presents the sign-up itself and returns nothing. The
    // strings come by value and are moved on, so the caller's own copies are not affected.
    account.presentSignupSNS = [](SignUpType signupType, std::optional<std::string> name,
                                  std::optional<std::string> email, std::string token) {
        KOZNavigator::presentSignupSNS(signupType, std::move(name), std::move(email), std::move(token));
    };
}

// The reservations tab, made for the tab bar while someone is signed in.
void wireReservationsTab() {
    // Like the wish list, the screen comes without a navigation controller around it.
    KOZTabBarController::screens().travelerReady = [] {
        return std::static_pointer_cast<UIViewController>(std::make_shared<KOZTravelerReadyViewController>());
    };
}

// What the wish-list, message and reservation tabs show while nobody is
// signed in.
void wireLogoutPlaceholder() {
    KOZTabBarController::screens().logoutPlaceholder = [](EmptyTabbarMenu menu) {
        auto placeholder = std::make_shared<KOZCommonForLogoutStateViewController>();
        // One class serves all the signed-out tabs, and this value is what tells it which tab it
        // stands for. It is set before the screen is returned, so it is in place when the view
        // loads.
        placeholder->tabbarMenu = menu;
        return std::static_pointer_cast<UIViewController>(placeholder);
    };
}

// The messages tab, made from its scene ("Ask") for the tab bar while
// someone is signed in.
void wireMessagesTab() {
    KOZTabBarController::screens().askList = [] {
        // The scene is returned as the storyboard gives it, with no check of its class, since no
        // parameter is set on it. It depends on the scene's registration in the same way as the
        // chat's reservation detail.
        return UIStoryboard(std::string(Storyboard::ask.filename())).instantiateViewController("KOZAskListViewController");
    };
}

// Every screen's travel dates (the offer lists', a hotel or guesthouse
// stay's, a wished city's) open the offer lists' date sheet.
void wireDateSheet() { KOZBaseScreens::shared().makeDateSheet = KOZOffersListCalendarViewController::factory(); }

// The people-and-room sheet the accommodation home opens.
void wireHotelSearch() {
    KOZAccommodationScreens::shared().makePeopleRoomSheet =
        [](std::int64_t adults, std::int64_t children, std::int64_t rooms,
           KOZAccommodationScreens::PeopleRoomHandler handler) -> std::shared_ptr<UIViewController> {
        auto sheet = std::make_shared<KOZSelectAccommodationPeopleRoomCountViewController>();
        // The three counts go in as they come, with no limits applied here: 2 adults, 1 child and
        // 1 room arrive as 2, 1 and 1. All three share one integer type, so the compiler would not
        // notice two of them swapped.
        sheet->initAdultCount = adults;
        sheet->initChildCount = children;
        sheet->initRoomCount = rooms;
        // The way the choice travels back: the slot returns the sheet at once, and the caller
        // hears of new counts through this handler later.
        sheet->updateDataHandler = std::move(handler);
        return sheet;
    };
}

// What the tutorial and the push consent open, and the application steps
// they and the dormant-account notice take (the push registration, the
// switch to the main window, only under the application's own delegate).
void wireOnboarding() {
    auto& onboarding = KOZOnboardingScreens::shared();
    // The same function that `wireAuthScreens` puts in the account service's slot, so a change to
    // the prompt's making reaches both.
    onboarding.makeLogin = makeLoginPrompt;
    onboarding.makeSignUp = emailSignUp;
    onboarding.makeResultDialog = consentResultDialog;
    onboarding.registRemoteNotification = [] {
        // The delegate is asked for on each call and not captured when the slot is filled. With no
        // application delegate the request for push registration does nothing.
        if (auto delegate = AppDelegate::shared()) delegate->registRemoteNotification();
    };
    onboarding.changeApplicationWindowToMain = changeApplicationWindowToMain;
    // The dormant-account notice reads its own struct, so the one function goes into a second
    // slot. Filling just one of the two would leave the other way to the main window without
    // effect.
    KOZScreensScreens::shared().changeApplicationWindowToMain = changeApplicationWindowToMain;
}

// What the offer detail opens: the booking, the meeting-place map, the
// share sheet and the review menu.
void wireOfferDetail() {
    KOZOfferDetailScreens::shared().makeReserve = [](const std::shared_ptr<KOZOfferProtocol>& offer,
                                                    std::weak_ptr<KOZReserveViewControllerDelegate> delegate) {
        auto reserve = std::make_shared<KOZReserveViewController>();
        reserve->offer = offer;
        // The delegate comes as a weak pointer and is passed on as one, so this maker takes no
        // share in its ownership. The offer is a shared pointer and stays alive with the booking
        // screen that holds it.
        reserve->delegate = std::move(delegate);
        return std::static_pointer_cast<UIViewController>(reserve);
    };
    KOZOfferDetailScreens::shared().makeMeetingPlaceMap = [](CLLocationCoordinate2D coordinate) {
        auto map = std::make_shared<KOZGoogleMapViewController>();
        // The coordinate is a plain value copied into the map screen, so the map does not depend
        // on the offer it came from.
        map->location = coordinate;
        return std::static_pointer_cast<UIViewController>(map);
    };
    KOZOfferDetailScreens::shared().makeShareSheet = [](const std::shared_ptr<KOZOfferProtocol>& offer) {
        auto sheet = std::make_shared<KOZOfferDetailShareViewController>();
        sheet->offer = offer;
        return std::static_pointer_cast<UIViewController>(sheet);
    };
    KOZOfferDetailScreens::shared().makeReviewMenu = [](const std::shared_ptr<KOZOfferDetailProtocol>& detail) {
        auto menu = std::make_shared<KOZReviewMenuViewController>();
        // From an offer, the menu gets the whole detail through a setter. From a guide page,
        // `wireGuideAndReviews` gives the same class a guide's ID and a count instead. A change to
        // the menu has to keep both ways in working.
        menu->setOfferDetail(detail);
        return std::static_pointer_cast<UIViewController>(menu);
    };
}

// A guide page's see-more row, and the review menu's partner tab.
void wireGuideAndReviews() {
    KOZGuideScreens::shared().makeReviewList = [](std::int64_t guideID, std::int64_t reviewsCount) {
        auto menu = std::make_shared<KOZReviewMenuViewController>();
        // No offer detail is set on this way in. The count comes from the guide page, so the menu
        // has a number before it has loaded any review of its own.
        menu->guideID = guideID;
        menu->reviewsCount = reviewsCount;
        return std::static_pointer_cast<UIViewController>(menu);
    };
    // The menu's partner tab: the outside partner's reviews of the answer.
    KOZReviewsScreens::shared().makePartnerPage =
        [](const std::shared_ptr<KOZReviewMenuViewController>& menu,
           const std::vector<std::shared_ptr<KOZIstanbulReviewProtocol>>& istanbulReviews) {
            auto page = std::make_shared<KOZReviewGYGListViewController>();
            // The vector is copied, while the reviews in it stay shared with the caller. Adding to
            // or removing from the caller's list later does not alter this page's list.
            page->viewModel->istanbulReviews = istanbulReviews;
            // The menu fills two roles for the page, as the tab container and as the delegate, so
            // both members have to be set to the same object.
            page->tabContainerVC = menu;
            page->delegate = menu;
            return std::static_pointer_cast<UIViewController>(page);
        };
}

// A booking page's sign-up link.
void wireWebView() { KOZWebViewScreens::shared().makeEmailSignUp = emailSignUp; }

// The development build's host switcher.
void wireDeveloperMenu() {
#ifdef KOZ_DEVELOPER_MENU
    // Compiled only where the macro is defined. Without it the function is still there with an
    // empty body, so its call in `wireFeatureScreens` needs no condition of its own.
    KOZBaseScreens::shared().makeDebugChangeHost = [] {
        return std::static_pointer_cast<UIViewController>(std::make_shared<KOZDebugChangeHostViewController>());
    };
#endif
}

}  // namespace

// No slot is filled by two of these functions, so their order does not matter. They are local to
// this source file and run from here alone: a new group of slots stays empty until its function is
// added to the list. The scenes that some makers look up have to be registered by the time a slot
// is called.
void wireFeatureScreens() {
    wireDateSheet();
    wireHotelSearch();
    wireChat();
    wireOnboarding();
    wireHomeScreen();
    wirePastTrips();
    wireReservationDetail();
    wireNotifications();
    wireReservationsTab();
    wireWishlist();
    wireProfileTab();
    wireMessagesTab();
    wireLogoutPlaceholder();
    wireOfferList();
    wirePlaces();
    wireOfferDetail();
    wireGuideAndReviews();
    wireWebView();
    wireDeveloperMenu();
}
