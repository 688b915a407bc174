#include "traveler/config/KOZGlobals.h"

#include "KOZNetworkManager/KOZNetworkManager.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIWindow.h"
#include "traveler/auth/KOZApiClient.h"
#include "traveler/auth/KOZPushSettings.h"
#include "traveler/config/KOZKeys.h"
#include "traveler/config/KOZLog.h"
#include "traveler/config/KOZToast.h"
#include "traveler/config/NotificationName.h"
#include "traveler/config/SNSProvider.h"
#include "traveler/models/KOZNewExistsServerNotifications.h"
#include "traveler/models/KOZRoom.h"
#include "traveler/models/KOZRoomMember.h"
#include "traveler/models/KOZRooms.h"
#include "traveler/models/common/KOZInviteEvent.h"
#include "traveler/models/common/KOZSNSProvider.h"
#include "traveler/models/KOZSubscriptionSettings.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZNavigatorVerification.h"
#include "traveler/request/KOZErrorData.h"
#include "traveler/request/KOZNetManager.h"
#include "traveler/request/KOZNetworkError.h"
#include "traveler/request/KOZRequestMessenger.h"
#include "traveler/request/KOZRequestRewards.h"
#include "traveler/ui/base/KOZUserDefault.h"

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
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

bool isIPv6Literal(std::string_view address) {
    if (address.empty() || address.find(':') == std::string_view::npos) return false;
    return std::all_of(address.begin(), address.end(),
                       [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; });
}

bool isPort(std::string_view text) {
    if (text.empty() || text.size() > 5) return false;
    int port = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    return error == std::errc() && end == text.data() + text.size() && port >= 1 && port <= 65535;
}

// A host name, an IPv4 address or a bracketed IPv6 address, each with an
// optional ":port"; nothing else may come from the store into an address.
bool isHostWithOptionalPort(std::string_view text) {
    if (text.starts_with('[')) {
        std::size_t close = text.find(']');
        if (close == std::string_view::npos || !isIPv6Literal(text.substr(1, close - 1))) return false;
        std::string_view rest = text.substr(close + 1);
        return rest.empty() || (rest.starts_with(':') && isPort(rest.substr(1)));
    }
    std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return isHostName(text);
    return isHostName(text.substr(0, colon)) && isPort(text.substr(colon + 1));
}

std::string hostInEffect(const KOZKeys& key, std::string_view builtIn) {
    std::optional<std::string> stored = KOZUserDefault::string(key);
    if (!stored || stored->empty()) return std::string(builtIn);
    if (!isHostWithOptionalPort(*stored)) {
        KOZLog("The host override under " + key.stringValue() +
               " is not a host name with an optional port; the built-in host is used.");
        return std::string(builtIn);
    }
    return *stored;
}

std::string environmentSetting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Compares the whole texts without regard to ASCII letter case.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

bool isLinked(std::string_view provider, const std::string& appID) {
    const auto& user = loginUser();
    // An app id this build was not given matches no account, not the ones
    // whose app id is missing too.
    if (!user || appID.empty()) return false;
    for (const auto& account : user->oauthProviders()) {
        if (account && equalsIgnoreCase(account->provider(), provider) &&
            equalsIgnoreCase(account->providerAppId(), appID)) {
            return true;
        }
    }
    return false;
}

void postBadge(bool badge, int index) {
    NotificationCenter::defaultCenter().post(ext::NotificationName::updateBadge, nullptr,
                                             Variant::Map{{"badge", badge}, {"index", index}});
}

void showToast(std::string text) { std::make_shared<KOZToast>(std::move(text))->show(); }

void checkMessages() {
    KOZRequest::messenger::rooms::list(std::nullopt, [](const KOZRequestResult<KOZRoomsProtocol>& result) {
        if (!result || !*result) {
            setNewMessage(false);
            return;
        }
        const auto& user = loginUser();
        bool unread = false;
        for (const auto& room : (*result)->rooms()) {
            auto members = room ? room->members() : std::nullopt;
            if (!members || !user) continue;
            for (const auto& member : *members) {
                auto memberUser = member ? member->user() : nullptr;
                if (memberUser && memberUser->ID() == user->ID() && member->hasNewMessage()) unread = true;
            }
        }
        setNewMessage(unread);
    });
}

