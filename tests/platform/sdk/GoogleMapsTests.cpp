#include "platform/sdk/GoogleMaps.h"

#include <gtest/gtest.h>

namespace {

// A marker belongs to one map at a time: moving it takes it off the first,
// none takes it off altogether, and a map let go of does not keep it.
TEST(GoogleMapsStandIn, AMarkerLivesOnOneMapAtATime) {
    auto first = GMSMapView::mapWithFrame(CGRect{}, GMSCameraPosition::cameraWithLatitude(1, 2, 14));
    auto second = GMSMapView::mapWithFrame(CGRect{}, GMSCameraPosition::cameraWithLatitude(3, 4, 10));
    auto marker = GMSMarker::markerWithPosition(CLLocationCoordinate2D{1, 2});
    marker->setMap(first);
    EXPECT_EQ(first->markers().size(), 1u);
    EXPECT_EQ(marker->map(), first);
    marker->setMap(second);
    EXPECT_TRUE(first->markers().empty());
    ASSERT_EQ(second->markers().size(), 1u);
    marker->setMap(nullptr);
    EXPECT_TRUE(second->markers().empty());
    EXPECT_FALSE(marker->map());

    marker->setMap(first);
    first.reset();
    EXPECT_FALSE(marker->map());
    marker->setMap(second);
    EXPECT_EQ(second->markers().size(), 1u);
}

}  // namespace
