#include "traveler/auth/KOZAuthManager.h"

#include "platform/json/KeyedArchiver.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/sdk/Tallyra.h"
#include "traveler/models/account/KOZApiClient.h"
#include "traveler/models/account/KOZAuth.h"
#include "traveler/auth/KOZAuthScreens.h"
#include "traveler/auth/internal/KOZAuthSupport.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/foundation/UUIDClass.h"
#include "traveler/models/account/KOZSubscriptionSettings.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/request/core/KOZSession.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestAccount.h"
#include "traveler/request/endpoints/KOZRequestRewards.h"
#include "traveler/request/core/Param.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/auth/KOZLoginState.h"

namespace {

using Completion = KOZAuthManager::Completion;
namespace names = ext::NotificationName;

using koz_auth::complete;

// After a record is in place: a dormant user is sent to the wake-up route
// and told false; anybody else gets SuccessGetAuth and true.
void finishGetAuth(const Completion& completion) {
    const auto& user = loginUser();
    if (user && user->resting()) {
        if (KOZAuthScreens::shared().presentWakeUp) KOZAuthScreens::shared().presentWakeUp();
        complete(completion, false);
        return;
    }
    koz_auth::post(names::successGetAuth);
    complete(completion, true);
}

void fetchAuth(Completion completion) {
    KOZRequest::auth::get(std::nullopt, std::nullopt,
                          koz_auth::storingAnswer("getAuth", names::successGetAuth, names::failureGetAuth,
                                                  std::move(completion), finishGetAuth));
}

bool hasStoredToken() { return KOZUserDefault::string(KOZKeys::token).has_value(); }

// The device's own token, from a record of the device's own (kept in the
// keychain), else the one kept: the request layer sends the device's kept
// writes with it whoever is signed in.
void keepDeviceToken(const std::shared_ptr<KOZApiClientProtocol>& deviceClient) {
    if (auto token = deviceClient ? deviceClient->token() : std::nullopt)
        KOZUserDefault::setValue(KOZKeys::deviceToken, *token);
    netManager().setDeviceToken(KOZUserDefault::string(KOZKeys::deviceToken));
}

}  // namespace

// ---- The record -------------------------------------------------------------

void KOZAuthManager::updateLocalAuth(const std::shared_ptr<KOZAuthProtocol>& record) {
    if (!record) {
        setLoginUser(nullptr);
        setGuideUser(nullptr);
        KOZSession::setMember(std::nullopt);
        KOZUserDefault::removeValue(KOZKeys::token);
        KOZUserDefault::removeValue(KOZKeys::authJSON);
        // No later request may carry the token of the user who just left, and
        // nothing may read it back from the client kept in memory.
        setApiClient(nullptr);
        netManager().set(std::nullopt);
        FIRAnalytics::setUserID(std::nullopt);
        Tallyra::setUserId(std::nullopt);
        return;
    }
    auto user = record->user();
    std::optional<std::string> userID;
    if (user) userID = std::to_string(user->ID());
    Tallyra::setUserId(userID);
    FIRAnalytics::setUserID(userID);
    setApiClient(record->apiClient());
    keepDeviceToken(user ? nullptr : record->apiClient());
    setLoginUser(user);
    // The member this record signs in starts a sign-in of its own; a record
    // without a user is the device's own registration, and signs no one in.
    // A log-out this member left not known yet signs the phone out once
    // the outbox learns it was done.
    // A record without a member where one was signed in is the server's word
    // that the member is not on the device any more (a log-out ends its
    // sign-in before it stores its record).
    KOZSession::setMember(user ? std::optional<std::string>(std::to_string(user->ID())) : std::nullopt,
                                   user ? KOZSession::Ending::byTheTraveller
                                        : KOZSession::Ending::byTheServer);
    hearSettledLogouts();
    setGuideUser(record->guide());
    KOZUserDefault::setValue(KOZKeys::authJSON, Variant(KeyedArchiver::archive(record->json())));
    if (isLogin()) KOZUserDefault::setValue(KOZKeys::hasLoginRecord, Variant(true));
}

std::shared_ptr<KOZAuthProtocol> KOZAuthManager::storedAuth() {
    auto bytes = KOZUserDefault::data(KOZKeys::authJSON);
    if (!bytes) return nullptr;
    auto json = KeyedArchiver::unarchive(*bytes);
    if (!json) return nullptr;
    return makeModel<KOZAuth>(*json);
}

// ---- Registration and refresh ---------------------------------------------------

