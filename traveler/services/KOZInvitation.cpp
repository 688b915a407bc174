#include "traveler/services/KOZInvitation.h"

#include "KOZNetworkManager/KOZNetworkManager.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "traveler/config/KOZServiceToast.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/models/common/KOZInviteEvent.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/request/endpoints/KOZRequestRewards.h"

namespace {

void showToast(std::string text) { showServiceToast(std::move(text)); }

// The reward claimed: the code is spent, the server's welcome (or ours) is
// shown, and what the gift changed is read again.
void inviteClaimed() {
    KOZUserDefault::setValue(KOZKeys::inviteFriendCode, std::string());
    auto& framework = *netManager().netManager();
    std::string message = framework.inviteFriendSuccessMessage();
    if (message.empty()) message = "환영해요, 나의 진짜 여행을 떠나봐요 쿠폰함에 선물도 잊지말고 확인하세요!";
    framework.setInviteFriendSuccessMessage("");
    showToast(std::move(message));
    NotificationCenter::defaultCenter().post(ext::NotificationName::profileUpdateCouponList);
    // The gift counts in the stored account every screen reads: asked again
    // here, not through a profile that may never have been opened; its
    // answer tells the open screens.
    KOZAuthManager::getAuth(true);
}

// A claim whose answers were all lost was said not known yet (the code is
// kept). The outbox settles it by itself, from memory, as the code is a
// secret: done, it is claimed (its welcome the one telling); refused, the
// refusal is said and the code given up, as the server will not take it;
// not done, said failed, the code kept for the next claim. Nothing is sent
// again from here. A claim the traveller was not told of (a pending one)
// leaves a refusal and a failure to the application's telling.
void awaitInviteSettled(bool isPending, const KOZErrorData& unconfirmed) {
    KOZWriteSettlement::await(unconfirmed, [isPending](const KOZWriteSettlement::Settled& settled) {
        using Outcome = KOZWriteSettlement::Outcome;
        if (settled.outcome == Outcome::done) {
            KOZWriteSettlement::markTold(settled.key);
            inviteClaimed();
            return;
        }
        if (settled.outcome == Outcome::refused) KOZUserDefault::setValue(KOZKeys::inviteFriendCode, std::string());
        if (isPending) return;
        KOZWriteSettlement::markTold(settled.key);
        const auto message = settled.outcome == Outcome::refused ? settled.message : std::nullopt;
        showToast(message.value_or("친구초대 이벤트처리를 실패하였습니다."));
    });
}

}  // namespace

void putInviteFriendInfo(const std::string& inviteFriendCode, bool isPending) {
    KOZRequestParameters parameters{{"invite_friend_code", inviteFriendCode}};
    KOZRequest::inviteFriend::post(
        std::nullopt, parameters, std::nullopt,
        [isPending](const KOZRequestResult<KOZInviteEventProtocol>& result) {
            if (result) {
                inviteClaimed();
                return;
            }
            const KOZErrorData& failure = result.error();
            if (!isPending) showToast(failure.message.value_or("친구초대 이벤트처리를 실패하였습니다."));
            if (failure.isUnconfirmed()) {
                awaitInviteSettled(isPending, failure);
                return;
            }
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
