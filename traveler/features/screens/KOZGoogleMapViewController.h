#pragma once

#include "platform/location/CLLocationManager.h"
#include "traveler/ui/base/KOZViewController.h"

#include <optional>

// The map screen of a meeting place. Least form: it keeps the coordinate it
// is to centre on, set before it is shown, and names itself "만나는 장소".
// Main thread only.
class KOZGoogleMapViewController : public KOZViewController {
public:
    static constexpr const char* identifier = "KOZGoogleMapViewController";

    KOZGoogleMapViewController() = default;

    std::optional<CLLocationCoordinate2D> location;

    void viewDidLoad() override;
};
