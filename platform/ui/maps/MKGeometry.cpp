#include "platform/ui/maps/MKGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

MKCoordinateRegion MKCoordinateRegionMakeWithDistance(CLLocationCoordinate2D center,
                                                      CLLocationDistance latitudinalMeters,
                                                      CLLocationDistance longitudinalMeters) {
    const double latitudeDelta = std::max(0.0, latitudinalMeters) / kMKMetersPerDegreeOfLatitude;
    const double cosine = std::cos(center.latitude * std::numbers::pi / 180.0);
    const double longitudeDelta = std::abs(cosine) < 1e-12
                                      ? 360.0
                                      : std::min(360.0, std::max(0.0, longitudinalMeters) /
                                                            (kMKMetersPerDegreeOfLatitude * std::abs(cosine)));
    return {center, {latitudeDelta, longitudeDelta}};
}
