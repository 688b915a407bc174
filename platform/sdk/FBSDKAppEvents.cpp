#include "platform/sdk/FBSDKAppEvents.h"

namespace {
// Never destroyed: a screen a static still holds at exit (the application's
// window) posts as it goes, after a static of this file would be gone.
std::vector<FBSDKAppEvents::Logged>& logged() {
    static auto* const events = new std::vector<FBSDKAppEvents::Logged>();
    return *events;
}
int& activations() {
    static int count = 0;
    return count;
}
}  // namespace

void FBSDKAppEvents::activateApp() { ++activations(); }

int FBSDKAppEvents::activationsForTesting() { return activations(); }

void FBSDKAppEvents::logEvent(const std::string& name, double valueToSum, const Variant::Map& parameters) {
    logged().push_back({name, valueToSum, parameters});
}

void FBSDKAppEvents::logPurchase(double purchaseAmount, const std::string& currency,
                                 const Variant::Map& parameters) {
    Variant::Map withCurrency = parameters;
    withCurrency.insert_or_assign(std::string(FBSDKAppEventParameterNameCurrency), Variant(currency));
    logEvent(std::string(FBSDKAppEventNamePurchased), purchaseAmount, withCurrency);
}

const std::vector<FBSDKAppEvents::Logged>& FBSDKAppEvents::loggedForTesting() { return logged(); }

void FBSDKAppEvents::resetForTesting() {
    logged().clear();
    activations() = 0;
}
