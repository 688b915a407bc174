#pragma once

#include "platform/location/CLLocationManager.h"
#include "traveler/ui/base/KOZViewController.h"

#include <optional>

// The map of a meeting place: the whole screen is the maps service's view,
// centred on `location` at zoom 14 with one marker titled "만나는 장소", the
// compass and my-location controls on (the my-location dot itself stays
// off). The navigation bar shows, opaque, only while the map is on screen:
// leaving hides it again. Without a location the screen stays empty.
//
// The course page sets `location` and pushes it. Main thread only.
class KOZGoogleMapViewController : public KOZViewController {
public:
    static constexpr const char* identifier = "KOZGoogleMapViewController";
    static constexpr float zoom = 14;
    static constexpr const char* markerTitle = "만나는 장소";

    KOZGoogleMapViewController() = default;

    std::optional<CLLocationCoordinate2D> location;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // Makes the map the screen's view; called once, as the view loads.
    virtual void setupGoogleMapView();
};
