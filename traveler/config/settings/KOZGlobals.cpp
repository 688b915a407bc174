/*
 * Works out which servers to talk to, supplies the ids and keys of outside services, and holds the
 * process-wide UI state. The host getters go through hostInEffect, which reads the store on each
 * call and lets an override through only after isHostWithOptionalPort accepts it. Base addresses,
 * environment settings and images are function-local statics fixed by their first read, so an
 * override or variable has to be in place before that read to count. The changeable state sits in
 * shared() and currentShowingRoomIDSlot(), behind getters and setters that take no lock, so
 * callers keep to one thread.
 */
#include "traveler/config/settings/KOZGlobals.h"

#include "platform/ui/images/UIImage.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/extensions/foundation/KOZLog.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace {

// The servers this build talks to unless a development override says
// otherwise.
constexpr std::string_view KOZUNA_API_URL_HOST = "api.kozuna.com";
constexpr std::string_view KOZUNA_WEB_URL_HOST = "www.kozuna.com";
constexpr std::string_view KOZUNA_FLIGHT_URL_HOST = "flight.kozuna.com";
constexpr std::string_view KOZUNA_FLIGHT_ENGINE_SESSION_ID = "KOZUNA_APP";
constexpr std::string_view KOZUNA_MARKETPLACE_DOMAIN = "kozuna.com";

