#include "traveler/models/common/KOZUser.h"

#include "traveler/models/common/KOZSNSProvider.h"
#include "traveler/models/account/KOZSubscriptionSettings.h"

std::vector<std::shared_ptr<KOZSNSProviderProtocol>> KOZUserProtocol::oauthProviders() const {
    return makeModelList<KOZSNSProvider, KOZSNSProviderProtocol>(json()["oauth_providers"]);
}

bool KOZUserProtocol::phoneVerified() const { return json()["phone_verified"].boolValue(); }

std::shared_ptr<KOZSubscriptionSettingsProtocol> KOZUserProtocol::subscriptionSettings() const {
    return makeModel<KOZSubscriptionSettings>(json()["subscription_settings"]);
}

std::optional<std::string> KOZUserProtocol::locale() const { return json()["locale"].optString(); }
std::optional<std::string> KOZUserProtocol::provider() const { return json()["provider"].optString(); }
std::optional<std::string> KOZUserProtocol::uid() const { return json()["uid"].optString(); }
std::optional<std::string> KOZUserProtocol::currentTime() const { return json()["current_time"].optString(); }
std::int64_t KOZUserProtocol::timezoneOffset() const { return json()["timezone_offset"].intValue(); }
bool KOZUserProtocol::night() const { return json()["night"].boolValue(); }
bool KOZUserProtocol::resting() const { return json()["resting"].boolValue(); }
std::int64_t KOZUserProtocol::point() const { return json()["point"].intValue(); }
std::int64_t KOZUserProtocol::activeCouponCodeCount() const { return json()["active_coupon_code_count"].intValue(); }
std::optional<std::string> KOZUserProtocol::email() const { return json()["email"].optString(); }
bool KOZUserProtocol::emailVerified() const { return json()["email_verified"].boolValue(); }
std::optional<std::string> KOZUserProtocol::inviteFriendURL() const { return json()["invite_friend_url"].optString(); }
std::int64_t KOZUserProtocol::subscriptionSettingsUpdatedAt() const {
    return json()["subscription_settings_updated_at"].intValue();
}
std::int64_t KOZUserProtocol::locationDataAgreeUpdatedAt() const {
    return json()["location_data_agree_updated_at"].intValue();
}
std::int64_t KOZUserProtocol::waitingReviewsCount() const { return json()["waiting_reviews_count"].intValue(); }
std::optional<std::string> KOZUserProtocol::verificationUserId() const {
    return json()["verification_user_id"].optString();
}