void KOZAuthManager::postAuth(Completion completeHandler) {
    auto deviceKey = UUIDClass::getUUID();
    if (!deviceKey) {
        complete(completeHandler, false);
        return;
    }
    // The device key is a secret of this device: the log names the step only.
    KOZLog("device_key : <redacted>");
    Parameters param{{std::string(Param::device_key), Variant(*deviceKey)},
                     {std::string(Param::platform), Variant("ios")}};
    if (auto pushToken = KOZUserDefault::string(KOZKeys::pushToken)) {
        param[std::string(Param::push_token)] = Variant(*pushToken);
    }
    KOZRequest::auth::post(std::nullopt, param, std::nullopt,
                           koz_auth::storingAnswer("postAuth", names::successPostAuth, names::failurePostAuth,
                                         std::move(completeHandler)));
}

void KOZAuthManager::getAuth(bool refreshed, Completion completeHandler) {
    if (!hasStoredToken()) {
        postAuth([refreshed, completeHandler](bool success, const std::optional<KOZErrorData>& error) {
            // Registration stores a token; without one a second round would
            // only register again, so the failure is reported instead.
            if (!success || !hasStoredToken()) {
                complete(completeHandler, false, error);
                return;
            }
            getAuth(refreshed, completeHandler);
        });
        return;
    }
    if (refreshed || !KOZUserDefault::data(KOZKeys::authJSON)) {
        fetchAuth(std::move(completeHandler));
        return;
    }
    auto bytes = KOZUserDefault::data(KOZKeys::authJSON);
    auto json = KeyedArchiver::unarchive(*bytes);
    if (!json) {
        complete(completeHandler, false);
        return;
    }
    updateLocalAuth(makeModel<KOZAuth>(*json));
    finishGetAuth(completeHandler);
}

void KOZAuthManager::launch(Completion completeHandler) {
    KOZRequest::Launch::put(std::nullopt, std::nullopt, std::nullopt,
                            koz_auth::storingAnswer("launch", names::successGetAuth, names::failureGetAuth,
                                          std::move(completeHandler)));
}

void KOZAuthManager::putAuth(std::optional<Parameters> param, Completion completeHandler) {
    KOZRequest::auth::put(std::nullopt, std::move(param), std::nullopt,
                          koz_auth::storingAnswer("putAuth", names::successPutAuth, names::failurePutAuth,
                                        std::move(completeHandler)));
}

void KOZAuthManager::setPushToken(const std::string& pushToken, Completion completeHandler) {
    putAuth(Parameters{{std::string(Param::push_token), Variant(pushToken)}}, std::move(completeHandler));
}

void KOZAuthManager::setPushSettings(std::optional<bool> event, std::optional<bool> reservation,
                                     std::optional<bool> messenger, Completion completeHandler) {
    Parameters param;
    if (event) param["push_settings[event]"] = Variant(ext::stringValue(*event));
    if (reservation) param["push_settings[reservation]"] = Variant(ext::stringValue(*reservation));
    if (messenger) param["push_settings[messenger]"] = Variant(ext::stringValue(*messenger));
    auto store = koz_auth::storingAnswer("putAuth", names::successPutAuth, names::failurePutAuth, completeHandler);
    KOZRequest::auth::put(std::nullopt, std::move(param), std::nullopt,
                          [store = std::move(store), completeHandler](const KOZRequestResult<KOZAuthProtocol>& result) {
                              // An acceptance without the device's record changed nothing the
                              // application can show: the stored account stays as it was (an
                              // empty record would sign the traveller out) and the change
                              // counts as not done.
                              if (result && (!*result || !(*result)->apiClient())) {
                                  complete(completeHandler, false);
                                  return;
                              }
                              store(result);
                          });
}

void KOZAuthManager::setMKTPushSettings(bool event, Completion completeHandler) {
    if (!isLogin()) {
        setPushSettings(event, std::nullopt, std::nullopt, std::move(completeHandler));
        return;
    }
    KOZRequest::subscription::put(
        std::nullopt, Parameters{{std::string(Param::push), Variant(ext::stringValue(event))}}, std::nullopt,
        [completeHandler = std::move(completeHandler)](
            const KOZRequestResult<KOZSubscriptionSettingsProtocol>& result) {
            if (!result) {
                KOZLog("putAuth failure " + koz_auth::summary(result.error()));
                koz_auth::post(names::failurePutAuth);
                complete(completeHandler, false, result.error());
                return;
            }
            const auto record = *result ? (*result)->auth() : nullptr;
            if (!record || !record->apiClient()) {
                // Accepted without the account record: nothing stored, not done.
                complete(completeHandler, false);
                return;
            }
            KOZLog("putAuth success " + koz_auth::summary(record));
            updateLocalAuth(record);
            koz_auth::post(names::successPutAuth);
            complete(completeHandler, true);
        });
}
