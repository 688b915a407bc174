#include "traveler/models/KOZApiClient.h"

#include "traveler/models/KOZPushSettings.h"

std::optional<std::string> KOZApiClientProtocol::token() const { return json()["token"].optString(); }

std::shared_ptr<KOZPushSettingsProtocol> KOZApiClientProtocol::pushSettings() const {
    return makeModel<KOZPushSettings>(json()["push_settings"]);
}
