#pragma once

#include "platform/foundation/values/Variant.h"
#include "platform/foundation/url/URL.h"

#include <functional>
#include <memory>
#include <optional>

#include <string>
#include <vector>

// The install-attribution service stand-in: every tracked event is recorded
// in order where a test reads it; nothing leaves the process. Main thread.
// What the tracker reports back to the application: the install's
// conversion data (with a deferred deep link) and app-open attribution.
class AppsFlyerTrackerDelegate {
public:
    virtual ~AppsFlyerTrackerDelegate() = default;
    virtual void onConversionDataReceived(const Variant::Map& installData) = 0;
    virtual void onAppOpenAttribution(const Variant::Map& attributionData) = 0;
};

// A user activity the platform continues (a universal link).
struct NSUserActivity {
    std::string activityType;
    std::optional<URL> webpageURL;
};

class AppsFlyerTracker {
public:
    // Set-up, as the application gives it at launch.
    std::string appsFlyerDevKey;
    std::string appleAppID;
    std::optional<std::string> customerUserID;
    std::weak_ptr<AppsFlyerTrackerDelegate> delegate;
    bool isDebug = false;

    void handleOpenUrl(const URL& url, const Variant::Map& options);
    // The restoration handler is called with the tracker's (empty) list.
    void continueUserActivity(const NSUserActivity& activity,
                              const std::function<void(const std::optional<std::vector<AnyObject>>&)>& restoration);
    void trackAppLaunch() { ++launchesTracked_; }

    const std::vector<URL>& openedURLsForTesting() const { return opened_; }
    const std::vector<NSUserActivity>& activitiesForTesting() const { return activities_; }
    int launchesTrackedForTesting() const { return launchesTracked_; }

    struct TrackedEvent {
        std::string name;
        Variant::Map values;
    };

    static AppsFlyerTracker& sharedTracker();
    void trackEvent(const std::string& name, const Variant::Map& values);

    const std::vector<TrackedEvent>& trackedForTesting() const { return tracked_; }
    void resetForTesting() { *this = AppsFlyerTracker(); }

private:
    AppsFlyerTracker() = default;
    std::vector<TrackedEvent> tracked_;
    std::vector<URL> opened_;
    std::vector<NSUserActivity> activities_;
    int launchesTracked_ = 0;
};
