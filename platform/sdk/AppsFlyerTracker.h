#pragma once

#include "platform/foundation/Variant.h"

#include <string>
#include <vector>

// The install-attribution service stand-in: every tracked event is recorded
// in order where a test reads it; nothing leaves the process. Main thread.
class AppsFlyerTracker {
public:
    struct TrackedEvent {
        std::string name;
        Variant::Map values;
    };

    static AppsFlyerTracker& sharedTracker();
    void trackEvent(const std::string& name, const Variant::Map& values);

    const std::vector<TrackedEvent>& trackedForTesting() const { return tracked_; }
    void resetForTesting() { tracked_.clear(); }

private:
    AppsFlyerTracker() = default;
    std::vector<TrackedEvent> tracked_;
};
