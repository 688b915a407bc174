#include "traveler/app/routes/ReservationRoutes.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "traveler/app/routes/RouteSupport.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/features/reviews/KOZRegistReviewViewController.h"
#include "traveler/features/trips/detail/KOZReservationDetailViewController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "traveler/config/Storyboard.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/auth/KOZLoginState.h"

namespace {

void presentLogin() {
    navigator().presentURL(URLConvertible("koz://signin"), {}, Navigator::navigationController());
}

// Signed in: the route's screen over the top screen, else the reservations tab.
bool openSignedIn(const KOZNavigatorProtocol& route, const URLConvertible& url, const URLMatchValues& values,
                  const std::any& context) {
    if (route_support::presentOnTop(route.viewControllerFactory(url, values, context))) return true;
    route_support::moveToTab(TabBarMenu::reservation);
    return false;
}

}  // namespace

bool KOZNavigatorReservations::handlerFactory(const URLConvertible&, const URLMatchValues&,
                                              const std::any&) const {
    if (!isLogin()) {
        presentLogin();
        return false;
    }
    return route_support::moveToTab(TabBarMenu::reservation);
}

KOZNavigatorReservationsDetail::KOZNavigatorReservationsDetail(const KOZReservationLeastProtocol& reservation)
    : KOZIdRoute(reservation.ID()) {}

bool KOZNavigatorReservationsDetail::handlerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                    const std::any& context) const {
    if (!isLogin()) {
        // A visitor cannot see a reservation: ask for the login that would let them.
        presentLogin();
        return true;
    }
    return openSignedIn(*this, url, values, context);
}

std::shared_ptr<UIViewController> KOZNavigatorReservationsDetail::viewControllerFactory(const URLConvertible&,
                                                                                        const URLMatchValues& values,
                                                                                        const std::any&) const {
    auto id = matchInteger(values, "id");
    if (!id) return nullptr;
    // The scene of "Reservation" once the application has registered it.
    const std::string storyboard(Storyboard::reservation.filename());
    const std::string scene = "KOZReservationDetailViewController";
    auto screen = UIStoryboard::hasScene(storyboard, scene)
                      ? std::dynamic_pointer_cast<KOZReservationDetailViewController>(
                            UIStoryboard(storyboard).instantiateViewController(scene))
                      : std::make_shared<KOZReservationDetailViewController>();
    if (!screen) return nullptr;
    screen->reservationID = *id;
    NotificationCenter::defaultCenter().post(ext::NotificationName::reservationsUpdateList);
    return screen;
}

KOZNavigatorReservationsCreateReview::KOZNavigatorReservationsCreateReview(
    const KOZReservationLeastProtocol& reservation)
    : KOZIdRoute(reservation.ID()) {}

bool KOZNavigatorReservationsCreateReview::handlerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                          const std::any& context) const {
    if (!isLogin()) {
        presentLogin();
        return false;
    }
    return openSignedIn(*this, url, values, context);
}

std::shared_ptr<UIViewController> KOZNavigatorReservationsCreateReview::viewControllerFactory(
    const URLConvertible&, const URLMatchValues& values, const std::any&) const {
    auto id = matchInteger(values, "id");
    if (!id) return nullptr;
    auto screen = std::make_shared<KOZRegistReviewViewController>();
    screen->viewModel->reservationID = *id;
    return screen;
}
