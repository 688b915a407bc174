#include "traveler/auth/KOZAuthManager.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/json/JSON.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "traveler/auth/internal/KOZAuthSupport.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/models/account/KOZAuth.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/request/endpoints/KOZRequestAccount.h"

namespace {

const std::string* userText(const Variant::Map& userInfo, const char* key) {
    const auto found = userInfo.find(key);
    return found == userInfo.end() ? nullptr : found->second.text();
}

// A change of the account the outbox settled done answers with the record
// the server holds now: stored as the answer to the asking screen would
// have been, whether that screen is gone or the change was asked in the
// last run, so every screen that shows the account reads what the server
// holds. Only the signed-in member's own record is stored: a log-out's
// answer holds none, and another member's never signs anyone in.
//
// A sign-up settled done goes on as its direct answer does: the phone was
// signed out when it was asked, and its outbox asks it only while that
// sign-in lasts, so the new account is signed in and announced (the form
// closes, the phone's verification follows). An answer that the address is
// registered already holds the existing account's record, never stored: it
// is asked about as on a direct answer, the sign-up's own entries being
// gone with its form.
void storeSettledAccount(const Notification& notification) {
    const auto& info = notification.userInfo;
    const auto* subject = userText(info, "subject");
    const auto* outcome = userText(info, "outcome");
    if (!subject || *subject != "account" || !outcome || *outcome != "done") return;
    const auto data = info.find("data");
    if (data == info.end()) return;
    auto record = makeModel<KOZAuth>(JSON::fromVariant(data->second));
    const auto user = record ? record->user() : nullptr;
    const auto& signedIn = loginUser();
    const auto* method = userText(info, "method");
    const auto* path = userText(info, "path");
    if (method && *method == "POST" && path && *path == KOZRequest::users::getPath()) {
        if (!user || !record->apiClient() || signedIn) return;
        if (koz_auth::alreadyRegistered(*record)) {
            // Asked as its direct answer asks it, and so told.
            if (const auto* key = userText(info, "key")) KOZWriteSettlement::markTold(*key);
            KOZAuthManager::showAlertOfAlreadyRegistered({}, nullptr);
            return;
        }
        KOZLog("settled sign-up stored " + koz_auth::summary(record));
        KOZUserDefault::setValue(KOZKeys::showedEventAllowMessage, Variant(true));
        KOZUserDefault::setValue(KOZKeys::hasLoginRecord, Variant(true));
        KOZAuthManager::updateLocalAuth(record);
        koz_auth::post(ext::NotificationName::successLogin, {{"signup", Variant(true)}});
        return;
    }
    if (!user || !record->apiClient() || !signedIn || signedIn->ID() != user->ID()) return;
    KOZLog("settled account change stored " + koz_auth::summary(record));
    KOZAuthManager::updateLocalAuth(record);
    koz_auth::post(ext::NotificationName::successPutUsers);
}

}  // namespace

NotificationToken KOZAuthManager::storeSettledAccountChanges() {
    return NotificationCenter::defaultCenter().addObserver(ext::NotificationName::writeSettled, storeSettledAccount);
}