// One part of a host name between dots: 1 to 63 letters, digits or hyphens, with no hyphen at
// either end. The lambda takes unsigned char because std::isalnum is undefined for negative char
// values, which bytes of non-ASCII text can be.
bool isHostLabel(std::string_view label) {
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    return std::all_of(label.begin(), label.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

bool isHostName(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = host.find('.', start);
        if (!isHostLabel(host.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start))) {
            return false;
        }
        // Comes after the label check so that the last label, which no dot follows, is tested too.
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

bool isIPv6Literal(std::string_view address) {
    if (address.empty() || address.find(':') == std::string_view::npos) return false;
    return std::all_of(address.begin(), address.end(),
                       [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; });
}

// At most five characters means the number fits an int: "99999" parses and then fails the range.
// Comparing end with the end of the text turns away "80a", where from_chars stops after "80" and
// reports no error.
bool isPort(std::string_view text) {
    if (text.empty() || text.size() > 5) return false;
    int port = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    return error == std::errc() && end == text.data() + text.size() && port >= 1 && port <= 65535;
}

// A host name, an IPv4 address or a bracketed IPv6 address, each with an
// optional ":port"; nothing else may come from the store into an address.
bool isHostWithOptionalPort(std::string_view text) {
    // Brackets come first because an IPv6 address has colons of its own. For "[::1]:8443" the
    // closing bracket is at 4, the address is "::1" and the rest is ":8443".
    if (text.starts_with('[')) {
        std::size_t close = text.find(']');
        if (close == std::string_view::npos || !isIPv6Literal(text.substr(1, close - 1))) return false;
        std::string_view rest = text.substr(close + 1);
        return rest.empty() || (rest.starts_with(':') && isPort(rest.substr(1)));
    }
    // Splits at the first colon: "api.example.com:8443" gives the name before position 15 and
    // "8443" after it. An unbracketed "::1" fails here, since the text before its first colon is
    // empty.
    std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return isHostName(text);
    return isHostName(text.substr(0, colon)) && isPort(text.substr(colon + 1));
}

// An absent or empty override falls back silently; one that fails the check falls back with a log
// line. Either way the caller gets a usable host and has no error to handle.
std::string hostInEffect(const KOZKeys& key, std::string_view builtIn) {
    std::optional<std::string> stored = KOZUserDefault::string(key);
    if (!stored || stored->empty()) return std::string(builtIn);
    if (!isHostWithOptionalPort(*stored)) {
        // Names the key but leaves the rejected text out of the log.
        KOZLog("The host override under " + key.stringValue() +
               " is not a host name with an optional port; the built-in host is used.");
        return std::string(builtIn);
    }
    return *stored;
}

// A variable that is not set becomes "", because a std::string must not be built from a null
// pointer. Callers therefore see unset and empty as the same thing.
std::string environmentSetting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

// ---- Servers ---------------------------------------------------------------

bool isHostOverride(std::string_view text) { return isHostWithOptionalPort(text); }
std::string getAPIUrlHost() { return hostInEffect(KOZKeys::debugHost, KOZUNA_API_URL_HOST); }
std::string getWEBUrlHost() { return hostInEffect(KOZKeys::debugWebHost, KOZUNA_WEB_URL_HOST); }
std::string getFlightUrlHost() { return hostInEffect(KOZKeys::debugFlightHost, KOZUNA_FLIGHT_URL_HOST); }
// The built-in getters return views of constants with static storage, so the views stay valid for
// the whole process.
std::string_view builtInAPIUrlHost() { return KOZUNA_API_URL_HOST; }
std::string_view builtInWEBUrlHost() { return KOZUNA_WEB_URL_HOST; }
std::string_view builtInFlightUrlHost() { return KOZUNA_FLIGHT_URL_HOST; }

const std::string& API_DOMAIN_STRING() {
    static const std::string value =
        std::string(KOZUNA_URL_SCHEME) + "://" + getAPIUrlHost() + "/" + std::string(API_VERSION);
    return value;
}

const std::string& MAIN_DOMAIN() {
    static const std::string value = API_DOMAIN_STRING();
    return value;
}

const std::string& API_DOMAIN_PURE_STRING() {
    static const std::string value = std::string(KOZUNA_URL_SCHEME) + "://" + getAPIUrlHost();
    return value;
}

const std::string& WEB_DOMAIN_STRING() {
    static const std::string value = std::string(KOZUNA_URL_SCHEME) + "://" + getWEBUrlHost();
    return value;
}

const std::string& flightEngineSessionID() {
    static const std::string value = [] {
        std::string configured = environmentSetting("KOZ_FLIGHT_SESSION_ID");
        return configured.empty() ? std::string(KOZUNA_FLIGHT_ENGINE_SESSION_ID) : configured;
    }();
    return value;
}

std::string_view builtInFlightEngineSessionID() { return KOZUNA_FLIGHT_ENGINE_SESSION_ID; }

const std::string& marketplaceDomain() {
    static const std::string value = [] {
        std::string configured = environmentSetting("KOZ_MARKETPLACE_DOMAIN");
        return configured.empty() ? std::string(KOZUNA_MARKETPLACE_DOMAIN) : configured;
    }();
    return value;
}

bool isMarketplaceHost(std::string_view host) {
    std::string name(host);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string domain = marketplaceDomain();
    std::transform(domain.begin(), domain.end(), domain.begin(), [](unsigned char c) { return std::tolower(c); });
    // An empty domain has to stop here, since every name ends with empty text and one with a final
    // dot would then match below.
    if (domain.empty() || name.size() < domain.size()) return false;
    if (name == domain) return true;
    return name.size() > domain.size() && name.ends_with(domain) && name[name.size() - domain.size() - 1] == '.';
}

// ---- Outside services --------------------------------------------------------

const std::string& kGoogleMapsAPI() {
    // As with the other service settings below, the first call copies the variable and later
    // changes to the environment go unnoticed. A caller has to be ready for "".
    static const std::string value = environmentSetting("KOZ_GOOGLE_MAPS_API_KEY");
    return value;
}

const std::string& kAppsFlyerDevKey() {
    static const std::string value = environmentSetting("KOZ_APPSFLYER_DEV_KEY");
    return value;
}

const std::string& kAppsFlyerKOZAppID() {
    static const std::string value = environmentSetting("KOZ_APPSFLYER_APP_ID");
    return value;
}

const std::string& kPusherAPIKey() {
    static const std::string value = environmentSetting("KOZ_PUSHER_API_KEY");
    return value;
}

const std::string& FACEBOOK_APP_ID() {
    static const std::string value = environmentSetting("KOZ_FACEBOOK_APP_ID");
    return value;
}

const std::string& kConsumerKey() {
    static const std::string value = environmentSetting("KOZ_NAVER_CONSUMER_KEY");
    return value;
}

const std::string& kConsumerSecret() {
    static const std::string value = environmentSetting("KOZ_NAVER_CONSUMER_SECRET");
    return value;
}

// The Naver login client id is the consumer key.
const std::string& NAVER_APP_ID() { return kConsumerKey(); }

// ---- Images and screen -------------------------------------------------------

const std::shared_ptr<UIImage>& PLACEHOLDER_PROFILE_BIG() {
    // The result of the first lookup is kept whatever it is, so a missing asset stays nullptr for
    // the process and is not looked up again.
    static const std::shared_ptr<UIImage> image = UIImage::named("default_profile_l");
    return image;
}

const std::shared_ptr<UIImage>& PLACEHOLDER_PROFILE_MEDIUM() {
    static const std::shared_ptr<UIImage> image = UIImage::named("default_profile_m");
    return image;
}

const std::shared_ptr<UIImage>& PLACEHOLDER_PROFILE_SMALL() {
    static const std::shared_ptr<UIImage> image = UIImage::named("default_profile_m");
    return image;
}

const std::shared_ptr<UIImage>& blankImage() {
    static const std::shared_ptr<UIImage> image = std::make_shared<UIImage>(std::string(), CGSize{0, 0});
    return image;
}

// ---- Invitation ------------------------------------------------------------

bool isStatusInviteFriend() {
    // Asks the store on each call, so the answer follows the code being saved or removed.
    std::optional<std::string> code = KOZUserDefault::string(KOZKeys::inviteFriendCode);
    return code && !code->empty();
}

// ---- Shared state ----------------------------------------------------------

namespace {
// The writable slot stays private to this unit; outside code gets a const reference and has to
// assign through the setter, which writes the log line.
std::optional<std::string>& currentShowingRoomIDSlot() {
    static std::optional<std::string> value;
    return value;
}
}  // namespace

const std::optional<std::string>& currentShowingRoomID() { return currentShowingRoomIDSlot(); }

void setCurrentShowingRoomID(std::optional<std::string> roomID) {
    currentShowingRoomIDSlot() = std::move(roomID);
    // Reads the slot because roomID has been moved from by now. No room on screen is logged as
    // "-".
    KOZLog("============ currentShowingRoomID : " + currentShowingRoomIDSlot().value_or("-"));
}

namespace {

// The shared state, as a fresh process has it.
struct SharedState {
    std::vector<std::shared_ptr<KOZCityProtocol>> popularCities;
    // No value and an empty list are different states: nullopt is the starting one, an empty
    // vector means a list was set with nothing in it.
    std::optional<std::vector<std::shared_ptr<KOZBannerProtocol>>> mainPopupBanner;
    bool isShownSplashView = false;
    // Not all flags start false: this one, shouldUseTutorial and
    // shouldOpenSuggestReviewCellForTravelerMenu begin as true.
    bool shouldShowSplashImage = true;
    bool didPresentAllowEventAtTutorial = false;
    bool didPresentAccessPermission = false;
    bool shouldUseTutorial = true;
    bool shouldOpenSuggestReviewCellForTravelerMenu = true;
    bool isShowErrorCode = false;
};

// Built on first use, so code that runs during static initialisation can call the getters and
// setters too.
SharedState& shared() {
    static SharedState state;
    return state;
}

}  // namespace

const std::vector<std::shared_ptr<KOZCityProtocol>>& popularCities() { return shared().popularCities; }
// Replaces the whole list. A reference from popularCities() then shows the new cities, but
// iterators and element references taken earlier no longer hold.
void setPopularCities(std::vector<std::shared_ptr<KOZCityProtocol>> cities) {
    shared().popularCities = std::move(cities);
}

const std::optional<std::vector<std::shared_ptr<KOZBannerProtocol>>>& mainPopupBanner() {
    return shared().mainPopupBanner;
}
void setMainPopupBanner(std::optional<std::vector<std::shared_ptr<KOZBannerProtocol>>> banner) {
    shared().mainPopupBanner = std::move(banner);
}

bool isShownSplashView() { return shared().isShownSplashView; }
void setShownSplashView(bool shown) { shared().isShownSplashView = shown; }
bool shouldShowSplashImage() { return shared().shouldShowSplashImage; }
void setShouldShowSplashImage(bool show) { shared().shouldShowSplashImage = show; }
bool didPresentAllowEventAtTutorial() { return shared().didPresentAllowEventAtTutorial; }
void setDidPresentAllowEventAtTutorial(bool presented) { shared().didPresentAllowEventAtTutorial = presented; }
bool didPresentAccessPermission() { return shared().didPresentAccessPermission; }
void setDidPresentAccessPermission(bool presented) { shared().didPresentAccessPermission = presented; }
bool shouldUseTutorial() { return shared().shouldUseTutorial; }
void setShouldUseTutorial(bool use) { shared().shouldUseTutorial = use; }
bool shouldOpenSuggestReviewCellForTravelerMenu() { return shared().shouldOpenSuggestReviewCellForTravelerMenu; }
void setShouldOpenSuggestReviewCellForTravelerMenu(bool open) {
    shared().shouldOpenSuggestReviewCellForTravelerMenu = open;
}
bool isShowErrorCode() { return shared().isShowErrorCode; }
void setShowErrorCode(bool show) { shared().isShowErrorCode = show; }

// Assigning a new SharedState restores the initialisers above, so a field added there is reset
// without a change here. The room slot lies outside the struct and is cleared directly, which
// writes no log line. Base addresses, environment settings and images keep the values of their
// first read.
void resetGlobalsForTesting() {
    shared() = SharedState{};
    currentShowingRoomIDSlot() = std::nullopt;
}
