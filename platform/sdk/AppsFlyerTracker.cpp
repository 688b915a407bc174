#include "platform/sdk/AppsFlyerTracker.h"

AppsFlyerTracker& AppsFlyerTracker::sharedTracker() {
    static auto* tracker = new AppsFlyerTracker();
    return *tracker;
}

void AppsFlyerTracker::trackEvent(const std::string& name, const Variant::Map& values) {
    tracked_.push_back({name, values});
}

void AppsFlyerTracker::handleOpenUrl(const URL& url, const Variant::Map&) { opened_.push_back(url); }

void AppsFlyerTracker::continueUserActivity(
    const NSUserActivity& activity,
    const std::function<void(const std::optional<std::vector<AnyObject>>&)>& restoration) {
    activities_.push_back(activity);
    if (restoration) restoration(std::vector<AnyObject>{});
}
