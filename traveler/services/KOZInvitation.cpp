#include "traveler/services/KOZInvitation.h"

#include "KOZNetworkManager/KOZNetworkManager.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "traveler/auth/KOZAuthManager.h"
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

}  // namespace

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
                // The gift counts in the stored account every screen reads:
                // asked again here, not through a profile that may never have
                // been opened; its answer tells the open screens.
                KOZAuthManager::getAuth(true);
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

