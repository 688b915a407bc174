#include "traveler/models/account/KOZApiClient.h"

#include "traveler/models/account/KOZPushSettings.h"

std::optional<std::string> KOZApiClientProtocol::token() const { return json()["token"].optString(); }

std::shared_ptr<KOZPushSettingsProtocol> KOZApiClientProtocol::pushSettings() const {
    return makeModel<KOZPushSettings>(json()["push_settings"]);
}