void checkNotifications() {
    KOZRequest::newExistsNotification::get([](const KOZRequestResult<KOZNewExistsServerNotificationsProtocol>& result) {
        setNewNotification(result && *result && (*result)->newExists());
    });
}

}  // namespace

// ---- Servers ---------------------------------------------------------------

std::string getAPIUrlHost() { return hostInEffect(KOZKeys::debugHost, KOZUNA_API_URL_HOST); }
std::string getWEBUrlHost() { return hostInEffect(KOZKeys::debugWebHost, KOZUNA_WEB_URL_HOST); }
std::string getFlightUrlHost() { return hostInEffect(KOZKeys::debugFlightHost, KOZUNA_FLIGHT_URL_HOST); }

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

// ---- Outside services --------------------------------------------------------

const std::string& kGoogleMapsAPI() {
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

CGFloat SCREEN_WIDTH() {
    static const CGFloat value = UIWindow::screenBounds().size.width;
    return value;
}

CGFloat SCREEN_HEIGHT() {
    static const CGFloat value = UIWindow::screenBounds().size.height;
    return value;
}

CGFloat statusBarHeight() {
    static const CGFloat value = UIApplication::shared().statusBarFrame().size.height;
    return value;
}

CGFloat deviceVersion() { return deviceVersion(SCREEN_WIDTH(), SCREEN_HEIGHT()); }

CGFloat deviceVersion(CGFloat width, CGFloat height) {
    if (width == 415) return 6.5;
    if (width == 375) return 6.0;
    if (width == 320) return height == 480 ? 4.0 : 5.0;
    return 6.0;
}

// ---- Router ----------------------------------------------------------------

Navigator& navigator() {
    static Navigator* const instance = new Navigator();  // never destroyed: outlives every screen
    return *instance;
}

// ---- Sign-in state -----------------------------------------------------------

namespace {
std::shared_ptr<KOZApiClientProtocol>& apiClientSlot() {
    static std::shared_ptr<KOZApiClientProtocol> value;
    return value;
}
}  // namespace

const std::shared_ptr<KOZApiClientProtocol>& apiClient() { return apiClientSlot(); }

void setApiClient(std::shared_ptr<KOZApiClientProtocol> client) {
    apiClientSlot() = std::move(client);
    const auto& current = apiClientSlot();
    if (!current) return;
    std::optional<std::string> token = current->token();
    if (!token) return;
    netManager().set(token);
    KOZUserDefault::setValue(KOZKeys::token, *token);
}

std::shared_ptr<KOZUserProtocol>& loginUser() {
    static std::shared_ptr<KOZUserProtocol> value;
    return value;
}

std::shared_ptr<KOZGuideProtocol>& guideUser() {
    static std::shared_ptr<KOZGuideProtocol> value;
    return value;
}

bool isLogin() { return KOZUserDefault::string(KOZKeys::token).has_value() && loginUser() != nullptr; }

bool isConnectFacebook() { return isLinked(SNSProvider::facebook.rawValue(), FACEBOOK_APP_ID()); }

bool isConnectNaver() { return isLinked(SNSProvider::naver.rawValue(), NAVER_APP_ID()); }

bool isStatusInviteFriend() {
    std::optional<std::string> code = KOZUserDefault::string(KOZKeys::inviteFriendCode);
    return code && !code->empty();
}

bool getMKTAgreeStatus() {
    if (isLogin()) {
        auto settings = loginUser()->subscriptionSettings();
        return settings && settings->push();
    }
    const auto& client = apiClient();
    if (!client) return false;
    auto settings = client->pushSettings();
    return settings && settings->event();
}

void showPhoneVerification() {
    const auto& user = loginUser();
    if (!user || user->phoneVerified()) return;
    KOZNavigatorVerification route(KOZNavigatorVerification::ViewType::verify);
    navigator().present(route);
}

// ---- Badges ----------------------------------------------------------------

namespace {
bool& newMessageSlot() {
    static bool value = false;
    return value;
}
bool& newNotificationSlot() {
    static bool value = false;
    return value;
}
}  // namespace

bool newMessage() { return newMessageSlot(); }

void setNewMessage(bool value) {
    newMessageSlot() = value;
    postBadge(value, TabBarMenu::ask.rawValue());
}

bool newNotification() { return newNotificationSlot(); }

void setNewNotification(bool value) {
    newNotificationSlot() = value;
    postBadge(value, TabBarMenu::profile.rawValue());
}

void updateTabBarIconForNotification(TabBarMenu tabBar, std::optional<bool> isOn) {
    if (!isLogin()) {
        setNewMessage(false);
        setNewNotification(false);
        return;
    }
    if (isOn) {
        postBadge(*isOn, tabBar.rawValue());
        return;
    }
    if (tabBar == TabBarMenu::ask) {
        checkMessages();
    } else if (tabBar == TabBarMenu::profile) {
        checkNotifications();
    } else {
        checkMessages();
        checkNotifications();
    }
}

void putInviteFriendInfo(const std::string& inviteFriendCode, bool isPending) {
    KOZRequestParameters parameters{{"invite_friend_code", inviteFriendCode}};
    KOZRequest::inviteFriend::post(
        std::nullopt, parameters, std::nullopt, [isPending](const KOZRequestResult<KOZInviteEventProtocol>& result) {
            if (result) {
                KOZUserDefault::setValue(KOZKeys::inviteFriendCode, std::string());
                auto& framework = *netManager().netManager();
                std::string message = framework.inviteFriendSuccessMessage();
                if (message.empty()) message = "환영해요, 나의 진짜 여행을 떠나봐요 쿠폰함에 선물도 잊지말고 확인하세요!";
                framework.setInviteFriendSuccessMessage("");
                showToast(std::move(message));
                NotificationCenter::defaultCenter().post(ext::NotificationName::profileUpdateCouponList);
                NotificationCenter::defaultCenter().post(ext::NotificationName::getAuth);
                return;
            }
            const KOZErrorData& failure = result.error();
            if (!isPending) showToast(failure.message.value_or("친구초대 이벤트처리를 실패하였습니다."));
            using External = KOZNetworkError::External;
            using Internal = KOZNetworkError::Internal;
            switch (failure.statusCode) {
                case External::forceLogout:
                case External::tokenExpired:
                case Internal::urlNil:
                case Internal::resultNil:
                case Internal::unknown:
                    KOZUserDefault::setValue(KOZKeys::inviteFriendCode, std::string());
                    break;
                default: break;  // a network or server refusal: kept for a later try
            }
        });
}

// ---- Shared state ----------------------------------------------------------

namespace {
std::optional<std::string>& currentShowingRoomIDSlot() {
    static std::optional<std::string> value;
    return value;
}
}  // namespace

const std::optional<std::string>& currentShowingRoomID() { return currentShowingRoomIDSlot(); }

void setCurrentShowingRoomID(std::optional<std::string> roomID) {
    currentShowingRoomIDSlot() = std::move(roomID);
    KOZLog("============ currentShowingRoomID : " + currentShowingRoomIDSlot().value_or("-"));
}

std::vector<std::shared_ptr<KOZCityProtocol>>& popularCities() {
    static std::vector<std::shared_ptr<KOZCityProtocol>> value;
    return value;
}

std::optional<std::vector<std::shared_ptr<KOZBannerProtocol>>>& mainPopupBanner() {
    static std::optional<std::vector<std::shared_ptr<KOZBannerProtocol>>> value;
    return value;
}

std::string& lastScreenName() {
    static std::string value;
    return value;
}

bool& isShownSplashView() {
    static bool value = false;
    return value;
}

bool& shouldShowSplashImage() {
    static bool value = true;
    return value;
}

bool& shouldUseTutorial() {
    static bool value = true;
    return value;
}

bool& shouldOpenSuggestReviewCellForTravelerMenu() {
    static bool value = true;
    return value;
}

bool& isShowErrorCode() {
    static bool value = false;
    return value;
}
