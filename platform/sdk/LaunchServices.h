#pragma once

#include "platform/foundation/url/URL.h"
#include "platform/foundation/values/Variant.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The outside services the application only configures at launch and tells
// about its life cycle: product analytics (Firebase), maps, crash
// reporting, the Facebook SDK's launch and link hooks, and push
// registration. Stand-ins: each call is appended to one ordered log a test
// reads (`LaunchServices::calls()`), so the order of the set-up can be
// checked; nothing leaves the process. Main thread only.
namespace LaunchServices {
// "FIRApp.configure", "FIRApp.configure:<options file>", "GMSServices.provideAPIKey",
// "Fabric.debug", "Fabric.with:Crashlytics,Answers", "FBSDKApplicationDelegate.didFinishLaunching",
// "FBSDKAppLinkUtility.fetchDeferredAppLink", "UNUserNotificationCenter.delegate",
// "UNUserNotificationCenter.requestAuthorization", "UIApplication.registerForRemoteNotifications", ...
// Key values are never written: a key given is logged as "<set>" or "<empty>".
std::vector<std::string>& calls();
void resetForTesting();
}  // namespace LaunchServices

// Firebase: the application's default configuration or one from a file.
class FIRApp {
public:
    static void configure();
    static void configure(const std::string& optionsFile);
    // The instance ID token the messaging service would hand out; none here.
    static std::optional<std::string> instanceIDToken();
};

class GMSServices {
public:
    static bool provideAPIKey(const std::string& key);
};

// Crash reporting with its kits.
class Fabric {
public:
    static void setDebug(bool debug);
    static void with(const std::vector<std::string>& kits);
};

// The Facebook SDK's application hooks and deferred app link.
class FBSDKApplicationDelegate {
public:
    static bool didFinishLaunching(const std::optional<Variant::Map>& launchOptions);
    // True when the URL is one of the SDK's own (its "fb<app id>" scheme).
    static bool openURL(const URL& url, const Variant::Map& options);
};

class FBSDKAppLinkUtility {
public:
    using Handler = std::function<void(const std::optional<URL>& url, const std::optional<std::string>& error)>;
    // Keeps the handler until the harness answers.
    static void fetchDeferredAppLink(Handler handler);
    // Harness: answers the waiting fetch (once).
    static void answerForTesting(const std::optional<URL>& url, const std::optional<std::string>& error);
    static bool isWaitingForTesting();
};

// The user-notification centre and the application's push registration.
class UNUserNotificationCenter {
public:
    static void setDelegatePresent(bool present);
    // The answer is not delivered: callers never wait for it.
    static void requestAuthorization(bool badge, bool alert, bool sound);
    static void registerForRemoteNotifications();
    static int registrationsForTesting();
};

// Remote configuration: defaults, developer mode, fetch, activation and
// keyed values. A fetch waits until the harness answers it; activation
// makes the fetched values those read.
class FIRRemoteConfig {
public:
    using FetchCompletion = std::function<void(const std::optional<std::string>& error)>;
    static FIRRemoteConfig& remoteConfig();

    void setDefaults(const Variant::Map& defaults);
    void setDeveloperModeEnabled(bool enabled) { developerMode_ = enabled; }
    bool isDeveloperModeEnabled() const { return developerMode_; }
    void fetch(double expirationDuration, FetchCompletion completion);
    bool activateFetched();
    // The activated value, else the default; null when neither.
    Variant value(const std::string& key) const;

    // Harness: the server's values for the waiting fetch, or its error.
    void answerFetchForTesting(const Variant::Map& values);
    void failFetchForTesting(const std::string& error);
    int fetchesForTesting() const { return fetches_; }
    double lastExpirationForTesting() const { return lastExpiration_; }
    void resetForTesting();

private:
    Variant::Map defaults_;
    Variant::Map fetched_;
    Variant::Map active_;
    std::vector<FetchCompletion> waiting_;
    bool developerMode_ = false;
    int fetches_ = 0;
    double lastExpiration_ = -1;
};
