#pragma once

#include "platform/foundation/values/Object.h"

#include <memory>
#include <optional>
#include <vector>

// The device's location service, stood in for. What the phone's user and
// system decide lives in the simulated device (CLLocationDevice): whether
// location services are on, the application's permission, what the user
// answers when the permission prompt shows, and the position the device is
// at. Managers read it and report to their delegates.
//
// As on the phone, every delegate callback arrives later on the main queue,
// never inside the call that caused it: an authorisation change reaches every
// manager's delegate; an update started while services are on, the
// permission is granted and the device has a position delivers that
// position (one array with one location) to the updating manager, and keeps
// doing so on every later position until the manager stops. Without
// permission or position an update delivers nothing and reports nothing.
// Main thread only.

using CLLocationDegrees = double;
using CLLocationAccuracy = double;
using CLLocationDistance = double;

inline constexpr CLLocationAccuracy kCLLocationAccuracyBestForNavigation = -2;
inline constexpr CLLocationAccuracy kCLLocationAccuracyBest = -1;
inline constexpr CLLocationAccuracy kCLLocationAccuracyHundredMeters = 100;
inline constexpr CLLocationDistance kCLDistanceFilterNone = -1;

enum class CLAuthorizationStatus { notDetermined, restricted, denied, authorizedAlways, authorizedWhenInUse };

struct CLLocationCoordinate2D {
    CLLocationDegrees latitude = 0;
    CLLocationDegrees longitude = 0;
    bool operator==(const CLLocationCoordinate2D&) const = default;
};

class CLLocation : public Object {
public:
    CLLocation(CLLocationDegrees latitude, CLLocationDegrees longitude) : coordinate{latitude, longitude} {}
    const CLLocationCoordinate2D coordinate;
};

class CLLocationManager;

class CLLocationManagerDelegate {
public:
    virtual ~CLLocationManagerDelegate() = default;
    virtual void locationManager(CLLocationManager& manager,
                                 const std::vector<std::shared_ptr<CLLocation>>& didUpdateLocations) {
        (void)manager, (void)didUpdateLocations;
    }
    virtual void locationManager(CLLocationManager& manager, CLAuthorizationStatus didChangeAuthorization) {
        (void)manager, (void)didChangeAuthorization;
    }
};

class CLLocationManager : public Object {
public:
    static std::shared_ptr<CLLocationManager> make();

    static CLAuthorizationStatus authorizationStatus();
    static bool locationServicesEnabled();

    // Held weakly, as the phone does.
    std::weak_ptr<CLLocationManagerDelegate> delegate;
    CLLocationAccuracy desiredAccuracy = kCLLocationAccuracyBest;
    CLLocationDistance distanceFilter = kCLDistanceFilterNone;

    // Shows the permission prompt while the permission is not determined
    // and no prompt is up (else nothing); the user's answer, when the device
    // has one, becomes the permission on a later turn of the main queue, as
    // the user answers after the call, and is reported to every manager.
    // Without one the prompt stays up until answerPrompt.
    void requestWhenInUseAuthorization();
    void startUpdatingLocation();
    void stopUpdatingLocation();
    bool isUpdatingLocation() const { return updating_; }

private:
    friend class CLLocationDevice;
    CLLocationManager() = default;
    void deliverIfPossible();

    bool updating_ = false;
    bool deliveryQueued_ = false;
};

// The simulated device: what its user and its system decide. Tests and the
// console set it; managers read it.
class CLLocationDevice {
public:
    static void setLocationServicesEnabled(bool enabled);
    // Changes the permission as the settings page would, and tells every
    // manager's delegate.
    static void setAuthorizationStatus(CLAuthorizationStatus status);
    // What the user answers the next prompt; none leaves the prompt open.
    static void setPromptAnswer(std::optional<CLAuthorizationStatus> answer);
    // Whether the permission prompt is on screen, waiting for the user.
    static bool isPromptShowing();
    // The user answers the prompt on screen: it closes, and the answer
    // becomes the permission and reaches every manager on a later turn of
    // the main queue. False when no prompt is up.
    static bool answerPrompt(CLAuthorizationStatus answer);
    // Where the device is; none means no fix. A new position reaches every
    // updating manager.
    static void setPosition(std::optional<CLLocationCoordinate2D> position);
    // The position the system hands out: the device's, while services are on
    // and the permission is granted; otherwise none.
    static std::optional<CLLocationCoordinate2D> grantedPosition();
    // Hands these locations, as one update, to every updating manager's
    // delegate, whatever the permission (the phone may batch several).
    static void deliverToUpdatingManagers(std::vector<std::shared_ptr<CLLocation>> locations);

    static int promptCountForTesting();
    // Services on, permission not determined, no prompt answer, no position.
    static void resetForTesting();
};
