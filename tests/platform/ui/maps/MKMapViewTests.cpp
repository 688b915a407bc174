/*
 * Checks the map classes through their public calls: how metres become a coordinate region, how
 * annotation views are made and reused, when the user's location appears, and what opening a map
 * item records. The view tests share a fixture holding a map and a delegate, which a test attaches
 * only when it needs it. Device location and map openings are static state outside the fixture, so
 * they are reset around the tests that touch them.
 */
#include "platform/ui/maps/MKMapItem.h"
#include "platform/ui/maps/MKMapView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Place : public MKAnnotation {
public:
    explicit Place(CLLocationCoordinate2D coordinate) : coordinate_(coordinate) {}
    CLLocationCoordinate2D coordinate() const override { return coordinate_; }

private:
    CLLocationCoordinate2D coordinate_;
};

// Answers a reused "pin" view when one waits, else a new one; counts what it made.
class PinDelegate : public MKMapViewDelegate {
public:
    std::shared_ptr<MKAnnotationView> viewFor(MKMapView& map, const std::shared_ptr<MKAnnotation>& annotation) override {
        // Tested before the queue is touched, so the user's location never takes a waiting pin or
        // adds to the count. A null answer leaves the map to supply its own view.
        if (std::dynamic_pointer_cast<MKUserLocation>(annotation)) return nullptr;
        if (auto reused = map.dequeueReusableAnnotationView("pin")) {
            // A view from the queue still carries the annotation it last showed, so it has to be
            // pointed at the new one.
            reused->setAnnotation(annotation);
            return reused;
        }
        ++made;
        return std::make_shared<MKPinAnnotationView>(annotation, std::string("pin"));
    }
    int made = 0;
};

TEST(MapRegionTest, DistancesBecomeDegreesThatShrinkEastWestTowardsThePoles) {
    // At latitude 0 this many metres is one degree in both directions, so both deltas come out as
    // 1.
    const auto equator = MKCoordinateRegionMakeWithDistance({0, 10}, 111319.49079327357, 111319.49079327357);
    EXPECT_NEAR(equator.span.latitudeDelta, 1.0, 1e-9);
    EXPECT_NEAR(equator.span.longitudeDelta, 1.0, 1e-9);
    const auto seoul = MKCoordinateRegionMakeWithDistance({60, 127}, 500, 500);
    EXPECT_EQ(seoul.center, (CLLocationCoordinate2D{60, 127}));
    // The same 500 metres span twice as many degrees of longitude here, because a degree east to
    // west is half as long at latitude 60.
    EXPECT_NEAR(seoul.span.longitudeDelta, 2 * seoul.span.latitudeDelta, 1e-12) << "cos 60° is one half";
    // The cosine of 90° is practically zero, so dividing by it would give an enormous span; the
    // result is held at the full circle of 360.
    const auto pole = MKCoordinateRegionMakeWithDistance({90, 0}, 500, 500);
    EXPECT_EQ(pole.span.longitudeDelta, 360);
    const auto negative = MKCoordinateRegionMakeWithDistance({10, 10}, -5, -5);
    EXPECT_EQ(negative.span, (MKCoordinateSpan{0, 0}));
}

class MapViewTest : public ::testing::Test {
protected:
    // The device's position and permission are static, so they would carry over from one test to
    // the next. Resetting on both sides also shields tests outside this fixture.
    void SetUp() override { CLLocationDevice::resetForTesting(); }
    void TearDown() override { CLLocationDevice::resetForTesting(); }
    std::shared_ptr<MKMapView> map = std::make_shared<MKMapView>(CGRect{0, 0, 300, 160});
    std::shared_ptr<PinDelegate> pins = std::make_shared<PinDelegate>();
};

