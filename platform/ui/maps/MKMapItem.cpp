#include "platform/ui/maps/MKMapItem.h"

namespace {

std::vector<MKMapItem::Opening>& mapItemOpenings() {
    static std::vector<MKMapItem::Opening> openings;
    return openings;
}

}  // namespace

bool MKMapItem::openInMaps(const MKLaunchOptions& options) const {
    const CLLocationCoordinate2D coordinate = placemark_ ? placemark_->coordinate() : CLLocationCoordinate2D{};
    mapItemOpenings().push_back({name, coordinate, options});
    return true;
}

const std::vector<MKMapItem::Opening>& MKMapItem::openingsForTesting() { return mapItemOpenings(); }

void MKMapItem::resetForTesting() { mapItemOpenings().clear(); }
