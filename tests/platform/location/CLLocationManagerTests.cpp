/*
 * Drives a location manager through permission prompts and position updates and checks what its
 * delegate hears. A test first sets the state of CLLocationDevice, which is static and so outlives
 * any one manager, and then calls the manager. Callbacks do not arrive inside those calls but wait
 * for the main run loop. The tests therefore check that the recorder is still empty, call drain(),
 * and then read what it collected.
 */
#include "platform/location/CLLocationManager.h"

#include "platform/foundation/runtime/RunLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RecordingLocationDelegate : public CLLocationManagerDelegate {
public:
    void locationManager(CLLocationManager&, const std::vector<std::shared_ptr<CLLocation>>& locations) override {
        for (const auto& location : locations) positions.push_back(location->coordinate);
    }
    void locationManager(CLLocationManager&, CLAuthorizationStatus status) override { statuses.push_back(status); }

    std::vector<CLLocationCoordinate2D> positions;
    std::vector<CLAuthorizationStatus> statuses;
};

class LocationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A permission or position left over from an earlier test would change this one's result,
        // so the device is cleared here and again in TearDown.
        CLLocationDevice::resetForTesting();
        manager = CLLocationManager::make();
        delegate = std::make_shared<RecordingLocationDelegate>();
        manager->delegate = delegate;
    }
    void TearDown() override { CLLocationDevice::resetForTesting(); }
    void drain() { RunLoop::main().drain(); }

    std::shared_ptr<CLLocationManager> manager;
    // Held here as well as given to the manager, so the recorder can still be read after a test
    // drops the manager.
    std::shared_ptr<RecordingLocationDelegate> delegate;
};

TEST_F(LocationManagerTest, PromptShowsOnlyWhileUndeterminedAndItsAnswerReachesTheDelegateLater) {
    // Sets the user's answer ahead of the prompt, so drain() settles it. With no answer set, the
    // prompt stays up, as the next test shows.
    CLLocationDevice::setPromptAnswer(CLAuthorizationStatus::authorizedWhenInUse);
    manager->requestWhenInUseAuthorization();
    EXPECT_EQ(CLLocationManager::authorizationStatus(), CLAuthorizationStatus::notDetermined)
        << "the user answers after the call";
    EXPECT_TRUE(delegate->statuses.empty()) << "the callback never arrives inside the call";
    manager->requestWhenInUseAuthorization();
    EXPECT_EQ(CLLocationDevice::promptCountForTesting(), 1) << "one prompt at a time";
    drain();
    EXPECT_EQ(CLLocationManager::authorizationStatus(), CLAuthorizationStatus::authorizedWhenInUse);
    EXPECT_EQ(delegate->statuses, std::vector{CLAuthorizationStatus::authorizedWhenInUse});

    // With the permission settled, another request brings neither a prompt nor a callback, so both
    // counts stay at 1.
    manager->requestWhenInUseAuthorization();
    drain();
    EXPECT_EQ(CLLocationDevice::promptCountForTesting(), 1);
    EXPECT_EQ(delegate->statuses.size(), 1u);
}

TEST_F(LocationManagerTest, UnansweredPromptLeavesThePermissionUndetermined) {
    manager->requestWhenInUseAuthorization();
    drain();
    EXPECT_EQ(CLLocationDevice::promptCountForTesting(), 1);
    EXPECT_EQ(CLLocationManager::authorizationStatus(), CLAuthorizationStatus::notDetermined);
    EXPECT_TRUE(delegate->statuses.empty());
    EXPECT_TRUE(CLLocationDevice::isPromptShowing());
}

