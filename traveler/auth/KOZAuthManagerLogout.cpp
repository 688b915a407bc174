#include "traveler/auth/KOZAuthManager.h"

#include "traveler/auth/KOZWriteSettlement.h"

#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/models/account/KOZAuth.h"
#include "traveler/auth/internal/KOZAuthSupport.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/request/endpoints/KOZRequestAccount.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/request/core/KOZSession.h"

#include "platform/foundation/runtime/NotificationCenter.h"

#include <utility>

namespace {

// What a signed-out phone no longer holds of its user, then the news to every tab.
void forgetSignedOutUser() {
    KOZWishManager::wishedOfferIDs().set({});
    KOZUserDefault::setValue(KOZKeys::showedFirstVerifyPhoneNumber, Variant(false));
    KOZUserDefault::setValue(KOZKeys::inviteFriendCode, Variant(std::string()));
    koz_auth::post(ext::NotificationName::successLogout);
}

}  // namespace

void KOZAuthManager::logout(Completion completion) {
    if (!isLogin()) {
        // Nobody to log out: the caller still hears back, with nothing done.
        if (completion) completion(false, std::nullopt);
        return;
    }
    KOZRequest::session::delete_(
        std::nullopt, std::nullopt,
        [completion = std::move(completion)](const KOZRequestResult<KOZAuthProtocol>& result) {
            // Answered after its session ended: it is nobody's now to say.
            if (!result && KOZSession::isAccountChanged(result.error())) {
                if (completion) completion(false, result.error());
                return;
            }
            if (!result) {
                KOZLog("logout failure " + koz_auth::summary(result.error()));
                koz_auth::post(ext::NotificationName::failureLogout);
                KOZStatistics::event(KOZStatistics::event::failLogout{koz_auth::summary(result.error())}).post();
                if (completion) completion(false, result.error());
                return;
            }
            const auto& record = *result;
            if (!record) {
                if (completion) completion(false, std::nullopt);
                return;
            }
            KOZLog("logout success " + koz_auth::summary(record));
            // The traveller's own end of the sign-in: nothing it asked is
            // answered any more.
            KOZSession::setMember(std::nullopt);
            updateLocalAuth(record);
            forgetSignedOutUser();
            KOZStatistics::event(KOZStatistics::event::successLogout{}).post();
            if (completion) completion(true, std::nullopt);
        });
}

void KOZAuthManager::logoutProcess() { updateLocalAuth(nullptr); }

void KOZAuthManager::endRefusedSession() {
    static bool ending = false;
    if (ending || !isLogin()) return;
    ending = true;
    // The server ended the session: its other refusals still say so.
    KOZSession::setMember(std::nullopt, KOZSession::Ending::byTheServer);
    logout([](bool loggedOut, const std::optional<KOZErrorData>&) {
        ending = false;
        if (loggedOut || !isLogin()) return;
        KOZLog("logout refused session ended locally");
        logoutProcess();
        forgetSignedOutUser();
    });
}

void KOZAuthManager::endEndedSession() {
    if (!isLogin()) return;
    KOZLog("logout settled, the session ended");
    logoutProcess();
    forgetSignedOutUser();
    KOZStatistics::event(KOZStatistics::event::successLogout{}).post();
}

void KOZAuthManager::hearSettledLogouts() {
    static bool hearing = false;
    if (std::exchange(hearing, true)) return;
    // Lives as long as the process, as the account service does.
    (void)NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::writeSettled, [](const Notification& note) {
            const auto text = [&note](const char* name) {
                const auto found = note.userInfo.find(name);
                const auto* value = found == note.userInfo.end() ? nullptr : found->second.text();
                return value ? *value : std::string();
            };
            if (text("method") != "DELETE" || text("path") != KOZRequest::session::getPath() || text("outcome") != "done")
                return;
            // The sign-out says itself ("로그아웃 되었습니다."), which is the
            // settled log-out's outcome told: nothing more is said of it.
            if (isLogin()) KOZWriteSettlement::markTold(text("key"));
            endEndedSession();
        });
}
