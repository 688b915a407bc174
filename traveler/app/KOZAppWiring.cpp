#include "traveler/app/KOZAppWiring.h"

#include "traveler/app/routes/OfferRoutes.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/features/offer_list/KOZOfferListNibs.h"
#include "traveler/features/offer_list/KOZOfferListV3ViewController.h"
#include "traveler/features/places/KOZLandmarksViewController.h"
#include "traveler/features/places/KOZCountryCityFilterViewController.h"
#include "traveler/features/accommodation/KOZAccommodationListViewController.h"
#include "traveler/features/offer_list/KOZOfferListContainerViewController.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/config/KOZServiceToast.h"
#include "traveler/ui/kit/KOZToast.h"

#include <memory>
#include <string>

namespace {

// The offer list page's rows, and the screens it opens but may not name.
void wireOfferList() {
    registerCellNibs();
    registerOfferListNibs();
    KOZOfferListV3ViewController::setOffersRouteHandler(
        [](const Variant::Map& parameter) { (void)navigator().push(KOZNavigatorOffers(parameter)); });
    KOZOfferListV3ViewController::setLandmarksScreenFactory(
        [](const std::shared_ptr<KOZCountry>& country, const std::shared_ptr<KOZCity>& city) {
            auto screen = std::make_shared<KOZLandmarksViewController>();
            screen->viewParam = KOZLandmarksViewParam{country, city, std::nullopt};
            return screen;
        });
    KOZOfferListContainerViewController::setFilterScreenFactory(
        [](const KOZCountryCityFilterViewParam& param, std::function<void(const KOZCountryCityFilterData&)> completed) {
            auto screen = std::make_shared<KOZCountryCityFilterViewController>();
            screen->viewParam = param;
            screen->completedFilterHandler = std::move(completed);
            return screen;
        });
    KOZOfferListContainerViewController::setAccommodationPageFactory(
        [](const std::shared_ptr<KOZCountry>& country, const std::shared_ptr<KOZCity>& city,
           KOZOfferListContainerViewController::CountryCityHandler requestCompleteHandler) {
            auto page = std::make_shared<KOZAccommodationListViewController>();
            page->viewParam = KOZAccommodationListViewParam{country, city, std::nullopt};
            page->requestCompleteHandler = std::move(requestCompleteHandler);
            return page;
        });
}

}  // namespace

void wireApplication() {
    KOZNetManager::setSessionEndHandlers([] { KOZAuthManager::logout(); },
                                         [] { KOZAuthManager::updateLocalAuth(nullptr); });
    setServiceToastPresenter([](std::optional<std::string> text) { std::make_shared<KOZToast>(std::move(text))->show(); });
    wireOfferList();
}
