/*
 * Keeps the process's sign-in state in function-local statics: the API client, the user and the
 * guide. Setting a client also passes its token to the request headers and the stored settings,
 * and isLogin later reads that stored token together with the user. The consent and linked-account
 * questions are answered from these records at each call, so they follow any change at once.
 */
#include "traveler/auth/KOZLoginState.h"

#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/SNSProvider.h"
#include "traveler/models/account/KOZApiClient.h"
#include "traveler/models/account/KOZPushSettings.h"
#include "traveler/models/account/KOZSubscriptionSettings.h"
#include "traveler/models/common/KOZSNSProvider.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/request/core/KOZNetManager.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// Compares the whole texts without regard to ASCII letter case.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many characters from b as a has. The
    // characters are taken as unsigned, since std::tolower is undefined for negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

bool isLinked(std::string_view provider, const std::string& appID) {
    const auto& user = loginUser();
    // An app id this build was not given matches no account, not the ones
    // whose app id is missing too.
    if (!user || appID.empty()) return false;
    // One account must match on both name and app id; a Facebook link made through another app
    // does not count.
    for (const auto& account : user->oauthProviders()) {
        if (account && equalsIgnoreCase(account->provider(), provider) &&
            equalsIgnoreCase(account->providerAppId(), appID)) {
            return true;
        }
    }
    return false;
}

}  // namespace

namespace {
std::shared_ptr<KOZApiClientProtocol>& apiClientSlot() {
    static std::shared_ptr<KOZApiClientProtocol> value;
    return value;
}
}  // namespace

const std::shared_ptr<KOZApiClientProtocol>& apiClient() { return apiClientSlot(); }

void setApiClient(std::shared_ptr<KOZApiClientProtocol> client) {
    apiClientSlot() = std::move(client);
    // Read back from the slot, as the parameter has been moved from and is empty by now.
    const auto& current = apiClientSlot();
    if (!current) return;
    std::optional<std::string> token = current->token();
    if (!token) return;
    netManager().set(token);
    KOZUserDefault::setValue(KOZKeys::token, *token);
}

namespace {

std::shared_ptr<KOZUserProtocol>& loginUserStorage() {
    static std::shared_ptr<KOZUserProtocol> value;
    return value;
}

std::shared_ptr<KOZGuideProtocol>& guideUserStorage() {
    static std::shared_ptr<KOZGuideProtocol> value;
    return value;
}

}  // namespace

const std::shared_ptr<KOZUserProtocol>& loginUser() { return loginUserStorage(); }
void setLoginUser(std::shared_ptr<KOZUserProtocol> user) { loginUserStorage() = std::move(user); }

const std::shared_ptr<KOZGuideProtocol>& guideUser() { return guideUserStorage(); }
void setGuideUser(std::shared_ptr<KOZGuideProtocol> guide) { guideUserStorage() = std::move(guide); }

// A token alone proves no sign-in, because setApiClient stores one for any client that has it,
// with or without a user.
bool isLogin() { return KOZUserDefault::string(KOZKeys::token).has_value() && loginUser() != nullptr; }

bool isConnectFacebook() { return isLinked(SNSProvider::facebook.rawValue(), FACEBOOK_APP_ID()); }

bool isConnectNaver() { return isLinked(SNSProvider::naver.rawValue(), NAVER_APP_ID()); }

bool getMKTAgreeStatus() {
    if (isLogin()) {
        // No null check is needed on the user, as isLogin has just made it.
        auto settings = loginUser()->subscriptionSettings();
        return settings && settings->push();
    }
    const auto& client = apiClient();
    if (!client) return false;
    auto settings = client->pushSettings();
    return settings && settings->event();
}

