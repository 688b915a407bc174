#pragma once

#include "platform/location/CLLocationManager.h"

// A map's extent in degrees of latitude (north to south) and longitude
// (east to west).
struct MKCoordinateSpan {
    CLLocationDegrees latitudeDelta = 0;
    CLLocationDegrees longitudeDelta = 0;
    bool operator==(const MKCoordinateSpan&) const = default;
};

// The part of the map a view shows: its centre and its span.
struct MKCoordinateRegion {
    CLLocationCoordinate2D center;
    MKCoordinateSpan span;
    bool operator==(const MKCoordinateRegion&) const = default;
};


// The region centred on `center` that spans `latitudinalMeters` from north
// to south and `longitudinalMeters` from east to west, on a sphere of the
// earth's equatorial radius (a degree of latitude is 111 319.49 m; a degree
// of longitude shrinks with the cosine of the latitude). Distances below 0
// count as 0; at a pole the longitude span is 360 degrees.
MKCoordinateRegion MKCoordinateRegionMakeWithDistance(CLLocationCoordinate2D center,
                                                      CLLocationDistance latitudinalMeters,
                                                      CLLocationDistance longitudinalMeters);

// Metres in one degree of latitude.
inline constexpr double kMKMetersPerDegreeOfLatitude = 111319.49079327357;
