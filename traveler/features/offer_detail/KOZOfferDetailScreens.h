#pragma once

#include "platform/location/CLLocationManager.h"

#include <functional>
#include <memory>

class KOZOfferDetailProtocol;
class KOZOfferProtocol;
class KOZReserveViewControllerDelegate;
class UIViewController;

// What the offer detail screen and its pages open that belongs to other
// features: the application fills these at start-up (a feature never
// includes another). One left empty opens nothing, so the screens run on
// their own in tests. Main thread only.
struct KOZOfferDetailScreens {
    // The map screen of a meeting place at that coordinate.
    std::function<std::shared_ptr<UIViewController>(CLLocationCoordinate2D)> makeMeetingPlaceMap;
    // The booking options screen of a tour, told how the booking ended.
    std::function<std::shared_ptr<UIViewController>(const std::shared_ptr<KOZOfferProtocol>&,
                                                    std::weak_ptr<KOZReserveViewControllerDelegate>)>
        makeReserve;
    // The screen of every review of the offer (its detail may be absent).
    std::function<std::shared_ptr<UIViewController>(const std::shared_ptr<KOZOfferDetailProtocol>&)> makeReviewMenu;
    // The share sheet of the offer (absent before the detail has loaded).
    std::function<std::shared_ptr<UIViewController>(const std::shared_ptr<KOZOfferProtocol>&)> makeShareSheet;

    static KOZOfferDetailScreens& shared();
};
