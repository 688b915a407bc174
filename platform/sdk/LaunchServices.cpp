/*
 * Writes launch-time service calls into one shared, ordered log, and holds back the two kinds of
 * request that need an answer, the deferred app link and the remote configuration fetch, until a
 * test supplies it. LaunchState carries the log, the waiting link handler and the push
 * registration count; FIRRemoteConfig keeps its own state, so each has its own reset.
 */
#include "platform/sdk/LaunchServices.h"

#include <utility>

namespace {
struct LaunchState {
    std::vector<std::string> calls;
    // Empty means no fetch is waiting; answerForTesting() empties it again.
    std::optional<FBSDKAppLinkUtility::Handler> deferred;
    int registrations = 0;
};

LaunchState& launchState() {
    static LaunchState s;
    return s;
}

void record(std::string call) { launchState().calls.push_back(std::move(call)); }
}  // namespace

std::vector<std::string>& LaunchServices::calls() { return launchState().calls; }

void LaunchServices::resetForTesting() { launchState() = LaunchState{}; }

void FIRApp::configure() { record("FIRApp.configure"); }

void FIRApp::configure(const std::string& optionsFile) { record("FIRApp.configure:" + optionsFile); }

std::optional<std::string> FIRApp::instanceIDToken() { return std::nullopt; }

bool GMSServices::provideAPIKey(const std::string& key) {
    record(std::string("GMSServices.provideAPIKey:") + (key.empty() ? "<empty>" : "<set>"));
    return true;
}

void Fabric::setDebug(bool debug) { record(std::string("Fabric.debug:") + (debug ? "true" : "false")); }

void Fabric::with(const std::vector<std::string>& kits) {
    std::string joined;
    // The separator goes before every kit but the first, so an empty list logs just
    // "Fabric.with:".
    for (const auto& kit : kits) joined += (joined.empty() ? "" : ",") + kit;
    record("Fabric.with:" + joined);
}

bool FBSDKApplicationDelegate::didFinishLaunching(const std::optional<Variant::Map>& launchOptions) {
    record(std::string("FBSDKApplicationDelegate.didFinishLaunching:") + (launchOptions ? "options" : "none"));
    return true;
}

bool FBSDKApplicationDelegate::openURL(const URL& url, const Variant::Map&) {
    record("FBSDKApplicationDelegate.openURL");
    const auto& scheme = url.scheme();
    // The prefix alone is not enough: "fb123" is accepted, while "fb" and a URL without a scheme
    // are not.
    return scheme && scheme->starts_with("fb") && scheme->size() > 2;
}

void FBSDKAppLinkUtility::fetchDeferredAppLink(Handler handler) {
    record("FBSDKAppLinkUtility.fetchDeferredAppLink");
    // A second fetch before the answer replaces the first handler, which is then never called.
    launchState().deferred = std::move(handler);
}

void FBSDKAppLinkUtility::answerForTesting(const std::optional<URL>& url, const std::optional<std::string>& error) {
    // The slot is emptied before the call, so a handler may start a new fetch without having it
    // wiped afterwards.
    auto handler = std::exchange(launchState().deferred, std::nullopt);
    if (handler && *handler) (*handler)(url, error);
}

bool FBSDKAppLinkUtility::isWaitingForTesting() { return launchState().deferred.has_value(); }

void UNUserNotificationCenter::setDelegatePresent(bool present) {
    record(std::string("UNUserNotificationCenter.delegate:") + (present ? "set" : "none"));
}

void UNUserNotificationCenter::requestAuthorization(bool badge, bool alert, bool sound) {
    std::string options;
    if (badge) options += "badge,";
    if (alert) options += "alert,";
    if (sound) options += "sound,";
    // Each option adds a trailing comma; badge and sound give "badge,sound," and the last comma is
    // dropped here.
    if (!options.empty()) options.pop_back();
    record("UNUserNotificationCenter.requestAuthorization:" + options);
}

void UNUserNotificationCenter::registerForRemoteNotifications() {
    ++launchState().registrations;
    record("UIApplication.registerForRemoteNotifications");
}

int UNUserNotificationCenter::registrationsForTesting() { return launchState().registrations; }

FIRRemoteConfig& FIRRemoteConfig::remoteConfig() {
    static FIRRemoteConfig instance;
    return instance;
}

void FIRRemoteConfig::setDefaults(const Variant::Map& defaults) { defaults_ = defaults; }

void FIRRemoteConfig::fetch(double expirationDuration, FetchCompletion completion) {
    ++fetches_;
    lastExpiration_ = expirationDuration;
    waiting_.push_back(std::move(completion));
}

bool FIRRemoteConfig::activateFetched() {
    // Copies, so the fetched values stay and activating twice gives the same result.
    active_ = fetched_;
    return true;
}

Variant FIRRemoteConfig::value(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return Variant();
}

void FIRRemoteConfig::answerFetchForTesting(const Variant::Map& values) {
    // Stored only: value() keeps answering from the old set until activateFetched() runs.
    fetched_ = values;
    // The list is taken out first, so a completion that fetches again waits for the next answer.
    for (auto& completion : std::exchange(waiting_, {})) {
        if (completion) completion(std::nullopt);
    }
}

void FIRRemoteConfig::failFetchForTesting(const std::string& error) {
    // The values fetched earlier stay, and can still be activated.
    for (auto& completion : std::exchange(waiting_, {})) {
        if (completion) completion(error);
    }
}

void FIRRemoteConfig::resetForTesting() { *this = FIRRemoteConfig(); }
