#pragma once

#include "platform/foundation/values/Geometry.h"
#include "traveler/extensions/ui/KOZScreen.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class UIImage;
class KOZCityProtocol;
class KOZBannerProtocol;

// The application's configuration and its plain process-wide UI state, read
// directly by screens, services, the router and the request layer. The
// sign-in state lives in traveler/auth/KOZLoginState.h, the badges and the
// invitation reward in traveler/services, the router in
// traveler/navigator/Navigator.h.
//
// Every value is made on first use (once, thread-safely) and lives until the
// process ends. Plain state is a function returning a mutable reference;
// state whose assignment has an effect has a getter and a set<Name> setter.
// Everything else runs on the main thread.

// ---- Servers ---------------------------------------------------------------

inline constexpr std::string_view KOZUNA_URL_SCHEME = "https";
inline constexpr std::string_view API_VERSION = "v2";

// The host in effect for the API, the web site and the flights site: the
// development override stored under KOZKeys::debugHost / debugWebHost /
// debugFlightHost when it is a host name or address with an optional port
// ("api.example.com", "10.0.0.2:8443", "[::1]:8443"), else the built-in host.
// An empty override counts as none; anything else (a scheme, a path, a user,
// a query, spaces) is ignored with a log line, so a stored value can change
// only the host and port of a request. Read from the store on every call.
std::string getAPIUrlHost();
std::string getWEBUrlHost();
// Whether `text` may stand as a host override: a host name or address with
// an optional port, as above.
bool isHostOverride(std::string_view text);
std::string getFlightUrlHost();
// The built-in (production) hosts, whatever override is stored.
std::string_view builtInAPIUrlHost();
std::string_view builtInWEBUrlHost();
std::string_view builtInFlightUrlHost();

// The base texts, composed once at their first read from the host in effect
// then and kept for the process: a later override takes effect at the next
// start. MAIN_DOMAIN is the versioned API base every endpoint path is
// appended to.
const std::string& API_DOMAIN_STRING();      // "https://<api host>/v2"
const std::string& MAIN_DOMAIN();            // the same text as API_DOMAIN_STRING
const std::string& API_DOMAIN_PURE_STRING(); // "https://<api host>"
const std::string& WEB_DOMAIN_STRING();      // "https://<web host>"

// The session value the flights pages get as their "KSESID" item: it names
// the selling agency to the flight engine and is the same for every
// traveller. KOZ_FLIGHT_SESSION_ID when set and not empty (read once), else
// the built-in value.
const std::string& flightEngineSessionID();
std::string_view builtInFlightEngineSessionID();
// The domain the marketplace's API, web and flights hosts share:
// KOZ_MARKETPLACE_DOMAIN when set and not empty (read once), else
// "kozuna.com". A host belongs to it when it is the domain or ends in "."
// and the domain, whole labels only.
const std::string& marketplaceDomain();
bool isMarketplaceHost(std::string_view host);

// ---- Outside services --------------------------------------------------------

// Keys and ids of the outside services, read once from the environment at
// their first use and never written in the source; empty when not set:
// KOZ_GOOGLE_MAPS_API_KEY, KOZ_APPSFLYER_DEV_KEY, KOZ_APPSFLYER_APP_ID,
// KOZ_PUSHER_API_KEY, KOZ_FACEBOOK_APP_ID, KOZ_NAVER_CONSUMER_KEY (which is
// also NAVER_APP_ID) and KOZ_NAVER_CONSUMER_SECRET.
const std::string& kGoogleMapsAPI();
const std::string& kAppsFlyerDevKey();
const std::string& kAppsFlyerKOZAppID();
const std::string& kPusherAPIKey();
const std::string& FACEBOOK_APP_ID();
const std::string& NAVER_APP_ID();
const std::string& kConsumerKey();
const std::string& kConsumerSecret();
inline constexpr std::string_view kServiceAppUrlScheme = "koznaver";

// ---- Images and screen -------------------------------------------------------

// Profile placeholders by asset name ("default_profile_l", and
// "default_profile_m" for both medium and small); nullptr when the asset is
// missing. blankImage is an empty image, never nullptr.
const std::shared_ptr<UIImage>& PLACEHOLDER_PROFILE_BIG();
const std::shared_ptr<UIImage>& PLACEHOLDER_PROFILE_MEDIUM();
const std::shared_ptr<UIImage>& PLACEHOLDER_PROFILE_SMALL();
const std::shared_ptr<UIImage>& blankImage();

// ---- Invitation ------------------------------------------------------------

// A friend-invitation code other than "" waits in the store.
bool isStatusInviteFriend();

// ---- Shared state ----------------------------------------------------------

// The chat room on screen. Every assignment writes a debug line with the id.
const std::optional<std::string>& currentShowingRoomID();
void setCurrentShowingRoomID(std::optional<std::string> roomID);

const std::vector<std::shared_ptr<KOZCityProtocol>>& popularCities();
void setPopularCities(std::vector<std::shared_ptr<KOZCityProtocol>> cities);
const std::optional<std::vector<std::shared_ptr<KOZBannerProtocol>>>& mainPopupBanner();
void setMainPopupBanner(std::optional<std::vector<std::shared_ptr<KOZBannerProtocol>>> banner);
bool isShownSplashView();
void setShownSplashView(bool shown);
bool shouldShowSplashImage();
void setShouldShowSplashImage(bool show);
// The onboarding's event-notification question has been answered in this run.
bool didPresentAllowEventAtTutorial();
void setDidPresentAllowEventAtTutorial(bool presented);
// The access-permission notice has been shown in this run.
bool didPresentAccessPermission();
void setDidPresentAccessPermission(bool presented);
bool shouldUseTutorial();
void setShouldUseTutorial(bool use);
bool shouldOpenSuggestReviewCellForTravelerMenu();
void setShouldOpenSuggestReviewCellForTravelerMenu(bool open);
bool isShowErrorCode();
void setShowErrorCode(bool show);

// Puts the shared state above back as a fresh process has it.
void resetGlobalsForTesting();
