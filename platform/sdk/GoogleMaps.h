#pragma once

#include "platform/location/CLLocationManager.h"
#include "platform/foundation/values/Object.h"
#include "platform/ui/views/UIView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class GMSMapView;

// Where a map looks: a centre and a zoom level (the maps service's scale,
// 0 the whole world). A value.
struct GMSCameraPosition {
    CLLocationCoordinate2D target;
    float zoom = 0;

    static GMSCameraPosition cameraWithLatitude(double latitude, double longitude, float zoom) {
        return GMSCameraPosition{CLLocationCoordinate2D{latitude, longitude}, zoom};
    }
    friend bool operator==(const GMSCameraPosition&, const GMSCameraPosition&) = default;
};

// The controls a map shows over itself.
struct GMSUISettings {
    bool compassButton = false;
    bool myLocationButton = false;
};

// A pin on a map: where, and the title its callout shows. Setting `map`
// puts it on that map (held weakly; the map keeps its markers); none takes
// it off. Made with std::make_shared.
class GMSMarker : public Object {
public:
    static std::shared_ptr<GMSMarker> markerWithPosition(CLLocationCoordinate2D position);

    CLLocationCoordinate2D position;
    std::optional<std::string> title;
    std::optional<std::string> snippet;

    std::shared_ptr<GMSMapView> map() const { return map_.lock(); }
    void setMap(const std::shared_ptr<GMSMapView>& map);

private:
    std::weak_ptr<GMSMapView> map_;
};

// The maps service's view, recorded: it keeps its camera, settings and
// markers; no tile is fetched and nothing is drawn, and the service is never
// reached. Main thread only.
class GMSMapView : public UIView {
public:
    static std::shared_ptr<GMSMapView> mapWithFrame(const CGRect& frame, const GMSCameraPosition& camera);
    GMSMapView(const CGRect& frame, const GMSCameraPosition& camera) : UIView(frame), camera_(camera) {}

    const GMSCameraPosition& camera() const { return camera_; }
    void setCamera(const GMSCameraPosition& camera) { camera_ = camera; }
    GMSUISettings settings;
    // The blue dot of the device's own position; off unless a caller asks.
    bool isMyLocationEnabled = false;
    bool accessibilityElementsHidden = true;

    const std::vector<std::shared_ptr<GMSMarker>>& markers() const { return markers_; }

private:
    friend class GMSMarker;
    GMSCameraPosition camera_;
    std::vector<std::shared_ptr<GMSMarker>> markers_;
};
