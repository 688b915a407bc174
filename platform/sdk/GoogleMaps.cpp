/*
 * Keeps a marker and its map pointing at each other: setMap is where a marker joins or leaves a
 * map's list.
 */
#include "platform/sdk/GoogleMaps.h"

#include <algorithm>

std::shared_ptr<GMSMarker> GMSMarker::markerWithPosition(CLLocationCoordinate2D position) {
    auto marker = std::make_shared<GMSMarker>();
    marker->position = position;
    return marker;
}

void GMSMarker::setMap(const std::shared_ptr<GMSMapView>& map) {
    auto self = std::static_pointer_cast<GMSMarker>(shared_from_this());
    // Leaving the previous map first keeps a marker from being listed twice; setting the same map
    // again moves it to the end.
    if (auto previous = map_.lock()) {
        auto& list = previous->markers_;
        list.erase(std::remove(list.begin(), list.end(), self), list.end());
    }
    map_ = map;
    if (map) map->markers_.push_back(self);
}

std::shared_ptr<GMSMapView> GMSMapView::mapWithFrame(const CGRect& frame, const GMSCameraPosition& camera) {
    return std::make_shared<GMSMapView>(frame, camera);
}
