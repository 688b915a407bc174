#include "traveler/request/endpoints/KOZRequestRewards.h"

#include "traveler/models/rewards/KOZCouponCodes.h"
#include "traveler/models/notifications/KOZNewExistsServerNotifications.h"
#include "traveler/models/rewards/KOZPoints.h"
#include "traveler/models/notifications/KOZServerNotification.h"
#include "traveler/models/notifications/KOZServerNotifications.h"
#include "traveler/models/account/KOZSubscriptionSettings.h"
#include "traveler/models/common/KOZInviteEvent.h"
#include "traveler/request/core/KOZEndpoint.h"
#include "traveler/request/core/Param.h"

namespace KOZRequest {

namespace traveler {

void coupon::register_(const std::string& code, KOZRequestCompletion<DataType> completionHandler) {
    post(std::nullopt, KOZRequestParameters{{"code", code}}, std::nullopt, std::move(completionHandler));
}

void coupons(coupon::Status status, KOZRequestCompletion<KOZCouponCodesProtocol> completionHandler) {
    coupons(status, 1, std::move(completionHandler));
}

void coupons(coupon::Status status, std::int64_t page, KOZRequestCompletion<KOZCouponCodesProtocol> completionHandler) {
    KOZRequestParameters parameters{{std::string(Param::status), status.rawValue()},
                                    {std::string(Param::page), page}};
    coupon::get(std::nullopt, parameters, std::move(completionHandler));
}

void points(KOZRequestCompletion<KOZPointsProtocol> completionHandler) { points(1, std::move(completionHandler)); }

void points(std::int64_t page, KOZRequestCompletion<KOZPointsProtocol> completionHandler) {
    pointRequest::get(std::nullopt, KOZRequestParameters{{std::string(Param::page), page}},
                      std::move(completionHandler));
}

}  // namespace traveler

void notifications::list(const std::optional<std::string>& lastID, KOZRequestCompletion<DataType> completionHandler) {
    std::optional<KOZRequestParameters> parameters;
    if (lastID) parameters = KOZRequestParameters{{"flag_id", *lastID}, {"which", "before"}};
    get(std::nullopt, parameters, std::move(completionHandler));
}

void readNotification::read(std::string_view notificationID, KOZRequestCompletion<DataType> completionHandler) {
    auto subPath = koz_endpoint::subPath(notificationID, "/read");
    if (!subPath) {
        koz_endpoint::refuse(completionHandler);
        return;
    }
    put(subPath, std::nullopt, std::nullopt, std::move(completionHandler));
}

void newExistsNotification::get(KOZRequestCompletion<DataType> completionHandler) {
    get(std::nullopt, std::nullopt, std::move(completionHandler));
}

void subscription::setPush(bool push, KOZRequestCompletion<DataType> completionHandler) {
    put(std::nullopt, KOZRequestParameters{{std::string(Param::push), push ? "true" : "false"}}, std::nullopt,
        std::move(completionHandler));
}

void inviteFriend::get(KOZRequestCompletion<DataType> completionHandler) {
    get(std::nullopt, std::nullopt, std::move(completionHandler));
}

}  // namespace KOZRequest

// The standard verbs of these endpoints, made here where their models are complete.
template struct GetVerb<KOZRequest::traveler::coupon, KOZCouponCodes, KOZCouponCodesProtocol>;
template struct PostVerb<KOZRequest::traveler::coupon, KOZCouponCodes, KOZCouponCodesProtocol>;
template struct GetVerb<KOZRequest::traveler::pointRequest, KOZPoints, KOZPointsProtocol>;
template struct GetVerb<KOZRequest::notifications, KOZServerNotifications, KOZServerNotificationsProtocol>;
template struct PutVerb<KOZRequest::readNotification, KOZServerNotification, KOZServerNotificationProtocol>;
template struct GetVerb<KOZRequest::newExistsNotification,
                        KOZNewExistsServerNotifications, KOZNewExistsServerNotificationsProtocol>;
template struct PutVerb<KOZRequest::subscription, KOZSubscriptionSettings, KOZSubscriptionSettingsProtocol>;
template struct GetVerb<KOZRequest::inviteFriend, KOZInviteEvent, KOZInviteEventProtocol>;
template struct PostVerb<KOZRequest::inviteFriend, KOZInviteEvent, KOZInviteEventProtocol>;
