#include "traveler/auth/KOZAuthManager.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/json/JSON.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/auth/internal/KOZAuthSupport.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/models/account/KOZAuth.h"
#include "traveler/models/common/KOZUser.h"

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
    if (!user || !record->apiClient() || !signedIn || signedIn->ID() != user->ID()) return;
    KOZLog("settled account change stored " + koz_auth::summary(record));
    KOZAuthManager::updateLocalAuth(record);
    koz_auth::post(ext::NotificationName::successPutUsers);
}

}  // namespace

NotificationToken KOZAuthManager::storeSettledAccountChanges() {
    return NotificationCenter::defaultCenter().addObserver(ext::NotificationName::writeSettled, storeSettledAccount);
}
