#include "platform/sdk/AppsFlyerTracker.h"

AppsFlyerTracker& AppsFlyerTracker::sharedTracker() {
    static auto* tracker = new AppsFlyerTracker();
    return *tracker;
}

void AppsFlyerTracker::trackEvent(const std::string& name, const Variant::Map& values) {
    tracked_.push_back({name, values});
}
