#include "traveler/auth/KOZApiClient.h"

#include "traveler/auth/KOZPushSettings.h"

std::optional<std::string> KOZApiClientProtocol::token() const { return json()["token"].optString(); }

std::string KOZApiClientProtocol::platform() const { return json()["platform"].optString().value_or("ios"); }

std::int64_t KOZApiClientProtocol::userID() const { return json()["user_id"].intValue(); }

std::optional<std::string> KOZApiClientProtocol::deviceKey() const { return json()["device_key"].optString(); }

std::optional<std::string> KOZApiClientProtocol::pushToken() const { return json()["push_token"].optString(); }

std::int64_t KOZApiClientProtocol::timezoneOffset() const { return json()["timezone_offset"].intValue(); }

std::string KOZApiClientProtocol::locale() const { return json()["locale"].optString().value_or(""); }

std::int64_t KOZApiClientProtocol::createdAt() const { return json()["create_at"].intValue(); }

std::int64_t KOZApiClientProtocol::eventPushUpdatedAt() const { return json()["event_push_updated_at"].intValue(); }

std::shared_ptr<KOZPushSettingsProtocol> KOZApiClientProtocol::pushSettings() const {
    return makeModel<KOZPushSettings>(json()["push_settings"]);
}
