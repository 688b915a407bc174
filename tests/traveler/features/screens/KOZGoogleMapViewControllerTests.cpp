#include "traveler/features/screens/KOZGoogleMapViewController.h"

#include "tests/support/ScreenTest.h"
#include "platform/sdk/GoogleMaps.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The map pushed on a stack whose first screen keeps the bar hidden, as the
// offer detail does.
class MeetingPlaceMapTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        navigation->setNavigationBarHidden(true);
        window.show(navigation);
    }
    std::shared_ptr<KOZGoogleMapViewController> push(std::optional<CLLocationCoordinate2D> location) {
        auto map = std::make_shared<KOZGoogleMapViewController>();
        map->location = location;
        navigation->pushViewController(map, false);
        return map;
    }

    std::shared_ptr<UINavigationController> navigation =
        std::make_shared<UINavigationController>(std::make_shared<UIViewController>());
};

TEST_F(MeetingPlaceMapTest, CentresOnThePlaceAtZoomFourteenWithOneTitledMarker) {
    const CLLocationCoordinate2D place{35.1796, 129.0756};
    auto screen = push(place);
    auto map = std::dynamic_pointer_cast<GMSMapView>(screen->view());
    ASSERT_TRUE(map) << "the map is the screen's view";
    EXPECT_EQ(map->camera(), GMSCameraPosition::cameraWithLatitude(35.1796, 129.0756, 14));
    ASSERT_EQ(map->markers().size(), 1u);
    EXPECT_EQ(map->markers()[0]->position, place);
    EXPECT_EQ(map->markers()[0]->title, std::optional<std::string>("만나는 장소"));
    EXPECT_FALSE(map->markers()[0]->snippet);
    EXPECT_TRUE(map->settings.compassButton);
    EXPECT_TRUE(map->settings.myLocationButton);
    EXPECT_FALSE(map->isMyLocationEnabled) << "the dot itself is not switched on";
    auto title = std::dynamic_pointer_cast<UILabel>(screen->navigationItem()->titleView());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), std::optional<std::string>("만나는 장소"));
}

TEST_F(MeetingPlaceMapTest, TheBarShowsOpaqueOnlyWhileTheMapIsOnScreen) {
    navigation->navigationBar()->isTranslucent = true;
    push(CLLocationCoordinate2D{37.5, 127.0});
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    EXPECT_FALSE(navigation->navigationBar()->isTranslucent);
    navigation->popViewController(false);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    push(CLLocationCoordinate2D{37.5, 127.0});
    EXPECT_FALSE(navigation->isNavigationBarHidden());
}

TEST_F(MeetingPlaceMapTest, WithoutAPlaceTheScreenStaysEmpty) {
    auto screen = push(std::nullopt);
    EXPECT_FALSE(std::dynamic_pointer_cast<GMSMapView>(screen->view()));
}

}  // namespace
