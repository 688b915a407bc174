#include "traveler/auth/KOZAuthManager.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/json/KeyedArchiver.h"
#include "traveler/models/account/KOZAuth.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/request/endpoints/KOZRequestAccount.h"
#include "traveler/config/settings/KOZUserDefault.h"

void KOZAuthManager::updateLocalAuth(const std::shared_ptr<KOZAuthProtocol>& record) {
    if (!record) {
        loginUser() = nullptr;
        guideUser() = nullptr;
        KOZUserDefault::removeValue(KOZKeys::token);
        KOZUserDefault::removeValue(KOZKeys::authJSON);
        return;
    }
    setApiClient(record->apiClient());
    loginUser() = record->user();
    guideUser() = record->guide();
    KOZUserDefault::setValue(KOZKeys::authJSON, Variant(KeyedArchiver::archive(record->json())));
    if (isLogin()) KOZUserDefault::setValue(KOZKeys::hasLoginRecord, Variant(true));
}

void KOZAuthManager::logout(LogoutCompletion completion) {
    if (!isLogin()) return;
    KOZRequest::session::delete_(
        std::nullopt, std::nullopt,
        [completion = std::move(completion)](const KOZRequestResult<KOZAuthProtocol>& result) {
            if (!result) {
                KOZLog("logout failure " + result.error().message.value_or(""));
                NotificationCenter::defaultCenter().post(ext::NotificationName::failureLogout);
                if (completion) completion(false, result.error());
                return;
            }
            const auto& record = *result;
            if (!record) return;
            KOZLog("logout success " + record->json().rawString());
            updateLocalAuth(record);
            KOZWishManager::wishedOfferIDs().set({});
            KOZUserDefault::setValue(KOZKeys::showedFirstVerifyPhoneNumber, Variant(false));
            KOZUserDefault::setValue(KOZKeys::inviteFriendCode, Variant(std::string()));
            NotificationCenter::defaultCenter().post(ext::NotificationName::successLogout);
            if (completion) completion(true, std::nullopt);
        });
}

void KOZAuthManager::logoutProcess() { updateLocalAuth(nullptr); }
