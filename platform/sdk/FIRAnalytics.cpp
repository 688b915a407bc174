#include "platform/sdk/FIRAnalytics.h"

namespace {
struct State {
    std::optional<std::string> userID;
    std::vector<FIRAnalytics::LoggedEvent> events;
};

State& state() {
    static State s;
    return s;
}
}  // namespace

void FIRAnalytics::logEvent(const std::string& name, const Variant::Map& parameters) {
    state().events.push_back({name, parameters});
}

void FIRAnalytics::setUserID(const std::optional<std::string>& userID) { state().userID = userID; }

const std::optional<std::string>& FIRAnalytics::userIDForTesting() { return state().userID; }

const std::vector<FIRAnalytics::LoggedEvent>& FIRAnalytics::loggedEventsForTesting() { return state().events; }

void FIRAnalytics::resetForTesting() { state() = State{}; }
