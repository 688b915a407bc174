#include "platform/sdk/FBSDKAppEvents.h"

namespace {
std::vector<FBSDKAppEvents::Logged>& logged() {
    static std::vector<FBSDKAppEvents::Logged> events;
    return events;
}
}  // namespace

void FBSDKAppEvents::logEvent(const std::string& name, double valueToSum, const Variant::Map& parameters) {
    logged().push_back({name, valueToSum, parameters});
}

const std::vector<FBSDKAppEvents::Logged>& FBSDKAppEvents::loggedForTesting() { return logged(); }

void FBSDKAppEvents::resetForTesting() { logged().clear(); }
