#pragma once

#include "platform/foundation/values/Object.h"
#include "platform/ui/maps/MKGeometry.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A place on the map: a coordinate with an optional address (its lines by
// the phone's address keys).
class MKPlacemark : public Object {
public:
    explicit MKPlacemark(CLLocationCoordinate2D coordinate,
                         std::optional<std::map<std::string, std::string>> addressDictionary = std::nullopt)
        : coordinate_(coordinate), addressDictionary_(std::move(addressDictionary)) {}

    CLLocationCoordinate2D coordinate() const { return coordinate_; }
    const std::optional<std::map<std::string, std::string>>& addressDictionary() const { return addressDictionary_; }

private:
    CLLocationCoordinate2D coordinate_;
    std::optional<std::map<std::string, std::string>> addressDictionary_;
};

// How the maps application opens an item: the map's centre and span, and a
// directions mode when it should route there. Unset entries are the maps
// application's own choice.
struct MKLaunchOptions {
    std::optional<CLLocationCoordinate2D> mapCenter;
    std::optional<MKCoordinateSpan> mapSpan;
    std::optional<std::string> directionsMode;
};

// A place the maps application can open. The maps application is outside
// the program: openInMaps records the opening (item name, coordinate and
// options) where tests and the console read it, and answers true as the
// phone does when the maps application is present. Main thread only.
class MKMapItem : public Object {
public:
    struct Opening {
        std::optional<std::string> name;
        CLLocationCoordinate2D coordinate;
        MKLaunchOptions options;
    };

    explicit MKMapItem(std::shared_ptr<MKPlacemark> placemark) : placemark_(std::move(placemark)) {}

    const std::shared_ptr<MKPlacemark>& placemark() const { return placemark_; }
    std::optional<std::string> name;

    [[nodiscard]] bool openInMaps(const MKLaunchOptions& options = {}) const;

    static const std::vector<Opening>& openingsForTesting();
    static void resetForTesting();

private:
    std::shared_ptr<MKPlacemark> placemark_;
};
