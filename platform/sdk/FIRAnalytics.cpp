#include "platform/sdk/FIRAnalytics.h"

namespace {
struct AnalyticsState {
    std::optional<std::string> userID;
    std::vector<FIRAnalytics::LoggedEvent> events;
};

// Never destroyed: a screen a static still holds at exit (the application's
// window) posts as it goes, after a static of this file would be gone.
AnalyticsState& analyticsState() {
    static auto* const s = new AnalyticsState();
    return *s;
}
}  // namespace

void FIRAnalytics::logEvent(const std::string& name, const Variant::Map& parameters) {
    analyticsState().events.push_back({name, parameters});
}

void FIRAnalytics::setUserID(const std::optional<std::string>& userID) { analyticsState().userID = userID; }

const std::optional<std::string>& FIRAnalytics::userIDForTesting() { return analyticsState().userID; }

const std::vector<FIRAnalytics::LoggedEvent>& FIRAnalytics::loggedEvents() { return analyticsState().events; }

void FIRAnalytics::resetForTesting() { analyticsState() = AnalyticsState{}; }