TEST_F(LocationManagerTest, ThePromptOnScreenStaysUntilTheUserAnswersIt) {
    EXPECT_FALSE(CLLocationDevice::answerPrompt(CLAuthorizationStatus::authorizedWhenInUse)) << "no prompt is up";
    manager->requestWhenInUseAuthorization();
    manager->requestWhenInUseAuthorization();
    drain();
    EXPECT_EQ(CLLocationDevice::promptCountForTesting(), 1) << "one prompt at a time";
    ASSERT_TRUE(CLLocationDevice::isPromptShowing());
    // True means there was a prompt to answer; the delegate hears of the answer only in the next
    // drain().
    ASSERT_TRUE(CLLocationDevice::answerPrompt(CLAuthorizationStatus::denied));
    EXPECT_TRUE(delegate->statuses.empty()) << "the answer lands on a later turn";
    drain();
    EXPECT_FALSE(CLLocationDevice::isPromptShowing());
    EXPECT_EQ(CLLocationManager::authorizationStatus(), CLAuthorizationStatus::denied);
    EXPECT_EQ(delegate->statuses, std::vector<CLAuthorizationStatus>{CLAuthorizationStatus::denied});
    // Answered, the permission is determined: no prompt comes again.
    manager->requestWhenInUseAuthorization();
    EXPECT_FALSE(CLLocationDevice::isPromptShowing());
}

TEST_F(LocationManagerTest, UpdateDeliversThePositionOnlyWhenServicesPermissionAndFixAllAllowIt) {
    struct Case {
        std::string name;
        bool services;
        CLAuthorizationStatus status;
        bool hasFix;
        bool delivered;
    };
    // The delivered rows have services on, a granted permission and a position. Every other row
    // takes away just one of these, so a failure points at one condition.
    const Case cases[] = {
        {"when in use", true, CLAuthorizationStatus::authorizedWhenInUse, true, true},
        {"always", true, CLAuthorizationStatus::authorizedAlways, true, true},
        {"services off", false, CLAuthorizationStatus::authorizedWhenInUse, true, false},
        {"denied", true, CLAuthorizationStatus::denied, true, false},
        {"restricted", true, CLAuthorizationStatus::restricted, true, false},
        {"not determined", true, CLAuthorizationStatus::notDetermined, true, false},
        {"no fix", true, CLAuthorizationStatus::authorizedWhenInUse, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset a row would inherit the state of the one before: "no fix" sets no
        // position itself and would find the 37.5, 127.0 of the row above it.
        CLLocationDevice::resetForTesting();
        CLLocationDevice::setLocationServicesEnabled(c.services);
        CLLocationDevice::setAuthorizationStatus(c.status);
        if (c.hasFix) CLLocationDevice::setPosition(CLLocationCoordinate2D{37.5, 127.0});
        delegate->positions.clear();
        manager->startUpdatingLocation();
        EXPECT_TRUE(delegate->positions.empty());
        drain();
        if (c.delivered) {
            // The outer parentheses keep the commas inside the braces from splitting the macro's
            // arguments.
            EXPECT_EQ(delegate->positions, (std::vector{CLLocationCoordinate2D{37.5, 127.0}}));
        } else {
            EXPECT_TRUE(delegate->positions.empty());
        }
        manager->stopUpdatingLocation();
    }
}

TEST_F(LocationManagerTest, StoppedOrReleasedManagersReceiveNothingMore) {
    CLLocationDevice::setAuthorizationStatus(CLAuthorizationStatus::authorizedWhenInUse);
    CLLocationDevice::setPosition(CLLocationCoordinate2D{1, 2});
    manager->startUpdatingLocation();
    // Stopped before the loop has run, so a position still waiting from the start call must not be
    // delivered.
    manager->stopUpdatingLocation();
    drain();
    EXPECT_TRUE(delegate->positions.empty());

    manager->startUpdatingLocation();
    drain();
    // An updating manager gets a new position without another start, so this single start yields
    // both (1, 2) and (3, 4).
    CLLocationDevice::setPosition(CLLocationCoordinate2D{3, 4});
    drain();
    EXPECT_EQ(delegate->positions, (std::vector{CLLocationCoordinate2D{1, 2}, CLLocationCoordinate2D{3, 4}}));

    // Drops the fixture's reference while the manager is still updating, with no stop call.
    // Neither the new position nor the direct delivery may arrive after that, so the count stays
    // at 2.
    manager.reset();
    CLLocationDevice::setPosition(CLLocationCoordinate2D{5, 6});
    CLLocationDevice::deliverToUpdatingManagers({std::make_shared<CLLocation>(7, 8)});
    drain();
    EXPECT_EQ(delegate->positions.size(), 2u);
}

}  // namespace
