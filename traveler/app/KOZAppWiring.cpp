#include "traveler/app/KOZAppWiring.h"

#include "traveler/auth/KOZAuthManager.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/config/KOZServiceToast.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/app/routes/WebRoutes.h"
#include "traveler/features/accommodation/KOZAccommodationHomeViewController.h"
#include "traveler/features/home/KOZMainV2Screens.h"
#include "traveler/features/home/KOZMainV2ViewController.h"
#include "traveler/features/home/rows/KOZHomeRowNibs.h"
#include "traveler/features/hotdeals/KOZTourTicketViewController.h"
#include "traveler/features/reviews/KOZRegistReviewViewController.h"
#include "traveler/models/trips/KOZReviewPopupReservation.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/base/KOZTabBarController.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"

#include <memory>
#include <string>

namespace {

// The home tab and what its screen opens of other features.
void wireHomeScreen() {
    registerCellNibs();
    registerCarouselCellNibs();
    registerHomeRowNibs();
    KOZTabBarController::screens().home = [] {
        return std::make_shared<KOZNavigationController>(std::make_shared<KOZMainV2ViewController>());
    };
    auto& home = KOZMainV2Screens::shared();
    home.flightsRoute = [](const KOZMainV2Screens::FlightPage& page) -> std::unique_ptr<KOZDeeplinkable> {
        using Kind = KOZMainV2Screens::FlightPage::Kind;
        switch (page.kind) {
        case Kind::main: return std::make_unique<KOZNavigatorFlights>(FlightWebViewPage(FlightWebViewPage::main{}));
        case Kind::custom:
            return std::make_unique<KOZNavigatorFlights>(FlightWebViewPage(FlightWebViewPage::custom{page.urlString}));
        // The flights web view has no account pages yet.
        case Kind::myPage:
        case Kind::list:
        case Kind::completeReservation: break;
        }
        return nullptr;
    };
    home.makeRegistReview = [](std::shared_ptr<KOZReviewPopupReservationProtocol> reservation, const KOZRating&) {
        auto writer = std::make_shared<KOZRegistReviewViewController>();
        writer->viewModel->reservationID = reservation ? reservation->ID() : 0;
        return std::static_pointer_cast<UIViewController>(std::make_shared<KOZNavigationController>(writer));
    };
    home.makeTourTicketHome = [] { return std::make_shared<KOZTourTicketViewController>(); };
    home.makeAccommodationHome = [] { return std::make_shared<KOZAccommodationHomeViewController>(); };
}

}  // namespace

void wireApplication() {
    wireHomeScreen();
    KOZNetManager::setSessionEndHandlers([] { KOZAuthManager::logout(); },
                                         [] { KOZAuthManager::updateLocalAuth(nullptr); });
    setServiceToastPresenter([](std::optional<std::string> text) { std::make_shared<KOZToast>(std::move(text))->show(); });
}
