#include "traveler/features/screens/KOZGoogleMapViewController.h"

#include "platform/sdk/GoogleMaps.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/ui/base/KOZNavigationController.h"

void KOZGoogleMapViewController::loadView() { setupGoogleMapView(); }

void KOZGoogleMapViewController::setupGoogleMapView() {
    if (!location) {
        // Nothing to centre on: an empty screen rather than a map of nowhere.
        setView(std::make_shared<UIView>(CGRect{0, 0, SCREEN_WIDTH(), SCREEN_HEIGHT()}));
        view()->setBackgroundColor(ColorName::white.color());
        return;
    }
    const auto camera = GMSCameraPosition::cameraWithLatitude(location->latitude, location->longitude, zoom);
    auto map = GMSMapView::mapWithFrame(CGRect{}, camera);
    map->settings.compassButton = true;
    map->settings.myLocationButton = true;
    map->accessibilityElementsHidden = false;
    auto marker = GMSMarker::markerWithPosition(*location);
    marker->title = markerTitle;
    marker->setMap(map);
    setView(map);
}

void KOZGoogleMapViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    updateNavigation(std::optional<std::string>(markerTitle));
}

void KOZGoogleMapViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    (void)ext::showOpaqueNavigationBar(*this, true);
}

void KOZGoogleMapViewController::viewWillDisappear(bool animated) {
    KOZViewController::viewWillDisappear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, true);
}