TEST_F(MapViewTest, RemovedViewsWaitForReuseUnderTheirIdentifier) {
    map->delegate = pins;
    auto first = std::make_shared<Place>(CLLocationCoordinate2D{1, 2});
    map->addAnnotation(first);
    // The same pointer added again must change nothing.
    map->addAnnotation(first);
    EXPECT_EQ(map->annotations().size(), 1u) << "an annotation is shown once";
    auto view = map->viewFor(first);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->superview(), map);

    // Removal puts the view in the queue under "pin". Adding the second annotation makes the
    // delegate take it out again, so the same view returns and `made` stays at 1.
    map->removeAnnotation(first);
    EXPECT_EQ(map->viewFor(first), nullptr);
    auto second = std::make_shared<Place>(CLLocationCoordinate2D{3, 4});
    map->addAnnotation(second);
    EXPECT_EQ(map->viewFor(second), view);
    EXPECT_EQ(view->annotation(), second);
    EXPECT_EQ(pins->made, 1);
    EXPECT_EQ(map->dequeueReusableAnnotationView("pin"), nullptr) << "taken out of the queue";
}

TEST_F(MapViewTest, WithoutADelegateAnswerTheMapDrawsItsOwnView) {
    auto place = std::make_shared<Place>(CLLocationCoordinate2D{1, 2});
    map->addAnnotation(place);
    auto view = map->viewFor(place);
    ASSERT_TRUE(view);
    // The map's own view is a plain one, not the pin type that PinDelegate makes.
    EXPECT_FALSE(std::dynamic_pointer_cast<MKPinAnnotationView>(view));
}

TEST_F(MapViewTest, TheUsersDotNeedsPermissionAndAPosition) {
    CLLocationDevice::setPosition(CLLocationCoordinate2D{37.5, 127});
    map->setShowsUserLocation(true);
    EXPECT_EQ(map->userLocation(), nullptr) << "no permission, no position";
    // Turned off first, so that the later call is a change from off to on, made once permission is
    // there.
    map->setShowsUserLocation(false);

    CLLocationDevice::setAuthorizationStatus(CLAuthorizationStatus::authorizedWhenInUse);
    map->delegate = pins;
    map->setShowsUserLocation(true);
    ASSERT_TRUE(map->userLocation());
    EXPECT_EQ(map->userLocation()->coordinate(), (CLLocationCoordinate2D{37.5, 127}));
    auto dot = map->viewFor(map->userLocation());
    ASSERT_TRUE(dot);
    // The delegate's pins carry the identifier "pin", so having none shows that this view came
    // from the map.
    EXPECT_EQ(dot->reuseIdentifier(), std::nullopt);
    map->setShowsUserLocation(false);
    EXPECT_TRUE(map->annotations().empty());
}

TEST(MapItemTest, OpeningInMapsIsRecordedWithItsOptions) {
    // Openings gather in a static list, so it is emptied first for the count of 1 to hold.
    MKMapItem::resetForTesting();
    MKMapItem item(std::make_shared<MKPlacemark>(CLLocationCoordinate2D{37.5, 127}));
    item.name = "만나는 장소";
    MKLaunchOptions options;
    options.mapCenter = CLLocationCoordinate2D{37.5, 127};
    options.mapSpan = MKCoordinateSpan{0.1, 0.2};
    EXPECT_TRUE(item.openInMaps(options));
    ASSERT_EQ(MKMapItem::openingsForTesting().size(), 1u);
    // Refers to an element of the recorded list, so it is read only before the reset below.
    const auto& opening = MKMapItem::openingsForTesting().front();
    EXPECT_EQ(opening.name, "만나는 장소");
    EXPECT_EQ(opening.coordinate, (CLLocationCoordinate2D{37.5, 127}));
    EXPECT_EQ(opening.options.mapSpan, (MKCoordinateSpan{0.1, 0.2}));
    EXPECT_EQ(opening.options.directionsMode, std::nullopt);
    MKMapItem::resetForTesting();
    EXPECT_TRUE(MKMapItem::openingsForTesting().empty());
}

}  // namespace
