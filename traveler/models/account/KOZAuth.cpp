#include "traveler/models/account/KOZAuth.h"

#include "traveler/models/account/KOZApiClient.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/common/KOZUser.h"

std::shared_ptr<KOZApiClientProtocol> KOZAuthProtocol::apiClient() const {
    return makeModel<KOZApiClient>(json()["api_client"]);
}

std::shared_ptr<KOZGuideProtocol> KOZAuthProtocol::guide() const { return makeModel<KOZGuide>(json()["guide"]); }

std::shared_ptr<KOZUserProtocol> KOZAuthProtocol::user() const { return makeModel<KOZUser>(json()["user"]); }

std::int64_t KOZAuthProtocol::verificationUserId() const { return json()["verification_user_id"].intValue(); }

Variant KOZAuthProtocol::jsonObject() const { return json().toVariant(); }
