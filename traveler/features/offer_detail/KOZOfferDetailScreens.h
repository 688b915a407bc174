#pragma once

#include "platform/location/CLLocationManager.h"

#include <functional>
#include <memory>

class UIViewController;

// What the offer detail pages open that belongs to other features: the
// application fills these at start-up (a feature never includes another).
// One left empty opens nothing, so the pages run on their own in tests.
// Main thread only.
struct KOZOfferDetailScreens {
    // The map screen of a meeting place at that coordinate.
    std::function<std::shared_ptr<UIViewController>(CLLocationCoordinate2D)> makeMeetingPlaceMap;

    static KOZOfferDetailScreens& shared();
};
